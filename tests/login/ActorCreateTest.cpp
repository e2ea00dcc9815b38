// Character creation (window 82): the description page and the head icon are the
// children of their layout types wherever the layout puts them, and the head icon
// shows the chosen portrait's own picture.
#include "controls/ActorHeadIcon.h"
#include "controls/BorderHtml.h"
#include "controls/ButtonEx.h"
#include "tests/login/LoginFixture.h"

namespace {

class ActorCreateTest : public LoginTest {};

TEST_F(ActorCreateTest, PageAndHeadIconAreFoundByTheirLayoutTypes) {
  // The two types trade places; the last portrait gets a picture of its own.
  EditLayout("XActorHeadIcon 6 \"Head\"", "BorderHtml 6 \"Page\"");
  EditLayout("BorderHtml 17 \"Page\"", "XActorHeadIcon 17 \"Head\"");
  EditLayout("XButtonEX 16 \"Portrait9\" {", "XButtonEX 16 \"Portrait9\" {\n    image = \"Login\\LOGINBAK_TOPS.bmp\"");
  StartLogin();
  ASSERT_NE(m_vaskel->CreateWnd(82), nullptr);
  m_vaskel->ShowWnd(82, 5);
  auto* head = dynamic_cast<CActorHeadIcon*>(At("82/17"));
  ASSERT_NE(head, nullptr);
  EXPECT_NE(dynamic_cast<CBorderHtml*>(At("82/6")), nullptr);
  EXPECT_EQ(head->GetBitmap(), nullptr);

  Click("82/16");
  XWindow* portrait = At("82/16");
  ASSERT_NE(portrait->GetBitmap(), nullptr);
  EXPECT_EQ(head->GetImagePath(), portrait->GetImagePath());
  Click("82/7");
  EXPECT_EQ(head->GetBitmap(), nullptr) << "portrait 0 has no picture";
}

TEST_F(ActorCreateTest, NotMadeWithoutAPageOrAHeadIcon) {
  for (const char* from : {"XActorHeadIcon 6 \"Head\"", "BorderHtml 17 \"Page\""}) {
    SCOPED_TRACE(from);
    ASSERT_TRUE(RestartWithLayout([this] { LoginTest::SetUp(); StartLogin(); }, from, "XWindow 99 \"Plain\""));
    EXPECT_EQ(m_vaskel->CreateWnd(82), nullptr);
  }
}

}  // namespace
