// The war-soul work-skill windows as the host sees them: the container bound while
// shown, the checks and their messages in order, the requests' bytes, the previews.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "pets/workskill/NeiDanCraftWnd.h"
#include "pets/workskill/OccpPetBookComposeWnd.h"
#include "pets/workskill/PetGuiYuanWnd.h"
#include "pets/workskill/PetLearnSkillWnd.h"
#include "pets/workskill/PetNeiDanConvertWnd.h"
#include "pets/workskill/PetYinHunWnd.h"
#include "pets/workskill/SoulSkillLearnWnd.h"
#include "platform/host/StandInGameState.h"
#include "platform/host/StandInItemServices.h"
#include "platform/orlith/XListBox.h"
#include "tests/pets/PetsFixture.h"

namespace {

// The keys differ only in their last field, so a request built from the wrong pet shows up in the
// byte comparison.
const SGuid kWolf{1, 0, 0, 0, 1}, kBear{1, 0, 0, 0, 2}, kTurtle{1, 0, 0, 0, 3};

// Collects the direct children that are cells, in child order. The layout test takes that order as
// the cell number.
std::vector<CViewBoxButton*> Cells(XWindow* wnd) {
  std::vector<CViewBoxButton*> cells;
  for (int i = 0; i < wnd->GetChildCount(); ++i)
    if (auto* cell = dynamic_cast<CViewBoxButton*>(wnd->GetChild(i))) cells.push_back(cell);
  return cells;
}

// Base fixture for the windows of this group. A test puts pets, work skills and cell contents into
// the host, shows a window, picks rows and clicks by control path, then reads the messages and
// requests from the host's trace.
class PetWorkSkillTest : public PetsTest {
 protected:
  void SetUp() override {
    PetsTest::SetUp();
    // The confirmations appear in this window, so it has to exist before a button asks one. Its
    // buttons are reached as 10/1, which confirms, and 10/2, which dismisses.
    m_vaskel->CreateWnd(WND_MSGBOX);
  }
  // Returns null when the window cannot be made, which the evolve layout test relies on. Calling
  // it again for a window that was hidden shows it once more.
  XWindow* Show(int wndId) {
    XWindow* w = m_vaskel->CreateWnd(wndId);
    m_vaskel->ShowWnd(wndId, SHOW_MODE_SHOW);
    return w;
  }
  std::string Text(const std::string& path) {
    // The buffer is zeroed, so a control that writes nothing reads as an empty text. The path must
    // name an existing control, as the pointer is used unchecked.
    char text[512] = {};
    At(path)->GetWindowTextA(text, sizeof text);
    return text;
  }
  void Pick(const std::string& listPath, int row) {
    auto* list = dynamic_cast<XListBox*>(At(listPath));
    ASSERT_NE(list, nullptr);
    list->SetCurSel(row);
    // The signal is emitted by hand, so the window's handler runs even if the row was already
    // selected. The preview tests pick row 0 again and again and depend on this. A failed ASSERT
    // above leaves only this helper, not the test that called it.
    list->m_sigSelChanged.emit(row);
  }
  // Null when the host has no such work skill. The pointer belongs to the work skill and lasts no
  // longer than it does.
  CStandInContainer* Container(int skill) {
    IWorkSkill* ws = GetWorkSkill(u8(skill));
    return ws ? dynamic_cast<CStandInContainer*>(ws->GetContainer()) : nullptr;
  }
  // Looks at the last message only. Older ones stay in the trace until Clear, so a test that
  // repeats a click clears first, or an earlier message could satisfy the check.
  std::string LastSysMsg() {
    std::vector<std::string> all = Records("sysmsg");
    return all.empty() ? "" : all.back();
  }
  // A pet of the player whose record is changed by edit.
  void Pet(const SGuid& key, const std::string& name, void (*edit)(PetRecordBytes&) = nullptr) {
    // The edit changes a local record, which reaches the host only through SetRecord. The edit is
    // a plain function pointer, so the lambdas passed here cannot capture anything.
    PetRecordBytes r = AddPet(key, name);
    if (edit) edit(r);
    SetRecord(key, r);
  }
};

// ---- the base ----------------------------------------------------------------------------------

TEST_F(PetWorkSkillTest, ShowBindsTheWorkSkillsContainerAndHideUnbindsIt) {
  // Shown before work skill 24 exists: the window still appears, but it has no container to bind
  // and says so.
  Show(WND_PET_GUIYUAN);
  EXPECT_EQ(LastSysMsg(), "获取不到ID为24的工作技能。");
  Set("workskill", "24 cells=1");
  // Drops the first message, so the check for no messages covers only what follows. The hide comes
  // after a show that bound nothing, and the use count must still be exactly 1 after the next
  // show.
  Clear();
  m_vaskel->ShowWnd(WND_PET_GUIYUAN, SHOW_MODE_HIDE);
  Show(WND_PET_GUIYUAN);
  CStandInContainer* c = Container(24);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetUses(), 1);
  EXPECT_EQ(c->GetWindowId(), WND_PET_GUIYUAN);
  EXPECT_TRUE(Records("sysmsg").empty());
  m_vaskel->ShowWnd(WND_PET_GUIYUAN, SHOW_MODE_HIDE);
  EXPECT_EQ(c->GetUses(), 0);
  EXPECT_EQ(c->GetWindowId(), 0);
}

TEST_F(PetWorkSkillTest, HidingWithTheWorkSkillGoneSaysSoAgainAndLeavesTheContainer) {
  Set("workskill", "24 cells=1");
  Show(WND_PET_GUIYUAN);
  CStandInContainer* c = Container(24);
  auto& skills = m_host->m_gameState.m_items->m_workSkills.m_skills;
  // The work skill is moved out and not destroyed, so c stays valid while the host no longer finds
  // number 24. The erase is needed too, since the move alone would leave a null entry under that
  // number.
  std::unique_ptr<CStandInWorkSkill> kept = std::move(skills[24]);
  skills.erase(24);
  Clear();
  m_vaskel->ShowWnd(WND_PET_GUIYUAN, SHOW_MODE_HIDE);
  EXPECT_EQ(LastSysMsg(), "获取不到ID为24的工作技能。");
  EXPECT_EQ(c->GetUses(), 1);  // neither closed nor left
  EXPECT_EQ(c->GetWindowId(), WND_PET_GUIYUAN);
  // Put back before the test ends: kept is a local and would otherwise destroy the work skill and
  // its container while the window still exists.
  skills[24] = std::move(kept);
}

// Built on the plain module fixture because each case has to edit the layout before the module
// starts.
class PetWorkSkillLayoutTest : public ModuleTest {};

TEST_F(PetWorkSkillLayoutTest, CellsArePlacedByRowAndColumnAndOnlyNoColumnsCountAsOne) {
  constexpr int kStep = 36 + 6;  // a cell and the spacing
  // In the arrangement the first number is the count of cells, the fourth the spacing and the last
  // the columns. Cell i goes to column i mod columns and row i div columns: with 2 columns, cell 1
  // is at (1, 0) and cell 2 at (0, 1), which is 42 pixels down. With 0 columns cell 1 goes to the
  // second row, as with one column.
  struct Case {
    const char* arrange;
    size_t cells;
    POINT offsets[2];  // cells 1 and 2 from cell 0
  } cases[] = {
      {"ViewBoxArrage = 0, 0, 0, 6, 1", 0, {}},
      {"ViewBoxArrage = 2, 0, 0, 6, 0", 2, {{0, kStep}}},
      {"ViewBoxArrage = 3, 0, 0, 6, 2", 3, {{kStep, 0}, {0, kStep}}},
      // i mod -2 and i div -2 give (1, 0) and (0, -1).
      {"ViewBoxArrage = 3, 0, 0, 6, -2", 3, {{kStep, 0}, {0, -kStep}}},
  };
  for (const Case& c : cases) {
    ModuleTest::SetUp();
    // The edit has to come before Start, since the window is then made from the changed layout.
    EditLayout("ViewBoxArrage = 1, 0, 0, 6, 1", c.arrange);
    ASSERT_EQ(Start(), 1);
    XWindow* w = m_vaskel->CreateWnd(WND_PET_GUIYUAN);
    ASSERT_NE(w, nullptr) << c.arrange;
    std::vector<CViewBoxButton*> cells = Cells(w);
    ASSERT_EQ(cells.size(), c.cells) << c.arrange;
    RECT first{};
    if (!cells.empty()) cells[0]->GetWindowRect(&first);
    // Positions are compared with cell 0, so the window's own place on the screen does not matter.
    // The table has room for two offsets, so a case can have three cells at most.
    for (size_t i = 1; i < cells.size(); ++i) {
      RECT r{};
      cells[i]->GetWindowRect(&r);
      EXPECT_EQ(r.left - first.left, c.offsets[i - 1].x) << c.arrange << " cell " << i;
      EXPECT_EQ(r.top - first.top, c.offsets[i - 1].y) << c.arrange << " cell " << i;
    }
    ModuleTest::TearDown();
  }
  // The loop leaves the module torn down after its last case. It is set up again because the test
  // framework calls TearDown once more after the body.
  ModuleTest::SetUp();
}

// ---- 247: reset ---------------------------------------------------------------------------------

TEST_F(PetWorkSkillTest, ResetChecksComeInTheirOrder) {
  Set("workskill", "24 cells=1");
  // Several cases break two rules at once, so the message tells which check comes first. Stage 1
  // with soul code 4 gives the advance message, and soul code 4 with a safe mark gives the soul
  // message. Code 3 with no mark and no advance passes them all.
  struct Case {
    void (*edit)(PetRecordBytes&);
    const char* message;  // empty: the confirmation box comes
  } cases[] = {
      {[](PetRecordBytes& r) { r.U8(PET_ADVANCE_STAGE, 1).U8(PET_SOUL_CODE, 4); }, "进阶战魂不允许归元"},
      {[](PetRecordBytes& r) { r.U16(PET_ADVANCE_LEVEL, 1); }, "进阶战魂不允许归元"},
      {[](PetRecordBytes& r) { r.U8(PET_SOUL_CODE, 4).U32(PET_SAFE_MARK_END, 5); }, "劫魂不能够归元"},
      {[](PetRecordBytes& r) { r.U8(PET_SOUL_CODE, 5); }, "劫魂不能够归元"},
      {[](PetRecordBytes& r) { r.U8(PET_SOUL_CODE, 3).U32(PET_SAFE_MARK_END, 5); }, "安全标记战魂不允许归元"},
      {[](PetRecordBytes& r) { r.U8(PET_SOUL_CODE, 3); }, ""},
  };
  Pet(kWolf, "战狼");
  Show(WND_PET_GUIYUAN);
  // Nothing is selected yet, so the selection is checked first. With a pet picked but cell 0 still
  // empty, the item message follows.
  Click("247/2");
  EXPECT_EQ(LastSysMsg(), "请选择您要归元的战魂。");
  Pick("247/1", 0);
  Click("247/2");
  EXPECT_EQ(LastSysMsg(), "对不起，请放入适合的归元丹。");
  Set("workskill.cell", "24 0 7001 1");
  for (const Case& c : cases) {
    // The row is not picked again after the record changes, so the click has to judge the pet by
    // its present record and not by one read at selection.
    Pet(kWolf, "战狼", c.edit);
    Clear();
    Click("247/2");
    if (*c.message) {
      EXPECT_EQ(LastSysMsg(), c.message);
      EXPECT_TRUE(Records("msgbox").empty()) << c.message;
    } else {
      EXPECT_TRUE(HasRecord("msgbox", "战魂的归元会把您的战魂属性重置，并且等级归元为1级，确定要归元?"));
      // Dismisses the question, so that no request is sent.
      Click("10/2");
    }
  }
}

// Growth grade 4 is the perfect one and brings its own question. The confirm button is disabled
// while the question is open, and the request consists of nothing but the bytes of the pet's key.
TEST_F(PetWorkSkillTest, APerfectGrowthAsksTheOtherQuestionAndTheAnswerSendsTheKey) {
  Set("workskill", "24 cells=1");
  Set("workskill.cell", "24 0 7001 1");
  Pet(kWolf, "战狼", [](PetRecordBytes& r) { r.U8(PET_GROWTH_GRADE, 4).U8(PET_TEMPER, 6); });
  Show(WND_PET_GUIYUAN);
  Pick("247/1", 0);
  EXPECT_EQ(Text("247/9"), " 性格:勇敢  成长:完美");
  Click("247/2");
  EXPECT_TRUE(HasRecord("msgbox", "您当前选择的战魂成长状态是★★完美★★，确认需要继续归元?"));
  EXPECT_FALSE(At("247/2")->IsEnabled());
  Click("10/1");
  EXPECT_TRUE(HasRecord("workskill", "24 request " + HexOf(&kWolf, sizeof kWolf)));
  EXPECT_FALSE(At("247/3")->IsEnabled());  // until the host answers
  // Event 100 is the host's answer; it enables all three buttons again.
  m_vaskel->SendEvent(WND_PET_GUIYUAN, CPetGuiYuanWnd::WE_PETGUIYUAN_100, 0, 0);
  EXPECT_TRUE(At("247/2")->IsEnabled() && At("247/3")->IsEnabled() && At("247/5")->IsEnabled());
}

TEST_F(PetWorkSkillTest, TheListKeepsItsOwnKeysWhenTheHostHandsOutNewOnes) {
  Set("workskill", "24 cells=1");
  Set("workskill.cell", "24 0 7001 1");
  Pet(kWolf, "战狼");
  Pet(kBear, "雪豹");
  Show(WND_PET_GUIYUAN);
  // Row 1 is the bear, the second pet added.
  Pick("247/1", 1);
  // Another window asks for the keys: the host rebuilds (and moves) its array.
  for (u32 i = 10; i < 40; ++i) AddPet(SGuid{2, 0, 0, 0, i}, "幼崽");
  int count = 0;
  GetPetData()->GetPetKeys(&count);
  ASSERT_EQ(count, 32);
  Click("247/2");
  Click("10/1");
  EXPECT_TRUE(HasRecord("workskill", "24 request " + HexOf(&kBear, sizeof kBear)));
}

TEST_F(PetWorkSkillTest, ResetEventOneSelectsTheRememberedRowNumberNotThePet) {
  Pet(kWolf, "战狼", [](PetRecordBytes& r) { r.U8(PET_TEMPER, 1); });
  Pet(kBear, "雪豹", [](PetRecordBytes& r) { r.U8(PET_TEMPER, 2); });
  Show(WND_PET_GUIYUAN);
  Pick("247/1", 1);
  EXPECT_EQ(Text("247/9"), " 性格:谨慎  成长:普通");
  // The bear goes; another pet now holds row 1.
  auto& pets = m_host->m_gameState.m_pets.m_pets;
  // The pet is taken out of the host directly, so the window hears nothing of it until the event
  // below.
  pets.erase(std::find_if(pets.begin(), pets.end(), [](const auto& p) { return p->m_key == kBear; }));
  Pet(kTurtle, "老龟", [](PetRecordBytes& r) { r.U8(PET_TEMPER, 7).U8(PET_GROWTH_GRADE, 9); });
  // Event 1 fills the list again and selects row 1, as remembered. The row now holds the turtle,
  // so the label shows temper 7 and not the bear's 2.
  m_vaskel->SendEvent(WND_PET_GUIYUAN, CPetGuiYuanWnd::WE_PETGUIYUAN_1, 0, 0);
  EXPECT_EQ(Text("247/9"), " 性格:无谋  成长:");  // a grade outside the table reads empty
  u8 stage = 0xEE;
  // Event 2 writes one byte through the address in its first parameter. The start value 0xEE
  // proves the write took place. The address passes through an int, so it stays whole only where
  // pointers are 32 bits wide.
  m_vaskel->SendEvent(WND_PET_GUIYUAN, CPetGuiYuanWnd::WE_PETGUIYUAN_2, int(intptr_t(&stage)), 0);
  EXPECT_EQ(stage, 0);
}

// Checks both edges of each table: tempers end at 7 and growth grades at 4, and a value beyond
// them, or a negative one, gives an empty text and not null. The labels above can therefore use
// the result directly.
TEST(PetGuiYuanTables, OnlyValuesTheTablesHoldHaveTexts) {
  EXPECT_STREQ(CPetGuiYuanWnd::TemperText(0), "");
  EXPECT_STREQ(CPetGuiYuanWnd::TemperText(7), "无谋");
  EXPECT_STREQ(CPetGuiYuanWnd::TemperText(8), "");
  EXPECT_STREQ(CPetGuiYuanWnd::GrowthText(4), "完美");
  EXPECT_STREQ(CPetGuiYuanWnd::GrowthText(5), "");
  EXPECT_STREQ(CPetGuiYuanWnd::GrowthText(-1), "");
}

// ---- 248: soul guide ---------------------------------------------------------------------------

TEST_F(PetWorkSkillTest, TheAssistListShowsOnlySoulCodesTwoAndThree) {
  for (int code = 0; code <= 5; ++code) {
    // One pet for each soul code from 0 to 5, each with its own key. The main list takes all six;
    // the assist list keeps only codes 2 and 3, in the same order.
    SGuid key{1, 0, 0, 0, u32(10 + code)};
    PetRecordBytes r = AddPet(key, "魂" + std::to_string(code));
    r.U8(PET_SOUL_CODE, u8(code));
    SetRecord(key, r);
  }
  Show(WND_PET_YINHUN);
  auto* main = dynamic_cast<XListBox*>(At("248/2"));
  auto* assist = dynamic_cast<XListBox*>(At("248/5"));
  ASSERT_EQ(main->GetCount(), 6);
  ASSERT_EQ(assist->GetCount(), 2);
  EXPECT_STREQ(assist->GetItemText(0), "魂2");
  EXPECT_STREQ(assist->GetItemText(1), "魂3");
}

// Cultivation 10 still passes and 11 is the first refused. The assist's comprehension must be
// greater than the main pet's cultivation: 6 against 5 is sent, 5 against 5 is not. The case 11
// with 12 meets the second rule, so only the limit can refuse it.
TEST_F(PetWorkSkillTest, SoulGuideChecksCultivationAndComprehension) {
  Set("workskill", "25 cells=1");
  struct Case {
    u8 cultivation, comprehension;
    const char* message;  // empty: sent
  } cases[] = {
      {9, 10, ""},
      {10, 11, ""},
      {11, 12, "您的主战魂战狼修为已经是最高等级了。 "},
      {5, 6, ""},
      {5, 5, "辅魂雪豹的领悟等级小于主魂战狼的修为等级。"},
      {5, 4, "辅魂雪豹的领悟等级小于主魂战狼的修为等级。"},
  };
  Pet(kWolf, "战狼");
  Pet(kBear, "雪豹", [](PetRecordBytes& r) { r.U8(PET_SOUL_CODE, 2); });
  Show(WND_PET_YINHUN);
  Pick("248/2", 0);
  Click("248/3");
  EXPECT_EQ(LastSysMsg(), "请选择您要引魂的辅魂。");
  for (const Case& c : cases) {
    PetRecordBytes wolf = AddPet(kWolf, "战狼");
    SetRecord(kWolf, wolf.U8(PET_CULTIVATION, c.cultivation));
    PetRecordBytes bear = AddPet(kBear, "雪豹");
    // The soul code is written along with the comprehension, because a pet whose code is neither 2
    // nor 3 would not be in the assist list for the pick below.
    SetRecord(kBear, bear.U8(PET_SOUL_CODE, 2).U8(PET_COMPREHENSION, c.comprehension));
    m_vaskel->ShowWnd(WND_PET_YINHUN, SHOW_MODE_HIDE);
    Show(WND_PET_YINHUN);
    Pick("248/2", 0);
    Pick("248/5", 0);
    Clear();
    Click("248/3");
    if (*c.message) {
      EXPECT_EQ(LastSysMsg(), c.message);
      // The trace may hold other work-skill records from the window, so a refusal is recognised by
      // the last one not being a request.
      EXPECT_TRUE(Records("workskill").empty() || Records("workskill").back().find("request") == std::string::npos);
    } else {
      // The request holds the main key and the assist key in separate fields, so swapping the two
      // pets would change the bytes. The remaining fields keep their defaults.
      SSoulGuideRequest expected;
      expected.mainKey = kWolf;
      expected.assistKey = kBear;
      EXPECT_TRUE(HasRecord("workskill", "25 request " + HexOf(&expected, sizeof expected)));
    }
  }
}

// The rate label is written only where the layout has one: without it the window is still
// made and its confirmation still sends the request.
TEST_F(PetWorkSkillTest, SoulGuideIsMadeWithoutItsRateLabel) {
  // Replacing the label's text with nothing removes it from the layout. The restart is given this
  // fixture's own SetUp, so the message box is created again as well.
  ASSERT_TRUE(RestartWithLayout([this] { PetWorkSkillTest::SetUp(); },
                                "  XLabel 11 \"Rate\" {\n    rect = 10, 200, 200, 16\n    text = \"成功率:\"\n  }\n", ""));
  Set("workskill", "25 cells=1");
  Pet(kWolf, "战狼", [](PetRecordBytes& r) { r.U8(PET_CULTIVATION, 5); });
  Pet(kBear, "雪豹", [](PetRecordBytes& r) { r.U8(PET_SOUL_CODE, 2).U8(PET_COMPREHENSION, 6); });
  ASSERT_NE(Show(WND_PET_YINHUN), nullptr);
  Pick("248/2", 0);
  Pick("248/5", 0);
  // A rate of 50 arrives with no label to show it; the event must pass without effect and leave
  // the two selections usable.
  m_vaskel->SendEvent(WND_PET_YINHUN, CPetYinHunWnd::WE_PETYINHUN_3, 50, 0);
  Clear();
  Click("248/3");
  SSoulGuideRequest expected;
  expected.mainKey = kWolf;
  expected.assistKey = kBear;
  EXPECT_TRUE(HasRecord("workskill", "25 request " + HexOf(&expected, sizeof expected)));
}

// ---- 251 and 1000028: learning -------------------------------------------------------------------

TEST_F(PetWorkSkillTest, TheSummonedPetCannotLearnUntilRecalled) {
  // The last argument makes the wolf the current pet, and that is what refuses the lesson.
  PetRecordBytes wolf = AddPet(kWolf, "战狼", true);
  Show(WND_PET_LEARN_SKILL);
  Pick("251/5", 0);
  Click("251/6");
  EXPECT_EQ(LastSysMsg(), "请收回要学习魂技的战魂。");
  EXPECT_TRUE(Records("msgbox").empty());
  // Making the bear current releases the wolf. The row stays picked, so the same click now gets as
  // far as the question.
  Set("pet", KeyWords(kBear) + " current=1");
  Click("251/6");
  EXPECT_TRUE(HasRecord("msgbox", "战魂学习魂技，会有概率替换已学魂技。是否要继续?"));
}

// A pet counts as advanced only with a level above 0 and a stage of at most 7. Stage 3 with level
// 2 passes; stage 8 fails despite its level, and level 0 fails despite its stage. The label and
// the learn button must agree in each case.
TEST_F(PetWorkSkillTest, AdvancedSkillsNeedAnAdvancedPetAndASlotOfTheSix) {
  struct Case {
    u8 stage;
    u16 level;
    const char* text;
  } cases[] = {{3, 2, "该战魂的进阶方向是:法师"}, {8, 2, "该战魂未进阶，无法学习高级技能"}, {3, 0, "该战魂未进阶，无法学习高级技能"}};
  auto* wnd = dynamic_cast<CSoulSkillLearnWnd*>(Show(WND_SOUL_SKILL_LEARN));
  ASSERT_NE(wnd, nullptr);
  for (const Case& c : cases) {
    PetRecordBytes r = AddPet(kWolf, "战狼");
    SetRecord(kWolf, r.U8(PET_ADVANCE_STAGE, c.stage).U16(PET_ADVANCE_LEVEL, c.level));
    // Hidden and shown again so that the window starts over with the changed record.
    m_vaskel->ShowWnd(WND_SOUL_SKILL_LEARN, SHOW_MODE_HIDE);
    m_vaskel->ShowWnd(WND_SOUL_SKILL_LEARN, SHOW_MODE_SHOW);
    Pick("1000028/5", 0);
    EXPECT_EQ(Text("1000028/24"), c.text);
    EXPECT_EQ(At("1000028/6")->IsEnabled(), c.level != 0 && c.stage <= 7) << c.text;
  }
  // No slot chosen: event 1 writes the low byte of -1.
  SSoulSkillLearnRequest request;
  // Event 1 fills in the request for the host: the key goes to the first address and the chosen
  // cell, one byte wide, to the second.
  m_vaskel->SendEvent(WND_SOUL_SKILL_LEARN, CSoulSkillLearnWnd::WE_SOULSKILLLEARN_1,
                      int(intptr_t(request.key)), int(intptr_t(&request.cell)));
  EXPECT_EQ(request.cell, 255);
  EXPECT_EQ(memcmp(request.key, &kWolf, sizeof kWolf), 0);
  // A seventh cell chooses nothing; the sixth is chosen and plays its effect.
  wnd->SkillCells()->OnCellMouseDown(1, 0, 0, 0, 6);
  EXPECT_EQ(wnd->SkillCells()->GetSelectedCell(), -1);
  wnd->SkillCells()->OnCellMouseDown(1, 0, 0, 0, 5);
  EXPECT_EQ(wnd->SkillCells()->GetSelectedCell(), 5);
  // There is one effect for each of the six cells, and the chosen cell's index picks the one to
  // play.
  ASSERT_EQ(wnd->Effects().size(), 6u);
  EXPECT_TRUE(wnd->Effects()[5]->IsVisible());
  EXPECT_FALSE(wnd->Effects()[0]->IsVisible());
}

// ---- 1000029: conversion -----------------------------------------------------------------------

class PetNeiDanConvertTest : public PetWorkSkillTest {
 protected:
  // Stores a definition for the given kind under level 1. The level code is only a field inside
  // it, so a second call with another code replaces what the next pick shows. An assist text
  // longer than its field is cut and still ends in a zero.
  void Record(u8 kind, u32 levelCode, const std::string& assist) {
    SNeiDanRecord r{};
    snprintf(r.kindName, sizeof r.kindName, "%s", "青龙");
    r.stageLevel = levelCode;
    // Attack values are kept in hundredths and shown without the fraction: 12345 reads as 123.
    r.physAttack = 12345;
    snprintf(r.auxEffect, sizeof r.auxEffect, "%s", assist.c_str());
    Set("record", "GetNeiDanDef " + std::to_string(kind) + " 1 " + HexOf(&r, sizeof r));
  }
};

// Level codes run from 1 to 120 with ten steps to a stage. The stage is (code - 1) / 10 and the
// step (code - 1) % 10 + 1, so 10 is step ten of the first stage, 11 is step one of the second and
// 120 is step ten of the twelfth.
TEST_F(PetNeiDanConvertTest, ThePreviewNamesStageStepAndScoreTen) {
  Set("workskill", "72");
  struct Case {
    u32 code;
    const char* title;
  } cases[] = {{1, "炼气期一级青龙内丹"}, {10, "炼气期十级青龙内丹"}, {11, "筑基期一级青龙内丹"}, {120, "大乘期十级青龙内丹"}};
  Pet(kWolf, "战狼", [](PetRecordBytes& r) { r.U8(PET_KIND, 3); });
  Show(WND_PET_NEIDAN_CONVERT);
  for (const Case& c : cases) {
    Record(3, c.code, "回血");
    Pick("1000029/1", 0);
    EXPECT_EQ(Text("1000029/9"), c.title);
    EXPECT_EQ(Text("1000029/10"), "评价分：10");
    EXPECT_EQ(Text("1000029/11"), "物理攻击 123 火属性防御 0");
  }
  // Has to follow the loop above: the expected title is the one code 120 left behind. A code of 0
  // or 121 must not touch the labels.
  for (u32 outside : {121u, 0u}) {  // out of range: the labels stay
    Record(3, outside, "回血");
    Pick("1000029/1", 0);
    EXPECT_EQ(Text("1000029/9"), "大乘期十级青龙内丹") << outside;
  }
}

// The current pet, not summoned: the windows show its stored record as any other's.
TEST_F(PetNeiDanConvertTest, TheCurrentPetsStoredRecordIsShownWithoutASummonedActor) {
  Set("workskill", "72");
  Record(3, 11, "回血");
  // The pet is marked current, but no summoned actor is set up in the host, so the name and the
  // preview can come only from the stored record.
  PetRecordBytes wolf = AddPet(kWolf, "战狼", true);
  SetRecord(kWolf, wolf.U8(PET_KIND, 3));
  for (const char* list : {"251/5", "1000028/5"}) {
    // stoi stops at the slash, so the control path also yields the window's number.
    const int wnd = std::stoi(list);
    Show(wnd);
    Pick(list, 0);
    EXPECT_EQ(Text(std::to_string(wnd) + "/10"), "战狼") << wnd;
  }
  Show(WND_PET_NEIDAN_CONVERT);
  Pick("1000029/1", 0);
  EXPECT_EQ(Text("1000029/9"), "筑基期一级青龙内丹");
}

// The caption and the assist text are laid over two labels, each filled up to the line width, and
// whatever is left over is dropped.
TEST_F(PetNeiDanConvertTest, AnAssistTextWiderThanTwoLinesLosesItsTail) {
  std::string assist(200, 'a');  // with the caption, well over two lines
  Record(3, 1, assist);
  Pet(kWolf, "战狼", [](PetRecordBytes& r) { r.U8(PET_KIND, 3); });
  auto* wnd = Show(WND_PET_NEIDAN_CONVERT);
  Pick("1000029/1", 0);
  const std::string full = "辅丹效果：" + assist;
  const std::string first = Text("1000029/16"), second = Text("1000029/17");
  ITTFont* font = wnd->GetFont();
  ASSERT_NE(font, nullptr);
  EXPECT_LE(font->GetTextWidth(first.c_str(), -1), CPetNeiDanConvertWnd::kLineWidth);
  // One more character would be too wide, so the first line is cut as late as possible and not
  // merely somewhere within the width.
  EXPECT_GT(font->GetTextWidth((first + "a").c_str(), -1), CPetNeiDanConvertWnd::kLineWidth);
  // The two lines together are an unbroken start of the full text, so no character is lost or
  // repeated at the break.
  EXPECT_EQ(full.substr(0, first.size() + second.size()), first + second);
  EXPECT_LT(first.size() + second.size(), full.size());
  // A text cut by the walk keeps its characters whole.
  size_t pos = 0;
  const std::string chinese = "辅丹效果辅丹效果";
  // Room for two Chinese characters and a narrow one. The third Chinese character does not fit and
  // must not be split to fill the gap.
  const int twoAndAHalf = font->GetTextWidth("辅丹", -1) + font->GetTextWidth("a", -1);
  EXPECT_EQ(CPetNeiDanConvertWnd::CutLine(font, chinese, &pos, twoAndAHalf), "辅丹");
  // Each character takes two bytes, so two of them move pos to 4. CutLine advances pos itself, and
  // the next call goes on from there.
  EXPECT_EQ(pos, 4u);
  EXPECT_EQ(CPetNeiDanConvertWnd::CutLine(font, chinese, &pos, twoAndAHalf), "效果");
}

// Level 40 is the lowest allowed. The soul codes go in pairs, with the stage being code / 2: 0 and
// 1 are stage 0, 2 and 3 are stage 1, 4 and 5 are stage 2. Only the middle pair is refused.
TEST_F(PetNeiDanConvertTest, ConversionNeedsLevelFortyAndASoulStageOfZeroOrTwo) {
  Set("workskill", "72");
  struct Case {
    u8 level, code;
    const char* message;  // empty: the confirmation
  } cases[] = {{39, 0, "战魂等级不足40级，无法转化为内丹"}, {40, 0, ""}, {41, 0, ""}, {40, 1, ""}, {40, 2, "只有始魂和劫魂才能转化为内丹"},
               {40, 3, "只有始魂和劫魂才能转化为内丹"}, {40, 4, ""}, {40, 5, ""}};
  Show(WND_PET_NEIDAN_CONVERT);
  for (const Case& c : cases) {
    PetRecordBytes r = AddPet(kWolf, "战狼");
    SetRecord(kWolf, r.U8(PET_LEVEL, c.level).U8(PET_SOUL_CODE, c.code));
    m_vaskel->ShowWnd(WND_PET_NEIDAN_CONVERT, SHOW_MODE_HIDE);
    m_vaskel->ShowWnd(WND_PET_NEIDAN_CONVERT, SHOW_MODE_SHOW);
    Pick("1000029/1", 0);
    Clear();
    Click("1000029/2");
    if (*c.message) {
      EXPECT_EQ(LastSysMsg(), c.message) << int(c.level) << " " << int(c.code);
    } else {
      EXPECT_TRUE(HasRecord("msgbox", "是否确定将战狼转化为内丹？转化成内丹后将失去该战魂")) << int(c.code);
      // Answers no, so the pet is kept and the next case starts without an open question.
      Click("10/2");
    }
  }
}

// ---- 1000031 and 1000030: evolve and refine -------------------------------------------------------

class NeiDanCraftTest : public PetWorkSkillTest {
 protected:
  // The two elixirs have different item types because records are stored by type and score; with
  // one type, equal scores would share a record.
  static constexpr int kMain = 9401, kAssist = 9402;
  // The main and the assist elixir in cells 0 and 1 of the skill's container.
  void Elixirs(int skill, i32 mainRace, u32 mainLevel, u32 mainScore, u32 cap, i32 assistRace, u32 assistLevel,
               u32 assistScore, const std::vector<std::pair<u32, u32>>& materials = {}) {
    // Both elixirs get the same cap, but only the main one carries materials. Each call describes
    // the whole container anew, so a test can change the elixirs while the window is open.
    Set("workskill", std::to_string(skill) + " cells=2");
    Put(skill, 0, kMain, "0x200000001", mainRace, mainLevel, mainScore, cap, materials);
    Put(skill, 1, kAssist, "0x200000002", assistRace, assistLevel, assistScore, cap, {});
  }
  // Sets up one elixir in four places: the object, its score, the cell that holds it and the
  // record for its type and score. The score has to be the same in the object and in the record's
  // key, or the record would not be found.
  void Put(int skill, int cell, int type, const std::string& id, i32 race, u32 level, u32 score, u32 cap,
           const std::vector<std::pair<u32, u32>>& materials) {
    Set("object", id + " 4 type=" + std::to_string(type));
    Set("object.part", id + " neidan score=" + std::to_string(score));
    Set("workskill.cell", std::to_string(skill) + " " + std::to_string(cell) + " " + std::to_string(type) + " 1 " + id);
    SNeiDanEvolveRecord r{};
    r.record.race = race;
    r.record.stageLevel = level;
    r.record.scoreCap = cap;
    // Entries not filled stay zero. The list must not be longer than the record's material array,
    // as the loop does not check; the longest one used here has six entries.
    for (size_t i = 0; i < materials.size(); ++i) {
      r.materials[i].itemTypeId = materials[i].first;
      r.materials[i].count = materials[i].second;
    }
    Set("record", "GetNeiDanRecord " + std::to_string(type) + " " + std::to_string(score) + " " + HexOf(&r, sizeof r));
  }
};

// The main score must have reached the cap, so 499 of 500 is refused. The assist may be from 0 to
// 10 levels below: 40 against 50 passes, while 39 and 51 both get the same message. Level 119 can
// still evolve and 120 cannot.
TEST_F(NeiDanCraftTest, EvolveNeedsTheCapBelowLevel120AndAnAssistUpToTenLevelsBelow) {
  struct Case {
    u32 mainLevel, mainScore, cap, assistLevel, assistScore;
    i32 assistRace;
    const char* message;  // empty: the confirmation
  } cases[] = {
      {119, 500, 500, 110, 400, 1, ""},
      {120, 500, 500, 110, 400, 1, "你的内丹已经到最高等级，不需要再进行进化!"},
      {50, 499, 500, 45, 400, 1, "你的内丹目前还不没有达到该等级评价上限，不能进化"},
      {50, 500, 500, 40, 400, 1, ""},
      {50, 500, 500, 39, 400, 1, "辅丹只能比主丹低十个等级!"},
      {50, 500, 500, 51, 400, 1, "辅丹只能比主丹低十个等级!"},
      {50, 500, 500, 45, 501, 1, "辅丹的评价分不能高于主丹!"},
      {50, 500, 500, 45, 400, 2, "辅丹的种族和主丹不同，请放入和主丹相同种族的内丹作为辅丹!"},
  };
  Show(WND_PET_NEIDAN_EVOLVE);
  for (const Case& c : cases) {
    // The window was shown before any elixir was in place, so the click has to read the cells as
    // they are now. No materials are given, so none can run short.
    Elixirs(74, 1, c.mainLevel, c.mainScore, c.cap, c.assistRace, c.assistLevel, c.assistScore);
    Clear();
    Click("1000031/1");
    if (*c.message)
      EXPECT_EQ(LastSysMsg(), c.message) << c.mainLevel << " " << c.assistLevel;
    else
      EXPECT_TRUE(HasRecord("msgbox", "是否确定进化内丹，进化后辅丹和物品将消失")) << c.mainLevel << " " << c.assistLevel;
  }
}

TEST_F(NeiDanCraftTest, EvolveShowsTheMaterialsOwnedAtMost999AndRefusesWhenShort) {
  // The large stack size lets one bag slot hold 1200 pieces, more than the label can show.
  Set("item", "8801 石 3 1 stack=9999");
  Set("bag", "0 8801 1200");
  Elixirs(74, 1, 50, 500, 500, 1, 45, 400, {{8801, 3}, {8802, 2}});
  Show(WND_PET_NEIDAN_EVOLVE);
  // The event names the main elixir by type and score, the same pair its record is stored under.
  // 1200 owned shows as 999; of 8802 there are none, and that alone makes the click below fail.
  m_vaskel->SendEvent(WND_PET_NEIDAN_EVOLVE, CPetNeiDanEvolveWnd::WE_PETNEIDANEVOLVE_100, kMain, 500);
  EXPECT_EQ(Text("1000031/19"), "999/3");
  EXPECT_EQ(Text("1000031/20"), "0/2");
  Click("1000031/1");
  EXPECT_EQ(LastSysMsg(), "你的材料不足，不能进化内丹");
}

// The hide unregisters the container's and the bag's listeners, refused or not, and the
// destruction the bag's again.
TEST_F(NeiDanCraftTest, EvolveUnregistersItsStatedListenersRefusedOrNot) {
  Set("workskill", "74 cells=2");
  // Only the registration during the show is refused. The set is cleared before the hide, so the
  // hide runs under normal conditions and must still withdraw both listeners.
  m_host->m_registry.m_refused.insert(PZUV_PACKAGEUPDATE);
  Show(WND_PET_NEIDAN_EVOLVE);
  m_host->m_registry.m_refused.clear();
  auto unregisters = [this] {
    std::vector<std::string> out;
    for (const std::string& r : Records("registry"))
      if (r.rfind("unregister update 0x0001 7 ", 0) == 0) out.push_back(r);
    return out;
  };
  m_host->m_trace.Clear();
  m_vaskel->ShowWnd(WND_PET_NEIDAN_EVOLVE, SHOW_MODE_HIDE);
  EXPECT_EQ(unregisters().size(), 2u);
  m_host->m_trace.Clear();
  m_vaskel->DestroyWnd(WND_PET_NEIDAN_EVOLVE);
  EXPECT_EQ(unregisters().size(), 1u);
}

// The material cells are not among the controls the window needs: without the last one
// the window is made and its count label still shows; without the confirm button or the
// last placeholder none is, and a window not made never asked for its show events (its
// going withdraws them all the same).
TEST_F(NeiDanCraftTest, EvolveIsMadeWithoutAMaterialCellButNotWithoutItsConfirmButton) {
  // Changing the control's type keeps its number, so a child 9 or 1 still exists but is of the
  // wrong class. The third case removes the control altogether.
  const struct {
    const char *from, *to;
    bool made;
  } cases[] = {{"ItemViewBox 9 \"Material5\"", "XWindow 9 \"Material5\"", true},
               {"XButton 1 \"Confirm\"", "XLabel 1 \"Confirm\"", false},
               {"  XLabel 29 \"Placeholder4\" {\n    rect = 252, 210, 56, 16\n    text = \"？\"\n  }\n", "", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    ASSERT_TRUE(RestartWithLayout([this] { PetWorkSkillTest::SetUp(); }, c.from, c.to));
    m_host->m_trace.Clear();
    XWindow* w = Show(WND_PET_NEIDAN_EVOLVE);
    ASSERT_EQ(w != nullptr, c.made);
    if (!w) {
      // A window that failed to be made must not have switched its show events on. The trace was
      // cleared just before, so records from the restart do not count.
      EXPECT_EQ(Records("showevent", "on " + std::to_string(WND_PET_NEIDAN_EVOLVE)), std::vector<std::string>{});
      continue;
    }
    // Six materials fill every row. The sixth belongs to the cell that was replaced, and its
    // label, 24, must still show 0 owned of 4.
    Elixirs(74, 1, 50, 500, 500, 1, 45, 400, {{8801, 3}, {8802, 2}, {8803, 1}, {8804, 1}, {8805, 1}, {8806, 4}});
    m_vaskel->SendEvent(WND_PET_NEIDAN_EVOLVE, CPetNeiDanEvolveWnd::WE_PETNEIDANEVOLVE_100, kMain, 500);
    EXPECT_EQ(Text("1000031/24"), "0/4");
    EXPECT_TRUE(At("1000031/24")->IsVisible());
  }
}

// The assist may be 300 points below but not 301: 700 with 400 passes, 701 with 400 does not. 900
// with 800 is within that distance, so only the overall limit refuses it.
TEST_F(NeiDanCraftTest, RefineTakesAnAssistUpTo300Below) {
  struct Case {
    u32 mainScore, assistScore;
    const char* message;
  } cases[] = {{700, 400, ""}, {701, 400, "辅丹的评价分低于主丹评价分300分以上，无法作为辅丹!"},
               {700, 701, "辅丹的评价分不能高于主丹!"}, {900, 800, "您的内丹已达到可炼化的最高评价分，请进化战魂内丹后再继续进行炼化。"}};
  // The cap of the level 120 definition for race 1 is the highest score refining can reach. The
  // elixirs' own cap of 500 lies below the scores used and plays no part.
  SNeiDanRecord top{};
  top.scoreCap = 900;
  Set("record", "GetNeiDanDef 1 120 " + HexOf(&top, sizeof top));
  Show(WND_PET_NEIDAN_REFINE);
  for (const Case& c : cases) {
    Elixirs(73, 1, 50, c.mainScore, 500, 1, 45, c.assistScore);
    Clear();
    Click("1000030/1");
    if (*c.message)
      EXPECT_EQ(LastSysMsg(), c.message) << c.mainScore << " " << c.assistScore;
    else
      EXPECT_TRUE(HasRecord("msgbox", "是否确定炼化内丹，炼化后辅丹将消失"));
  }
}

TEST_F(NeiDanCraftTest, RefineShowsTheDaysCountAndThePreview) {
  Set("workskill", "73 cells=2");
  Show(WND_PET_NEIDAN_REFINE);
  EXPECT_EQ(Text("1000030/5"), "内丹本日剩余炼丹次数: 次");
  // With 4 as first parameter the second is the address of the count used; with 10 it is the count
  // itself.
  int used = 5;
  m_vaskel->SendEvent(WND_PET_NEIDAN_REFINE, 100, 4, int(intptr_t(&used)));
  EXPECT_EQ(Text("1000030/5"), "内丹本日剩余炼丹次数:0次");
  // The results fit five a day less those used: 5 used leaves 0, and 2 used leaves 3. A count of 0
  // leaves the label as it was, and 6, more than a day's share, blanks the number.
  m_vaskel->SendEvent(WND_PET_NEIDAN_REFINE, 100, 10, 2);
  EXPECT_EQ(Text("1000030/5"), "内丹本日剩余炼丹次数:3次");
  m_vaskel->SendEvent(WND_PET_NEIDAN_REFINE, 100, 10, 0);
  EXPECT_EQ(Text("1000030/5"), "内丹本日剩余炼丹次数:3次");
  m_vaskel->SendEvent(WND_PET_NEIDAN_REFINE, 100, 10, 6);
  EXPECT_EQ(Text("1000030/5"), "内丹本日剩余炼丹次数: 次");
  m_vaskel->SendEvent(WND_PET_NEIDAN_REFINE, 103, 812, 0);
  EXPECT_EQ(Text("1000030/11"), "本次炼化能使主丹提升到812分");
  m_vaskel->SendEvent(WND_PET_NEIDAN_REFINE, 103, 10, 0);
  EXPECT_EQ(Text("1000030/11"), "本次炼化能使主丹提升到10分");
  // The number is blanked only when both parameters are 10; the 10 with a 0 just before is shown
  // as an ordinary score.
  m_vaskel->SendEvent(WND_PET_NEIDAN_REFINE, 103, 10, 10);
  EXPECT_EQ(Text("1000030/11"), "本次炼化能使主丹提升到    分");
}

// ---- 1000034: book compose ----------------------------------------------------------------------

TEST_F(PetWorkSkillTest, BookSumsUseTheSecondColumnWithTheSpecialItemAndAnEmptyCellClears) {
  Set("workskill", "75 cells=5");
  // Two columns of six rates in hundredths of a percent; the second column starts at 2000. Four
  // books sum to 4 * 1000 = 40.00% and 4 * 250 = 10.00%, or with the special item to 4 * 2000 =
  // 80.00% and 4 * 50 = 2.00%.
  const i32 def[12] = {1000, 250, 0, 0, 0, 0, 2000, 50, 0, 0, 0, 0};
  Set("record", "GetSoulBookComposeDef 7 " + HexOf(def, sizeof def));
  // Links the book type 6001 to definition 7, so the window can find the rates from the item in a
  // cell.
  Set("workskill.answer", "75 100 6001 7");
  for (int i = 0; i < 4; ++i) Set("workskill.cell", "75 " + std::to_string(i) + " 6001 1");
  Show(WND_OCCP_PET_BOOK_COMPOSE);
  EXPECT_EQ(Text("1000034/7"), "40.00%");
  EXPECT_EQ(Text("1000034/9"), "10.00%");
  EXPECT_EQ(Text("1000034/11"), "0.00%");
  // The special item goes into the fifth cell, after the four books.
  Set("workskill.cell", "75 4 59321 1");
  m_vaskel->ShowWnd(WND_OCCP_PET_BOOK_COMPOSE, SHOW_MODE_HIDE);
  // Hiding resets the labels to 0.0% with one decimal, which tells a cleared label from a computed
  // sum of 0.00%.
  EXPECT_EQ(Text("1000034/7"), "0.0%");
  Show(WND_OCCP_PET_BOOK_COMPOSE);
  EXPECT_EQ(Text("1000034/7"), "80.00%");
  EXPECT_EQ(Text("1000034/9"), "2.00%");
  // A count of 0 empties one of the four book cells. The three books left are not summed; all
  // rates are cleared.
  Set("workskill.cell", "75 2 6001 0");
  m_vaskel->ShowWnd(WND_OCCP_PET_BOOK_COMPOSE, SHOW_MODE_HIDE);
  Show(WND_OCCP_PET_BOOK_COMPOSE);
  for (const char* path : {"1000034/7", "1000034/9", "1000034/17"}) EXPECT_EQ(Text(path), "0.0%") << path;
}

}  // namespace
