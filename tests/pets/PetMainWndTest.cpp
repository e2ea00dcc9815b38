// The war-soul window (246) and its list page as the host sees them: the cells it lays
// out, the events it takes, the rows, the summon checks and the confirmations.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButton.h"
#include "pets/PetListPart.h"
#include "pets/PetMainWnd.h"
#include "platform/orlith/XListBox.h"
#include "tests/pets/PetsFixture.h"

namespace {

// Events carry the address of a key, not the key itself, so these two stand at namespace scope and
// outlive each call they are sent with.
const SGuid kWolf{1, 0, 0, 0, 1}, kBear{1, 0, 0, 0, 2};

// The window's cells, in the order they were made.
std::vector<CViewBoxButton*> Cells(XWindow* wnd) {
  std::vector<CViewBoxButton*> cells;
  // Children that are no cells are skipped, so an index counts cells alone: with 7 skill cells
  // first, the neidan cells start at 7 and the equipment at 12.
  for (int i = 0; i < wnd->GetChildCount(); ++i)
    if (auto* cell = dynamic_cast<CViewBoxButton*>(wnd->GetChild(i))) cells.push_back(cell);
  return cells;
}

// The layout tests compare corners by their differences, so the place of the window itself drops
// out.
POINT Corner(XWindow* w) {
  RECT rc;
  w->GetWindowRect(&rc);
  return {rc.left, rc.top};
}

class PetMainWndTest : public PetsTest {
 protected:
  CPetMainWnd* Window() { return dynamic_cast<CPetMainWnd*>(m_vaskel->CreateWnd(WND_PET_MAIN)); }
  XListBox* List() { return dynamic_cast<XListBox*>(At("246/63")); }
  std::string Text(const std::string& path) {
    char text[256] = {};
    At(path)->GetWindowTextA(text, sizeof text);
    return text;
  }
  // The player picks a row.
  void Pick(int row) {
    // The row is set before the signal goes out, so a handler that asks the list for its selection
    // finds the new row.
    List()->SetCurSel(row);
    List()->m_sigSelChanged.emit(row);
  }
  void Show() { m_vaskel->ShowWnd(WND_PET_MAIN, SHOW_MODE_SHOW); }
  // The requests made for pets, such as "summon", "recall" or "release" followed by the key; empty
  // when a check or an open question held the request back.
  std::vector<std::string> Pet() { return Records("pet"); }
};

// The layout is read when the module starts: these tests change it first.
class PetLayoutTest : public ModuleTest {
 protected:
  CPetMainWnd* Window() { return dynamic_cast<CPetMainWnd*>(m_vaskel->CreateWnd(WND_PET_MAIN)); }
};

}  // namespace

TEST_F(PetLayoutTest, CellGroupsAreLaidOutFromTheirArrangement) {
  // The numbers are the cell count, the offset in x and y, the gap and the columns: 7 cells moved
  // by (10, 20), 4 apart, 3 to a row.
  EditLayout("ViewBoxArrage = 6, 0, 0, 4, 6", "ViewBoxArrage = 7, 10, 20, 4, 3");
  // For the equipment the last number counts rows: cell i stands in row i mod 4, so cell 4 comes
  // back to row 0.
  EditLayout("ViewBoxArrage = 8, 0, 0, 4, 8", "ViewBoxArrage = 6, 0, 0, 2, 4");
  ASSERT_EQ(Start(), 1);
  CPetMainWnd* wnd = Window();
  ASSERT_NE(wnd, nullptr);
  std::vector<CViewBoxButton*> cells = Cells(wnd);
  // The 5 are the neidan cells, whose arrangement is not edited. The check must stop the test on a
  // mismatch, since the indices below run up to 17.
  ASSERT_EQ(cells.size(), 7u + 5u + 6u);
  const POINT origin = Corner(wnd);
  // Skills: from the layout's (220, 330), moved by (10, 20), rows of 3, 3 and 1.
  const POINT skill0 = {origin.x + 230, origin.y + 350};
  // A step is 32 for the cell and 4 for the gap. Cell 5 has column 5 mod 3 = 2 and row 5 / 3 = 1,
  // which gives (72, 36).
  const POINT expected[] = {{0, 0}, {36, 0}, {72, 0}, {0, 36}, {36, 36}, {72, 36}, {0, 72}};
  for (int i = 0; i < 7; ++i) {
    const POINT at = Corner(cells[size_t(i)]);
    EXPECT_EQ(at.x - skill0.x, expected[i].x) << "skill cell " << i;
    EXPECT_EQ(at.y - skill0.y, expected[i].y) << "skill cell " << i;
  }
  // The first neidan cell alone has the background.
  EXPECT_NE(cells[7]->GetBGImage(), nullptr);
  EXPECT_EQ(cells[8]->GetBGImage(), nullptr);
  // Equipment: one column of 4 rows; cells 4 and 5 lie over cells 0 and 1.
  const POINT e0 = Corner(cells[12]), e1 = Corner(cells[13]), e4 = Corner(cells[16]), e5 = Corner(cells[17]);
  EXPECT_EQ(e1.x, e0.x);
  EXPECT_EQ(e1.y - e0.y, 34) << "height 32 and gap 2";
  EXPECT_EQ(e4.x, e0.x);
  EXPECT_EQ(e4.y, e0.y);
  EXPECT_EQ(e5.y, e1.y);
}

TEST_F(PetLayoutTest, AnArrangementWithoutColumnsCountsAsOneColumn) {
  // The last number is the divisor in the cell arithmetic, so a 0 cannot be used as it stands.
  // Taken as 1, it puts cell 2 two steps of 36 below cell 0.
  EditLayout("ViewBoxArrage = 6, 0, 0, 4, 6", "ViewBoxArrage = 3, 0, 0, 4, 0");
  ASSERT_EQ(Start(), 1);
  CPetMainWnd* wnd = Window();
  ASSERT_NE(wnd, nullptr);
  std::vector<CViewBoxButton*> cells = Cells(wnd);
  ASSERT_GE(cells.size(), 3u);
  EXPECT_EQ(Corner(cells[1]).x, Corner(cells[0]).x);
  EXPECT_EQ(Corner(cells[2]).y - Corner(cells[0]).y, 72);
}

TEST_F(PetLayoutTest, ANegativeColumnCountPlacesItsCellsByTheSameArithmetic) {
  EditLayout("ViewBoxArrage = 6, 0, 0, 4, 6", "ViewBoxArrage = 3, 0, 0, 4, -2");
  ASSERT_EQ(Start(), 1);
  CPetMainWnd* wnd = Window();
  ASSERT_NE(wnd, nullptr);
  std::vector<CViewBoxButton*> cells = Cells(wnd);
  ASSERT_GE(cells.size(), 3u);
  // i mod -2 and i div -2: (1, 0) and (0, -1), cells of 32 with a gap of 4.
  EXPECT_EQ(Corner(cells[1]).x - Corner(cells[0]).x, 36);
  EXPECT_EQ(Corner(cells[1]).y, Corner(cells[0]).y);
  EXPECT_EQ(Corner(cells[2]).x, Corner(cells[0]).x);
  // C++ division truncates toward zero and the remainder keeps the sign of the dividend, so the
  // columns stay 0 and 1 while the rows climb: 2 / -2 = -1, one step of 36 above cell 0.
  EXPECT_EQ(Corner(cells[2]).y - Corner(cells[0]).y, -36);
}

TEST_F(PetMainWndTest, TheOtherPlayersPetViewUnregistersItsAnswerListenerWhenDestroyedEvenARefusedOne) {
  // The refusal must be in place before the window is made, because the listener is registered
  // during creation. The destroy then unregisters it without regard to that result.
  m_host->m_registry.m_refused.insert(0x1077);
  Clear();
  ASSERT_NE(m_vaskel->CreateWnd(WND_PETVIEW_OTHER), nullptr);
  m_vaskel->DestroyWnd(WND_PETVIEW_OTHER);
  m_host->m_registry.m_refused.clear();
  std::vector<std::string> answer = Records("registry", "0x1077");
  EXPECT_EQ(answer, (std::vector<std::string>{
                        "register action 0x1077 3 gamedata CPetBaseInfoPart::PetpotentualUpdate refused",
                        "unregister action 0x1077 3 gamedata"}));
}

TEST_F(PetMainWndTest, EventsWaitForThePetDataHidesIncluded) {
  AddPet(kWolf, "Wolf");
  Set("pet.equip", KeyWords(kWolf) + " 0 9000 1");
  Window();
  Set("pets.loaded", "0");
  Clear();
  EXPECT_EQ(m_vaskel->SendEvent(WND_PET_MAIN, CPetMainWnd::EVENT_RELOAD, 0, 0), 0);
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"数据读取中，请稍候"});
  // Shown with data: the pages register and the quick-summon label is written.
  Set("pets.loaded", "1");
  Show();
  Pick(0);
  Click("246/147");
  EXPECT_EQ(Text("246/146"), "Wolf");
  // Blanked as a probe: if the list page heard the hide below and wrote its label again, the text
  // would be back.
  At("246/146")->SetWindowTextA("");
  auto running = [this] {
    std::vector<std::string> t = m_host->m_timers.Describe();
    return std::find(t.begin(), t.end(), "0 500 CPetDyInfoPart::Start") != t.end();
  };
  auto listening = [this] {
    for (const std::string& l : m_host->m_registry.Describe())
      if (l.find("CPetBaseInfoPart::PetpotentualUpdate") != std::string::npos) return true;
    return false;
  };
  // Both must be on before the hide; otherwise finding them still on after it would prove nothing.
  ASSERT_TRUE(running());
  ASSERT_TRUE(listening());
  // Hidden without data: the notice alone, no page hears it.
  Set("pets.loaded", "0");
  Clear();
  m_vaskel->ShowWnd(WND_PET_MAIN, SHOW_MODE_HIDE);
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"数据读取中，请稍候"});
  EXPECT_EQ(Text("246/146"), "") << "the list page did not hear the hide";
  EXPECT_TRUE(Records("timer").empty());
  EXPECT_TRUE(running());
  EXPECT_TRUE(listening());
  // What the pages still hold goes with the window.
  m_vaskel->DestroyWnd(WND_PET_MAIN);
  EXPECT_FALSE(running());
  EXPECT_FALSE(listening());
  // Two periods of the 500 timer pass after the window is gone, so a timer left behind would fire
  // here into a destroyed page.
  m_host->m_timers.Advance(1000);
}

TEST_F(PetMainWndTest, TheModelFollowsTheSelectedPet) {
  PetRecordBytes wolf = AddPet(kWolf, "Wolf");
  // Kind 2 and rank 1 are the two numbers under which the definition is looked up below; a change
  // to one side needs the same change on the other.
  wolf.U8(PET_KIND, 2).U8(PET_RANK, 1);
  SetRecord(kWolf, wolf);
  SSoulAdvanceDef def{};
  def.modelId = 3101;  // shipped as excluded: 3201 shows
  Set("record", "GetSoulAdvanceDef 2 1 " + HexOf(&def, sizeof def));
  Window();
  Clear();
  Show();  // selects row 0
  std::vector<std::string> preview = Records("preview");
  EXPECT_NE(std::find(preview.begin(), preview.end(), "pet 0 model 3201"), preview.end());
  EXPECT_TRUE(HasRecord("event", "246:158 0 0"));
  Clear();
  // The window compares the key behind the pointer with the selected one; the wolf in row 0 stays
  // selected.
  m_vaskel->SendEvent(WND_PET_MAIN, CPetMainWnd::EVENT_PET_CHANGED, int(intptr_t(&kBear)), 0);
  EXPECT_TRUE(Records("preview").empty()) << "another pet's change is ignored";
  m_vaskel->SendEvent(WND_PET_MAIN, CPetMainWnd::EVENT_PET_CHANGED, int(intptr_t(&kWolf)), 0);
  EXPECT_TRUE(HasRecord("preview", "pet 0 model 3201"));
  Clear();
  m_vaskel->SendEvent(WND_PET_MAIN, CPetMainWnd::EVENT_SELECT, 0, 0);
  EXPECT_EQ(Records("preview"), std::vector<std::string>{"pet 0 reset"}) << "a null key still refreshes";
  Clear();
  // Nothing is selected by now, and a refresh would still record "pet 0 reset", so an empty list
  // shows that none took place.
  m_vaskel->ShowWnd(WND_PET_MAIN, SHOW_MODE_HIDE);
  EXPECT_TRUE(Records("preview").empty()) << "a hide does not refresh";

  m_vaskel->SendEvent(WND_PET_MAIN, CPetMainWnd::EVENT_EXP_BONUS, 30, 0);
  EXPECT_EQ(Text("246/158"), "当前经验加成:30%");
  // Zero is written without the percent sign, unlike 30 above.
  m_vaskel->SendEvent(WND_PET_MAIN, CPetMainWnd::EVENT_EXP_BONUS, 0, 0);
  EXPECT_EQ(Text("246/158"), "当前经验加成:0");
}

TEST_F(PetMainWndTest, EightPetsMakeEightRowsAndSixHelperButtons) {
  for (u32 i = 1; i <= 8; ++i) AddPet(SGuid{7, 0, 0, 0, i}, "Pet" + std::to_string(i));
  Set("pet", "7:0:0:0:9");  // a key without a record makes no row
  Window();
  Show();
  ASSERT_EQ(List()->GetCount(), 8);
  EXPECT_EQ(List()->GetItemText(7), std::string("Pet8"));
  // The buttons 165 to 170 stand for the first six rows; the rows for pets seven and eight have
  // none.
  for (int n = 0; n < 6; ++n) EXPECT_TRUE(At("246/" + std::to_string(165 + n))->IsVisible()) << n;
  Clear();
  // Button 167 is the third, and the last number of the event is its row counted from 0: 167 - 165
  // = 2.
  Click("246/167");
  EXPECT_EQ(Records("event"), std::vector<std::string>{"1000063:99 22 2"});
}

TEST_F(PetMainWndTest, NeidanInTheFirstFiveCellsGiveTheBonus) {
  AddPet(kWolf, "Wolf");
  Set("item", "9000 \"内丹\" 1 34");
  Set("item", "9001 \"铠甲\" 1 3");
  // Cells 0 and 3 should count and cell 5 should not. Cell 1 gets armour further down, so a cell
  // fails to count once for its place and once for its item.
  for (int cell : {0, 3, 5}) {
    // The cell number becomes the last digit, as in 0x200000003 for cell 3, which keeps these ids
    // apart from the armour's 0x200000009.
    const std::string id = "0x20000000" + std::to_string(cell);
    Set("object", id + " 4 type=9000");
    Set("pet.equip", KeyWords(kWolf) + " " + std::to_string(cell) + " 9000 1 " + id);
  }
  Set("object", "0x200000009 4 type=9001");
  Set("pet.equip", KeyWords(kWolf) + " 1 9001 1 0x200000009");
  Window();
  Clear();
  Show();
  EXPECT_TRUE(HasRecord("event", "246:158 20 0")) << "cells 0 and 3 hold neidan; cell 5 is equipment";
}

TEST_F(PetMainWndTest, SummonChecksComeInOrderAndAClickWithinThreeSecondsIsDropped) {
  PetRecordBytes wolf = AddPet(kWolf, "Wolf");
  Window();
  Show();
  // The rows sit on the limits: happiness 19 is refused and 20 passes, life 0 is refused and 1
  // passes. Joy only adds a notice. Answers 4 and 9 come after the request has gone out, so the
  // call is still recorded.
  struct {
    u32 happiness, life;
    int joyful, answer;
    std::vector<std::string> sysmsg;
    bool called;
  } const cases[] = {
      {19, 10, 0, 1, {"您的战魂快乐度不足，请您喂食和战魂食性相符合的食品。"}, false},
      {20, 0, 0, 1, {"您的战魂已到寿命的极限。"}, false},
      {20, 1, 0, 1, {}, true},
      {20, 1, 1, 1, {"您的战魂处于愉悦状态，快乐度保持全满。"}, true},
      {20, 1, 0, 4, {"已有其他战魂召唤出来了。"}, true},
      {20, 1, 0, 9, {"很抱歉，由于不知名原因，而召唤不出战魂。"}, true},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    wolf.U32(PET_HAPPINESS, c.happiness).U32(PET_LIFE, c.life);
    SetRecord(kWolf, wolf);
    Set("attr.1085", std::to_string(c.joyful));
    Set("pets.answer", std::to_string(c.answer));
    // Longer than the three seconds, so the wait from the case before is over even if counted from
    // its second, dropped click.
    m_host->m_timers.Advance(4000);
    Clear();
    Click("246/64");
    EXPECT_EQ(Records("sysmsg"), c.sysmsg) << "case " << i;
    EXPECT_EQ(!Pet().empty(), c.called) << "case " << i;
    if (c.called) {
      EXPECT_EQ(Pet().front(), "summon " + KeyWords(kWolf)) << "case " << i;
    }
    // A second click at once is dropped, whatever became of the first.
    Clear();
    // Still within the three seconds, so the click must leave neither a notice nor a request, even
    // after a case that was refused.
    m_host->m_timers.Advance(2000);
    Click("246/64");
    EXPECT_TRUE(Records("sysmsg").empty() && Pet().empty()) << "case " << i;
  }
}

TEST_F(PetMainWndTest, RecallAndReleaseActOnTheAnswer) {
  AddPet(kWolf, "Wolf", true);
  Set("object", "0x100000040 2 name=Wolf");
  Set("pet.summoned", "0x100000040");
  // The question box must exist before the click on 65, since its button 10/1 is pressed to
  // confirm.
  m_vaskel->CreateWnd(WND_MSGBOX);
  Window();
  Show();
  Clear();
  Click("246/65");
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"您真的要收回此战魂吗？"});
  // Until the question is confirmed, no request may go out.
  EXPECT_TRUE(Pet().empty());
  Click("10/1");
  EXPECT_EQ(Pet(), std::vector<std::string>{"recall " + KeyWords(kWolf)});
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"您收回了战魂Wolf."});

  Clear();
  Set("pets.answer", "0");
  // Sent as an event, the recall asks no question and the request goes at once; answer 0 brings
  // the failure notice.
  m_vaskel->SendEvent(WND_PET_MAIN, CPetMainWnd::EVENT_RECALL, 0, 0);
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"对不起，您收回唤战魂失败！"});

  Clear();
  // The answer is set back to 1 so that the release does not run under the failure of the step
  // before.
  Set("pets.answer", "1");
  Click("246/127");
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"您真的要放生这个战魂吗？"});
  Click("10/1");
  EXPECT_EQ(Pet(), std::vector<std::string>{"release " + KeyWords(kWolf)});
}

TEST_F(PetMainWndTest, TheQuickKeyRecallsTheSummonedPetOrSummonsTheQuickOne) {
  AddPet(kWolf, "Wolf", true);
  AddPet(kBear, "Bear");
  // The object names its pet by key, and the recall at the end is recorded with that key. It is
  // not yet set as the summoned one.
  Set("object", "0x100000040 2 name=Wolf petinfo=1 petkey=" + KeyWords(kWolf));
  Window();
  Show();
  Clear();
  // With no summoned object and no quick pet chosen, the key can only ask for a choice. The wolf's
  // own summoned flag does not turn this into a recall.
  m_vaskel->SendEvent(WND_PET_MAIN, CPetMainWnd::EVENT_QUICK_TOGGLE, 0, 0);
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"请在战魂列表中选择需要便捷召唤的战魂。"});
  // Rows follow the order in which the pets were added, so row 1 is the bear; button 147 then
  // makes it the quick pet.
  Pick(1);
  Click("246/147");
  EXPECT_EQ(Text("246/146"), "Bear");
  Clear();
  m_vaskel->SendEvent(WND_PET_MAIN, CPetMainWnd::EVENT_QUICK_TOGGLE, 0, 0);
  EXPECT_EQ(Pet(), std::vector<std::string>{"summon " + KeyWords(kBear)});
  Set("pet.summoned", "0x100000040");
  Clear();
  // The bear is still the quick pet, but a summoned one goes first: the key recalls the wolf and
  // summons nothing.
  m_vaskel->SendEvent(WND_PET_MAIN, CPetMainWnd::EVENT_QUICK_TOGGLE, 0, 0);
  EXPECT_EQ(Pet(), std::vector<std::string>{"recall " + KeyWords(kWolf)});
  // The text is compared to the last character: this notice ends in a full-width stop, the one
  // after the confirmed recall in an ASCII one.
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"您收回了战魂Wolf。"});
}
