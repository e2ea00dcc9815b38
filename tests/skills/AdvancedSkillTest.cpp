// The advanced-skill cells: which tree a page shows, how each kind of skill is drawn in
// each mode, the description of the current and the next level, and the twins'
// differences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "controls/ViewBoxButton.h"
#include "core/MsgIds.h"
#include "skills/advanced/OccUpViewBoxMgr.h"
#include "skills/advanced/OccupationWnd.h"
#include "skills/advanced/WashPointViewBoxMgr.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/support/RegistrySpy.h"

namespace {

constexpr int kAdvanced = 5001;  // an advanced (kind-2) skill
constexpr int kPlain = 5002;     // an ordinary (kind-1) skill

// Writes two lowercase digits for each byte, high half first, in memory order: the bytes 1f 02
// give "1f02".
std::string Hex(const void* data, size_t size) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < size; ++i) {
    uint8_t b = static_cast<const uint8_t*>(data)[i];
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

class AdvancedSkillTest : public ControlsTest {
 protected:
  // The base runs first because the host must exist before state is set or cells are made. The
  // same three cells go to occ and blood; wash starts with none, and the tests that need its cells
  // add them.
  void SetUp() override {
    ControlsTest::SetUp();
    Set("skillgroup", std::to_string(kAdvanced) + " kind2=1 name2=雷击 icons2=301,0,0,0");
    Set("skillgroup", std::to_string(kPlain) + " kind1=1");
    Set("skilldef", std::to_string(kPlain) + " icons=302,0,0,0");
    for (int i = 0; i < 3; ++i) {
      cells[i] = Make<CViewBoxButton>("ItemViewBox 1 \"cell\" {\n  rect = 10, 10, 36, 36\n}\n");
      occ.AddCell(cells[i]);
      blood.AddCell(cells[i]);
    }
  }
  void TearDown() override {
    for (auto* c : cells) c->Release();
    ControlsTest::TearDown();
  }
  // A state line the host refuses fails the test with the host's own message instead of leaving
  // the old state in place unnoticed.
  void Set(const std::string& key, const std::string& value) {
    std::string error;
    ASSERT_TRUE(m_host->SetState(key, value, &error)) << key << " " << value << ": " << error;
  }
  void Level(int level, const char* text) {
    SkillLevelRecord r{};
    // Copying one byte less than the array holds keeps the final zero of the cleared record, so a
    // long text is cut but still ended.
    strncpy(r.text, text, sizeof r.text - 1);
    Set("skill.levelrecord", std::to_string(kAdvanced) + " " + std::to_string(level) + " " + Hex(&r, sizeof r) + " kind=2");
  }
  void Need(int level, const SSkillV2Requirement& r) {
    Set("skill.requirement", std::to_string(kAdvanced) + " " + std::to_string(level) + " " + Hex(&r, sizeof r) + " kind=2");
  }
  // Gives the host's own record of the advanced kind, which sits at index 1. It is a reference, so
  // tests change the form, weapon or activity of the skill in place.
  SkillRecord& Record() { return m_host->m_gameState.m_skillTable.m_groups[kAdvanced].m_kinds[1].m_record; }
  // BuildSkillDesc appends: 0 writes the block of the current level, and 1 adds the block of the
  // next one to the same string, if there is one.
  std::string Desc(COccUpViewBoxMgr& mgr) {
    std::string text;
    mgr.BuildSkillDesc(kAdvanced, 0, text);
    mgr.BuildSkillDesc(kAdvanced, 1, text);
    return text;
  }

  CViewBoxButtonBase* cells[3] = {};
  COccUpViewBoxMgr occ;
  CBloodLineViewBoxMgr blood;
  CWashPointViewBoxMgr wash;
};

TEST_F(AdvancedSkillTest, TheTreeOfAPageFollowsTheProfession) {
  struct {
    // Each profession has three trees in a row: (profession - 1) x 3 + page. Profession 3 on page
    // 1 gives 2 x 3 + 1 = 7. A profession such as 0 or 6, or a page such as -1 or 3, falls back to
    // tree 1.
    int profession, page, tree;
  } cases[] = {{1, 0, 0}, {3, 1, 7}, {5, 2, 14}, {0, 0, 1}, {6, 1, 1}, {3, 3, 1}, {3, -1, 1}};
  for (auto c : cases) {
    Set("attr.6", std::to_string(c.profession));
    EXPECT_EQ(COccUpViewBoxMgr::GetTreeIndex(c.page), c.tree) << c.profession << " " << c.page;
  }
  Set("skilltree", "7 5001 5002");
  EXPECT_EQ(occ.BuildCells(m_host->m_pSkillTable, 7), 1);
  EXPECT_EQ(occ.GetSkillCount(), 2);
  // Index 15 is one past the highest the rule gives, 14. The failed build also empties the earlier
  // list of two skills.
  EXPECT_EQ(occ.BuildCells(m_host->m_pSkillTable, 15), 0);
  EXPECT_EQ(occ.GetSkillCount(), 0);
  EXPECT_EQ(occ.BuildCells(nullptr, 7), 0);
}

TEST_F(AdvancedSkillTest, CellsDrawEachKindByItsOwnRulesAndNoLevelsInBloodLineMode) {
  Set("skilltree", "7 5001 5002 -1");
  // Extra levels are packed: only the low 16 bits count here. 0x10001 has 1 there, so the cell
  // shows 2 + 1 = 3.
  Set("skill.more", "5001 v2=2 v2extra=0x10001");
  for (COccUpViewBoxMgr* mgr : {&occ, static_cast<COccUpViewBoxMgr*>(&blood)}) {
    // Both managers draw on the same cells, and the -1 entry hid the third in the first pass.
    // Without this the second pass could not tell its own hiding from the earlier one.
    for (auto* c : cells) c->SetVisible(TRUE);
    mgr->BuildCells(m_host->m_pSkillTable, 7);
    // The plain skill: not learnt, no number, dark.
    mgr->RefreshCells(-1);
    bool numbers = mgr == &occ;
    EXPECT_EQ(cells[0]->GetCountText(), numbers ? "3" : "") << "level 2 plus the low half of the extra";
    EXPECT_EQ(cells[0]->GetDarkMask(), 1) << "learnt only by its state";
    EXPECT_EQ(cells[1]->GetCountText(), "");
    EXPECT_EQ(cells[1]->GetDarkMask(), 1);
    EXPECT_FALSE(cells[2]->IsVisible()) << "-1 hides its cell";
    Set("skill", "5002 2");
    Set("skill.state", "5001 1");
    mgr->RefreshCells(-1);
    EXPECT_EQ(cells[1]->GetCountText(), numbers ? "0" : "") << "the number is the advanced level";
    EXPECT_EQ(cells[1]->GetDarkMask(), 0);
    // Puts the state back so that the second manager starts from the same unlearnt skills.
    Set("skill", "5002 0");
    Set("skill.state", "5001 0");
  }
}

TEST_F(AdvancedSkillTest, TheDescriptionOfALevelAndTheNext) {
  Set("attr.6", "3");
  Set("form", "0");
  Level(0, "雷之力");
  Level(1, "雷之力一");
  Level(4, "雷之力四");
  Level(5, "雷之力五");
  Level(6, "雷之力六");
  SSkillV2Requirement one{};
  one.advancedLevel = 2;
  one.skillPoints = 3;
  one.money = 15020;  // 1金50银20铜
  // The needs filed under 1 are those for going from unlearnt to level 1. Of the three, only the
  // level is met (2 of 2); with 1 point of 3 and no money set, the other two come out red.
  Need(1, one);
  // Form 2 does not match the current form 0, which adds the red form line to both blocks.
  Record().form = 2;
  Record().equipCell = 1;  // no weapon line
  Set("attr.60", "2");
  Set("skills", "points=1");

  EXPECT_EQ(Desc(occ),
            "[:088,208,243,c]雷击 未学会 \r\n\r\n[:252,248,144,c] 主动技能\r\n[:255,255,255,c]雷之力\r\n "
            "\r\n[:255,000,000,c] 幻化形态下有效"
            "\r\n\r\n[:252,248,144,c]下一级\r\n[:088,208,243,c]雷击 1级\r\n\r\n[:255,255,255,c]雷之力一\r\n "
            "\r\n[:255,000,000,c] 幻化形态下有效"
            "\r\n[:252,248,144,c]\r\n需要等级：进阶2级\r\n[:255,000,000,c]需要进阶技能点：3"
            "\r\n[:255,000,000,c]需要澜垣币:1金50银20铜");

  // Learnt at 3 with one extra level: level 4, its next block level 5 with the needs of 4.
  SSkillV2Requirement four{};
  four.money = 50000;  // only the gold part
  four.skills[0] = {kPlain, 2};
  // The added level is not bought: 3 learnt plus 1 added shows as 4 and the next block as 5, yet
  // the step to pay for is from 3 to 4, so the needs come from 4.
  Need(4, four);
  Set("skill", "5001 3");
  Set("skill.more", "5001 added=1");
  Set("form", "1");
  Record().form = 0;
  // Slot 3 asks for a weapon, and kind 15 is named as a two-handed one; the line appears in both
  // blocks.
  Record().equipCell = 3;
  Record().weaponKind = 15;
  Set("skilldef", "5002 name=普攻");
  EXPECT_EQ(Desc(occ),
            "[:088,208,243,c]雷击 4级(含附加技能1级)\r\n\r\n[:252,248,144,c] 主动技能\r\n[:255,255,255,c]雷之力四\r\n "
            "\r\n[:255,000,000,c]需要装备双手武器"
            "\r\n\r\n[:252,248,144,c]下一级\r\n[:088,208,243,c]雷击 5级\r\n\r\n[:255,255,255,c]雷之力五\r\n "
            "\r\n[:255,000,000,c]需要进阶技能：2级\r\n[:255,000,000,c]需要澜垣币:5金"
            "\r\n[:255,000,000,c]需要装备双手武器");

  // At the top (5 with one extra level, 6): no next block; the line says so.
  Set("skill", "5001 5");
  Record().equipCell = -1;
  EXPECT_EQ(Desc(occ),
            "[:088,208,243,c]雷击 6级(含附加技能1级)\r\n\r\n[:252,248,144,c] 主动技能\r\n[:255,255,255,c]雷之力六\r\n "
            "\r\n[:252,248,144,c]已达到最高等级");
}

// The top is 5 (30 in blood-line mode), one more with extra levels; the wash-point twin's
// stays 5 though its level counts them: below the top the next level is described, at it
// the current one says it is the top.
TEST_F(AdvancedSkillTest, TheTopLevelEndsTheNextBlockAtItsBound) {
  // Records exist for all levels a row can reach, the highest being 30 + 1 in blood-line mode, so
  // an absent next block comes from the bound and not from a lacking record.
  for (int level = 0; level <= 32; ++level) Level(level, "");
  struct {
    COccUpViewBoxMgr* mgr;
    // Learnt and added levels are summed before the comparison. 4 + 1 is below the top of 6 for
    // occ but already at the fixed 5 for wash, so the same skill still has a next level in one and
    // not in the other.
    int learned, extra;
    bool next, top;
  } const cases[] = {
      {&occ, 4, 0, true, false},   {&occ, 5, 0, false, true},  {&occ, 6, 0, false, true},
      {&occ, 4, 1, true, false},   {&occ, 5, 1, false, true},  {&blood, 29, 0, true, false},
      {&blood, 30, 0, false, true}, {&blood, 29, 1, true, false}, {&blood, 30, 1, false, true},
      {&wash, 4, 0, true, false},  {&wash, 4, 1, false, true}, {&wash, 5, 0, false, true},
  };
  for (const auto& c : cases) {
    Set("skill", "5001 " + std::to_string(c.learned));
    Set("skill.more", "5001 added=" + std::to_string(c.extra));
    const std::string text = Desc(*c.mgr);
    SCOPED_TRACE(text);
    EXPECT_EQ(text.find("下一级") != std::string::npos, c.next) << c.learned << "+" << c.extra;
    EXPECT_EQ(text.find("已达到最高等级") != std::string::npos, c.top) << c.learned << "+" << c.extra;
  }
}

// Only equipment slots 2 to 15 ask for a weapon.
TEST_F(AdvancedSkillTest, AWeaponIsAskedForInSlots2To15Only) {
  Level(0, "");
  Level(1, "");
  Record().weaponKind = 12;
  for (int slot : {1, 2, 15, 16}) {
    Record().equipCell = slot;
    const bool asked = Desc(occ).find("需要装备单手武器") != std::string::npos;
    EXPECT_EQ(asked, slot >= 2 && slot <= 15) << slot;
  }
}

TEST_F(AdvancedSkillTest, BloodLineModeAsksThePageForThe力枢LevelAndTheTwinHasNoModes) {
  Level(0, "");
  Level(1, "");
  SSkillV2Requirement one{};
  // Blood-line mode does not show these points: its text has the 力枢 level in that place. The
  // twin's text below shows the 3.
  one.skillPoints = 3;
  one.money = 99;  // only copper
  one.itemId = 501;
  one.itemCount = 2;
  Need(1, one);
  Set("item", "501 \"雷书\" 2 3");
  Record().active = 0;
  EXPECT_EQ(Desc(blood),
            "[:088,208,243,c]雷击 未学会 \r\n\r\n[:252,248,144,c] 被动技能"
            "\r\n\r\n[:252,248,144,c]下一级\r\n[:088,208,243,c]雷击 1级\r\n"
            "\r\n[:252,248,144,c]需要力枢等级：0级\r\n[:255,000,000,c]需要澜垣币:99铜\r\n[:255,000,000,c]需要物品:雷书×2");
  std::vector<std::string> events = Records("event");
  ASSERT_FALSE(events.empty());
  // rfind with position 0 matches only at the start, so the arguments after 1009 are left open.
  EXPECT_EQ(events.back().rfind("1000067:1009 ", 0), 0u) << events.back();

  EXPECT_EQ(Desc(wash),
            "[:088,208,243,c]雷击 未学会 \r\n\r\n[:252,248,144,c] 被动技能"
            "\r\n\r\n[:252,248,144,c]下一级\r\n[:088,208,243,c]雷击 1级\r\n"
            "\r\n[:255,000,000,c]需要进阶技能点：3\r\n[:255,000,000,c]需要澜垣币:99铜\r\n[:255,000,000,c]需要物品:雷书(进阶技能书)×2");
  EXPECT_NE(Desc(occ).find("需要物品:雷书(进阶技能书)×2"), std::string::npos);
}

TEST_F(AdvancedSkillTest, ARightClickOpensItsDialogAndAPassiveSkillIsNotPickedUp) {
  Set("skilltree", "7 5001");
  occ.BuildCells(m_host->m_pSkillTable, 7);
  wash.AddCell(cells[0]);
  wash.BuildCells(m_host->m_pSkillTable, 7);
  // Answer 1 ends in the message without a dialog; with 0 below, the same click opens 333.
  Set("skill.more", "5001 learncheck=1");
  occ.OnCellMouseDown(MOUSE_RIGHT, 0, 0, 0, 0);
  EXPECT_EQ(Records("sysmsg").back(), "当前技能已达满级");
  EXPECT_TRUE(Records("event").empty()) << "no dialog at the top";
  wash.OnCellMouseDown(MOUSE_RIGHT, 0, 0, 0, 0);
  EXPECT_EQ(Records("event").back(), "366:1 5001 2") << "the wash-point dialog asks nothing first";
  Set("skill.more", "5001 learncheck=0");
  occ.OnCellMouseDown(MOUSE_RIGHT, 0, 0, 0, 0);
  EXPECT_EQ(Records("event").back(), "333:1 5001 2");
  EXPECT_EQ(wash.CanDrag(occ.GetCellItem(0), 0), 0);
  Set("skilldef", "5001 active=0");
  EXPECT_EQ(occ.GetCellItem(0), nullptr) << "a passive advanced skill is not dragged";
}

TEST_F(AdvancedSkillTest, ATooltipOfAnOrdinarySkillIsTheHostsAndIsLoggedInTheAdvancedFamilyOnly) {
  Set("skilltree", "7 5002 5001");
  Set("skill", "5002 2");
  // The advanced family looks up the tip under goods id 5003 and finds it. The wash-point cell
  // asks under 5002, for which no tip is set, so its text is empty.
  Set("skilltable", "5002 goods=5003");
  Set("skilltip", "5003 2 普攻二级");
  Level(0, "");
  Level(1, "");
  occ.BuildCells(m_host->m_pSkillTable, 7);
  wash.AddCell(cells[0]);
  wash.AddCell(cells[1]);
  wash.BuildCells(m_host->m_pSkillTable, 7);
  m_host->m_trace.Clear();
  EXPECT_STREQ(occ.GetCellTipText(0), "普攻二级");
  EXPECT_NE(std::string(occ.GetCellTipText(1)).find("雷击 未学会"), std::string::npos);
  // The first four lines come from the ordinary skill in cell 0, the last two from the advanced
  // skill in cell 1.
  EXPECT_EQ(Records("log"), (std::vector<std::string>{
                                "COccUpViewBoxMgr::GetGoodsDesc v1 1-->5002", "COccUpViewBoxMgr::GetGoodsDesc v1 2-->5003",
                                "COccUpViewBoxMgr::GetGoodsDesc 3-->5002", "COccUpViewBoxMgr::GetGoodsDesc 4-->5003",
                                "COccUpViewBoxMgr::GetGoodsDesc v2 1-->5001", "COccUpViewBoxMgr::GetGoodsDesc v2 2-->5001"}));
  m_host->m_trace.Clear();
  EXPECT_STREQ(wash.GetCellTipText(0), "") << "the wash-point cell asks the tip of the skill itself";
  EXPECT_TRUE(Records("log").empty());
  // An index past the cells gives an empty string, but a skill of no kind gives null below, so a
  // caller must be ready for both.
  EXPECT_STREQ(occ.GetCellTipText(5), "");
  Set("skilltree", "7 9999");
  occ.BuildCells(m_host->m_pSkillTable, 7);
  EXPECT_EQ(occ.GetCellTipText(0), nullptr) << "a skill of no kind";
}

// The pages register with the game data and go with the same registrations undone.
TEST_F(AdvancedSkillTest, APageLeavesNothingRegisteredAndRefreshesItsFamilyOnUpgrades) {
  int before = m_host->m_registry.CountListeners();
  ASSERT_NE(m_vaskel->CreateWnd(328), nullptr);
  ASSERT_NE(m_vaskel->CreateWnd(363), nullptr);
  EXPECT_EQ(m_host->m_registry.CountListeners(), before + 6);
  m_host->m_registry.DeliverUpdate(PZUV_SKILLUPGRADE, {0});
  std::vector<std::string> events = Records("event");
  // Only presence is checked, not order. 332 and 365 are notified although this test makes neither
  // itself.
  EXPECT_NE(std::find(events.begin(), events.end(), "328:20 0 0"), events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "332:20 0 0"), events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "365:20 0 0"), events.end());
  m_vaskel->DestroyWnd(328);
  m_vaskel->DestroyWnd(363);
  EXPECT_EQ(m_host->m_registry.CountListeners(), before);
}

TEST_F(AdvancedSkillTest, APageTakesBackItsThreeRegistrationsWithKind3AndSource0) {
  CRemovalSpy spy(m_host->m_pMsgRegistry);
  for (int id : {328, 363}) {
    SCOPED_TRACE(id);
    spy.removals.clear();
    ASSERT_NE(m_vaskel->CreateWnd(id), nullptr);
    m_vaskel->DestroyWnd(id);
    std::sort(spy.removals.begin(), spy.removals.end());
    EXPECT_EQ(spy.removals, (std::vector<std::string>{"action 107C 3 0", "action 108C 3 0", "update 4019 3 0"}));
  }
  EXPECT_EQ(m_host->m_registry.DeliverAction(PZUV_MSG_108C, {0}), 0) << "no page still hears the game data";
}

// The destructor's three removals go out whether or not the registry took each one,
// in the order they were registered.
TEST_F(AdvancedSkillTest, APageRemovesItsThreeRegistrationsAlsoWhenOneWasRefused) {
  for (int id : {331, 364}) {
    SCOPED_TRACE(id);
    // The refusal must be in force while the page registers and is lifted before it goes, so the
    // removal itself meets a normal registry.
    m_host->m_registry.m_refused.insert(PZUV_MSG_107C);
    ASSERT_NE(m_vaskel->CreateWnd(id), nullptr);
    m_host->m_registry.m_refused.clear();
    m_host->m_trace.Clear();
    m_vaskel->DestroyWnd(id);
    EXPECT_EQ(Records("registry"), (std::vector<std::string>{"unregister action 0x108C 3 any",
                                                              "unregister update 0x4019 3 any",
                                                              "unregister action 0x107C 3 any"}));
  }
}

// The page looks up its close button, tabs and points text where it uses them: a layout
// whose button there is another control still makes the page, which shows its tree.
class AdvancedPageLayoutTest : public ControlsTest {};

TEST_F(AdvancedPageLayoutTest, APageIsMadeWhenItsCloseButtonOrATabIsNoButton) {
  for (const char* from : {"  ButtonEX 2 \"Close\" {", "  ButtonEX 4 \"Tab2\" {"}) {
    SCOPED_TRACE(from);
    std::string to = std::string(from);
    // Swaps just the type word, 8 characters long; id, name and properties stay, so the page finds
    // a child there that is not a button.
    to.replace(to.find("ButtonEX"), 8, "XLabel");
    ASSERT_TRUE(RestartWithLayout([this] { ControlsTest::SetUp(); }, from, to));
    ASSERT_NE(m_vaskel->CreateWnd(328), nullptr);
    m_vaskel->ShowWnd(328, 5);
    EXPECT_TRUE(m_vaskel->IsWndVisible(328));
    EXPECT_EQ(std::string(At("328/20")->GetText()).rfind("剩余:", 0), 0u);
  }
}

}  // namespace
