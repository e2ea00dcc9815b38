// The work-skill compose window (262): the checks before a request and their texts, the
// two-second throttle, bag space, the success words and the distance that hides it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "controls/ViewBoxButtonBase.h"
#include "platform/orlith/XEdit.h"
#include "platform/orlith/XListBox.h"
#include "skills/workskill/WorkSkillComposeWnd.h"
#include "tests/controls/ControlsFixture.h"

namespace {

// Feeds window 262 its settings through Set, drives it with clicks, typed text and events, and
// checks what comes back in control texts and trace records. SetUp's recipes and items must be in
// place before Open creates and shows the window. The request tests then select a recipe row, set
// a quantity in child 21 and press a button. Time is the fixture's clock, so Advance decides when
// the throttle and the distance timer run out.
class WorkSkillComposeTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    Set("calendar", "1700000000");
    Set("workskill", "28");
    Set("workskill.categories", "28 药品 材料");
    Set("workskill.recipes", "28 药品 601 602");
    Set("workskill.recipes", "28 材料 603");
    Set("item", "601 回春丹 2 1 stack=10");
    Set("item", "602 大还丹 2 1");
    Set("item", "603 灵石 3 1 stack=0");
    Set("item", "701 草药 3 1 stack=20");
    Set("workskill.materials", "28 601 701:2");
  }
  CWorkSkillComposeWnd* Open() {
    auto* wnd = dynamic_cast<CWorkSkillComposeWnd*>(m_vaskel->CreateWnd(262));
    EXPECT_NE(wnd, nullptr);
    m_vaskel->ShowWnd(262, 5);
    return wnd;
  }
  // Moves the selection and then emits the change signal itself, so the window's handler runs with
  // the row index.
  void SelectRow(CWorkSkillComposeWnd* wnd, int row) {
    wnd->GetRecipeList()->SetCurSel(row);
    wnd->GetRecipeList()->m_sigSelChanged.emit(row);
  }
  // Types over the edit's whole text, as a player selecting it first would.
  void TypeQuantity(const std::string& text) {
    auto* edit = dynamic_cast<XEdit*>(At("262/21"));
    Click(edit);
    // With the whole text selected the next key replaces it; otherwise the new digits would join
    // the old ones.
    edit->SetSel(0, int(strlen(edit->GetText())));
    // Empty text would send no key at all, so a backspace deletes the selection instead.
    Type(text.empty() ? std::string(1, '\b') : text);
  }
  size_t Requests() const {
    size_t n = 0;
    // Counts records that begin with the prefix: rfind with position 0 can match nowhere else.
    // Control records, such as the one asking for materials, stay out of the count.
    for (const std::string& r : Records("workskill")) n += r.rfind("28 request ", 0) == 0;
    return n;
  }
};

TEST_F(WorkSkillComposeTest, TheRecipeListHoldsEveryCategoryAndARowAsksForItsMaterials) {
  CWorkSkillComposeWnd* wnd = Open();
  EXPECT_EQ(wnd->GetRecipeList()->GetShownText(), "回春丹\n大还丹\n灵石");
  SelectRow(wnd, 0);
  EXPECT_TRUE(HasRecord("workskill", "28 control 3 0 0"));
  EXPECT_EQ(wnd->GetMaterialBox()->GetGoods(0).itemTypeId, 701);
  wnd->Search("丹");
  EXPECT_EQ(wnd->GetRecipeList()->GetShownText(), "回春丹\n大还丹");
  wnd->Search("");
  EXPECT_EQ(wnd->GetRecipeList()->GetCount(), 3) << "every name holds the empty text";
}

TEST_F(WorkSkillComposeTest, ComposeRefusesQuantitiesOutsideOneTo99InThatOrder) {
  // 99 products at two of item 701 each need 198, and the three cells hold 9 + 99 + 99 = 207, so a
  // shortage never decides a case.
  Set("bag", "0 701 9");
  Set("bag", "1 701 99");
  Set("bag", "2 701 99");
  struct Case {
    const char* typed;
    const char* message;  // null: the request goes out
  };
  const Case cases[] = {
      {"99", nullptr},
      {"100", "单次合成物品数量不能超过99个."},
      {"", "单次合成物品数量至少为1个,请重新输入."},
      {"0", "单次合成物品数量至少为1个,请重新输入."},
      {"-5", "单次合成物品数量至少为1个,请重新输入."},
  };
  CWorkSkillComposeWnd* wnd = Open();
  for (const Case& c : cases) {
    // Three seconds outlast the throttle, so the request of the case before cannot swallow this
    // one.
    Advance(3000);
    SelectRow(wnd, 1);
    SelectRow(wnd, 0);
    TypeQuantity(c.typed);
    size_t before = Requests();
    Click("262/2");
    if (c.message) {
      EXPECT_EQ(Records("sysmsg").back(), c.message) << c.typed;
      EXPECT_EQ(Requests(), before) << c.typed;
      EXPECT_EQ(At("262/21")->GetText(), std::string("1")) << "reset after " << c.typed;
    } else {
      // 601 is 0x259 and 99 is 0x63, each sent as four bytes with the low one first.
      EXPECT_EQ(Records("workskill").back(), "28 request 5902000063000000") << c.typed;
    }
  }
}

TEST_F(WorkSkillComposeTest, ASecondRequestWithinTwoSecondsIsDropped) {
  CWorkSkillComposeWnd* wnd = Open();
  SelectRow(wnd, 1);
  Click("262/2");
  ASSERT_EQ(Requests(), 1u);
  // The limit is inclusive: 1999 ms after the first request is too soon and 2000 is enough. The
  // dropped click does not restart the wait, or the third click would be dropped too.
  Advance(1999);
  Click("262/22");
  EXPECT_EQ(Requests(), 1u);
  Advance(1);
  Click("262/22");
  EXPECT_EQ(Requests(), 2u);
}

TEST_F(WorkSkillComposeTest, TheBagMustHoldTheProductsByTheirStack) {
  Set("bag.size", "2");
  CWorkSkillComposeWnd* wnd = Open();
  struct Case {
    int row;
    const char* message;
  };
  // 25 with a stack of 10 need 3 cells; a stack of 0 counts as 1.
  for (const Case& c : {Case{0, "您的背包至少需要3个空位来存放物品，请您清理一下。"},
                        Case{2, "您的背包至少需要25个空位来存放物品，请您清理一下。"}}) {
    Advance(3000);
    // Recipe 601 loses its materials here, so a shortage of item 701 cannot be the message instead
    // of the bag's.
    Set("workskill.materials", "28 601");
    SelectRow(wnd, c.row);
    TypeQuantity("25");
    Click("262/2");
    EXPECT_EQ(Records("sysmsg").back(), c.message);
  }
}

TEST_F(WorkSkillComposeTest, TheSuccessRateShowsItsWord) {
  Open();
  const std::pair<int, const char*> cases[] = {
      {49999, "极低"}, {50000, "低"}, {100000, "一般"}, {250000, "高"}, {500000, "极高"}};
  for (const auto& c : cases) {
    m_vaskel->SendEvent(262, CWorkSkillComposeWnd::WE_WORKSKILLCOMPOSE_1, c.first, 0);
    EXPECT_EQ(At("262/10")->GetText(), std::string("成功率: ") + c.second) << c.first;
  }
}

TEST_F(WorkSkillComposeTest, MoneyAndMaterialsAreCheckedForTheQuantity) {
  CWorkSkillComposeWnd* wnd = Open();
  SelectRow(wnd, 0);
  m_vaskel->SendEvent(262, CWorkSkillComposeWnd::WE_WORKSKILLCOMPOSE_4, 150, -5);
  EXPECT_EQ(At("262/26")->GetText(), std::string("-5")) << "the cost as a number, \"%d\"";
  m_vaskel->SendEvent(262, CWorkSkillComposeWnd::WE_WORKSKILLCOMPOSE_4, 150, 20);
  EXPECT_EQ(At("262/26")->GetText(), std::string("20"));
  EXPECT_EQ(At("262/14")->GetText(), std::string("50"));
  Click("262/20");
  EXPECT_EQ(Records("sysmsg").back(), "您身上的金钱不足，不能合成。");
  // Two products cost 2 x 150 = 300 in money and 2 x 20 = 40 of attribute 1071, so both are now
  // just enough and the check goes on to the materials.
  Set("money", "300");
  Set("attr.1071", "40");
  Click("262/20");
  EXPECT_EQ(Records("sysmsg").back(), "对不起,[草药]的数量不足.");
  // Two products take 2 x 2 = 4 of item 701. The two refused presses left the quantity alone, so
  // this one brings it to 2.
  Set("bag", "0 701 4");
  Click("262/20");
  EXPECT_EQ(wnd->GetQuantity(), 2);
  EXPECT_EQ(At("262/13")->GetText(), std::string("3")) << "the cost of two";
}

TEST_F(WorkSkillComposeTest, WalkingMoreThan40CellsAwayHidesTheWindow) {
  Set("player.pos", "100 100");
  Open();
  Set("player.pos", "140 100");
  Advance(50);
  EXPECT_TRUE(m_vaskel->IsWndVisible(262)) << "40 cells";
  Set("player.pos", "141 100");
  Advance(50);
  EXPECT_FALSE(m_vaskel->IsWndVisible(262));
  EXPECT_TRUE(HasRecord("timer", "kill 0 50 符石工作技能的窗口打开了"));
}

TEST_F(WorkSkillComposeTest, AnArrangementWithoutColumnsLaysItsCellsInOneColumn) {
  CWorkSkillComposeWnd* wnd = Open();
  CGoodsViewBoxMgr cells;
  // Two cells, a gap of 4 and no columns: the second cell goes 30 + 4 = 34 below the first, and
  // the 0 is not used as a divisor.
  const int arrangement[5] = {2, 10, 20, 4, 0};
  ASSERT_TRUE(wnd->CreateCells(&cells, Helper(), Layout("GoodsVB 1 \"cell\" {\n  rect = 0, 0, 30, 30\n}\n"), arrangement));
  RECT first{}, second{};
  cells.GetCell(0)->GetWindowRect(&first);
  cells.GetCell(1)->GetWindowRect(&second);
  EXPECT_EQ(second.left, first.left);
  EXPECT_EQ(second.top, first.top + 34);
}

TEST_F(WorkSkillComposeTest, ANegativeColumnCountPlacesItsCellsByTheSameArithmetic) {
  CWorkSkillComposeWnd* wnd = Open();
  CGoodsViewBoxMgr cells;
  // C++ division drops the fraction, so cell 2 has 2 % -2 = 0 and 2 / -2 = -1: it lies one step of
  // 34 above the first cell, while cell 1 stays in the first row.
  const int arrangement[5] = {3, 10, 20, 4, -2};
  ASSERT_TRUE(wnd->CreateCells(&cells, Helper(), Layout("GoodsVB 1 \"cell\" {\n  rect = 0, 0, 30, 30\n}\n"), arrangement));
  RECT r[3] = {};
  for (int i = 0; i < 3; ++i) cells.GetCell(i)->GetWindowRect(&r[i]);
  // i mod -2 and i div -2: (0, 0), (1, 0), (0, -1).
  EXPECT_EQ(r[1].left, r[0].left + 34);
  EXPECT_EQ(r[1].top, r[0].top);
  EXPECT_EQ(r[2].left, r[0].left);
  EXPECT_EQ(r[2].top, r[0].top - 34);
}

}  // namespace
