// The bag (130), its cells and the loot window (135) as the player and the host see
// them: the requests sent, the tips and questions, the items moved.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/EventWnd.h"
#include "items/AvatarTimeChecker.h"
#include "items/DropItemAni.h"
#include "items/PackageViewBoxMgr.h"
#include "items/PackageWnd.h"
#include "items/PickUpWnd.h"
#include "platform/orlith/XDesktop.h"
#include "tests/controls/ControlsFixture.h"

namespace {

// A record of n dwords, the given ones set, as the hex a `record` key takes.
std::string Dwords(size_t n, std::initializer_list<std::pair<size_t, i32>> set) {
  std::vector<i32> v(n, 0);
  // The index is not checked, so it must be below n. The dwords are then written byte by byte as
  // they lie in memory, low byte first: Dwords(67, {{66, 3}}) is 528 zero digits followed by
  // "03000000".
  for (const auto& [i, value] : set) v[i] = value;
  std::string hex;
  char b[3];
  const u8* p = reinterpret_cast<const u8*>(v.data());
  for (size_t i = 0; i < n * 4; ++i) {
    snprintf(b, sizeof b, "%02x", p[i]);
    hex += b;
  }
  return hex;
}

class BagTest : public ControlsTest {
 protected:
  // The question and input boxes have to exist before a test makes the bag ask something. Level 60
  // is the lowest that may arrange the bag, so tests that don't care about the level are not
  // refused for it.
  void SetUp() override {
    ControlsTest::SetUp();
    // The boxes the questions go to.
    m_vaskel->CreateWnd(WND_MSGBOX);
    m_vaskel->CreateWnd(WND_INPUTBOX);
    Set("bag.size", "60");
    Set("player.level", "60");
  }
  CPackageWnd* ShowBag() {
    auto* bag = dynamic_cast<CPackageWnd*>(m_vaskel->CreateWnd(WND_PACKAGE));
    // ASSERT_NE needs a function that returns void, so a failure here is recorded and the call
    // goes on.
    EXPECT_NE(bag, nullptr);
    m_vaskel->ShowWnd(WND_PACKAGE, SHOW_MODE_SHOW);
    // Clearing the trace after the bag is up lets the tests compare whole lists of records without
    // those of its opening.
    ClearTrace();
    return bag;
  }
  void ClickCell(CPackageWnd* bag, int i, WPARAM keys = 0, bool right = false) {
    RECT r;
    // The click goes to the middle of the cell's real rectangle, through the same mouse input as a
    // player's click, so hit testing is covered too.
    bag->GetCells()->GetCell(i)->GetWindowRect(&r);
    ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2, keys, right);
  }
  std::string Text(const std::string& path) {
    // The zeroed buffer makes a missing control read as an empty text, so a wrong path fails the
    // comparison and not the run.
    char text[64] = {};
    if (XWindow* w = At(path)) w->GetWindowTextA(text, sizeof text);
    return text;
  }
  void Arrange() { Click("130/10"); }
};

const char kArrangeSent[] = "5.7 0500070008000100000001000000";

}  // namespace

// The checks have an order, and each step here relies on it. The refusal for level 59 starts no
// wait, since the press right after it at level 60 is sent. A press refused as too quick starts
// none either: after 19999 ms it is refused, and one millisecond later the press gets through to
// the next check.
TEST_F(BagTest, ArrangeChecksLevelCoolDownAndTheFirst36CellsThenSends) {
  ShowBag();
  Set("bag", "0 501 1");
  Set("player.level", "59");
  Arrange();
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"60级以上玩家才可以使用一键整理功能!"});
  EXPECT_TRUE(Records("sent").empty());

  Set("player.level", "60");
  Arrange();
  EXPECT_EQ(Records("sent"), std::vector<std::string>{kArrangeSent}) << "14 bytes: 5, 7, 8, 1, the bag's id";
  ClearTrace();
  Advance(19999);
  Arrange();
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"您操作的太快了，每次整理需隔20秒!"});

  // A lock in cell 5 refuses, and the refusal starts a new wait; one in cell 36 does not count.
  Advance(1);
  // This press comes exactly 20000 ms after the arranging that was sent, so it passes the wait and
  // reaches the check for locks.
  Set("bag", "5 502 1 0x100000005 locked=1");
  ClearTrace();
  Arrange();
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"有锁定的物品暂时不能整理!"});
  Set("bag", "5 0 0");
  // Cell 36 is the first one past the checked range of 0 to 35. Its lock stays in place while the
  // later press is sent, which shows that it is not looked at.
  Set("bag", "36 502 1 0x100000024 locked=1");
  Advance(19999);
  ClearTrace();
  Arrange();
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"您操作的太快了，每次整理需隔20秒!"});
  Advance(1);
  ClearTrace();
  Arrange();
  EXPECT_EQ(Records("sent"), std::vector<std::string>{kArrangeSent});

  // Type 0 with count 0 empties a cell. With both cells cleared, the press passes level, wait and
  // locks and ends at the check for an empty bag.
  Set("bag", "0 0 0");
  Set("bag", "36 0 0");
  Advance(20000);
  ClearTrace();
  Arrange();
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"您暂时没有需要整理的物品!"});
}

TEST_F(BagTest, MoneyAndGroupedValuesFillTheirLabels) {
  // The sum is 1234567, which the labels split by 10000 and 100 into 123, 45 and 67.
  Set("attr.1003", std::to_string(123 * 10000 + 45 * 100 + 67));
  Set("attr.1071", "12345678");
  Set("attr.1098", "999");
  ShowBag();
  EXPECT_EQ(Text("130/3"), "123");
  EXPECT_EQ(Text("130/4"), "45");
  EXPECT_EQ(Text("130/5"), "67");
  EXPECT_EQ(Text("130/8"), "12,345,678");
  EXPECT_EQ(Text("130/14"), "999");
  // Grouping applies from 1000 up; a negative value is written without separators. The last value
  // is the largest a 32-bit int can hold.
  const std::pair<int, const char*> grouped[] = {{1000, "1,000"}, {-5000, "-5000"}, {2147483647, "2,147,483,647"}};
  for (const auto& [v, text] : grouped) EXPECT_EQ(GroupedNumber(v), text) << v;
}

TEST_F(BagTest, TheSafeProtectHighlightStartsWhenALevelOf109Moves) {
  // The bag has to be shown once at 109, because the highlight depends on the level moving on from
  // there. Being at 110 without that first showing is not what this test covers.
  Set("player.level", "109");
  CPackageWnd* bag = ShowBag();
  EXPECT_FALSE(At("130/11")->IsEnabled());
  EXPECT_FALSE(bag->GetHighlight().IsPlaying());
  Set("player.level", "110");
  // Hiding and showing again is what makes the window look at the new level.
  m_vaskel->ShowWnd(WND_PACKAGE, SHOW_MODE_HIDE);
  m_vaskel->ShowWnd(WND_PACKAGE, SHOW_MODE_SHOW);
  EXPECT_TRUE(At("130/11")->IsEnabled());
  EXPECT_TRUE(bag->GetHighlight().IsPlaying());
  EXPECT_TRUE(HasRecord("timer", "set 0 300 CDropItemAni::Start"));
  // Using the button ends the highlight together with its timer and passes the click on as an
  // event.
  Click("130/11");
  EXPECT_FALSE(bag->GetHighlight().IsPlaying());
  EXPECT_TRUE(HasRecord("timer", "kill 0 300 CDropItemAni::Start"));
  EXPECT_TRUE(HasRecord("event", "1000048:99 1 0"));
}

TEST_F(BagTest, TheAvatarTickRunsWhileTheBagIsShown) {
  ShowBag();
  EXPECT_TRUE(CAvatarTimeChecker::GetInstance().IsRunning());
  // One period of the timer: a single tick reaches both the avatar window (265) and the bag (130).
  Advance(60);
  EXPECT_TRUE(HasRecord("event", "265:7 0 0"));
  EXPECT_TRUE(HasRecord("event", "130:6 0 0"));
  // A second start while the tick is running must set no second timer. ShowBag cleared the record
  // of the first start, so the list below may hold nothing but the kill; a repeated start would
  // show up as another "set".
  CAvatarTimeChecker::GetInstance().Start();
  m_vaskel->ShowWnd(WND_PACKAGE, SHOW_MODE_HIDE);
  EXPECT_EQ(Records("timer"), (std::vector<std::string>{"kill 0 60 CAvatarTimeChecker::Star"}))
      << "started once, stopped on hide";
}

// The bag's end, as its Part lists it, does not stop the avatar tick: a tick left running
// names the windows by id. Only the module's stop ends it, so nothing calls in once gone.
TEST_F(BagTest, GoingWhileShownLeavesTheAvatarTickToTheModulesStop) {
  ShowBag();
  ClearTrace();
  m_vaskel->DestroyWnd(WND_PACKAGE);
  EXPECT_FALSE(HasRecord("timer", "kill 0 60 CAvatarTimeChecker::Star"));
  EXPECT_TRUE(CAvatarTimeChecker::GetInstance().IsRunning());
  // Stop() ends the module inside the test and returns what is still registered. The check after
  // it has to stay last, as the tick is expected to run until this point.
  EXPECT_EQ(Stop(), std::vector<std::string>{}) << "nothing left registered";
  EXPECT_FALSE(CAvatarTimeChecker::GetInstance().IsRunning());
}

TEST_F(BagTest, DropsOutsideTheWindowsAskAndSendOrRefuse) {
  CPackageWnd* bag = ShowBag();
  Set("item", "501 药 2 1");
  Set("item", "502 元宝 2 9");
  // flags=8 lets this item be dropped. The end of the test sets the same object to flags=0 and
  // gets the question about destroying it instead.
  Set("bag", "40 501 3 0x100000028");
  Set("object", "0x100000028 4 type=501 flags=8");
  Set("bag", "41 502 1 0x100000029");
  Set("object", "0x100000029 4 type=502");
  Set("bag", "42 501 1 0x10000002a kind=3");
  Set("record", "GetItemSound 501 1 07000000");

  // The click picks the item up, so the event that follows has a drag to act on.
  ClickCell(bag, 40);
  m_vaskel->SendEvent(WND_PACKAGE, CPackageWnd::EVENT_DROP_OUTSIDE, 100, 200);
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"确定要丢弃该物品吗?"});
  // The drag is over as soon as the question is up. The answer therefore can't rely on the cursor
  // and has to work from what was kept when the item was let go.
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_NONE);
  ClearTrace();
  Click("10/1");
  // After 0500, 0500 and 4410 come the item's id, low half first (28000000 01000000), and the
  // point of the drop as two 16-bit values: 6400 is 100 and c800 is 200.
  EXPECT_EQ(Records("sent"), std::vector<std::string>{"5.5 050005004410280000000100000064"
                                                      "00c80001000000"});
  EXPECT_TRUE(HasRecord("sound", "7"));

  ClearTrace();
  ClickCell(bag, 41);
  m_vaskel->SendEvent(WND_PACKAGE, CPackageWnd::EVENT_DROP_OUTSIDE, 1, 2);
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"元宝不能丢弃!"});
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_NONE);
  EXPECT_TRUE(Records("sent").empty());

  // A skill or shortcut dragged off is removed with sound 665.
  ClearTrace();
  ClickCell(bag, 42);
  m_vaskel->SendEvent(WND_PACKAGE, CPackageWnd::EVENT_DROP_OUTSIDE, 1, 2);
  EXPECT_EQ(Records("sound").back(), "665");
  EXPECT_TRUE(Records("msgbox").empty());
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_NONE);

  // A loot-box item let go outside only ends the drag.
  ClearTrace();
  Set("package", "88 6");
  Set("package.cell", "88 0 501 1 0x100000058");
  auto* loot = dynamic_cast<CPickUpWnd*>(m_vaskel->CreateWnd(WND_PICKUP));
  ASSERT_NE(loot, nullptr);
  // Static, so the address handed over in the event stays valid for as long as the loot window may
  // read it.
  static u64 box = 0x900000002;
  m_vaskel->SendEvent(WND_PICKUP, CPickUpWnd::EVENT_OPEN, 88, int(reinterpret_cast<intptr_t>(&box)));
  RECT r;
  loot->GetCells()->GetCell(0)->GetWindowRect(&r);
  ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  // Without a drag under way the checks below would pass with nothing tested.
  ASSERT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_DRAG);
  m_vaskel->SendEvent(WND_PACKAGE, CPackageWnd::EVENT_DROP_OUTSIDE, 1, 2);
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_NONE);
  EXPECT_TRUE(Records("msgbox").empty());
  m_vaskel->ShowWnd(WND_PICKUP, SHOW_MODE_HIDE);

  // An item that may not be dropped is offered for destruction.
  ClearTrace();
  Set("object", "0x100000028 4 type=501 flags=0");
  ClickCell(bag, 40);
  m_vaskel->SendEvent(WND_PACKAGE, CPackageWnd::EVENT_DROP_OUTSIDE, 1, 2);
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"该物品不能丢弃, 要销毁吗?"});
}

TEST_F(BagTest, UseItemFollowsTheItemsRecordsAndTheUseService) {
  CPackageWnd* bag = ShowBag();
  Set("item", "600 马 2 14");
  Set("item", "601 剑 1 1");
  Set("item", "602 药 2 1");
  Set("item", "603 卷 2 1");
  Set("item", "604 符 2 1");
  Set("bag", "2 602 5 0x100000602");
  Set("bag", "3 603 1 0x100000603");
  Set("bag", "4 604 1 0x100000604");
  Set("player.pos", "-3 40");
  // Dword 164 of a use record names its effect, and dword 66 of the effect is its target mode.
  // Type 602 leads to effect 70 with mode 0 and is used at once; 603 leads to effect 71 with mode
  // 3 and needs a target first.
  Set("record", "GetUseItemDef 602 " + Dwords(296, {{164, 70}}));
  Set("record", "GetUseItemDef 603 " + Dwords(296, {{164, 71}}));
  Set("record", "GetUseItemDef 604 " + Dwords(296, {{164, 70}, {11, 14}}));
  Set("itemuse.effect", "70 " + Dwords(67, {}));
  Set("itemuse.effect", "71 " + Dwords(67, {{66, 3}}));
  Set("itemuse.refuse", "0x100000604");
  Set("record", "GetItemSound 602 1 09000000");

  EXPECT_EQ(bag->UseItem(600, 1, 0), 0);
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"骑乘类物品只能在从骑乘列表拖至快捷栏使用!"});
  // The return value does not tell whether an item was used: the sword gives 1 with no message,
  // while the mount and a type that is not in the bag give 0.
  EXPECT_EQ(bag->UseItem(601, 1, 0), 1) << "only usable goods go on";
  EXPECT_EQ(bag->UseItem(605, ~0u, ~0u), 0) << "none of that type in the bag";
  ClearTrace();
  m_vaskel->SendEvent(WND_PACKAGE, CPackageWnd::EVENT_USE_ITEM, 602, 0);
  // 4294968834 is 0x100000602, the id in cell 2, followed by the player's position. The event
  // names only a type, so the bag looked up the item by itself.
  EXPECT_EQ(Records("useitem"), std::vector<std::string>{"4294968834 -3 40"}) << "the first of the type";
  EXPECT_EQ(Records("sound"), std::vector<std::string>{"9"});
  struct Heard : IWndListener {
    std::vector<int> modes;
    void OnWndEvent(int p1, int, int*) override { modes.push_back(p1); }
  } target;
  // The listener lives on this test's stack, so it is taken off again right after the one call it
  // has to hear.
  m_vaskel->AddListener(WND_MAINBAR, 2, &target);
  // The two numbers after the type are the id's halves, low then high: 0x603 and 1 stand for
  // 0x100000603.
  EXPECT_EQ(bag->UseItem(603, 0x603, 1), 1);
  m_vaskel->RemoveListener(WND_MAINBAR, 2, &target);
  EXPECT_EQ(target.modes, std::vector<int>{3}) << "target mode 3: the game asks for a target";
  EXPECT_EQ(Records("useitem").size(), 1u) << "a target mode asks the game for a target instead";
  EXPECT_EQ(bag->UseItem(604, 0x604, 1), 1);
  // This item goes out as a request and not through the use service. Its last eight bytes are the
  // id 0x100000604, low half first.
  EXPECT_EQ(Records("sent"), std::vector<std::string>{"5.5 0500050089100406000001000000"});
  Set("record", "GetUseItemDef 602 " + Dwords(296, {{164, 72}}));  // no such effect
  ClearTrace();
  m_vaskel->SendEvent(WND_PACKAGE, CPackageWnd::EVENT_USE_ITEM, 602, 0);
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"使用 [药] 失败"});
}

TEST_F(BagTest, ShiftSplitsAStackIntoTheFirstEmptyCell) {
  CPackageWnd* bag = ShowBag();
  Set("item", "700 石 3 1 stack=20");
  Set("item", "701 甲 3 1");
  // Three stacks for three outcomes: a single unit cannot be split, type 701 has no stack size and
  // does not support it, and five units of type 700 with stack=20 can be split.
  Set("bag", "0 700 1 0x100000700");
  Set("bag", "1 700 5 0x100000701");
  Set("bag", "2 701 5 0x100000702");

  ClickCell(bag, 0, MK_SHIFT);
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"不能拆分物品"});
  ClearTrace();
  ClickCell(bag, 2, MK_SHIFT);
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"该物品不支持拆分"});
  ClearTrace();
  ClickCell(bag, 1, MK_SHIFT);
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"请输入拆分的个数"});
  // The box from the first click is still open. The second click only gets a message, and the
  // count typed next still belongs to the first question.
  ClickCell(bag, 1, MK_SHIFT);
  EXPECT_EQ(Records("msgbox").back(), "拆分窗口已经打开");
  Type("20/3", "5");
  Click("20/1");
  EXPECT_EQ(Records("msgbox").back(), "拆分个数太大, 无法拆分!") << "the whole stack";
  EXPECT_EQ(m_host->m_gameState.m_bags.m_mainBag.GetItem(1)->GetCount(), 5);

  // The refused count closed the box, so the split is asked for again. At most all but one unit
  // may be moved: 4 of 5 leaves 1 in cell 1, and with cells 0 to 2 taken the 4 go to cell 3.
  ClickCell(bag, 1, MK_SHIFT);
  Type("20/3", "4");
  Click("20/1");
  EXPECT_EQ(m_host->m_gameState.m_bags.m_mainBag.GetItem(1)->GetCount(), 1);
  ASSERT_NE(m_host->m_gameState.m_bags.m_mainBag.GetItem(3), nullptr) << "the first empty cell";
  EXPECT_EQ(m_host->m_gameState.m_bags.m_mainBag.GetItem(3)->GetCount(), 4);

  // A count of 0 still asks the bag to move 0 units into the first empty cell.
  ClearTrace();
  ClickCell(bag, 3, MK_SHIFT);
  Type("20/3", "0");
  Click("20/1");
  // The record names the id 0x100000701 although cell 3 was clicked, because the split-off stack
  // carries the id of the stack it came from. Cell 4 is the target and 0 the count.
  EXPECT_EQ(Records("move"), std::vector<std::string>{"1 0x100000701 4 0"});
  EXPECT_EQ(m_host->m_gameState.m_bags.m_mainBag.GetItem(3)->GetCount(), 4) << "no units moved";
  EXPECT_EQ(m_host->m_gameState.m_bags.m_mainBag.GetItem(4), nullptr);
  ClearTrace();

  // A full bag refuses before the box opens.
  for (int i = 4; i < 60; ++i) Set("bag", std::to_string(i) + " 701 1");
  ClearTrace();
  ClickCell(bag, 3, MK_SHIFT);
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"背包已经满"});
}

TEST_F(BagTest, CellsHandTheClickedItemToAHeldBagOperation) {
  CPackageWnd* bag = ShowBag();
  Set("bag", "7 501 1 0x100000007");
  // A held operation gets the clicked cell in one of two forms, depending on its kind: the cell's
  // index itself, or the address of the item's 64-bit id. Reading an index as an address would
  // crash, so the kind decides before anything is read.
  struct Catch : ICursorOperation {
    int kind;
    intptr_t got = -1;
    explicit Catch(int k) : kind(k) {}
    int GetKind() override { return kind; }
    int OnTargetCell(intptr_t, int) override { return 0; }
    int OnTargetItem(intptr_t t, int) override {
      // The id is read during the call, and the conversion to intptr_t keeps its low 32 bits where
      // pointers are that wide: 0x100000007 becomes 7.
      got = kind == CURSOR_KIND_BAG_CELL ? t : intptr_t(*reinterpret_cast<const u64*>(t));
      return 0;
    }
    int OnTargetPoint(const POINT*, int) override { return 0; }
    IViewBoxItem* GetCarriedItem() override { return nullptr; }
    void Release() override {}
  } byCell(CURSOR_KIND_BAG_CELL), byId(CURSOR_KIND_BAG_ITEM_ID);
  m_vaskel->SetCursorImage(nullptr, &byCell);
  ClickCell(bag, 7);
  EXPECT_EQ(byCell.got, 7);
  m_vaskel->ResetCursor();  // ends the first before the test's second takes the cursor
  m_vaskel->SetCursorImage(nullptr, &byId);
  ClickCell(bag, 7);
  EXPECT_EQ(byId.got, intptr_t(0x00000007)) << "the low half of the item's id (32-bit)";
  // The same right click would use the item if no operation were held; here it must only let go of
  // the cursor.
  ClickCell(bag, 7, 0, true);
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_NONE) << "a right click cancels the operation";
  EXPECT_TRUE(Records("useitem").empty());
}

// The game asks for the target after the use event has returned: the id the event
// points to is still the item's then, and a second use points to the second item.
TEST_F(BagTest, TheItemToUseOnATargetStaysReadableWhileTheGameAsks) {
  CPackageWnd* bag = ShowBag();
  Set("item", "603 卷 2 1");
  Set("bag", "3 603 1 0x100000603");
  Set("bag", "5 603 1 0x200000605");
  Set("record", "GetUseItemDef 603 " + Dwords(296, {{164, 71}}));
  Set("itemuse.effect", "71 " + Dwords(67, {{66, 3}}));
  struct Heard : IWndListener {
    std::vector<int> items;
    void OnWndEvent(int, int p2, int*) override { items.push_back(p2); }
  } target;
  m_vaskel->AddListener(WND_MAINBAR, 2, &target);
  ASSERT_EQ(bag->UseItem(603, 0x603, 1), 1);
  ASSERT_EQ(target.items.size(), 1u);
  // The event's second number is an address and not an id, so what matters is how long the memory
  // behind it lives.
  const auto* first = reinterpret_cast<const u64*>(intptr_t(target.items[0]));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(*first, 0x100000603u);
  // The item's id is read again after a second of timers has run, as a pointer to a variable local
  // to UseItem would no longer be valid by then.
  m_host->m_timers.Advance(1000);
  EXPECT_EQ(*first, 0x100000603u) << "the game reads it while the player picks the target";
  ASSERT_EQ(bag->UseItem(603, 0x605, 2), 1);
  m_vaskel->RemoveListener(WND_MAINBAR, 2, &target);
  ASSERT_EQ(target.items.size(), 2u);
  // Only the pointer of the second event is read here; the test makes no claim about the first one
  // after another use.
  EXPECT_EQ(*reinterpret_cast<const u64*>(intptr_t(target.items[1])), 0x200000605u);
}

TEST_F(BagTest, RightClicksUseAndCtrlLinksIntoTheChat) {
  CPackageWnd* bag = ShowBag();
  Set("item", "501 药 3 1");
  Set("bag", "16 501 2 0x100000010");
  ClearTrace();
  ClickCell(bag, 16, 0, true);
  EXPECT_EQ(Records("event").size(), 1u);
  // 130:5 is the bag's own use event, so a right click takes the same way as a use asked for by
  // type. The rest of the record is an address that changes from run to run, hence the comparison
  // of the start alone.
  EXPECT_EQ(Records("event")[0].rfind("130:5 501 ", 0), 0u) << "down and up on one cell uses it";
  ClearTrace();
  RECT a, b;
  bag->GetCells()->GetCell(16)->GetWindowRect(&a);
  bag->GetCells()->GetCell(18)->GetWindowRect(&b);
  // The mouse is moved over each cell before the button changes, because press and release count
  // for the cell under the cursor. Cell 16 gets the press and cell 18 the release, so no use may
  // follow.
  m_host->DeliverMouse(WM_MOUSEMOVE, 0, MAKELPARAM(a.left + 5, a.top + 5));
  m_host->DeliverMouse(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(a.left + 5, a.top + 5));
  m_host->DeliverMouse(WM_MOUSEMOVE, 0, MAKELPARAM(b.left + 5, b.top + 5));
  m_host->DeliverMouse(WM_RBUTTONUP, 0, MAKELPARAM(b.left + 5, b.top + 5));
  EXPECT_TRUE(Records("event").empty()) << "released on another cell";
  ClickCell(bag, 16, MK_CONTROL);
  ASSERT_EQ(Records("event").size(), 1u);
  const std::string link = Records("event")[0];
  ASSERT_EQ(link.rfind("70:5 ", 0), 0u) << link;
  // substr(5) skips "70:5 " and stoll stops at the next space, which leaves the address of the
  // linked item's id.
  EXPECT_EQ(*reinterpret_cast<const u64*>(intptr_t(std::stoll(link.substr(5)))), 0x100000010u);
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_NONE) << "a link starts no drag";
}

// Leaving a bag cell only forgets the right press: the metasoul's second box that the
// cell's tip put up is left to the next tip.
TEST_F(BagTest, LeavingACellForgetsTheRightPressAndLeavesTheTipBoxes) {
  CPackageWnd* bag = ShowBag();
  Set("item", "701 灵剑 1 5");
  Set("bag", "16 701 1 0x700");
  Set("object", "0x700 4 type=701");
  Set("object.part", "0x700 metasoul stage=2");
  RECT r;
  bag->GetCells()->GetCell(16)->GetWindowRect(&r);
  // The move puts up the tip with its second box; the press then makes cell 16 the pending one.
  // Both must be in place before the mouse leaves.
  m_host->DeliverMouse(WM_MOUSEMOVE, 0, MAKELPARAM(r.left + 5, r.top + 5));
  m_host->DeliverMouse(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(r.left + 5, r.top + 5));
  EXPECT_EQ(bag->GetCells()->GetPendingRightCell(), 16);
  XTooltipGroup* group = ModuleTest::Desktop()->GetToolTipGroup();
  // The count has to be above 0 here, or the last check could not tell a box that was left up from
  // one that never appeared.
  ASSERT_GT(group->GetCount(), 0) << "the metasoul's box";
  m_host->DeliverMouse(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
  EXPECT_EQ(bag->GetCells()->GetPendingRightCell(), -1);
  EXPECT_GT(group->GetCount(), 0) << "the cell's leave hides no box";
}

TEST_F(BagTest, TheBindRopeGoesOnlyToATargetPlayer) {
  ShowBag();
  m_vaskel->CreateWnd(WND_TARGETRIM);
  m_vaskel->SendEvent(WND_PACKAGE, CPackageWnd::EVENT_BIND_ROPE, 0, 0);
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"捆仙绳只能对目标玩家使用"});
  Set("object", "0x300000004 1 name=乙");
  // Find takes the halves of the id, low first: 4 and 3 for 0x300000004.
  IGameObject* player = m_host->m_objects.GetObjectTable()->Find(4, 3);
  m_vaskel->SendEvent(WND_TARGETRIM, 0, int(reinterpret_cast<intptr_t>(player)), 0);
  ClearTrace();
  // The last argument of 1 skips the question and runs the script at once. With 0 the script waits
  // for the answer and gets the extra "3=0". The 4 in both calls matches the low half of the
  // player's id.
  m_vaskel->SendEvent(WND_PACKAGE, CPackageWnd::EVENT_BIND_ROPE, 0, 1);
  EXPECT_EQ(Records("script"), std::vector<std::string>{"RMV_UseGoodsKXS_UseConfirm?2=4"}) << "asked not to confirm";
  ClearTrace();
  m_vaskel->SendEvent(WND_PACKAGE, CPackageWnd::EVENT_BIND_ROPE, 0, 0);
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"确定要对目标使用捆仙绳吗？"});
  Click("10/1");
  EXPECT_EQ(Records("script"), std::vector<std::string>{"RMV_UseGoodsKXS_UseConfirm?2=4&3=0"});
}

TEST_F(BagTest, StripFramesAdvanceOnEachPaintAndANarrowStripHasNone) {
  WritePicture("strip/wide.tga", MakeTga(120, 20, 255));
  WritePicture("strip/narrow.tga", MakeTga(10, 20, 255));
  CDropItemAni wide, narrow;
  wide.Load("strip\\wide.tga");
  narrow.Load("strip\\narrow.tga");
  // The 120 by 20 picture gives six frames of 20 pixels. One only 10 pixels wide has no room for a
  // single frame and counts 0.
  EXPECT_EQ(wide.GetFrameCount(), 6);
  EXPECT_EQ(narrow.GetFrameCount(), 0);
  const RECT small{10, 10, 15, 15};
  std::vector<int> frames;
  // Seven paints for six frames, so the list shows the step from the last frame back to 0 and one
  // beyond. The frame is read after the paint, which is why it begins with 1.
  for (int i = 0; i < 7; ++i) {
    wide.Draw(g_pGameHost->m_pCanvas, &small);
    frames.push_back(wide.GetCurrentFrame());
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));
  // With a frame count of 0 there is nothing to advance to; a remainder taken by that count would
  // divide by zero.
  narrow.Draw(g_pGameHost->m_pCanvas, &small);
  EXPECT_EQ(narrow.GetCurrentFrame(), 0);
}

// ---- the loot window -----------------------------------------------------------------------

namespace {

class LootTest : public BagTest {
 protected:
  CPickUpWnd* OpenBox(int cells, int id = 77) {
    Set("package", std::to_string(id) + " " + std::to_string(cells));
    Set("object", "0x900000001 4 lootbox=1");
    auto* wnd = dynamic_cast<CPickUpWnd*>(m_vaskel->CreateWnd(WND_PICKUP));
    EXPECT_NE(wnd, nullptr);
    // The event passes the address of the box's id, so the id is static and outlives this helper.
    static u64 box = 0x900000001;
    m_vaskel->SendEvent(WND_PICKUP, CPickUpWnd::EVENT_OPEN, id, int(reinterpret_cast<intptr_t>(&box)));
    return wnd;
  }
  int VisibleCells(CPickUpWnd* w) {
    int n = 0;
    // Cells are counted by visibility and not by content, as paging works by showing and hiding
    // them.
    for (int i = 0; i < 24; ++i) n += w->GetCells()->GetCell(i)->IsVisible() ? 1 : 0;
    return n;
  }
};

}  // namespace

TEST_F(LootTest, PagesShowSixCellsAtATimeAndWrapAround) {
  CPickUpWnd* w = OpenBox(13);
  CPickUpViewBoxMgr* cells = w->GetCells();
  // The page count is cells / 6 + 1 in whole numbers, so 13 gives 3. Page 2 starts at cell 12,
  // which is the one cell left on it.
  EXPECT_EQ(cells->GetPageCount(), 3);
  cells->SetPage(2);
  EXPECT_EQ(VisibleCells(w), 1) << "page 2 of 13 cells shows one";
  m_vaskel->ShowWnd(WND_PICKUP, SHOW_MODE_HIDE);

  w = OpenBox(24, 78);
  cells = w->GetCells();
  EXPECT_EQ(cells->GetPageCount(), 5) << "24 div 6 + 1";
  // Going back from page 0 wraps to the last page. With 24 cells that is page 4, which would begin
  // at cell 24 and so shows nothing; the next step forward wraps to page 0.
  cells->PrevPage();
  EXPECT_EQ(cells->GetPage(), 4);
  EXPECT_EQ(VisibleCells(w), 0) << "the last page is empty";
  Click("135/3");
  EXPECT_EQ(cells->GetPage(), 0);
}

// The loot window's end: its show event first, then its cells' manager, which ends a drag
// it started (the drag's end reaches the windows that mark their cells).
TEST_F(LootTest, GoingEndsTheShowEventBeforeItsCellsEndTheirDrag) {
  CPickUpWnd* w = OpenBox(6);
  ASSERT_TRUE(w->IsVisible());
  Set("package.cell", "77 0 501 2 0x100000050");
  w->GetCells()->BeginDrag(0);
  ASSERT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_DRAG);
  ClearTrace();
  m_vaskel->DestroyWnd(WND_PICKUP);
  // SIZE_MAX stands for "not found", and just the first match of either kind is kept. The index
  // counts records of every kind, so the two positions can be compared as an order in time.
  size_t showEventOff = SIZE_MAX, dragEnd = SIZE_MAX, at = 0;
  for (const TraceRecord& r : m_host->m_trace.Records()) {
    if (r.kind == "showevent" && r.text == "off 135" && showEventOff == SIZE_MAX) showEventOff = at;
    // The end of a drag is recognised by an event sent to the equipment window, whatever its
    // number.
    if (r.kind == "event" && dragEnd == SIZE_MAX && r.text.rfind(std::to_string(WND_EQUIPMENT) + ":", 0) == 0) dragEnd = at;
    ++at;
  }
  ASSERT_NE(showEventOff, SIZE_MAX);
  ASSERT_NE(dragEnd, SIZE_MAX) << "the drag ends when its manager goes";
  EXPECT_LT(showEventOff, dragEnd);
  EXPECT_EQ(Records("showevent", "off 135").size(), 1u) << "ended once";
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_NONE);
}

TEST_F(LootTest, TakingEverythingEmptiesTheBoxAndTheWindowHides) {
  Set("player.level", "1");
  CPickUpWnd* w = OpenBox(6);
  ASSERT_TRUE(w->IsVisible());
  Set("package.cell", "77 0 501 2 0x100000050");
  Set("package.cell", "77 1 502 1 0x100000051");
  ClearTrace();
  m_vaskel->SendEvent(WND_PICKUP, CPickUpWnd::EVENT_TAKE_ALL, 0, 0);
  EXPECT_EQ(m_host->m_gameState.m_bags.m_mainBag.GetItemCount(), 2);
  EXPECT_FALSE(w->IsVisible());
  // 38654705665 is 0x900000001, the id that OpenBox handed over.
  EXPECT_TRUE(HasRecord("lootbox", "38654705665 closed"));

  // The game's own take-all failing is logged and told.
  w = OpenBox(6, 79);
  Set("package.cell", "79 0 501 2 0x100000052");
  // The bag is made to refuse so that the button's failure path runs. The item then stays in box
  // 79, and the window stays open for the last step.
  m_host->m_gameState.m_bags.m_mainBag.m_takeAllFails = 1;
  ClearTrace();
  Click("135/2");
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"拾取物品失败，请重试"});
  m_host->m_gameState.m_bags.m_mainBag.m_takeAllFails = 0;

  // Taking all but the listed types: nothing left to take closes the window (event 4).
  const int types[] = {501};
  // The list goes over as an address and a length of 1. Box 79 holds nothing but type 501, which
  // is on the list, so there is nothing to take and the window closes.
  m_vaskel->SendEvent(WND_PICKUP, CPickUpWnd::EVENT_TAKE_ALL_EXCEPT, int(reinterpret_cast<intptr_t>(types)), 1);
  EXPECT_FALSE(w->IsVisible());
  // All ones is the value for no box, so a closed window no longer points to the one it showed.
  EXPECT_EQ(w->GetBoxId(), ~u64(0));
}
