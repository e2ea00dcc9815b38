// The level item window: the skill it shows, its text, and its buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ViewBoxButtonBase.h"
#include "hud/LevelItemWnd.h"
#include "tests/support/ModuleFixture.h"

namespace {

// Sends window 242 its events and clicks, and reads back its text, its cell picture and the host's
// "skill" records. SetUp starts the module, then defines two skills, 3001 at level index 0 and
// 3002 at index 4, and looks the window up. A skill must be set by event before the confirm button
// does anything.
class LevelItemWndTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    Set("skilldef", "3001 icons=81,82,83,84 name=烈火");
    Set("skilldef", "3002 icons=85,86,87,88 name=寒冰");
    // Only the second icon of each skill's four is set up, 82 for 3001 and 86 for 3002.
    for (const char* icon : {"82", "86"}) Set("icon", icon);
    Set("skill.more", "3001 index=0");
    Set("skill.more", "3002 index=4");
    wnd = dynamic_cast<CLevelItemWnd*>(At("242"));
    ASSERT_NE(wnd, nullptr);
  }
  void Set(const std::string& key, const std::string& value) {
    std::string error;
    ASSERT_TRUE(m_host->SetState(key, value, &error)) << key << " " << value << ": " << error;
  }
  std::string Text() {
    char text[128] = {};
    At("242/5")->GetWindowTextA(text, sizeof text);
    return text;
  }
  IBitmap* CellIcon() { return dynamic_cast<CViewBoxButtonBase*>(At("242/2"))->GetBitmapUp(); }

  CLevelItemWnd* wnd = nullptr;
};

TEST_F(LevelItemWndTest, ShowsTheSkillAndItsNextLevelAndASecondSkillReplacesIt) {
  EXPECT_FALSE(m_vaskel->IsWndVisible(242)) << "made hidden";
  EXPECT_EQ(m_vaskel->SendEvent(242, CLevelItemWnd::EVENT_SET_SKILL, 3001, 0), 1);
  EXPECT_EQ(Text(), "烈火 1级") << "level index 0 shows level 1";
  IBitmap* first = CellIcon();
  EXPECT_NE(first, nullptr);

  m_vaskel->SendEvent(242, CLevelItemWnd::EVENT_SET_SKILL, 3002, 0);
  // Level index 4 shows as level 5, by the same step of one.
  EXPECT_EQ(Text(), "寒冰 5级");
  // The two skills have different icons, so an unchanged picture would mean that only the text was
  // replaced.
  EXPECT_NE(CellIcon(), first);
  EXPECT_EQ(wnd->GetSkill(), 3002);
}

TEST_F(LevelItemWndTest, ConfirmHandsTheSkillOverAndClosesOnlyOnceASkillIsShown) {
  // Shown directly and not through EVENT_SET_SKILL, so the window is visible while it holds no
  // skill.
  m_vaskel->ShowWnd(242, 5);
  Click("242/0");
  EXPECT_TRUE(m_vaskel->IsWndVisible(242)) << "nothing to confirm yet";
  EXPECT_TRUE(Records("skill").empty());

  m_vaskel->SendEvent(242, CLevelItemWnd::EVENT_SET_SKILL, 3001, 0);
  Click("242/0");
  EXPECT_EQ(Records("skill"), std::vector<std::string>{"confirm 3001"});
  EXPECT_FALSE(m_vaskel->IsWndVisible(242));

  for (const char* close : {"242/1", "242/4"}) {
    m_vaskel->ShowWnd(242, 5);
    Click(close);
    EXPECT_FALSE(m_vaskel->IsWndVisible(242)) << close;
  }
  EXPECT_EQ(Records("skill").size(), 1u) << "the close buttons confirm nothing";
}

}  // namespace
