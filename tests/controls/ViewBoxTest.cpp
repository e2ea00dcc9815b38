// Item slots over the stand-in's main bag: what a cell shows, drags between cells and
// the events they send, tooltip sections, the skill, goods and display-only managers.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/GoodsViewBoxMgr.h"
#include "controls/ItemTipViewBoxMgr.h"
#include "controls/ItemViewBoxMgr.h"
#include "controls/SKillViewBoxMgr.h"
#include "controls/SellItemOperation.h"
#include "controls/ViewBoxButton.h"
#include "controls/ViewBoxDragOperation.h"
#include "core/HostHelpers.h"
#include "itemdesc/ToolTipBuilderHub.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"
#include "tests/controls/ControlsFixture.h"

namespace {

constexpr int kSword = 5001;
constexpr int kHerb = 6001;
// Has to agree with the 36, 36 written into the layout text of MakeCells, as the cell positions
// are computed from it.
constexpr int kCellSize = 36;

// Remembers the sections asked of it; its title lists them.
class CSectionBuilder final : public CToolTipBuilder {
 public:
  // Joins the ids with commas in the order they are asked for: 1 and then 22 give "1,22".
  void AddSection(int id) override { m_title += (m_title.empty() ? "" : ",") + std::to_string(id); }
  // Clearing at the start of each build keeps the sections of the previous item out of the title,
  // which the tests compare as a whole.
  int BuildForItem(int, IGameObject*) override {
    Clear();
    return 1;
  }
  int BuildForGuid(int, u32, u32) override {
    Clear();
    return 1;
  }
};

class ViewBoxTest : public ControlsTest {
 protected:
  // The base fixture sets up the host that Set writes to, so it has to run first. Herbs stack to
  // 2000 so that a count of 1000 is possible, swords do not stack, and the bag has the cells 0 to
  // 3.
  void SetUp() override {
    ControlsTest::SetUp();
    Set("item", "5001 剑 2 1 icon=77 stack=1");
    Set("item", "6001 草药 2 3 icon=78 stack=2000");
    Set("icon", "77");
    Set("icon", "78");
    Set("bag.size", "4");
  }
  // The cells are released while the host of the base fixture still stands. The managers are
  // locals of the tests and are gone by now.
  void TearDown() override {
    for (CViewBoxButtonBase* c : m_cells) c->Release();
    ControlsTest::TearDown();
  }

  void Set(const std::string& key, const std::string& value) {
    std::string error;
    // A failed ASSERT leaves only this helper, not the test that called it; the key and value in
    // the message tell which state was refused.
    ASSERT_TRUE(m_host->SetState(key, value, &error)) << key << " " << value << ": " << error;
  }
  IItemContainer* Bag() { return &m_host->m_gameState.m_bags.m_mainBag; }

  // n cells in a row on the desktop, added to mgr.
  void MakeCells(CViewBoxMgr& mgr, int n, int top = 10) {
    for (int i = 0; i < n; ++i) {
      // Each cell starts 46 pixels after the one before, so the left edges are 10, 56, 102 and so
      // on, with gaps of 10 pixels between cells.
      int x = 10 + i * (kCellSize + 10);
      // m_cells keeps the reference that TearDown releases; the manager is merely told of the
      // cell.
      m_cells.push_back(Make<CViewBoxButton>("ItemViewBox 1 \"cell\" {\n  rect = " + std::to_string(x) + ", " +
                                              std::to_string(top) + ", 36, 36\n}\n"));
      ASSERT_EQ(m_lastCreate, 1);
      mgr.AddCell(m_cells.back());
    }
  }
  // Clicks the centre of the cell. For cell 0 that is (10 + 46) / 2 = 28 in both directions, the
  // point other tests use directly.
  void ClickCell(int i) {
    RECT r;
    m_cells[size_t(i)]->GetWindowRect(&r);
    ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  void Hover(int x, int y) { m_vaskel->OnMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }

  std::vector<CViewBoxButtonBase*> m_cells;
};

class CBagMgr final : public CItemViewBoxMgr {};

TEST_F(ViewBoxTest, CountsShowUpToThreeDigitsAndKindsOtherThanItemsLeaveTheIcon) {
  CBagMgr mgr;
  MakeCells(mgr, 1);
  mgr.SetContainer(Bag());
  const struct {
    int count;
    const char* shown;
  } kCases[] = {{1, ""}, {2, "2"}, {999, "999"}, {1000, "..."}};
  for (const auto& c : kCases) {
    Set("bag", "0 6001 " + std::to_string(c.count));
    // An index of -1 refreshes all cells, which is needed here because the bag changed behind the
    // manager's back.
    mgr.RefreshCells(-1);
    EXPECT_EQ(m_cells[0]->GetCountText(), c.shown) << "count " << c.count;
  }
  IBitmap* icon = m_cells[0]->GetBitmapUp();
  ASSERT_NE(icon, nullptr) << "an item shows its template's icon";
  CShortcutRef shortcut;
  // The entry is not null but of another kind, so the cell leaves the icon as it is. A null entry,
  // in contrast, clears icon and count.
  m_cells[0]->ShowItem(&shortcut);
  EXPECT_EQ(m_cells[0]->GetBitmapUp(), icon) << "a shortcut entry is not drawn by the cell";
  m_cells[0]->ShowItem(nullptr);
  EXPECT_EQ(m_cells[0]->GetBitmapUp(), nullptr);
  EXPECT_EQ(m_cells[0]->GetCountText(), "");
}

// A changed cell's index comes from the server: one past every cell changes none.
TEST_F(ViewBoxTest, ARefreshOfACellThatIsNoneChangesNoCell) {
  CBagMgr mgr;
  MakeCells(mgr, 2);
  mgr.SetContainer(Bag());
  Set("bag", "1 6001 5");
  // With two cells, 2 is the first index past the end. -1 is not in the list because it stands for
  // all cells.
  for (int index : {2, INT32_MAX, INT32_MIN, -2}) {
    mgr.RefreshCells(index);
    EXPECT_EQ(m_cells[1]->GetCountText(), "") << index;
  }
  // The bag has held the herbs since before the loop, so the count appearing now shows that a
  // valid index does refresh its cell.
  mgr.RefreshCells(1);
  EXPECT_EQ(m_cells[1]->GetCountText(), "5");
}

TEST_F(ViewBoxTest, AnItemTypeTheDataCentreDoesNotKnowShowsNoIcon) {
  CBagMgr mgr;
  MakeCells(mgr, 1);
  m_cells[0]->SetIcon(VIEWBOX_KIND_ITEM, 6001);
  ASSERT_NE(m_cells[0]->GetBitmapUp(), nullptr);
  // The cell already shows a valid icon, so this checks that an unknown type removes it and does
  // not leave the old one standing.
  m_cells[0]->SetIcon(VIEWBOX_KIND_ITEM, 987654321);
  EXPECT_EQ(m_cells[0]->GetBitmapUp(), nullptr);
}

// The colour the canvas holds at the cell's icon corner after the cell drew itself.
uint16_t IconCorner(CViewBoxButtonBase* cell, ICanvas* canvas) {
  RECT r;
  cell->GetWindowRect(&r);
  // The canvas is painted blue first, because the icon of the test is black and could not be told
  // from an empty canvas.
  canvas->FillRect({0, 0, canvas->GetWidth(), canvas->GetHeight()}, RGB565(0, 0, 255), 0, 255);
  cell->OnEraseBkgnd(canvas);
  // Reads two pixels in from the corner of the cell, where the icon is drawn.
  return canvas->GetPixels()[(r.top + 2) * canvas->GetWidth() + r.left + 2];
}

// The icon drawn is the picture of the cell's state: the hover picture ChangeIcon set
// while the mouse is over the cell, the normal one otherwise.
TEST_F(ViewBoxTest, TheHoverPictureOfChangeIconIsDrawnWhileTheMouseIsOver) {
  IBitmap* bar = CImageLoader::GetInstance()->LoadImageA("ProcessBar\\Bar.tga");
  ASSERT_NE(bar, nullptr);
  // Puts the bar picture under the number 4242 in the resource factory, so that ChangeIcon finds a
  // hover picture that differs from the black icon 77.
  m_host->m_resFactory.m_images[{17, 4242}] = bar;
  auto* cell = Make<CViewBoxButtonBase>("ItemViewBox 1 \"cell\" {\n  rect = 10, 10, 36, 36\n}\n");
  m_cells.push_back(cell);
  cell->ChangeIcon(0, 77, 4242);
  ICanvas* canvas = m_host->m_pCanvas;
  const uint16_t normal = IconCorner(cell, canvas);
  EXPECT_EQ(normal, 0) << "the black icon 77";
  // The point lies inside the cell, which covers 10 to 46 in both directions; 300, 300 below lies
  // outside it.
  Hover(20, 20);
  ASSERT_EQ(cell->GetState(), BUTTON_HOVER);
  EXPECT_EQ(IconCorner(cell, canvas), RGB565(200, 150, 40)) << "the hover picture, icon 4242";
  Hover(300, 300);
  EXPECT_EQ(IconCorner(cell, canvas), normal);
  // The map entry and the icon cache must let go of the picture before FreeImage gives back the
  // reference taken by LoadImageA.
  m_host->m_resFactory.m_images.erase({17, 4242});
  ReleaseIconCache();
  CImageLoader::GetInstance()->FreeImage(bar);
}

TEST_F(ViewBoxTest, ADragTellsTheWindowsThatTakeItemsAndADropMovesTheItem) {
  // The bag entry names object 4097, so the dragged item has a game object. Without one, the start
  // of the drag would be told to no window.
  Set("object", "4097 4 type=5001");
  Set("bag", "0 5001 1 4097");
  // The second number tells the two sounds apart: 0 is asked for when the item is picked up and 3
  // when it is dropped.
  Set("record", "GetItemSound 5001 0 0b000000");
  Set("record", "GetItemSound 5001 3 0c000000");
  CBagMgr mgr;
  MakeCells(mgr, 3);
  mgr.SetContainer(Bag());
  mgr.RefreshCells(-1);
  IViewBoxItem* item = Bag()->GetItem(0);
  ClearTrace();

  ClickCell(0);
  // The event carries the item's address cut to an int, so the expected text is built with the
  // same cast.
  std::string p1 = std::to_string(int(reinterpret_cast<intptr_t>(item)));
  // The start of a drag goes to the windows 125 and 246 with event 5 and the item; its end goes to
  // four windows with event 600 and no item.
  EXPECT_EQ(Records("event"), (std::vector<std::string>{"125:5 " + p1 + " 0", "246:5 " + p1 + " 0"}));
  EXPECT_EQ(Records("sound"), std::vector<std::string>{"11"});
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_DRAG);
  EXPECT_EQ(Desktop()->GetCursor()->GetImage(), m_cells[0]->GetBitmapUp()) << "the icon follows the mouse";

  // Clearing the trace here keeps the records of the pick-up apart from those of the drop.
  ClearTrace();
  ClickCell(2);
  EXPECT_EQ(Bag()->GetItem(0), nullptr);
  ASSERT_NE(Bag()->GetItem(2), nullptr);
  EXPECT_EQ(Bag()->GetItem(2)->GetTypeId(), kSword);
  EXPECT_EQ(Records("event"), (std::vector<std::string>{"246:600 0 0", "125:600 0 0", "265:600 0 0", "315:600 0 0"}));
  EXPECT_EQ(Records("sound"), std::vector<std::string>{"12"});
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_NONE);
  EXPECT_EQ(Desktop()->GetCursor()->GetImage(), nullptr);
}

TEST_F(ViewBoxTest, ClickingTheSourceCellPutsItBackAndARefusedDropKeepsTheDrag) {
  Set("bag", "0 6001 5");
  Set("bag", "1 5001 1");
  CBagMgr mgr;
  MakeCells(mgr, 2);
  mgr.SetContainer(Bag());
  mgr.RefreshCells(-1);
  ClearTrace();

  // The herbs in cell 0 were set without an object id, so the pick-up leaves no event behind.
  ClickCell(0);
  EXPECT_TRUE(Records("event").empty()) << "an item without a game object tells no window";
  ClickCell(1);  // the herbs do not stack on the sword
  // The item stays on the cursor after the refusal, which is what lets the next click put it back.
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_DRAG) << "a refused drop keeps the drag";
  EXPECT_EQ(Bag()->GetItem(0)->GetTypeId(), kHerb);
  ClickCell(0);
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_NONE);
  EXPECT_EQ(Bag()->GetItem(0)->GetTypeId(), kHerb) << "put back where it was";
  // These are the same four messages a real move sends, so the windows leave their drag state even
  // though nothing moved.
  EXPECT_EQ(Records("event").size(), 4u) << "the end of the drag is told all the same";
}

TEST_F(ViewBoxTest, ADropOutsideEveryWindowGoesToTheBagWindow) {
  Set("bag", "0 6001 5");
  CBagMgr mgr;
  MakeCells(mgr, 1);
  mgr.SetContainer(Bag());
  mgr.RefreshCells(-1);
  ClickCell(0);
  ClearTrace();
  // The point is far from the single cell, so no window takes the drop, and window 130 receives
  // event 4 with the mouse position.
  ClickAt(500, 400);
  EXPECT_EQ(Records("event"), std::vector<std::string>{"130:4 500 400"});
}

TEST_F(ViewBoxTest, ARightClickMovesToTheShownPeerUnlessTheItemIsLocked) {
  Set("bag", "0 6001 5");
  CStandInContainer peer(40);
  peer.Resize(3);
  // Cell 0 of the peer is taken, so the first free cell for the herbs is 1.
  peer.Put(0, kSword, 1, ~u64(0));
  peer.AttachWindow(WND_LEAD_OPTION);  // any window the factory makes will do
  Bag()->SetPairedContainer(&peer);
  CBagMgr mgr;
  MakeCells(mgr, 1);
  mgr.SetContainer(Bag());

  // The right click at the centre of cell 0 finds a peer, but a move also needs the peer's window
  // to be visible.
  ClickAt(28, 28, 0, true);
  EXPECT_NE(Bag()->GetItem(0), nullptr) << "the peer's window is hidden";
  // The shown window lies over the cell: the presses go to the manager itself.
  ASSERT_NE(m_vaskel->CreateWnd(WND_LEAD_OPTION), nullptr);
  m_vaskel->ShowWnd(WND_LEAD_OPTION, 5);
  ASSERT_EQ(m_vaskel->IsWndVisible(WND_LEAD_OPTION), 1);
  static_cast<CStandInEntry*>(Bag()->GetItem(0))->m_locked = 1;
  EXPECT_EQ(mgr.OnCellMouseDown(MOUSE_RIGHT, 0, 28, 28, 0), 0);
  EXPECT_NE(Bag()->GetItem(0), nullptr) << "a locked item stays";
  static_cast<CStandInEntry*>(Bag()->GetItem(0))->m_locked = 0;
  EXPECT_EQ(mgr.OnCellMouseDown(MOUSE_RIGHT, 0, 28, 28, 0), 1);
  EXPECT_EQ(Bag()->GetItem(0), nullptr);
  ASSERT_NE(peer.GetItem(1), nullptr) << "the first free cell of the peer";
  EXPECT_EQ(peer.GetItem(1)->GetCount(), 5);
  // The peer is a local while the bag belongs to the host, so the pairing must be undone before
  // the test ends.
  Bag()->SetPairedContainer(nullptr);
}

TEST_F(ViewBoxTest, TooltipSectionsFollowTheRecordAndThePriceSwitch) {
  CSectionBuilder builder;
  CToolTipBuilderHub* hub = CToolTipBuilderHub::GetInstance();
  ASSERT_NE(hub, nullptr);
  Set("item", "7015 成长 1 15");
  Set("item", "7030 甲 1 30");
  Set("item", "7044 草 2 7");
  // One builder serves all three kinds, so what differs between the lists is the order the manager
  // asks for, not the builder.
  for (EToolTipKind k : {TIPKIND_GROWTH, TIPKIND_EQUIP, TIPKIND_CONSUMABLE}) hub->SetKindBuilder(k, &builder);
  CBagMgr mgr;
  const struct {
    int type;
    bool feature;
    const char* sections;
  } kCases[] = {
      {7015, false, "1,22,35,32,6,8,7,9,12,16,34,33,14,21,18"},
      {7030, false, "1,22,19,20,2,32,3,4,6,8,7,9,11,29,25,30,14,21,28,18"},
      {7015, true, "0,1,22,35,32,6,8,7,9,12,16,34,33,14,21,18"},
      {7030, true, "0,23,22,1,22,19,20,2,32,3,4,6,8,7,9,11,29,25,30,14,21,28,18"},
      {7044, true, "0,6,1,6,7,8,4,5,3,10,9,2"},
  };
  for (const auto& c : kCases) {
    // The switch is turned on by the first row that wants it and is not turned off again, so the
    // rows without it have to come first in the table.
    if (c.feature) Set("feature", "168");
    EXPECT_EQ(std::string(mgr.GetTipTextByGuid(c.type, 4097)), c.sections)
        << c.type << (c.feature ? " with" : " without") << " the price switch";
  }
  Set("object", "4098 4 type=7030");
  // The price switch is still on here, yet the list equals the row of 7030 without it: the leading
  // 0, 23 and 22 are missing.
  EXPECT_EQ(std::string(mgr.GetItemDesc(FindObject(4098, 0))),
            "1,22,19,20,2,32,3,4,6,8,7,9,11,29,25,30,14,21,28,18")
      << "a description asked for another caller has no price sections";
  // The hub outlives the builder, which is a local of this test, so its pointers have to be taken
  // out again.
  for (EToolTipKind k : {TIPKIND_GROWTH, TIPKIND_EQUIP, TIPKIND_CONSUMABLE}) hub->SetKindBuilder(k, nullptr);
}

TEST_F(ViewBoxTest, HoveringACellShowsItsTextBesideItUnlessTheCellShowsNoTip) {
  CSectionBuilder builder;
  CToolTipBuilderHub::GetInstance()->SetKindBuilder(TIPKIND_CONSUMABLE, &builder);
  Set("object", "4099 4 type=6001");
  Set("bag", "0 6001 2 4099");
  CBagMgr mgr;
  MakeCells(mgr, 2);
  mgr.SetContainer(Bag());
  XToolTip* tip = Helper()->GetGameDesktop()->GetSysToolTip();
  ASSERT_NE(tip, nullptr);
  m_cells[1]->SetShowTip(0);
  // This point is in cell 1, which covers 56 to 92. The manager notes the hovered cell although
  // its tip is switched off.
  Hover(60, 28);
  EXPECT_EQ(mgr.GetHoveredIndex(), 1);
  EXPECT_FALSE(tip->IsVisible());
  Hover(28, 28);
  EXPECT_TRUE(tip->IsVisible());
  EXPECT_EQ(tip->GetShownText(), "1,6,7,8,4,5,3,10,9,2");
  RECT r;
  tip->GetWindowRect(&r);
  // The tip stands 30 pixels to the right of the cell: 10 + 36 + 30 = 76. Its top is level with
  // the top of the cell.
  EXPECT_EQ(r.left, 10 + kCellSize + 30);
  EXPECT_EQ(r.top, 10);
  CToolTipBuilderHub::GetInstance()->SetKindBuilder(TIPKIND_CONSUMABLE, nullptr);
}

TEST_F(ViewBoxTest, SkillGroupsAndTheirDimming) {
  CSKillViewBoxMgr mgr;
  ASSERT_EQ(mgr.Init(), 1);
  // A group number outside the range is not refused: the call answers 1 and the list has its usual
  // 19 entries, all of them 0.
  EXPECT_EQ(mgr.SetSkillGroup(1, 6, 0), 1);
  ASSERT_EQ(mgr.GetSkillCount(), 19);
  EXPECT_EQ(mgr.GetSkillAt(18), 0) << "a group outside 1-5 is all skill 0";
  // A first argument of 0 does fail, and it also empties the list left by the call before.
  EXPECT_EQ(mgr.SetSkillGroup(0, 2, 0), 0);
  EXPECT_EQ(mgr.GetSkillCount(), 0);
  mgr.SetSkillGroup(1, 2, 0);
  EXPECT_EQ(mgr.GetSkillAt(1), 21);

  Set("skilldef", "18 icons=90,90,90,90");
  Set("skilldef", "21 icons=91,91,91,91");
  Set("icon", "90");
  Set("icon", "91");
  // Skill 18 is the only one the player has learnt, so the cell of skill 21 must be the dimmed
  // one.
  Set("skill", "18 3");
  MakeCells(mgr, 2);
  mgr.RefreshCells(-1);
  EXPECT_NE(m_cells[0]->GetBitmapUp(), nullptr);
  EXPECT_EQ(m_cells[0]->GetDarkMask(), 0) << "a learnt skill";
  EXPECT_EQ(m_cells[1]->GetDarkMask(), 1) << "a skill not learnt is dimmed";
  // Unlike an item manager, this one clears the cells it was not asked to refresh.
  mgr.RefreshCells(1);
  EXPECT_EQ(m_cells[0]->GetBitmapUp(), nullptr) << "refreshing one cell empties the others";
  EXPECT_NE(m_cells[1]->GetBitmapUp(), nullptr);

  mgr.StartListenSkillUpgrade();
  EXPECT_TRUE(mgr.IsListening());
  mgr.StopListenSkillUpgrade();
  EXPECT_FALSE(mgr.IsListening());
}

TEST_F(ViewBoxTest, GoodsShowAmountsTimesTheMultiplierAndWhatThePlayerCarries) {
  Set("bag", "0 6001 7");
  CGoodsViewBoxMgr mgr;
  MakeCells(mgr, 3);
  EXPECT_EQ(mgr.AddGoods(kHerb, 4), 1);
  // Template 0 takes up an entry like a real one, so three entries fill the three cells and the
  // fourth is refused.
  EXPECT_EQ(mgr.AddGoods(0, 1), 1);
  EXPECT_EQ(mgr.AddGoods(kSword, 1), 1);
  EXPECT_EQ(mgr.AddGoods(kSword, 1), 0) << "no more entries than cells";
  mgr.SetMultiplier(3);
  mgr.RefreshCells(-1);
  // The multiplier is applied when the cell is drawn: 4 * 3 = 12 in the corner. The count beside
  // it, 7, is what the bag holds of the same item.
  EXPECT_EQ(m_cells[0]->GetLeftTopText(), "12");
  EXPECT_EQ(m_cells[0]->GetCountText(), "7");
  EXPECT_EQ(mgr.GetGoods(0).amount, 4) << "the stored amount is not multiplied";
  EXPECT_EQ(m_cells[1]->GetBitmapUp(), nullptr) << "template 0 is an empty cell";
  EXPECT_EQ(m_cells[1]->GetLeftTopText(), "");
  EXPECT_EQ(std::string(mgr.GetCellTipText(0)),
            "[:255,255,255,c] 草药\r\n\r\n[:255,255,255,c]需要等级: 1\r\n[:255,255,255,c]\r\n");
  EXPECT_EQ(std::string(mgr.GetCellTipText(1)), "");
}

TEST_F(ViewBoxTest, DisplayOnlyCellsIgnorePressesAndARightReleaseCancelsTheDrag) {
  Set("bag", "0 6001 5");
  Set("bag", "1 6001 5");
  CItemTipViewBoxMgr mgr;
  MakeCells(mgr, 2);
  mgr.SetCellCount(2);
  mgr.SetContainer(Bag());
  // Cells from this index on just show their item. With 1, cell 0 still starts a drag and cell 1
  // ignores the press.
  mgr.SetTipStartCell(1);
  ClickCell(1);
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_NONE) << "cell 1 only shows";
  ClickCell(0);
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_DRAG);
  // The point is the centre of cell 0, where the drag began, and the last argument makes it a
  // right click.
  ClickAt(28, 28, 0, true);
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_NONE);
}

TEST_F(ViewBoxTest, AnItemTypeDescriptionIsTheHubsTitleWhateverItsBuildAnswers) {
  Set("item", "501 玄铁 3 0 icon=5");
  const std::string known = CItemTipViewBoxMgr::GetItemTipText(501);
  ASSERT_FALSE(known.empty());
  auto* dataCenter = m_host->m_pDataCenter;
  // Without a data centre the second build fails, so an equal text shows that the hub's title is
  // read without regard to the result.
  m_host->m_pDataCenter = nullptr;  // nothing can be built: the hub keeps what it holds
  const std::string without = CItemTipViewBoxMgr::GetItemTipText(501);
  // The data centre is put back before the last check, so that the rest of the fixture does not
  // run without it.
  m_host->m_pDataCenter = dataCenter;
  EXPECT_EQ(without, known);
}

// The eudemon skill store as the sell cursor sees it.
class CSkillStore final : public IDataService {
 public:
  // Counts the look-ups, so a test can prove that an operation ended before it asked for the
  // store.
  IItemContainer* GetPackage() override {
    ++asked;
    return &package;
  }
  int GetOpenCellCount() override { return package.GetCellCount(); }
  CStandInContainer package{34};
  int asked = 0;
};

TEST_F(ViewBoxTest, TheSellCursorOffersSkillItemsAndRefusesOthers) {
  WritePicture("cursor/Fixing.tga", MakeTga(8, 8, 255));
  Set("item", "8024 技能书 1 24");
  CSkillStore store;
  store.package.Put(0, 8024, 1, 4100);
  store.package.Put(1, kHerb, 1, 4101);
  m_host->m_gameData.m_services[DATA_EUDEMON_SKILLS] = &store;
  auto* sell = new CSellItemOperation(Desktop(), WND_EUDEMON_SKILL_DEPOT);
  ASSERT_TRUE(sell->LoadCursorImage("cursor\\Fixing.tga"));
  // The operation is handed over together with its picture and the test does not free it. After
  // the selling ends, the test makes a new one instead of using the first again.
  m_vaskel->SetCursorImage(sell->GetCursorImage(), sell);
  ClearTrace();

  u64 skillItem = 4100, herb = 4101, none = 0;
  // The first parameter is the address of a 64-bit id and not the id itself, so the variable has
  // to live until the call returns.
  sell->OnTargetItem(reinterpret_cast<intptr_t>(&skillItem), 0);
  EXPECT_EQ(Records("event"),
            std::vector<std::string>{"907:1000 " + std::to_string(int(reinterpret_cast<intptr_t>(&skillItem))) + " 0"});
  sell->OnTargetItem(reinterpret_cast<intptr_t>(&herb), 0);
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"该物品不能出售"});
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_SELL) << "both keep the sell cursor";
  // The count is kept here because the two items above did look into the store; the id 0 must not
  // raise it further.
  const int asked = store.asked;
  sell->OnTargetItem(reinterpret_cast<intptr_t>(&none), 0);
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_NONE) << "id 0 ends the selling";
  EXPECT_EQ(store.asked, asked) << "before the store is looked up";

  // An id with the top bit set is no object, even one the store holds.
  u64 negative = 0x8000000000001004ull;
  // The store really holds this id, so the refusal can only come from the top bit and not from a
  // search that fails.
  store.package.Put(2, 8024, 1, negative);
  auto* again = new CSellItemOperation(Desktop(), WND_EUDEMON_SKILL_DEPOT);
  ASSERT_TRUE(again->LoadCursorImage("cursor\\Fixing.tga"));
  m_vaskel->SetCursorImage(again->GetCursorImage(), again);
  ClearTrace();
  again->OnTargetItem(reinterpret_cast<intptr_t>(&negative), 0);
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_NONE);
  EXPECT_TRUE(Records("event").empty());
  EXPECT_EQ(store.asked, asked);
  // The service map points at a local store, so the entry has to go before the test ends.
  m_host->m_gameData.m_services.erase(DATA_EUDEMON_SKILLS);
}

// The cursor lets go of its own references only: a drag of a cell whose picture the
// loader holds, and the sell cursor, leave every picture alive exactly as long as
// someone holds it (the address sanitizer sees a second free).
TEST_F(ViewBoxTest, CursorPicturesAreFreedOnceByTheirLastHolder) {
  WritePicture("Test/Cell.tga", MakeTga(32, 32, 255));
  WritePicture("cursor/Fixing.tga", MakeTga(8, 8, 255));
  CImageLoader* loader = CImageLoader::GetInstance();
  IBitmap* shared = loader->LoadImageA("Test\\Cell.tga");
  ASSERT_NE(shared, nullptr);
  Set("bag", "0 6001 5");
  CBagMgr mgr;
  MakeCells(mgr, 1);
  mgr.SetContainer(Bag());
  // The cell now shows the picture held by the loader, whose count of 1 belongs to the LoadImageA
  // call above. The drag raises it to 2 and the reset brings it back to 1.
  m_cells[0]->SetAllBitmaps(shared);
  ClickCell(0);
  EXPECT_EQ(loader->GetRefCount(shared), 2) << "the cursor holds its own reference";
  m_vaskel->ResetCursor();
  EXPECT_EQ(loader->GetRefCount(shared), 1);
  EXPECT_EQ(shared->GetWidth(), 32);

  // The refresh puts the item's own cached icon back into the cell, so the second drag covers a
  // picture that does not come from the loader.
  mgr.RefreshCells(-1);
  IBitmap* icon = m_cells[0]->GetBitmapUp();
  ASSERT_NE(icon, nullptr);
  ClickCell(0);
  m_vaskel->ResetCursor();
  EXPECT_EQ(m_cells[0]->GetBitmapUp(), icon);
  // Reading the width touches the picture itself, so an icon freed by the reset would show up
  // here.
  EXPECT_EQ(icon->GetWidth(), 32) << "the cached icon survives the reset";

  auto* sell = new CSellItemOperation(Desktop(), WND_EUDEMON_SKILL_DEPOT);
  ASSERT_TRUE(sell->LoadCursorImage("cursor\\Fixing.tga"));
  // Taken after the cursor picture was loaded, so the count includes it. Both the operation and
  // the cursor hold it, and the reset must release both for the count to fall by one.
  int cached = loader->GetCachedCount();
  m_vaskel->SetCursorImage(sell->GetCursorImage(), sell);
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_SELL);
  m_vaskel->ResetCursor();
  EXPECT_EQ(loader->GetCachedCount(), cached - 1) << "the picture went once both holders let go";
  // Gives back the reference this test took itself. The cell no longer shows the picture since the
  // refresh.
  loader->FreeImage(shared);
}

}  // namespace
