// The exit countdown window: its text by event 0 and its logo while shown.
#include "platform/orlith/OrlithHelper.h"
#include "tests/hud/HudTestSupport.h"

namespace {

using CountdownTest = HudTest;

TEST_F(CountdownTest, TextFollowsEachEventAndTheLogoComesBackWithoutReloading) {
  XWindow* logo = At("245/0");
  ASSERT_NE(logo, nullptr);
  m_vaskel->ShowWnd(245, 5);
  // The third argument is the number of seconds placed in the text, and each event replaces the
  // text before it.
  m_vaskel->SendEvent(245, 0, 15, 0);
  EXPECT_EQ(TextOf("245/1"), "您将在15秒后退出游戏");
  m_vaskel->SendEvent(245, 0, 3, 0);
  EXPECT_EQ(TextOf("245/1"), "您将在3秒后退出游戏");

  IBitmap* shown = logo->GetBitmap();
  ASSERT_NE(shown, nullptr);
  m_vaskel->ShowWnd(245, 0);
  EXPECT_EQ(logo->GetBitmap(), nullptr) << "hidden, the picture holds no bitmap";
  // The count is taken while the logo is hidden. If it is unchanged after showing, the picture
  // came from the cache and no new entry was loaded.
  int cached = CImageLoader::GetInstance()->GetCachedCount();
  m_vaskel->ShowWnd(245, 5);
  EXPECT_EQ(logo->GetBitmap(), shown) << "the same logo";
  EXPECT_EQ(CImageLoader::GetInstance()->GetCachedCount(), cached);
}

TEST_F(CountdownTest, WithoutTheLogoFileThePictureStaysEmpty) {
  Stop();
  // The file goes between Stop and Start, so the restarted client cannot reuse a logo it loaded
  // earlier.
  RemoveWorkFile("Data/pic/logo.bmp");
  ASSERT_EQ(Start(), 1);
  m_vaskel->CreateWnd(245);
  m_vaskel->ShowWnd(245, 5);
  EXPECT_EQ(At("245/0")->GetBitmap(), nullptr);
  m_vaskel->SendEvent(245, 0, 9, 0);
  EXPECT_EQ(TextOf("245/1"), "您将在9秒后退出游戏");
}

}  // namespace
