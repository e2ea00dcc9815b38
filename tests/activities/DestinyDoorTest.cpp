// The destiny door (1000014) and its parts, made from the shipped layout: the doors'
// materials and pictures, the prize table, the window's events, timer, box and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/DestiniesDoorWnd.h"
#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/LinkTextItem.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XCheckBox.h"
#include "tests/support/ModuleFixture.h"

namespace {

// Starts the module on demand through Open, since some tests need the layout edited beforehand.
// The helpers then send the door events in their binary form and read back controls and trace
// records.
class DestinyDoorTest : public ModuleTest {
 protected:
  // The module on the shipped client, or on its layout with one edit.
  CDestiniesDoorWnd* Open(const std::string& from = "", const std::string& to = "") {
    // The edit has to come before Start, because the windows are made from the layout as it stands
    // then. An empty first argument means the layout is used unedited.
    if (!from.empty()) EditLayout(from, to);
    EXPECT_EQ(Start(), 1);
    Set("icon", "4711");
    // Registers items 501 to 560 under names built from their ids, which covers the prizes 501 to
    // 504 and the table entries 520 to 531 used below.
    for (int id = 501; id <= 560; ++id) Set("item", std::to_string(id) + " \"宝物" + std::to_string(id) + "\" 2 0 icon=4711");
    // Drops what the start itself recorded, so counts begin with the making of the window. The
    // result is null if the window can't be made.
    m_host->m_trace.Clear();
    return dynamic_cast<CDestiniesDoorWnd*>(m_vaskel->CreateWnd(WND_DESTINIES_DOOR));
  }
  // The first value is the size in bytes and the second the address of the data, which need only
  // live until SendEvent returns.
  int Event(int event, const std::vector<u32>& values) {
    return m_vaskel->SendEvent(WND_DESTINIES_DOOR, event, int(values.size() * 4),
                               int(reinterpret_cast<intptr_t>(values.data())));
  }
  int NewDoors(u32 kind) { return Event(CDestiniesDoorWnd::WE_DESTINIESDOOR_100, {kind}); }
  // Nine values, 36 bytes: the chosen door counted from 0, then an item id and an amount for each
  // of the four doors.
  int OpenDoors(u32 chosen) {
    return Event(CDestiniesDoorWnd::WE_DESTINIESDOOR_101, {chosen, 501, 1, 502, 2, 503, 3, 504, 4});
  }
  // A door's controls have consecutive ids, so the id is the door's first one plus the role. The
  // result is null when the control is no animation.
  WndCAnimateX* Anim(int door, int role) {
    return dynamic_cast<WndCAnimateX*>(At(std::to_string(WND_DESTINIES_DOOR) + "/" +
                                          std::to_string(CDestiniesDoorWnd::kDoorFirst[door] + role)));
  }
  XWindow* Child(int id) { return At(std::to_string(WND_DESTINIES_DOOR) + "/" + std::to_string(id)); }
  std::string Text(int id) { return Child(id)->GetText(); }
  void Tick(int ms) { m_host->m_timers.Advance(uint32_t(ms)); }
  // Counts records equal to the whole text since the trace was last cleared. Several tests compare
  // running totals, so a clear in between changes the expected numbers.
  size_t Count(const std::string& kind, const std::string& text) {
    const std::vector<std::string> all = Records(kind);
    return size_t(std::count(all.begin(), all.end(), text));
  }
};

// The first argument tells the script what is wanted: 5 asks for the prize table, 1 continues, and
// 4 opens the door given as the second argument.
constexpr char kAskTable[] = "QN_DestDoor_DealTalk?1=5";
constexpr char kContinue[] = "QN_DestDoor_DealTalk?1=1";

// Every door control is required: a window without one is not made.
TEST_F(DestinyDoorTest, AMissingDoorControlFailsTheWindow) {
  // Makes the window once without an edit, so the failures below can be put down to the changed
  // control alone.
  EXPECT_NE(Open(), nullptr) << "the shipped layout has them all";
  struct Case {
    const char* from;
    const char* to;
  } cases[] = {
      {"DoorButton 10 \"Door0\"", "XButtonEX 10 \"Door0\""},  // door 0's button a plain button
      {"AnimateX 33 \"Shuffle3\"", "XWindow 33 \"Shuffle3\""},  // door 3's shuffle no animation
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    // The module is still running from the previous Open and has to be stopped before the layout
    // can be edited and loaded anew.
    Stop();
    EXPECT_EQ(Open(c.from, c.to), nullptr);
    EXPECT_EQ(Count("log", "CDestiniesDoor 构造失败"), 0u) << "no door is set up";
    // Puts the control back, so each case runs with exactly one wrong control.
    EditLayout(c.to, c.from);
  }
}

TEST_F(DestinyDoorTest, AKindOutsideTheMaterialsShowsWoodWithTheWoodCountAndKeepsTheTitle) {
  CDestiniesDoorWnd* wnd = Open();
  ASSERT_NE(wnd, nullptr);
  // Starts from copper, so that both the fallback to wood and the unchanged title can be told
  // apart from the initial state.
  NewDoors(2);
  EXPECT_EQ(Text(CDestiniesDoorWnd::CHILD_TITLE), "铜");
  auto* button = dynamic_cast<XButton*>(Child(CDestiniesDoorWnd::kDoorFirst[1] + CDestiniesDoorWnd::DOOR_BUTTON));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetBitmapUp(), CDoorButton::DoorImage(2, false));

  // An unknown kind is not an error: the event returns 1, and all four doors take kind 0 with its
  // normal and hover pictures.
  EXPECT_EQ(NewDoors(7), 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(wnd->GetDoor(i).GetKind(), 0) << "door " << i;
  EXPECT_EQ(button->GetBitmapUp(), CDoorButton::DoorImage(0, false));
  EXPECT_EQ(button->GetBitmapHover(), CDoorButton::DoorImage(0, true));
  EXPECT_EQ(Text(CDestiniesDoorWnd::CHILD_TITLE), "铜") << "the title stays";
  CDoorItemViewTable& table = wnd->GetTable();
  ASSERT_EQ(table.GetCount(), 12);
  // All 12 cells exist whatever the kind. Wood shows the first four and hides the rest.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(table.GetCell(i)->IsVisible(), i < 4) << "cell " << i;
}

TEST_F(DestinyDoorTest, OpeningShowsPrizesAndGlowsOnlyTheChosenDoor) {
  CDestiniesDoorWnd* wnd = Open();
  ASSERT_NE(wnd, nullptr);
  NewDoors(0);
  // Door 2 is the third one. All four doors open and swap their button for the animation, but the
  // glow belongs to the chosen door alone.
  EXPECT_EQ(OpenDoors(2), 1);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Text(CDestiniesDoorWnd::kDoorFirst[i] + CDestiniesDoorWnd::DOOR_NAME), "宝物" + std::to_string(501 + i));
    EXPECT_FALSE(Child(CDestiniesDoorWnd::kDoorFirst[i] + CDestiniesDoorWnd::DOOR_BUTTON)->IsVisible());
    EXPECT_TRUE(Anim(i, CDestiniesDoorWnd::DOOR_OPEN)->IsVisible());
    EXPECT_EQ(Anim(i, CDestiniesDoorWnd::DOOR_HILITE)->IsVisible(), i == 2);
    // OpenDoors gives door i the amount i + 1, so an exchange of two doors' data would be caught
    // here and by the names 501 to 504.
    EXPECT_EQ(wnd->GetDoor(i).GetCount(), u32(i + 1));
  }
  // The prize cell's name is its tooltip.
  auto* cell = dynamic_cast<CDoorItemCell*>(Child(CDestiniesDoorWnd::kDoorFirst[3]));
  ASSERT_NE(cell, nullptr);
  cell->OnMouseEnter();
  EXPECT_STREQ(cell->GetToolTipText(), "宝物504");

  // A number that is no door's opens all four without a glow.
  NewDoors(0);
  OpenDoors(9);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Anim(i, CDestiniesDoorWnd::DOOR_OPEN)->IsVisible()) << i;
    EXPECT_FALSE(Anim(i, CDestiniesDoorWnd::DOOR_HILITE)->IsVisible()) << i;
  }
}

TEST_F(DestinyDoorTest, ATableWithoutCellsPerRowLaysItsCellsOutInOneColumn) {
  // With 0 cells per row there is no row length to divide by, so the table has to fall back to a
  // single column.
  CDestiniesDoorWnd* wnd = Open("RowCount = 4", "RowCount = 0");
  ASSERT_NE(wnd, nullptr);
  CDoorItemViewTable& table = wnd->GetTable();
  ASSERT_EQ(table.GetCount(), 12);
  RECT first, second, third;
  table.GetCell(0)->GetWindowRect(&first);
  table.GetCell(1)->GetWindowRect(&second);
  table.GetCell(2)->GetWindowRect(&third);
  EXPECT_EQ(second.left, first.left);
  // Each cell starts one cell height plus a gap of 6 below the one before, at the same left edge.
  EXPECT_EQ(second.top - first.top, first.bottom - first.top + 6);
  EXPECT_EQ(third.top - second.top, first.bottom - first.top + 6);
  // A cell without a name shows no tooltip.
  table.GetCell(0)->OnMouseEnter();
  EXPECT_STREQ(table.GetCell(0)->GetToolTipText(), "");
}

TEST_F(DestinyDoorTest, TheDoorPicturesAreLoadedOnceHoweverManyWindowsTheModuleMakes) {
  ASSERT_NE(Open(), nullptr);
  IBitmap* wood = CDoorButton::DoorImage(0, false);
  ASSERT_NE(wood, nullptr);
  CImageLoader* loader = CImageLoader::GetInstance();
  // The picture set shared by all windows holds one reference, and each of the four doors adds its
  // own, which makes 5.
  const int shown = loader->GetRefCount(wood);
  EXPECT_EQ(shown, 1 + 4) << "the shared reference and each door's own";
  for (int round = 0; round < 2; ++round) {
    // Destroying the window has to return exactly the four door references. Two rounds are run
    // because a leak or a double release would add up and show in the counts.
    m_vaskel->DestroyWnd(WND_DESTINIES_DOOR);
    EXPECT_EQ(loader->GetRefCount(wood), 1) << "the shared pictures are kept";
    ASSERT_NE(m_vaskel->CreateWnd(WND_DESTINIES_DOOR), nullptr);
    // The same pointer shows that the picture was reused and not loaded a second time.
    EXPECT_EQ(CDoorButton::DoorImage(0, false), wood);
    EXPECT_EQ(loader->GetRefCount(wood), shown);
  }
  // The module's stop gives them back; a new start loads them again.
  Stop();
  EXPECT_EQ(CDoorButton::DoorImage(0, false), nullptr);
  // Start is called directly instead of Open, since no item data is needed to look at the
  // pictures.
  ASSERT_EQ(Start(), 1);
  ASSERT_NE(m_vaskel->CreateWnd(WND_DESTINIES_DOOR), nullptr);
  EXPECT_NE(CDoorButton::DoorImage(0, false), nullptr);
}

TEST_F(DestinyDoorTest, NewDoorsShowAHiddenWindowWithoutTheShuffleAndAskForTheTableOnce) {
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(NewDoors(0), 1);
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_DESTINIES_DOOR));
  EXPECT_EQ(Text(CDestiniesDoorWnd::CHILD_TITLE), "木");
  // The window was hidden when the doors came, so it opens without the shuffle. Only a set that
  // arrives in an already visible window is shuffled.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Anim(i, CDestiniesDoorWnd::DOOR_SHUFFLE)->IsVisible()) << i;
  EXPECT_EQ(Count("script", kAskTable), 1u);
  EXPECT_TRUE(HasRecord("timer", "set 0 100 WndCAnimateX::Play")) << "the shuffle and glow packs are opened";

  // Shown: the next set shuffles; the table has not come yet, so it is asked again.
  NewDoors(1);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Anim(i, CDestiniesDoorWnd::DOOR_SHUFFLE)->IsVisible()) << i;
  EXPECT_EQ(Count("script", kAskTable), 2u);

  // Wrong sizes change nothing.
  std::vector<u32> table(12);
  for (u32 i = 0; i < 12; ++i) table[i] = 520 + i;
  // Each size is wrong by little: 5 instead of 4 bytes, 35 instead of 36, 44 instead of 48. The
  // last call has the right size but no address. All must return 0, and the title must still show
  // the iron set from before.
  EXPECT_EQ(m_vaskel->SendEvent(WND_DESTINIES_DOOR, 100, 5, int(reinterpret_cast<intptr_t>(table.data()))), 0);
  EXPECT_EQ(m_vaskel->SendEvent(WND_DESTINIES_DOOR, 101, 35, int(reinterpret_cast<intptr_t>(table.data()))), 0);
  EXPECT_EQ(m_vaskel->SendEvent(WND_DESTINIES_DOOR, 102, 44, int(reinterpret_cast<intptr_t>(table.data()))), 0);
  EXPECT_EQ(m_vaskel->SendEvent(WND_DESTINIES_DOOR, 102, 48, 0), 0) << "no data";
  EXPECT_EQ(Text(CDestiniesDoorWnd::CHILD_TITLE), "铁");

  // The table fills every cell; no request follows it.
  EXPECT_EQ(Event(CDestiniesDoorWnd::WE_DESTINIESDOOR_102, table), 1);
  // CreateWnd for a window that already exists gives back that same window, as the filled table
  // shows.
  auto* cellTable = &static_cast<CDestiniesDoorWnd*>(m_vaskel->CreateWnd(WND_DESTINIES_DOOR))->GetTable();
  EXPECT_TRUE(cellTable->IsFilled());
  EXPECT_EQ(cellTable->GetCell(11)->GetName(), "宝物531");
  // With the table filled, a further set of doors asks for nothing and the total stays at two
  // requests.
  NewDoors(2);
  EXPECT_EQ(Count("script", kAskTable), 2u);
}

TEST_F(DestinyDoorTest, ContinueComesTwoSecondsAfterOpeningByHandOrByTheBox) {
  ASSERT_NE(Open(), nullptr);
  NewDoors(0);
  // A click on a door only asks the script to open it. The doors open later, when the opening
  // event arrives.
  Click(Child(CDestiniesDoorWnd::kDoorFirst[2] + CDestiniesDoorWnd::DOOR_BUTTON));
  EXPECT_TRUE(HasRecord("script", "QN_DestDoor_DealTalk?1=4&2=2"));
  XWindow* next = Child(CDestiniesDoorWnd::CHILD_CONTINUE);
  // Continue is usable before the doors open. It disables itself when pressed, so it can't be sent
  // twice for the same set.
  Click(next);
  EXPECT_EQ(Count("script", kContinue), 1u);
  EXPECT_FALSE(next->IsEnabled());

  // Ticking the box while continue is disabled sends nothing; the timer's tick goes on.
  m_host->m_trace.Clear();
  Click(Child(CDestiniesDoorWnd::CHILD_AUTO));
  EXPECT_TRUE(dynamic_cast<XCheckBox*>(Child(CDestiniesDoorWnd::CHILD_AUTO))->GetState());
  EXPECT_EQ(Count("script", kContinue), 0u);
  // Opening the doors sets the two-second timer. With the box ticked, the timer continues by
  // itself when it runs out.
  OpenDoors(1);
  EXPECT_TRUE(HasRecord("timer", "set 0 2000 CDestiniesDoorWnd::StartTimer"));
  // Stops one millisecond short of the 2000, so that the next tick shows the exact moment.
  Tick(1999);
  EXPECT_EQ(Count("script", kContinue), 0u);
  Tick(1);
  EXPECT_EQ(Count("script", kContinue), 1u);
  EXPECT_FALSE(next->IsEnabled()) << "continued by itself";
  Tick(4000);
  EXPECT_EQ(Count("script", kContinue), 1u) << "the timer runs once";

  // Without the box, the tick only enables continue; ticking the box then continues.
  Click(Child(CDestiniesDoorWnd::CHILD_AUTO));
  OpenDoors(1);
  Tick(2000);
  EXPECT_TRUE(next->IsEnabled());
  EXPECT_EQ(Count("script", kContinue), 1u);
  // Continue is enabled now, so ticking the box sends it at once. With continue disabled, the same
  // click earlier sent nothing.
  Click(Child(CDestiniesDoorWnd::CHILD_AUTO));
  EXPECT_EQ(Count("script", kContinue), 2u);
}

TEST_F(DestinyDoorTest, EscapeClosesSpaceNeverActsAndAHiddenWindowTakesNoKey) {
  CDestiniesDoorWnd* wnd = Open();
  ASSERT_NE(wnd, nullptr);
  // -1 means that the key was not taken, and 0 that it was. The window exists but has not been
  // shown yet.
  EXPECT_EQ(wnd->OnKeyUp(VK_ESCAPE, 0), -1) << "hidden";
  NewDoors(0);
  OpenDoors(0);
  // Lets the timer run out so that continue is enabled. Otherwise the space key would have nothing
  // it could trigger and the check would prove little.
  Tick(2000);
  m_host->m_trace.Clear();
  EXPECT_EQ(wnd->OnKeyUp(VK_SPACE, 0), 0);
  EXPECT_TRUE(Records("script").empty());
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_DESTINIES_DOOR));
  EXPECT_EQ(wnd->OnKeyUp(VK_ESCAPE, 0), 0);
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_DESTINIES_DOOR));
}

TEST_F(DestinyDoorTest, TheLinkListOpensOnlyWebPages) {
  ASSERT_NE(Open(), nullptr);
  NewDoors(0);
  auto* link = dynamic_cast<CLinkTextItem*>(Child(CDestiniesDoorWnd::CHILD_LINKS));
  ASSERT_NE(link, nullptr);
  // In 16-bit colour with 5, 6 and 5 bits, 0xFFE0 has red and green full and blue at zero.
  EXPECT_EQ(link->GetCurrentColor(), 0xFFE0) << "links are yellow";
  Click(link);
  EXPECT_EQ(Records("open"), std::vector<std::string>{"https://www.example.com/destinydoor"});
  // A program path, a file address and a script address: none is a web page. Each must neither be
  // opened nor run, and must leave a log line, which the trace cleared in each round attributes to
  // the right one.
  for (const char* refused : {"C:\\Windows\\system32\\cmd.exe", "file:///C:/boot.ini", "javascript:alert(1)"}) {
    m_host->m_trace.Clear();
    link->SetURL(refused);
    Click(link);
    EXPECT_TRUE(Records("open").empty()) << refused;
    EXPECT_TRUE(Records("run").empty()) << refused;
    EXPECT_FALSE(Records("log").empty()) << refused << " is refused with a log line";
  }
}

}  // namespace
