// The work-skill list windows (104, 330): the cells and their tips, the craft windows a
// click opens, the details and the forget question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XButton.h"
#include "skills/workskill/WorkSkillWnd.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/skills/WorkSkillTestSupport.h"

namespace {

// Drives the two skill lists, windows 104 and 330, against skill records that SetUp plants in the
// client helper, and reads tips, texts, sounds and message boxes back. Children 4 to 11 are the
// list's cells 0 to 7, so a click on 104/4 picks refine and 104/11 is the learn cell. Window 147,
// which refine opens, and the question box 10 are created first, because the list acts on windows
// that exist.
class WorkSkillListTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    for (int type = 1; type <= 7; ++type)
      Set("helper.record", "GetWorkSkillDef " + std::to_string(type) + " " + WorkSkillDefHex(type, "技能", "说明"));
    // Replaces the record the loop gave type 5, so it has to come after the loop.
    Set("helper.record", "GetWorkSkillDef 5 " + WorkSkillDefHex(5, "精炼", "精炼装备"));
    m_vaskel->CreateWnd(147);  // the list shows and hides the craft windows that exist
    m_vaskel->CreateWnd(10);
  }
  CWorkSkillWnd* Open(int id = 104) {
    auto* wnd = dynamic_cast<CWorkSkillWnd*>(m_vaskel->CreateWnd(id));
    EXPECT_NE(wnd, nullptr);
    m_vaskel->ShowWnd(id, 5);
    return wnd;
  }
  std::string Text(const std::string& path) { return At(path)->GetText(); }
};

TEST_F(WorkSkillListTest, TheLearnTipTellsTheNextLevelsCostsInRedWhereUnmet) {
  Set("workskill", "5 level=1 prof=30 next=100 title=初级");
  Set("player.level", "21");  // attribute 4 is 20
  Set("money", "5000");
  struct Case {
    u32 cost;
    const char* moneyLine;
  };
  // 12345 splits into 1 gold, 23 silver and 45 copper; parts of zero are left out unless the whole
  // cost is 0. A cost of 5000 equals the money at hand and is not red.
  const Case cases[] = {
      {0, "[:255,255,200,l]金钱: 0铜\r\n"},
      {12345, "[:255,000,000,l]金钱: 1金 23银 45铜\r\n"},
      {10000, "[:255,000,000,l]金钱: 1金\r\n"},
      {5000, "[:255,255,200,l]金钱: 50银\r\n"},
  };
  CWorkSkillWnd* wnd = Open();
  for (const Case& c : cases) {
    Set("helper.record", "GetWorkSkillLevelDef 5 2 " + WorkSkillLevelHex("精炼", "中级", 21, c.cost));
    // Cell 7 describes the next level of the selected cell, here refine in cell 0.
    wnd->GetViewBoxMgr()->SelectCell(0);
    std::string tip = wnd->GetViewBoxMgr()->GetCellTipText(7);
    EXPECT_EQ(tip,
              std::string("[:255,255,200,l]学习精炼中级需要\r\n[:255,000,000,l]人物等级: 21级\r\n") + c.moneyLine +
                  "[:255,000,000,l]技能熟练度: 100")
        << c.cost;
  }
  EXPECT_EQ(std::string(wnd->GetViewBoxMgr()->GetCellTipText(0)), "[gc]精炼 初级\r\n[gc]30/100");
  EXPECT_EQ(std::string(wnd->GetViewBoxMgr()->GetCellTipText(1)), "[gc]合成 (未学会)");
  // A next proficiency of 0 means there is no further level to learn.
  Set("workskill", "5 next=0");
  EXPECT_EQ(std::string(wnd->GetViewBoxMgr()->GetCellTipText(7)), "已达到最高等级");
}

TEST_F(WorkSkillListTest, ARefusedUpgradeListenerIsStillUnregisteredOnHide) {
  // Set before the window opens, so its registration is refused; the hide must unregister the
  // listener all the same.
  m_host->m_registry.m_refused.insert(0x4043);
  m_host->m_trace.Clear();
  Open();
  m_vaskel->ShowWnd(104, 0);
  m_vaskel->ShowWnd(104, 0);  // no longer registered: nothing more
  std::vector<std::string> upgrade = Records("registry", "0x4043");
  EXPECT_EQ(upgrade, (std::vector<std::string>{
                         "register update 0x4043 3 gamedata CWorkSkillWnd::StartListenSkillUpgrade refused",
                         "unregister update 0x4043 3 gamedata"}));
}

TEST_F(WorkSkillListTest, ALearntCraftSkillOpensItsWindowAndTheOthersOnlyShowTheirDetails) {
  Set("workskill", "5 prof=3 next=50 title=初级");
  Set("workskill", "1");  // mining: learnt, but without a window
  Open();
  Click("104/4");  // refine
  EXPECT_EQ(Records("sound").back(), "681");
  EXPECT_TRUE(m_vaskel->IsWndVisible(147));
  EXPECT_EQ(Text("104/21"), "精炼 : 初级");
  EXPECT_EQ(Text("104/22"), "熟练度 : 3/50");
  EXPECT_TRUE(At("104/24")->IsEnabled());

  // Mining opens no window of its own, yet picking it still closes the refine window left by the
  // click before.
  Click("104/9");  // mining
  EXPECT_FALSE(m_vaskel->IsWndVisible(147)) << "the craft windows are hidden first";
  Click("104/5");  // compose: not learnt
  EXPECT_EQ(Text("104/21"), "技能 : 未学会");
  EXPECT_EQ(Text("104/22"), "熟练度 : ");
  EXPECT_FALSE(At("104/24")->IsEnabled());

  size_t sounds = Records("sound").size();
  Click("104/11");  // the current cell
  EXPECT_EQ(Records("sound").size(), sounds);
  m_vaskel->ShowWnd(104, 0);
  m_vaskel->ShowWnd(104, 5);
  EXPECT_FALSE(At("104/21")->IsVisible()) << "a show forgets the selection";
}

TEST_F(WorkSkillListTest, ForgettingAsksOnceAndHidesTheCraftWindowsOnTheFirstButton) {
  Set("workskill", "5");
  Open();
  // Refine is learnt, so this click opens window 147, whose hiding is checked further down.
  Click("104/4");
  Click("104/24");
  Click("104/24");
  size_t asked = 0;
  for (const std::string& r : Records("msgbox")) asked += r == "您确定要遗忘该技能吗?";
  EXPECT_EQ(asked, 1u) << "the question on screen is not asked again";
  ASSERT_TRUE(m_vaskel->IsWndVisible(147));
  Click("10/2");  // the second button
  EXPECT_FALSE(HasRecord("workskill", "forget 5"));
  EXPECT_TRUE(m_vaskel->IsWndVisible(147));
  // Once the first question has been answered, the button asks again.
  Click("104/24");
  Click("10/1");
  EXPECT_TRUE(HasRecord("workskill", "forget 5"));
  EXPECT_FALSE(m_vaskel->IsWndVisible(147));
}

TEST_F(WorkSkillListTest, TheSecondListsBloodLineTabWaitsForTheAwakening) {
  Open(330);
  Click("330/25");
  ASSERT_FALSE(Records("msgbox").empty());
  EXPECT_EQ(Records("msgbox").back(), "您的血脉尚未觉醒");
  EXPECT_TRUE(m_vaskel->IsWndVisible(330));
  // With attribute 1110 set the tab leads on, and the list itself is hidden.
  Set("attr.1110", "1");
  Click("330/25");
  EXPECT_FALSE(m_vaskel->IsWndVisible(330));
}

TEST_F(WorkSkillListTest, TheNameLineIsCutTo127BytesOnAWholeCharacter) {
  std::string title;
  for (int i = 0; i < 70; ++i) title += "初";
  Set("workskill", "5 title=" + title);
  Open();
  Click("104/4");
  // The two Chinese characters take 4 bytes and the separator 3, so 127 - 7 = 120 bytes remain,
  // which is 60 whole characters of the title.
  EXPECT_EQ(Text("104/21"), "精炼 : " + title.substr(0, 120));
}

// Each window makes the seven icons of its definitions as resources of its own, and
// gives them back when it goes.
TEST_F(WorkSkillListTest, EachListMakesItsSevenIconsAndGivesThemBack) {
  IBitmap* picture = CImageLoader::GetInstance()->LoadImageA("ProcessBar\\Bar.tga");
  ASSERT_NE(picture, nullptr);
  for (int type = 1; type <= 7; ++type) {
    Set("helper.record", "GetWorkSkillDef " + std::to_string(type) + " " + WorkSkillDefHex(type, "技能", "说明", 900 + type));
    m_host->m_resFactory.m_images[{17, 900 + type}] = picture;
  }
  // Type 6 keeps its icon id but finds no picture, so seven create calls leave six live resources
  // per window.
  m_host->m_resFactory.m_images.erase({17, 906});  // inlay, cell 2: no resource
  // Windows made earlier may hold resources too, so the counts below are differences from this
  // start.
  const int live = m_host->m_resFactory.LiveResources();
  for (int id : {104, 330}) {
    SCOPED_TRACE(id);
    const int calls = m_host->m_resFactory.CreateCalls();
    ASSERT_NE(m_vaskel->CreateWnd(id), nullptr);
    EXPECT_EQ(m_host->m_resFactory.CreateCalls() - calls, 7);
    EXPECT_EQ(m_host->m_resFactory.LiveResources() - live, 6);
    auto* cell0 = dynamic_cast<XButton*>(At(std::to_string(id) + "/4"));
    auto* cell2 = dynamic_cast<XButton*>(At(std::to_string(id) + "/6"));
    ASSERT_TRUE(cell0 && cell2);
    EXPECT_EQ(cell0->GetBitmapUp(), picture);
    EXPECT_EQ(cell2->GetBitmapUp(), nullptr);
    m_vaskel->DestroyWnd(id);
    EXPECT_EQ(m_host->m_resFactory.LiveResources(), live);
  }
  // The factory's map holds bare pointers to the picture, so its entries go before the picture is
  // freed.
  for (int type = 1; type <= 7; ++type) m_host->m_resFactory.m_images.erase({17, 900 + type});
  CImageLoader::GetInstance()->FreeImage(picture);
}

}  // namespace
