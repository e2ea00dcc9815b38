// The genius skill manager as window 242's cell uses it: the description of the current
// and the next level, drags of active skills only, and the right click that offers the
// skill in window 242 or says why not.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "controls/ViewBoxButton.h"
#include "core/Utility.h"
#include "hud/LevelSkillViewBoxMgr.h"
#include "skills/JobGeniusViewBoxMgr.h"
#include "tests/controls/ControlsFixture.h"

namespace {

constexpr int kFire = 3001;   // active genius skill
constexpr int kGuard = 3002;  // passive genius skill
constexpr int kWind = 3005;   // an ordinary skill

// Gives the tests a manager with one cell attached and two genius skills defined in the host. Fire
// starts with a top level of 2; a test then stores the level records it wants described.
class GeniusViewBoxMgrTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    Set("skilldef", "3001 icons=81,82,83,84 name=烈火");
    Set("skilldef", "3002 active=0 icons=85,86,87,88 name=坚韧");
    Set("skilldef", "3005 name=疾风");
    Set("skillname", "3005 2 疾风");
    SkillRecord& fire = Skill(kFire).m_record;
    fire.castSkillId = kFire;
    fire.topLevel = 2;
    cell = Make<CViewBoxButton>("ItemViewBox 1 \"cell\" {\n  rect = 10, 10, 36, 36\n}\n");
    mgr->AddCell(cell);
  }
  // The manager was handed the cell's pointer, so it goes first, then the cell's reference, and
  // the base teardown runs last.
  void TearDown() override {
    mgr.reset();
    cell->Release();
    ControlsTest::TearDown();
  }
  // A refused key fails with the host's reason. The assertion returns from this helper alone, so a
  // test that calls it carries on with its next line.
  void Set(const std::string& key, const std::string& value) {
    std::string error;
    ASSERT_TRUE(m_host->SetState(key, value, &error)) << key << " " << value << ": " << error;
  }
  CStandInSkill& Skill(int id) { return m_host->m_gameState.m_skillTable.m_skills[id]; }
  // Stores the record as its raw bytes under the given level and replaces what that level held.
  // Levels serve as keys up to INT_MAX, so they need not follow one another.
  void SetLevel(int id, int level, const SkillLevelRecord& record) {
    const u8* bytes = reinterpret_cast<const u8*>(&record);
    Skill(id).m_levelRecords[level].assign(bytes, bytes + sizeof record);
  }
  // The record starts as zeros, so no requirement is set and the copy, which leaves the last byte
  // alone, keeps its terminator. A longer text is cut by bytes, not by characters.
  static SkillLevelRecord Level(const char* text) {
    SkillLevelRecord r{};
    strncpy(r.text, text, sizeof r.text - 1);
    return r;
  }
  // Presses the middle of the cell where it stands now. The fixture's cell spans 10 to 46 both
  // ways, so the press lands at 28, 28.
  void PressCell(bool right) {
    RECT r;
    cell->GetWindowRect(&r);
    ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2, 0, right);
  }

  std::unique_ptr<CLevelSkillViewBoxMgr> mgr = std::make_unique<CLevelSkillViewBoxMgr>();
  CViewBoxButtonBase* cell = nullptr;
};

// Fire is at level 1 of 2, so the tip holds the current part and then the next level's part. Green
// marks a requirement that is met and red one that is not; the line about the 5 points spent keeps
// the pale yellow of the plain lines.
TEST_F(GeniusViewBoxMgrTest, DescribesTheCurrentAndTheNextLevelWithEveryRequirementColoured) {
  Set("skill.more", "3001 v2=1");
  Set("skill", "3005 2");
  Set("skills", "genius=5");
  // These two values turn up in the current part alone: 30 is printed as it stands, 4000 as 4
  // seconds.
  Set("skillvalue", "3001 1 2 30");   // magic cost
  Set("skillvalue", "3001 1 6 4000");  // cool-down
  SetLevel(kFire, 1, Level("烈火之力"));
  SkillLevelRecord second = Level("更强");
  second.cultivationCost = 3;
  second.skillCount = 1;
  // Wind is held at exactly the level 2 asked for, which counts as met, and its line gives no
  // level. Guard, which the test never raises, falls short of level 1, so its line is red and
  // names the level.
  second.skills[0] = {kWind, 2};
  second.geniusCount = 1;
  second.genius[0] = {kGuard, 1};
  second.spentGenius = 5;
  SetLevel(kFire, 2, second);
  mgr->SetSkill(kFire);

  EXPECT_EQ(std::string(mgr->GetCellTipText(0)),
            "[:088,208,243,c]烈火 1级\r\n"
            "\r\n[:255,255,255,c]烈火之力\r\n "
            "\r\n[:252,248,144,c] 主动技能"
            " \r\n[:252,248,144,c]消耗法术值:30"
            "\r\n[:252,248,144,c]冷却时间: 4秒"
            "\r\n\r\n[:252,248,144,c]下一级\r\n[:088,208,243,c]烈火 2级\r\n"
            "\r\n[:255,255,255,c]更强\r\n "
            "\r\n[:255,000,000,c]学习该技能需要消耗3点修验点数"
            "\r\n[:000,248,000,c]您必须学会 疾风"
            "\r\n[:255,000,000,c]您必须学会 坚韧 1级"
            "\r\n[:252,248,144,c]学习该技能需要在修验技能中投过5点"
            "\r\n[:252,248,144,c] 主动技能");
  EXPECT_EQ(std::string(mgr->GetCellTipText(1)), "") << "no such cell";
}

// Levels from the host at the top of an int: the level shown saturates, and no next
// level lies beyond it.
TEST_F(GeniusViewBoxMgrTest, ALevelAtTheTopOfAnIntHasNoNextLevel) {
  // A top level of 0 does not hold back the first case, which still shows INT_MAX as its next
  // level.
  Skill(kFire).m_record.topLevel = 0;
  SetLevel(kFire, INT_MAX - 1, Level("将顶"));
  SetLevel(kFire, INT_MAX, Level("顶"));
  struct Case {
    int v2, extra;
    const char* level;  // the line of the current level
    bool next;          // a next level follows, INT_MAX's
  } cases[] = {{INT_MAX - 1, 0, "烈火 2147483646级", true}, {INT_MAX, 0, "烈火 2147483647级", false},
               {INT_MAX, 1, "烈火 2147483647级", false}};
  // v2 and extra add up to the level. INT_MAX - 1 with 0 leaves one level above it, whose record
  // is described; INT_MAX with 0 leaves none; INT_MAX with 1 would overflow an int, so the level
  // shown stays at 2147483647 and again nothing follows.
  for (const Case& c : cases) {
    Set("skill.more", StrFormat("3001 v2=%d v2extra=%d", c.v2, c.extra));
    mgr->SetSkill(kFire);
    const std::string tip = mgr->GetCellTipText(0);
    EXPECT_NE(tip.find(c.level), std::string::npos) << tip;
    EXPECT_EQ(tip.find("下一级") != std::string::npos, c.next) << tip;
    if (c.next) {
      EXPECT_NE(tip.find("烈火 2147483647级\r\n\r\n[:255,255,255,c]顶"), std::string::npos) << tip;
    }
  }
}

TEST_F(GeniusViewBoxMgrTest, AnUnlearnedPassiveSkillAtItsTopLevelCannotBeDragged) {
  SkillRecord& guard = Skill(kGuard).m_record;
  // The unlearned level 0 equals this top level, which brings the closing line about the highest
  // level. Cell 3 with weapon kind 18 brings the shield line, red because the test equips nothing.
  guard.topLevel = 0;
  guard.equipCell = 3;
  guard.weaponKind = 18;
  SkillLevelRecord none = Level("");
  none.skillCount = 99;  // more than the record holds: read no further than it does
  SetLevel(kGuard, 0, none);
  mgr->SetSkill(kGuard);
  EXPECT_EQ(std::string(mgr->GetCellTipText(0)),
            "[:088,208,243,c]坚韧 未学会 \r\n"
            "\r\n[:252,248,144,c] 被动技能"
            "\r\n[:255,000,000,c]需要装备盾牌"
            "\r\n[:252,248,144,c]已达到最高等级")
      << "no next level record: the current part alone";
  EXPECT_EQ(mgr->GetCellItem(0), nullptr);
  // A drag would leave its item as the cursor state, so a null state after a left press shows that
  // none began.
  PressCell(false);
  EXPECT_EQ(m_vaskel->GetCursorState(), nullptr) << "no drag of a passive skill";
}

TEST_F(GeniusViewBoxMgrTest, ARightClickOffersTheSkillInWindow242OrShowsWhyNot) {
  Set("skills", "message=修验点数不足");
  Set("skill.more", "3001 itemcheck=1");
  // The item check was set for fire alone, so a click on guard shows the host's message and window
  // 242 stays hidden. Checking that first ties the later visibility to fire's click.
  mgr->SetSkill(kGuard);
  PressCell(true);
  EXPECT_TRUE(HasRecord("sysmsg", "修验点数不足"));
  EXPECT_FALSE(m_vaskel->IsWndVisible(242));

  mgr->SetSkill(kFire);
  PressCell(true);
  // The event text reads window, event, then two parameters: event 1 goes to window 242 with the
  // skill id 3001 and 0.
  EXPECT_TRUE(HasRecord("event", "242:1 3001 0"));
  EXPECT_TRUE(m_vaskel->IsWndVisible(242));
}

TEST_F(GeniusViewBoxMgrTest, ALongRefusalIsCutToItsBufferOnAWholeCharacter) {
  Set("skills", "message=" + std::string(510, 'a') + "烈火");
  mgr->SetSkill(kGuard);
  PressCell(true);
  // Calling back() on an empty list is undefined, so the test stops here if no message came.
  ASSERT_FALSE(Records("sysmsg").empty());
  EXPECT_EQ(Records("sysmsg").back(), std::string(510, 'a')) << "511 bytes would end inside a character";
}

TEST_F(GeniusViewBoxMgrTest, ActiveSkillsAreDraggedAsTheirCastSkill) {
  // castSkillId is still 3001 from SetUp, so a parameter of 3100 shows that the dragged item
  // carries useType.
  Skill(kFire).m_record.useType = 3100;
  mgr->SetSkill(kFire);
  IViewBoxItem* item = mgr->GetCellItem(0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetKind(), VIEWBOX_KIND_SKILL);
  EXPECT_EQ(item->GetParam(0), 3100);
}

TEST_F(GeniusViewBoxMgrTest, FillsAGeniusPageAndPagesFollowProfessionAndForm) {
  Set("geniuspage", "3 3001 3002");
  EXPECT_EQ(mgr->FillSkills(&m_host->m_gameState.m_skillTable, 3), 1);
  EXPECT_EQ(mgr->GetSkillCount(), 2);
  // A page out of range returns 0 and also empties the list that page 3 had filled, so no skills
  // of the earlier page stay behind.
  EXPECT_EQ(mgr->FillSkills(&m_host->m_gameState.m_skillTable, 11), 0) << "pages are 1 to 10";
  EXPECT_EQ(mgr->GetSkillCount(), 0);

  // The page is twice attribute 6, plus the form, less 1: attribute 2 with form 1 gives 4. Form 2
  // is out of range and gives page 1 instead.
  m_host->m_gameData.m_attrs[6] = 2;
  EXPECT_EQ(CGeniusViewBoxMgr::GetFormPage(1), 4);
  EXPECT_EQ(CGeniusViewBoxMgr::GetFormPage(2), 1) << "forms are 0 and 1";
  // Attribute 6 with form 0 would come to page 11, past the last page 10, so the result is page 1.
  m_host->m_gameData.m_attrs[6] = 6;
  EXPECT_EQ(CGeniusViewBoxMgr::GetFormPage(0), 1);
}

TEST_F(GeniusViewBoxMgrTest, ACampSkillsNextLevelAsksForTenCultivationLevelsALevelUpToAHundred) {
  CJobGeniusViewBoxMgr camp;
  struct Case {
    int have;  // the player's level of the skill
    int cultivation;
    const char* line;
  };
  // The level asked for is ten times the level held, capped at 100, and reaching it exactly counts
  // as met. Holding 0 asks for 0; holding 4 asks for 40, so 39 is red; holding 11 would come to
  // 110 but asks for 100, met at 100 and missed at 99.
  for (const Case& c : {Case{0, 0, "[:000,248,000,c]需要修验等级达到0级"}, Case{4, 39, "[:255,000,000,c]需要修验等级达到40级"},
                        Case{11, 100, "[:000,248,000,c]需要修验等级达到100级"},
                        Case{11, 99, "[:255,000,000,c]需要修验等级达到100级"}}) {
    Set("skill.more", "3001 v2=" + std::to_string(c.have));
    Set("cultivation", std::to_string(c.cultivation));
    SkillLevelRecord next = Level("");
    next.cultivationCost = 9;  // not asked in the camp view
    // The next level is described although levels 5 and 12 lie above fire's top level of 2.
    SetLevel(kFire, c.have + 1, next);
    std::string text;
    camp.BuildSkillDesc(kFire, true, text);
    EXPECT_EQ(text, "\r\n\r\n[:252,248,144,c]下一级\r\n[:088,208,243,c]烈火 " + std::to_string(c.have + 1) + "级\r\n\r\n" +
                        c.line + "\r\n[:252,248,144,c] 主动技能")
        << c.have;
  }
}

TEST_F(GeniusViewBoxMgrTest, APrerequisiteSkillShowsOnlyWhileNotAboveItsLevel) {
  SkillLevelRecord both = Level("");
  both.skillCount = 1;
  both.skills[0] = {kWind, 2};
  SetLevel(kFire, 0, both);
  SetLevel(kFire, 1, both);
  struct Case {
    int have;
    const char* current;
    const char* next;
  };
  // The current part lists wind only while it is below 2, the next part also while it is exactly
  // 2. At 3 both leave it out, at 2 the next part alone shows it, in green, and at 1 both show it
  // in red.
  for (const Case& c : {Case{3, "", ""}, Case{2, "", "\r\n[:000,248,000,c]您必须学会 疾风"},
                        Case{1, "\r\n[:255,000,000,c]您必须学会 疾风", "\r\n[:255,000,000,c]您必须学会 疾风"}}) {
    Set("skill", "3005 " + std::to_string(c.have));
    std::string current, next;
    mgr->BuildSkillDesc(kFire, false, current);
    mgr->BuildSkillDesc(kFire, true, next);
    EXPECT_EQ(current, std::string("[:088,208,243,c]烈火 未学会 \r\n") + c.current + "\r\n[:252,248,144,c] 主动技能")
        << c.have;
    EXPECT_EQ(next, std::string("\r\n\r\n[:252,248,144,c]下一级\r\n[:088,208,243,c]烈火 1级\r\n") + c.next +
                        "\r\n[:252,248,144,c] 主动技能")
        << c.have;
  }
}

TEST_F(GeniusViewBoxMgrTest, ADescriptionEndsAt2047BytesOnAWholeCharacter) {
  SetLevel(kFire, 1, Level("更强"));
  // 2026 bytes leave room for the title's colour and half of "下".
  std::string text(2026, 'a');
  // The description is appended, and the limit counts what was there before. Four line-end bytes
  // and the 16 of the colour bring 2026 to 2046. The one byte left is too few for 下, and the next
  // piece puts its carriage return there.
  mgr->BuildSkillDesc(kFire, true, text);
  EXPECT_EQ(text.size(), 2047u);
  EXPECT_EQ(text.substr(2026), "\r\n\r\n[:252,248,144,c]\r") << "the half character is dropped, later lines fill the rest";
  mgr->BuildSkillDesc(kFire, true, text);
  EXPECT_EQ(text.size(), 2047u) << "a full text takes nothing more";
}

TEST_F(GeniusViewBoxMgrTest, TheCampBoxShowsTheCampsSkillWithoutLevelsAndOffersNothingOnARightClick) {
  CJobGeniusViewBoxMgr camp;
  CViewBoxButtonBase* box = Make<CViewBoxButton>("ItemViewBox 1 \"camp\" {\n  rect = 100, 10, 36, 36\n}\n");
  camp.AddCell(box);
  Set("campskill", "4 3001");
  // A level of 2 is set so that an empty count text means the number is left out, not that there
  // is no level.
  Set("skill.more", "3001 v2=2");
  // The camp manager finds its skill through the player's camp, so a null table and page 0 are
  // enough. Without a camp it has none, and the refresh hides the box.
  EXPECT_EQ(camp.FillSkills(nullptr, 0), 0) << "no camp";
  camp.RefreshCells(-1);
  EXPECT_FALSE(box->IsVisible());

  Set("camp", "4");
  EXPECT_EQ(camp.FillSkills(nullptr, 0), 1);
  camp.RefreshCells(-1);
  EXPECT_TRUE(box->IsVisible());
  EXPECT_EQ(box->GetCountText(), "") << "no level number";
  RECT r;
  box->GetWindowRect(&r);
  ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2, 0, true);
  EXPECT_FALSE(m_vaskel->IsWndVisible(242));
  EXPECT_FALSE(HasRecord("event", "242:1 3001 0"));
  box->Release();
}

// Adds two cells at the same starting place as the first, and a layout file, so a moved cell can
// be told from one left alone.
class GeniusLayoutTest : public GeniusViewBoxMgrTest {
 protected:
  void SetUp() override {
    GeniusViewBoxMgrTest::SetUp();
    for (int i = 1; i < 3; ++i) {
      cells.push_back(Make<CViewBoxButton>("ItemViewBox 1 \"cell\" {\n  rect = 10, 10, 36, 36\n}\n"));
      mgr->AddCell(cells.back());
    }
    // Two pages: page 2 (profession 1, form 1) places three cells.
    WriteWorkFile("Data/scp/genius.res",
                  "resscript \"tnzo\"\nGenius 0 \"Genius\" {\n  Page 0 \"P1\" {\n  }\n  Page 1 \"P2\" {\n"
                  "    Cell 0 \"C1\" {\n      Pos = 5, 6\n    }\n    Cell 1 \"C2\" {\n      Pos = 50, 6\n    }\n"
                  "    Cell 2 \"C3\" {\n      Pos = 95, 6\n    }\n  }\n}\n");
    // Attribute 1 with form 1 gives page 2, which the file holds as Page 1 because it counts from
    // 0. Two skills against three positions leave one cell over.
    Set("attr.6", "1");
    Set("geniuspage", "2 3001 3002");
  }
  void TearDown() override {
    for (CViewBoxButtonBase* c : cells) c->Release();
    GeniusViewBoxMgrTest::TearDown();
  }
  RECT RectOf(CViewBoxButtonBase* c) {
    RECT r;
    c->GetWindowRect(&r);
    return r;
  }
  std::vector<CViewBoxButtonBase*> cells;
};

TEST_F(GeniusLayoutTest, CellsOfThePagesSkillsAreMovedAndThoseBeyondHidden) {
  cell->SetVisible(FALSE);
  // Positions count from the rectangle's corner: 200 + 5 and 100 + 6 put the first cell at 205,
  // 106, and 200 + 50 puts the second at 250.
  mgr->LayoutCells(1, RECT{200, 100, 500, 400});
  RECT first = RectOf(cell);
  EXPECT_EQ(first.left, 205);
  EXPECT_EQ(first.top, 106);
  EXPECT_EQ(first.right - first.left, 36);
  EXPECT_FALSE(cell->IsVisible()) << "moved, not shown";
  EXPECT_EQ(RectOf(cells[0]).left, 250);
  EXPECT_TRUE(cells[0]->IsVisible());
  EXPECT_FALSE(cells[1]->IsVisible()) << "the page has two skills";
  EXPECT_EQ(RectOf(cells[1]).left, 10) << "a hidden cell stays where it was";
}

TEST_F(GeniusLayoutTest, AMissingPageOrFileLeavesTheCellsAlone) {
  Set("attr.6", "3");  // page 6 is not in the file
  mgr->LayoutCells(1, RECT{200, 100, 500, 400});
  RemoveWorkFile("Data/scp/genius.res");
  // Page 2 would place the cells, but its file is gone, and nothing kept from an earlier read may
  // move them.
  Set("attr.6", "1");
  mgr->LayoutCells(1, RECT{200, 100, 500, 400});
  // The third cell stays visible too: cells beyond the page's skills are hidden only when the page
  // was found.
  for (CViewBoxButtonBase* c : {cell, cells[0], cells[1]}) {
    EXPECT_EQ(RectOf(c).left, 10);
    EXPECT_TRUE(c->IsVisible());
  }
}

}  // namespace

