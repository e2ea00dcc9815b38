// The shortcut-bar manager over cells on the desktop and the stand-in's bags: drops,
// moves, clicks that use an entry, pages, and the cells' cool-down observers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/AnimateX.h"
#include "controls/MainWndViewBoxMgr.h"
#include "controls/ViewBoxButton.h"
#include "controls/ViewBoxRefs.h"
#include "core/HostHelpers.h"
#include "tests/controls/ControlsFixture.h"

namespace {

// Drives a bar of six cells, three pages of two, through drops, clicks and direct calls, and
// checks it through its accessors, its cells' pictures and masks, window listeners and the host's
// records. The fixture first writes items, icons and bags into the host as text state, then adds
// the cells. The toggle tests add a mark window and play the game's side by delivering messages to
// the registry. The marked skill and the wait for a confirmation are shared by all managers, so
// several tests run two bars against each other. A manager must go before its cells and the host
// do.
constexpr int kPotion = 6001;  // main type 2
constexpr int kSword = 5001;   // main type 1
constexpr int kHorse = 7001;   // a mount item
constexpr int kSkill = 3001;

// Keeps the first two arguments of each event in order of arrival, so a test can check both how
// often a window event was sent and which argument carried the id.
class CountingWndListener : public IWndListener {
 public:
  void OnWndEvent(int p1, int p2, int*) override { calls.push_back({p1, p2}); }
  std::vector<std::pair<int, int>> calls;
};

// The counting the derived bars rely on, open to the tests.
class CountingMgr : public CMainWndViewBoxMgr {
 public:
  using CMainWndViewBoxMgr::CountItem;
};

class MainWndViewBoxMgrTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    mgr.InitPages(3, 2);
    Set("item", "6001 药水 2 3 icon=78 stack=99");
    Set("item", "5001 剑 1 1 icon=77");
    Set("item", "7001 小马 2 14 icon=79");
    for (const char* icon : {"77", "78", "79"}) Set("icon", icon);
    Set("skilldef", "3001 icons=81,82,83,84");
    Set("bag.size", "4");
    // The three numbers are bag cell, item id and count: three potions lie in cell 0. The potion
    // count tests rest on this 3.
    Set("bag", "0 6001 3");
    Set("bag", "1 5001 1");
    Set("bag", "2 7001 1");
    // The same horse id also lies in bag cell 2, so a test can tell a decision made by bag from
    // one made by id.
    Set("mount.cell", "0 7001 1");
    // The left edge depends on i % 2 alone: cells 0, 2 and 4 start at x 10, cells 1, 3 and 5 at x
    // 56. Cells of different pages thus lie on top of each other and the shown page decides which
    // one a click meets.
    for (int i = 0; i < 6; ++i) {
      cells.push_back(Make<CViewBoxButton>("ItemViewBox 1 \"cell\" {\n  rect = " + std::to_string(10 + (i % 2) * 46) +
                                           ", 10, 36, 36\n}\n"));
      mgr.AddCell(cells.back());
    }
    mgr.SetPage(0);
  }
  // The manager goes while the host is there, as its window would.
  void TearDown() override {
    // Does nothing when a test or the derived fixture has already let the manager go.
    owned.reset();
    for (CViewBoxButtonBase* c : cells) c->Release();
    ControlsTest::TearDown();
  }
  // The assertion ends this helper and not its caller, so after a bad key the test runs on with a
  // failure noted.
  void Set(const std::string& key, const std::string& value) {
    std::string error;
    ASSERT_TRUE(m_host->SetState(key, value, &error)) << key << " " << value << ": " << error;
  }
  IViewBoxItem* BagItem(int cell) { return m_host->m_gameState.m_bags.m_mainBag.GetItem(cell); }
  // Clicks the middle of the cell's rectangle on the desktop. The click goes to whatever is shown
  // there, so the cell must be on the current page.
  void ClickCell(int i, WPARAM keys = 0, bool right = false) {
    RECT r;
    cells[size_t(i)]->GetWindowRect(&r);
    ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2, keys, right);
  }

  // Held by pointer so that a test can end the manager early and look at what it leaves behind.
  std::unique_ptr<CountingMgr> owned = std::make_unique<CountingMgr>();
  // Must be declared after owned, since members are initialised in that order. It dangles once
  // owned is reset, so a test must not use it after that.
  CountingMgr& mgr = *owned;
  std::vector<CViewBoxButtonBase*> cells;
};

TEST_F(MainWndViewBoxMgrTest, DropsTakeBagItemsOfMainTypeTwoSkillsAndShortcuts) {
  CSkillRef skill;
  skill.Set(kSkill, 0, nullptr, 0);
  CShortcutRef shortcut;
  // The first argument is the entry type: 1 is an item and 3 a skill, while an empty cell reports
  // -1. The null pointer stands where a shortcut dragged off a bar names that bar.
  shortcut.Set(1, kPotion, nullptr, 0);
  EXPECT_EQ(mgr.CanAccept(BagItem(0), 0), 1);
  EXPECT_EQ(mgr.CanAccept(BagItem(1), 0), 0) << "main type 1";
  EXPECT_EQ(mgr.CanAccept(&skill, 0), 1);
  EXPECT_EQ(mgr.CanAccept(&shortcut, 0), 1);
  EXPECT_EQ(mgr.CanAccept(nullptr, 0), 0);

  mgr.MoveItem(BagItem(1), 0, 1);
  EXPECT_EQ(mgr.GetEntryType(0), -1) << "a refused item leaves the cell as it was";
  mgr.MoveItem(BagItem(0), 0, 1);
  EXPECT_EQ(mgr.GetEntryId(0), kPotion);
  EXPECT_EQ(cells[0]->GetCountText(), "3");
  // A count of 0 takes the potion out of the bag. The entry stays in its cell through the refresh;
  // just its text and colour follow the bag.
  Set("bag", "0 6001 0");
  mgr.RefreshItemEntries();
  EXPECT_EQ(cells[0]->GetCountText(), "0");
  EXPECT_EQ(cells[0]->GetRedMask(), 1) << "gone from the bag: red, and kept";
  EXPECT_EQ(mgr.GetEntryId(0), kPotion);
}

TEST_F(MainWndViewBoxMgrTest, MountFromTheBagIsRefusedWithAHintOncePerSecond) {
  IViewBoxItem* horse = BagItem(2);
  EXPECT_EQ(mgr.CanAccept(horse, 0), 0);
  // Refused like the first call, but inside the same second, so a single message box is recorded.
  // At exactly 1000 later the hint may show again.
  EXPECT_EQ(mgr.CanAccept(horse, 0), 0);
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"请右键点击坐骑将其放入骑乘界面，快捷键X可以打开骑乘界面"});
  Advance(1000);
  EXPECT_EQ(mgr.CanAccept(horse, 0), 0);
  EXPECT_EQ(Records("msgbox").size(), 2u);

  auto* mounts = static_cast<IDataService*>(m_host->m_gameData.GetService(DATA_MOUNTS));
  // Same id as the refused horse but taken from the mount bag, so it is the bag an item comes from
  // that decides.
  IViewBoxItem* fromMountBag = mounts->GetPackage()->GetItem(0);
  ASSERT_EQ(mgr.CanAccept(fromMountBag, 0), 1);
  mgr.MoveItem(fromMountBag, 0, 1);
  EXPECT_EQ(mgr.GetEntryId(0), kHorse);
  EXPECT_EQ(cells[0]->GetCountText(), "") << "a mount shows no count";
  EXPECT_EQ(cells[0]->GetRedMask(), 0);
}

// A mount item is counted by the mount-bag service, other items by the bag's.
TEST_F(MainWndViewBoxMgrTest, MountItemsAreCountedByTheMountBagService) {
  // Differs on purpose from the 1 held in the mount cell: a result of 5 can come from the
  // service's count alone.
  Set("mount.count", "7001 5");
  EXPECT_EQ(mgr.CountItem(kHorse), 5);
  EXPECT_EQ(mgr.CountItem(kPotion), 3);
}

TEST_F(MainWndViewBoxMgrTest, AShortcutDraggedOntoAFilledCellMovesAndOverwrites) {
  mgr.SetEntry(0, 1, kPotion);
  mgr.SetEntry(1, 3, kSkill);
  mgr.RefreshCells(-1);
  mgr.BeginDrag(0);
  // With a drag under way the click drops the shortcut on cell 1 instead of using the skill there.
  ClickCell(1);
  EXPECT_EQ(mgr.GetEntryType(0), -1);
  EXPECT_EQ(mgr.GetEntryType(1), 1);
  EXPECT_EQ(mgr.GetEntryId(1), kPotion) << "not swapped: the skill is gone";
}

TEST_F(MainWndViewBoxMgrTest, ClicksUseItemsThroughTheBagsAndSkillsThroughTheMainWindow) {
  CountingWndListener shift, plain;
  // Window 90 gets code 5 for a shift click on a skill and code 1 for a plain one. The skill id
  // comes first in the shift event and second in the plain one.
  m_vaskel->AddListener(90, 5, &shift);
  m_vaskel->AddListener(90, 1, &plain);
  mgr.SetEntry(0, 1, kPotion);
  mgr.SetEntry(1, 1, kHorse);
  mgr.RefreshCells(-1);
  // Drops what the setup recorded, so the list below can be compared whole.
  ClearTrace();
  ClickCell(0);
  // Left and right clicks both use an item. The horse goes out under another event number than the
  // potion.
  ClickCell(1, 0, true);
  EXPECT_EQ(Records("event"), (std::vector<std::string>{"130:5 6001 0", "1000058:5 7001 0"}));

  mgr.SetEntry(0, 3, kSkill);
  ClickCell(0, MK_SHIFT);
  ClickCell(0);
  EXPECT_EQ(shift.calls, (std::vector<std::pair<int, int>>{{kSkill, 0}}));
  EXPECT_EQ(plain.calls, (std::vector<std::pair<int, int>>{{0, kSkill}}));

  // Down on one cell, up on another: nothing is used.
  ClearTrace();
  // Cell 1 holds an item and cell 0 a skill. A use of the first would show in the event records,
  // one of the second in the plain listener, so both are checked.
  RECT a, b;
  cells[1]->GetWindowRect(&a);
  cells[0]->GetWindowRect(&b);
  m_vaskel->OnMessage(WM_MOUSEMOVE, 0, MAKELPARAM(a.left + 5, a.top + 5));
  m_vaskel->OnMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(a.left + 5, a.top + 5));
  m_vaskel->OnMessage(WM_MOUSEMOVE, 0, MAKELPARAM(b.left + 5, b.top + 5));
  m_vaskel->OnMessage(WM_RBUTTONUP, 0, MAKELPARAM(b.left + 5, b.top + 5));
  EXPECT_TRUE(Records("event").empty());
  EXPECT_EQ(plain.calls.size(), 1u);
}

TEST_F(MainWndViewBoxMgrTest, PagesWrapAndShowOnlyTheirCells) {
  const struct {
    bool next;
    // Starting from page 0, the step back wraps to the last page, 2, and the step forward from
    // there wraps to 0.
    int page;
  } kSteps[] = {{false, 2}, {true, 0}, {true, 1}, {true, 2}, {true, 0}};
  for (const auto& s : kSteps) {
    if (s.next)
      mgr.NextPage();
    else
      mgr.PrevPage();
    EXPECT_EQ(mgr.GetPage(), s.page);
    // Cell i belongs to page i / 2: on page 1 cells 2 and 3 show and the other four are hidden.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(cells[size_t(i)]->IsVisible() != 0, i / 2 == s.page) << "cell " << i;
  }
  // There is no clamping: page 7 would begin at cell 14, which the bar does not have, so nothing
  // shows.
  mgr.SetPage(7);
  EXPECT_EQ(mgr.GetPage(), 7) << "taken as it is";
  for (CViewBoxButtonBase* c : cells) EXPECT_FALSE(c->IsVisible());
}

// A detach takes off the item's observer or the group the cell remembers; a group that a
// switch added stays registered until the cell's manager goes.
TEST_F(MainWndViewBoxMgrTest, DetachTakesOffTheRememberedGroupAndTheManagerTheRest) {
  Set("skillvalue", "3001 0 6 12");  // the skill's cool-down group at its level
  mgr.SetEntry(0, 3, kSkill);
  mgr.SetEntry(1, 1, kPotion);
  mgr.AttachCoolDown(0);
  mgr.AttachCoolDown(1);
  // The first number picks the kind of cool-down: 1 goes by group, here 12, and 2 by item id. The
  // last is the total time the mask takes over.
  Set("cooldown", "1 12 1500");
  EXPECT_EQ(cells[0]->GetMask().GetTotalTime(), 1500);
  Set("cooldown", "2 6001 1500");
  EXPECT_EQ(cells[1]->GetMask().GetTotalTime(), 1500);

  // The registrations of cell 0 run through {12}, {40}, {40, 41} and, after the detach, {40}. With
  // 1 as last argument the switch replaces the old group, with 2 it adds to what is there.
  mgr.SwitchCoolDownGroup(kSkill, 40, 1);
  EXPECT_EQ(mgr.GetCoolDownRegistrations(0), 1) << "the old group went, the new one came";
  mgr.SwitchCoolDownGroup(kSkill, 41, 2);
  EXPECT_EQ(mgr.GetCoolDownRegistrations(0), 2);
  mgr.DetachCoolDown(0);
  mgr.DetachCoolDown(1);
  EXPECT_EQ(mgr.GetCoolDownRegistrations(0), 1) << "group 40 was never the remembered one";
  EXPECT_EQ(mgr.GetCoolDownRegistrations(1), 0);
  // Without the stops the masks would still hold 1500 from above and could not show that the
  // detached groups no longer reach them.
  cells[0]->StopMask();
  cells[1]->StopMask();
  Set("cooldown", "1 12 1500");
  Set("cooldown", "2 6001 1500");
  EXPECT_NE(cells[0]->GetMask().GetTotalTime(), 1500);
  EXPECT_NE(cells[1]->GetMask().GetTotalTime(), 1500);
  Set("cooldown", "1 40 1500");
  EXPECT_EQ(cells[0]->GetMask().GetTotalTime(), 1500);

  owned.reset();
  Set("cooldown", "1 40 1500");  // under ASan an observer left behind would be called here
}

TEST_F(MainWndViewBoxMgrTest, TheSkillServicesOwnCoolDownGroupWinsOverTheTables) {
  Set("skillvalue", "3001 0 6 12");
  Set("skill.override", "3001 55");
  CSkillRef skill;
  skill.Set(kSkill, 0, nullptr, 0);
  // The drop itself registers the cool-down observer; no AttachCoolDown is needed. The service
  // names group 55 and the table 12, and the cell listens to 55.
  mgr.MoveItem(&skill, 0, 1);
  Set("cooldown", "1 12 1500");
  EXPECT_NE(cells[0]->GetMask().GetTotalTime(), 1500) << "not the table's group";
  Set("cooldown", "1 55 2500");
  EXPECT_EQ(cells[0]->GetMask().GetTotalTime(), 2500);
}

// The skill service tells a skill cell new icons until the cell lets the skill go; a
// manager that goes leaves no observer with the service.
TEST_F(MainWndViewBoxMgrTest, SkillCellsShowTheIconsTheSkillServiceTellsWhileTheyHoldTheSkill) {
  for (const char* icon : {"91", "92", "93"}) Set("icon", icon);
  // ChangeIcons returns how many observers it told, which lets the test count registrations from
  // the service's side.
  auto& observers = m_host->m_gameState.m_skills.m_more;
  CSkillRef skill;
  skill.Set(kSkill, 0, nullptr, 0);
  mgr.MoveItem(&skill, 0, 1);
  mgr.MoveItem(BagItem(0), 1, 1);
  EXPECT_TRUE(mgr.HasSkillObserver(0));
  EXPECT_FALSE(mgr.HasSkillObserver(1)) << "an item cell watches no skill";

  // The first icon goes to the up, down and disabled pictures, the second to the hover picture.
  Set("skill.icons", "3001 91 92");
  EXPECT_EQ(cells[0]->GetBitmapUp(), GetIconImage(91));
  EXPECT_EQ(cells[0]->GetBitmapDown(), GetIconImage(91));
  EXPECT_EQ(cells[0]->GetBitmapDisable(), GetIconImage(91));
  EXPECT_EQ(cells[0]->GetBitmapHover(), GetIconImage(92));

  CShortcutRef moved;
  // Names this bar and cell 0 as the source, which is what makes the drop a move: the source cell
  // is emptied and its observer goes with the entry. Cell 2 is on a hidden page and is told new
  // icons all the same.
  moved.Set(3, kSkill, &mgr, 0);
  mgr.MoveItem(&moved, 2, 1);
  EXPECT_FALSE(mgr.HasSkillObserver(0)) << "the source cell emptied";
  EXPECT_TRUE(mgr.HasSkillObserver(2));
  Set("skill.icons", "3001 93 93");
  EXPECT_EQ(cells[0]->GetBitmapUp(), nullptr);
  EXPECT_EQ(cells[2]->GetBitmapHover(), GetIconImage(93));
  EXPECT_EQ(observers.ChangeIcons(kSkill, 91, 92), 1) << "one registration for one cell";

  mgr.DetachSkillObserver(2);
  EXPECT_EQ(observers.ChangeIcons(kSkill, 91, 92), 0);
  // Registers again so that the manager's end has an observer to take off; otherwise the last
  // check would pass whatever the destructor did.
  mgr.AttachSkillObserver(2);
  owned.reset();
  EXPECT_EQ(observers.ChangeIcons(kSkill, 91, 92), 0) << "nothing outlives the bar";
}

TEST_F(MainWndViewBoxMgrTest, ASkillCellDescribesTheSkillAtThePlayersLevel) {
  Set("skill", "3001 2");
  // The text is stored for level 2, the level set just above, so the tip is found only if the cell
  // asks at the player's own level.
  Set("skilltip", "3001 2 烈火：造成伤害");
  mgr.SetEntry(0, 3, kSkill);
  EXPECT_EQ(std::string(mgr.GetCellTipText(0)), "烈火：造成伤害");
  EXPECT_TRUE(HasRecord("log", "CMainWndViewBoxMgr::GetGoodsDesc 1-->3001"));
  EXPECT_EQ(std::string(mgr.GetCellTipText(1)), "") << "an empty cell";
}

TEST_F(MainWndViewBoxMgrTest, ABarHoldsAtMostSixtyCells) {
  CMainWndViewBoxMgr big;  // goes before the host
  // Seven pages of ten give room for 70, so it is the limit of sixty that stops the last cell and
  // not the page layout.
  big.InitPages(7, 10);
  std::vector<CViewBoxButtonBase*> many;
  for (int i = 0; i < 61; ++i) {
    many.push_back(Make<CViewBoxButton>("ItemViewBox 1 \"cell\" {\n  rect = 0, 60, 36, 36\n}\n"));
    big.AddCell(many.back());
  }
  EXPECT_EQ(big.GetCellCount(), 60);
  // Index 60 is the first one past the end. Setting an entry and attaching there must leave no
  // registration.
  big.SetEntry(60, 3, kSkill);
  big.AttachCoolDown(60);
  EXPECT_EQ(big.GetCoolDownRegistrations(60), 0);
  for (CViewBoxButtonBase* c : many) c->Release();
}

// Toggle skill 1153 in cell 0; the game confirms each use with message 0x5006.
class ToggleMarkTest : public MainWndViewBoxMgrTest {
 protected:
  void SetUp() override {
    MainWndViewBoxMgrTest::SetUp();
    mark = Make<WndCAnimateX>("AnimateX 1 \"mark\" {\n  rect = 0, 0, 40, 40\n  transparent = 1\n}\n");
    // Hidden from the start, so that a visible mark can come from a confirmation alone.
    mark->SetVisible(FALSE);
    mgr.SetMarkWindow(mark);
    mgr.SetEntry(0, 3, kToggle);
    mgr.StartSkillObserver();
  }
  // The bar was given the mark window, so it goes before the mark is released. The base teardown
  // then finds owned empty and goes on to the cells.
  void TearDown() override {
    owned.reset();
    mark->Release();
    MainWndViewBoxMgrTest::TearDown();
  }
  // Builds the payload with the skill id in the first two bytes, low byte first: 1153 is 0x0481,
  // sent as 0x81, 0x04. The rest is zero. 24 bytes are enough to count as a confirmation, 23 are
  // not.
  void Confirm(u16 skillId, int size = 24) {
    std::vector<u8> bytes(size_t(size), 0);
    bytes[0] = u8(skillId);
    bytes[1] = u8(skillId >> 8);
    m_host->m_registry.DeliverAction(0x5006, bytes);
  }
  // Needs both the window and the shared skill id, so a false result says that at least one is
  // missing. Tests of the removal check the two apart.
  bool Shown() { return mark->IsVisible() && CMainWndViewBoxMgr::GetMarkedSkill() == kToggle; }

  static constexpr int kToggle = 1153;
  WndCAnimateX* mark = nullptr;
};

TEST_F(ToggleMarkTest, TwoConfirmationsShowAndRemoveTheMarkAndDeathRemovesItAtOnce) {
  CountingWndListener used;
  m_vaskel->AddListener(90, 1, &used);
  ClickCell(0);
  Confirm(kToggle);
  EXPECT_TRUE(used.calls.empty()) << "a left click on a toggle skill does nothing";
  EXPECT_FALSE(Shown());

  ClickCell(0, 0, true);
  EXPECT_EQ(used.calls.size(), 1u);
  Confirm(kToggle, 23);
  Confirm(kToggle + 1);
  EXPECT_FALSE(Shown()) << "a short payload or another skill confirms nothing";
  // No new click comes before this one: the two messages that were turned down left the wait
  // standing.
  Confirm(kToggle);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(mgr.CanDrag(mgr.GetCellItem(0), 0), 0);
  CSkillRef skill;
  skill.Set(3001, 0, nullptr, 0);
  EXPECT_EQ(mgr.CanAccept(&skill, 0), 0) << "the marked cell takes no drop";

  ClickCell(0, 0, true);
  Confirm(kToggle);
  EXPECT_FALSE(mark->IsVisible());
  EXPECT_EQ(CMainWndViewBoxMgr::GetMarkedSkill(), -1);

  // Puts the mark up a third time so that the next message has something to remove. That one works
  // without a click or a confirmation.
  ClickCell(0, 0, true);
  Confirm(kToggle);
  ASSERT_TRUE(Shown());
  m_host->m_registry.DeliverAction(0x402D, std::vector<u8>(4, 0));
  EXPECT_FALSE(mark->IsVisible());
  EXPECT_EQ(CMainWndViewBoxMgr::GetMarkedSkill(), -1);
}

TEST_F(ToggleMarkTest, NoConfirmationReachesAManagerThatStoppedOrWent) {
  ClickCell(0, 0, true);
  // The click has opened a wait for 0x5006; the stop must close it before the confirmation comes.
  mgr.StopSkillObserver();
  Confirm(kToggle);
  EXPECT_FALSE(Shown()) << "the stop took the wait off";

  mgr.StartSkillObserver();
  ClickCell(0, 0, true);
  owned.reset();
  Confirm(kToggle);  // nothing left to call: under ASan a dangling listener shows here
  EXPECT_EQ(CMainWndViewBoxMgr::GetMarkedSkill(), -1);
}

// Stop sends its four removals each time, started or not, and leaves the shared wait
// pointed where it was: the next wait begins by taking that one off again.
TEST_F(ToggleMarkTest, StartAndStopSendTheirCallsEveryTime) {
  // Removal records carry no class name, so they are all kept, while registrations are kept by the
  // name of the manager's class.
  auto registry = [this] {
    std::vector<std::string> out;
    for (const std::string& r : Records("registry"))
      if (r.find("CMainWndViewBoxMgr") != std::string::npos || r.rfind("unregister", 0) == 0) out.push_back(r);
    return out;
  };
  auto other = std::make_unique<CMainWndViewBoxMgr>();
  other->InitPages(1, 1);
  other->SetEntry(0, 3, kToggle);
  ClearTrace();
  mgr.StartSkillObserver();
  mgr.CheckToggleSkill(0);
  mgr.StopSkillObserver();
  other->StopSkillObserver();
  // The fourteen records are three from the start, one from the first wait, four from each stop
  // and two from this call. It takes off the wait left pointed at the first bar, then registers
  // its own under "any", as this bar was never started.
  other->CheckToggleSkill(0);
  EXPECT_EQ(registry(), (std::vector<std::string>{
                            "register update 0x4019 3 gamedata CMainWndViewBoxMgr::StartSkillObserver",
                            "register update 0x407C 3 gamedata CMainWndViewBoxMgr::StartSkillObserver-wExtraEventID",
                            "register action 0x402D 3 gamedata CMainWndViewBoxMgr::OnAction",
                            "register action 0x5006 3 gamedata CMainWndViewBoxMgr::OnAction",
                            "unregister update 0x4019 3 gamedata",
                            "unregister update 0x407C 3 gamedata",
                            "unregister action 0x5006 3 gamedata",
                            "unregister action 0x402D 3 gamedata",
                            "unregister update 0x4019 3 any",
                            "unregister update 0x407C 3 any",
                            "unregister action 0x5006 3 gamedata",
                            "unregister action 0x402D 3 gamedata",
                            "unregister action 0x5006 3 gamedata",
                            "register action 0x5006 3 any CMainWndViewBoxMgr::OnAction",
                        }));
  other.reset();
  Confirm(kToggle);  // under ASan a wait left behind by the other bar would be called here
}

// A refused wait still makes this bar the one that waits: the next wait takes it off.
TEST_F(ToggleMarkTest, ARefusedWaitIsStillTheOneTheNextWaitTakesOff) {
  // 20486 is 0x5006 in decimal, the message a wait registers for.
  Set("registry.refuse", "20486");
  mgr.CheckToggleSkill(0);
  ClearTrace();
  mgr.CheckToggleSkill(0);
  EXPECT_EQ(Records("registry", "0x5006"), (std::vector<std::string>{
                                               "unregister action 0x5006 3 gamedata",
                                               "register action 0x5006 3 gamedata CMainWndViewBoxMgr::OnAction refused",
                                           }));
}

TEST_F(ToggleMarkTest, ABarThatAnotherBarTookTheWaitFromLeavesNoListenerBehind) {
  auto other = std::make_unique<CMainWndViewBoxMgr>();
  other->InitPages(1, 1);
  other->SetEntry(0, 3, kToggle);
  // Counts the registry's entries for action 0x5006. The space after the number keeps longer
  // numbers that begin alike out of the count.
  auto waits = [this] {
    int n = 0;
    for (const std::string& l : m_host->m_registry.Describe()) n += l.rfind("action 20486 ", 0) == 0;
    return n;
  };
  mgr.CheckToggleSkill(0);
  other->CheckToggleSkill(0);
  EXPECT_EQ(waits(), 1) << "one bar waits for 0x5006 at a time";
  // The first bar lost the wait to the second, so its end must not rely on still being the one
  // that waits.
  owned.reset();
  other.reset();
  EXPECT_EQ(waits(), 0);
  Confirm(kToggle);  // under ASan a listener of the first bar would be called here
  EXPECT_EQ(CMainWndViewBoxMgr::GetMarkedSkill(), -1);
}

// A shortcut moved between cells sounds as its own entry going down, not as the
// reference it travels in.
TEST_F(MainWndViewBoxMgrTest, AShortcutMovedBetweenCellsPlaysItsEntrysDropSound) {
  // The replies differ by the last argument: 14 for 0 and 13 for 3. Hearing 13 at both the pick-up
  // and the drop shows that the entry was asked with 3.
  Set("record", "GetItemSound 6001 0 0e000000");
  Set("record", "GetItemSound 6001 3 0d000000");
  mgr.SetEntry(0, 1, kPotion);
  mgr.RefreshCells(-1);
  ClearTrace();
  mgr.BeginDrag(0);
  EXPECT_EQ(Records("sound"), std::vector<std::string>{"13"}) << "picking a shortcut up sounds as putting it down";
  ClearTrace();
  ASSERT_EQ(mgr.DropOnCell(1), 1);
  EXPECT_EQ(mgr.GetEntryId(1), kPotion);
  EXPECT_EQ(mgr.GetEntryType(0), -1) << "a move, not a copy";
  EXPECT_EQ(Records("sound"), std::vector<std::string>{"13"});
}

}  // namespace
