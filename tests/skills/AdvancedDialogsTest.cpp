// The learn dialog (333) and the wash-point confirmation (366) on the shipped layouts:
// the requirement lines with their colours, and the confirmation's checks in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Utility.h"
#include "platform/host/Hex.h"
#include "skills/advanced/OccupationLearnWnd.h"
#include "skills/advanced/WashPointConfirmWnd.h"
#include "tests/controls/ControlsFixture.h"

namespace {

constexpr int kSkill = 5001;

// The dialog paints a requirement that is met yellow and one that falls short red, so the colour
// is how these tests read the result of a check.
const uint16_t kRed = WPixel(255, 0, 0);
const uint16_t kYellow = WPixel(252, 248, 144);

class AdvancedDialogsTest : public ControlsTest {
 protected:
  // Hands the host the record as a hex dump of its raw bytes. The pair of skill and level is the
  // key, so a later call for the same pair replaces the record.
  void Need(int skillId, int level, const SSkillV2Requirement& r) {
    Set("skill.requirement", StrFormat("%d %d %s group=1", skillId, level, ToHex(&r, sizeof r).c_str()));
  }
  COccupationLearnWnd* Learn(int skillId) {
    auto* dlg = dynamic_cast<COccupationLearnWnd*>(m_vaskel->CreateWnd(333));
    EXPECT_NE(dlg, nullptr);
    EXPECT_EQ(m_vaskel->SendEvent(333, 1, skillId, 2), 1);
    return dlg;
  }
  std::string Text(XWindow* dlg, int child) {
    char text[256] = {};
    dlg->FindWindowByID(child)->GetWindowTextA(text, sizeof text);
    return text;
  }
  uint16_t Colour(XWindow* dlg, int child) { return dlg->FindWindowByID(child)->GetForeColor(); }
};

TEST_F(AdvancedDialogsTest, TheLearnDialogWritesEachLineAndColoursItByTheRule) {
  Set("skillgroup", "5001 kind2=1 name=雷击");
  Set("skillgroup", "5002 kind2=1 name2=普攻");
  Set("item", "601 \"进阶书\" 2 3");
  // Learnt at 2, so the dialog describes level 3, and the record below is filed under 3.
  Set("skill", "5001 2");
  Set("attr.60", "2");
  // One copper short of the 15020 asked for, while attribute 60 equals the level asked for: being
  // equal is enough to meet a need.
  Set("attr.1003", "15019");
  Set("skills", "points=3");
  SSkillV2Requirement r{};
  r.advancedLevel = 2;
  r.skillPoints = 4;
  // 10000 copper make a gold and 100 a silver: 15020 is 1 gold, 50 silver and 20 copper.
  r.money = 15020;
  r.wenQian = 10;
  r.itemId = 601;
  r.itemCount = 1;
  // Only slot 1 is filled. Each slot has its own line, so child 12 stays blank and child 13
  // carries the prerequisite.
  r.skills[1] = {5002, 2};
  Need(kSkill, 3, r);
  COccupationLearnWnd* dlg = Learn(kSkill);
  struct SLine {
    int child;
    const char* text;
    uint16_t colour;
  } lines[] = {
      {5, "雷击 3级", 0},
      {7, "需要等级：进阶2级", kYellow},
      {8, "需要进阶技能点：4", kRed},
      {9, "需要澜垣币：1金50银20铜", kRed},
      {10, "需要文钱：10", kRed},
      {11, "需要物品：进阶书(进阶技能书)×1", kRed},
      {12, "", 0},
      {13, "需要进阶技能：普攻2级", kRed},
  };
  for (const SLine& l : lines) {
    EXPECT_EQ(Text(dlg, l.child), l.text) << l.child;
    if (l.colour) {
      EXPECT_EQ(Colour(dlg, l.child), l.colour) << l.child;
    }
  }

  // Everything met; no points, little or no money, no item.
  Set("skills", "points=4");
  // The 4 here and the 6 pieces of item 51398 below add up to the 10 that child 10 asks for;
  // neither is enough alone.
  Set("attr.1071", "4");
  Set("bag", "0 51398 6");
  Set("bag", "1 601 1");
  Set("skill", "5002 2");
  Set("attr.1003", "15020");
  dlg->FillLines();
  for (int child : {7, 8, 9, 10, 11, 13}) EXPECT_EQ(Colour(dlg, child), kYellow) << child;

  struct SCase {
    // The item id stays 601 in these rows, so the count alone decides between an item and none,
    // and -1 counts as none. Parts of a price that are zero are dropped: 10001 is 1 gold and 1
    // copper with no silver, and a price of 0 leaves just the caption.
    int points, money, count;
    const char* pointsLine;
    const char* moneyLine;
    const char* itemLine;
  } cases[] = {
      {0, 99, 0, "需要进阶技能点：无", "需要澜垣币：99铜", "需要物品：无"},
      {0, 0, 0, "需要进阶技能点：无", "需要澜垣币：", "需要物品：无"},
      {0, 10001, -1, "需要进阶技能点：无", "需要澜垣币：1金1铜", "需要物品：无"},
  };
  for (const SCase& c : cases) {
    SSkillV2Requirement next{};
    next.skillPoints = c.points;
    next.money = c.money;
    next.itemId = 601;
    next.itemCount = c.count;
    Need(kSkill, 3, next);
    dlg->FillLines();
    EXPECT_EQ(Text(dlg, 8), c.pointsLine);
    EXPECT_EQ(Colour(dlg, 8), kYellow);
    EXPECT_EQ(Text(dlg, 9), c.moneyLine);
    EXPECT_EQ(Text(dlg, 11), c.itemLine);
    EXPECT_EQ(Colour(dlg, 11), kYellow);
    EXPECT_EQ(Text(dlg, 13), "") << "the prerequisite of the earlier record is cleared";
  }
}

TEST_F(AdvancedDialogsTest, AnAwakeningSkillAsksThe力枢LevelAndItsItemHasNoBookSuffix) {
  Set("skillgroup", "5003 kind2=1 name=觉醒之焰 awake=1");
  Set("item", "601 \"血珠\" 2 3");
  Set("skill", "5003 4");
  Set("attr.1116", "8");
  SSkillV2Requirement r{};
  r.itemId = 601;
  r.itemCount = 2;
  Need(5003, 5, r);
  m_vaskel->CreateWnd(1000067);
  COccupationLearnWnd* dlg = Learn(5003);
  EXPECT_EQ(Text(dlg, 5), "觉醒之焰 5级");
  EXPECT_EQ(Text(dlg, 2), "要学习这个觉醒技能吗？");
  EXPECT_EQ(Text(dlg, 8), "需要力枢等级：9级") << "2 x 5 - 1 for a skill outside the blood line's four";
  EXPECT_EQ(Colour(dlg, 8), kRed);
  EXPECT_EQ(Text(dlg, 11), "需要物品：血珠×2");
}

TEST_F(AdvancedDialogsTest, TheLearnButtonSendsOnlyWhenTheHostSaysMet) {
  Set("skillgroup", "5001 kind2=1 name=雷击");
  Need(kSkill, 1, SSkillV2Requirement{});
  // Both nonzero answers refuse. The requirement record is empty throughout, so the host's answer
  // alone decides, and the dialog closes either way.
  for (int answer : {2, 1, 0}) {
    SCOPED_TRACE(answer);
    Set("skill.more", StrFormat("5001 learncheck=%d", answer));
    Learn(kSkill);
    m_vaskel->ShowWnd(333, 5);
    // Drops what opening the dialog recorded, so the checks below see the click alone.
    ClearTrace();
    Click("333/0");
    EXPECT_EQ(HasRecord("sysmsg", "不满足技能学习条件!"), answer != 0);
    EXPECT_EQ(HasRecord("skill", "learn 5001"), answer == 0);
    EXPECT_FALSE(m_vaskel->IsWndVisible(333));
  }
}

TEST_F(AdvancedDialogsTest, TheWashPointChecksComeInOrderAndOnlyThenTheCall) {
  Set("skillgroup", "1234 kind2=1 name=寒冰");
  Set("skillgroup", "1300 kind2=1 name=冰刃");
  Set("skillgroup", "1301 kind2=1 name=冰封");
  struct SCase {
    const char* label;
    // State is added row by row and not taken back: the skill learnt in the second row and the
    // stone put in the bag in the third still count in the later ones, so the rows must keep their
    // order.
    std::vector<std::pair<std::string, std::string>> state;
    // The higher list is read as pairs of id and level until -1. In 1300,3,9999,1,1301,2 the id
    // 9999 has no name and is left out of the message.
    std::vector<std::string> sysmsg;
    std::vector<std::string> script;
  } cases[] = {
      {"not learnt", {}, {"未学习的技能不能进行洗点!"}, {}},
      {"no stone", {{"skill", "1234 2"}}, {"您没有重塑石，无法进行进阶技能洗点!"}, {}},
      {"two higher",
       {{"bag", "0 58221 1"}, {"skill.more", "1234 wash=0 higher=1300,3,9999,1,1301,2"}},
       {"“冰刃”“冰封”进阶技能高于此进阶技能等级，无法操作"},
       {}},
      {"the list ends at -1", {{"skill.more", "1234 wash=0 higher=-1,0,1300,3"}}, {}, {}},
      {"all passed", {{"skill.more", "1234 wash=1"}}, {}, {"KU_JinJieXiDian_FC?1=1234"}},
  };
  m_vaskel->CreateWnd(366);
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.label);
    for (const auto& [key, value] : c.state) Set(key, value);
    EXPECT_EQ(m_vaskel->SendEvent(366, 1, 1234, 2), 1);
    m_vaskel->ShowWnd(366, 5);
    ClearTrace();
    Click("366/0");
    EXPECT_EQ(Records("sysmsg"), c.sysmsg);
    EXPECT_EQ(Records("script"), c.script);
    EXPECT_FALSE(m_vaskel->IsWndVisible(366)) << "the confirm button always closes";
  }
}

TEST_F(AdvancedDialogsTest, TheWashPointNameShowsTheLevelAndAnUnnamedSkillAsEmpty) {
  Set("skillgroup", "1234 kind2=1 name=寒冰");
  Set("skill", "1234 3");
  auto* dlg = m_vaskel->CreateWnd(366);
  m_vaskel->SendEvent(366, 1, 1234, 2);
  EXPECT_EQ(Text(dlg, 5), "寒冰3级");
  m_vaskel->SendEvent(366, 1, 4321, 2);
  EXPECT_EQ(Text(dlg, 5), "0级");
}

// The name text and the cell are looked up where they are written: a layout without them
// still makes the dialog, whose buttons work.
TEST_F(AdvancedDialogsTest, TheWashPointDialogIsMadeWithoutItsNameTextAndCell) {
  // The layout text is matched literally and replaced by nothing, so these two blocks must repeat
  // the layout character for character.
  ASSERT_TRUE(RestartWithLayout([this] { AdvancedDialogsTest::SetUp(); },
                                "  XLabel 5 \"Name\" {\n    rect = 60, 40, 180, 16\n  }\n"
                                "  ItemViewBox 6 \"Cell\" {\n    rect = 16, 36, 36, 36\n  }\n",
                                ""));
  Set("skillgroup", "1234 kind2=1 name=寒冰");
  auto* dlg = m_vaskel->CreateWnd(366);
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->FindWindowByID(5), nullptr);
  EXPECT_EQ(m_vaskel->SendEvent(366, 1, 1234, 2), 1);
  m_vaskel->ShowWnd(366, 5);
  ClearTrace();
  Click("366/0");
  // The skill is not learnt after the restart, so the click ends at the first check without the
  // script call.
  EXPECT_EQ(Records("script"), std::vector<std::string>{});
  EXPECT_FALSE(m_vaskel->IsWndVisible(366));
}

}  // namespace
