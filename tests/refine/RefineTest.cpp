/*
 * Drives the refine, compose and pharmacy windows through a test host, with no real game behind
 * them. A test writes host state as text with Set, creates and shows a window by its id, then
 * changes cells or the bag, sends events or clicks, and reads the result from child controls, host
 * records, listeners and timers. Recipes travel as hex dumps of little-endian records, which the
 * helper functions build field by field. Host data generally has to be in place before the cell or
 * bag change that makes a window redraw. The fixtures build on RefineTest, which starts the module
 * for each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstring>
#include <fstream>
#include <sstream>

#include "contract/WindowIds.h"
#include "controls/CraftMaterialViewBoxMgr.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XEdit.h"
#include "refine/ComposeWnd.h"
#include "refine/MaterialLabel.h"
#include "core/Vaskel.h"
#include "refine/PharmacyV2Wnd.h"
#include "refine/PharmacyWnd.h"
#include "refine/PrescriptionListBox.h"
#include "refine/RefineV2Wnd.h"
#include "refine/RefineWnd.h"
#include "platform/host/StandInGameStateContainers.h"
#include "tests/support/ModuleFixture.h"
#include "tests/support/RegistrySpy.h"

namespace {

const u16 kGreen = WPixel(0, 255, 0).value;
const u16 kRed = WPixel(255, 0, 0).value;

class RefineTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    // A fatal failure inside SetUp makes gtest skip the test body, so no test runs against a
    // module that did not start.
    ASSERT_EQ(Start(), 1);
  }
  // The ASSERT returns from this helper only. A refused key marks the test as failed, but the
  // caller goes on with its next line.
  void Set(const std::string& key, const std::string& value) {
    std::string error;
    ASSERT_TRUE(m_host->SetState(key, value, &error)) << key << ": " << error;
  }
  // The refine window shown over work skill 5 (one cell) with equipment 9001 of the
  // given refine level, and recipe hex for the next level.
  CRefineWnd* ShowRefine(int level, const std::string& recipe) {
    Set("item", "9001 剑 1 1");
    Set("object", "0x100000001 4 type=9001 attr.7=" + std::to_string(level));
    Set("workskill", "5 cells=1");
    Set("helper.record", "GetRefineDef 9001 " + std::to_string(level + 1) + " " + recipe);
    auto* wnd = dynamic_cast<CRefineWnd*>(m_vaskel->CreateWnd(WND_REFINE));
    EXPECT_NE(wnd, nullptr);
    m_vaskel->ShowWnd(WND_REFINE, SHOW_MODE_SHOW);
    Set("workskill.cell", "5 0 9001 1 0x100000001");
    return wnd;
  }
  XWindow* Child(int id) { return At("147/" + std::to_string(id)); }
  // Finds the timer by its owner's class name in the host's timer descriptions. "CRefineWnd" is
  // not a part of "CRefineV2Wnd", so a timer of the second refine window does not count here.
  bool RefineTimerSet() const {
    for (const std::string& t : m_host->m_timers.Describe())
      if (t.find("CRefineWnd") != std::string::npos) return true;
    return false;
  }
};

// Six materials 501..506, amounts 1..6, as a refine recipe's hex.
std::string Recipe(int count) {
  std::string hex = "00000000";
  // Eight hex digits for one 32-bit word, and the terminating zero.
  char buf[9];
  snprintf(buf, sizeof buf, "%02x000000", count);
  hex += buf;
  for (int i = 0; i < 6; ++i) {
    // The low byte comes first: "f5010000" is 0x01f5, which is 501. The last id, 506, has the low
    // byte 0xfa, so adding i never carries into the second byte.
    snprintf(buf, sizeof buf, "%02x010000", 0xf5 + i);
    hex += buf;
    snprintf(buf, sizeof buf, "%02x000000", i + 1);
    hex += buf;
  }
  return hex;
}

TEST_F(RefineTest, RefineCellsFollowTheWindowAndOnlyCellZeroTakesTheMouse) {
  CRefineWnd* wnd = ShowRefine(3, Recipe(6));
  ASSERT_NE(wnd, nullptr);
  CRefineViewBoxMgr& cells = wnd->GetCells();
  EXPECT_EQ(cells.GetCellCount(), CRefineWnd::kCells);
  // Cell 0 holds the equipment and each later cell one material, so a recipe of six materials is
  // what makes every cell visible.
  cells.UpdateCellVisibility();
  for (int i = 0; i < CRefineWnd::kCells; ++i) EXPECT_TRUE(cells.GetCell(i)->IsVisible()) << i;

  Set("bag", "0 501 3");
  // The last argument is the cell. Pressing on a material cell must pick nothing up, even with
  // that cell's material lying in the bag.
  cells.OnCellMouseDown(MOUSE_LEFT, 0, 0, 0, 3);
  EXPECT_EQ(m_vaskel->GetCursorState(), nullptr);
  EXPECT_FALSE(cells.RepeatLastDrop());

  // a drag from cell 0 ends with a right release over any cell, the item staying put
  cells.OnCellMouseDown(MOUSE_LEFT, 0, 0, 0, 0);
  // The release below proves something only if the press on cell 0 really started a drag.
  ASSERT_NE(m_vaskel->GetCursorState(), nullptr);
  cells.OnCellMouseUp(MOUSE_RIGHT, 0, 0, 0, 4);
  EXPECT_EQ(m_vaskel->GetCursorState(), nullptr);
  // The drag put only a reference on the cursor; ending it must not empty the cell.
  EXPECT_NE(cells.GetCellItem(0), nullptr);
}

TEST_F(RefineTest, CraftManagerReadsItsContainer) {
  CCraftMaterialViewBoxMgr mgr;
  // With no container attached the manager answers with neutral values: type 0, count 0, an object
  // id of all ones, and no drop to repeat.
  EXPECT_EQ(mgr.GetItemTypeID(0), 0u);
  EXPECT_EQ(mgr.CountItems(501, 1), 0);
  EXPECT_EQ(mgr.GetItemObjectID(0), ~u64(0));
  EXPECT_FALSE(mgr.RepeatLastDrop());

  Set("package", "70 4");
  for (const char* cell : {"70 0 501 1", "70 1 501 3", "70 2 501 4", "70 3 502 9"}) Set("package.cell", cell);
  auto* packages = g_pGameHost->GetPackageService();
  ASSERT_NE(packages, nullptr);
  // The container is attached once and read afresh at each call, which is why the later changes to
  // its cells show up without another SetContainer.
  mgr.SetContainer(packages->GetPackage(70));
  // The second argument is the first cell to count from. Cells 1 and 2 hold 3 and 4, giving 7;
  // starting at cell 0 adds its 1, giving 8. Cell 3 holds another type.
  EXPECT_EQ(mgr.CountItems(501, 1), 7);
  EXPECT_EQ(mgr.CountItems(501, 0), 8);
  // Host counts at the int limits add up to the limit, never wrap.
  Set("package.cell", "70 0 501 2147483647");
  // INT_MAX in cell 0 plus 3 and 4 stays at INT_MAX. Counting from cell 1 leaves the huge stack
  // out and still gives 7.
  EXPECT_EQ(mgr.CountItems(501, 0), INT_MAX);
  EXPECT_EQ(mgr.CountItems(501, 1), 7);
  Set("package.cell", "70 0 501 1");
  EXPECT_EQ(mgr.GetItemTypeID(3), 502u);
  // An emptied cell must answer as if no container were attached, not with the item it held
  // before.
  Set("package.cell", "70 2 0 0");
  EXPECT_EQ(mgr.GetItemObjectID(2), ~u64(0));
  EXPECT_EQ(mgr.GetItemTypeID(2), 0u);
  EXPECT_FALSE(mgr.RepeatLastDrop());
}

// Needs no fixture, because the label grids are plain tables that work without a started module.
TEST(MaterialLabelGrid, PlacesLabelsByColumnAndRow) {
  POINT p = kItemComposeLabels.Place(5);
  EXPECT_EQ(p.x, 415);
  EXPECT_EQ(p.y, 142);
  // Label 4 sits two rows below the first: 86 + 2 * 23 = 132.
  p = kEquipComposeLabels.Place(4);
  EXPECT_EQ(p.x, 270);
  EXPECT_EQ(p.y, 86 + 23 * 2);
  // This grid has one column, so label 3 is simply three rows down: 290 + 3 * 23 = 359.
  p = kRefineV2Labels.Place(3);
  EXPECT_EQ(p.x, 310);
  EXPECT_EQ(p.y, 290 + 23 * 3);
}

TEST_F(RefineTest, MaterialLinesShowTheRecipeAndTheBagsCounts) {
  Set("item", "501 石 2 1");
  Set("item", "502 铁 2 1");
  // The recipe asks for one 501 and two 502. With one of each in the bag, the first line is
  // satisfied and the second is not.
  Set("bag", "0 501 1");
  Set("bag", "1 502 1");
  CRefineWnd* wnd = ShowRefine(3, Recipe(2));
  ASSERT_NE(wnd, nullptr);
  for (int i = 0; i < 6; ++i) {
    bool shown = i < 2;
    // A line consists of four controls, and each kind has consecutive ids, so base + i is that
    // kind's control in line i.
    for (int base : {CRefineWnd::CHILD_NAME0, CRefineWnd::CHILD_COUNT0, CRefineWnd::CHILD_SEPARATOR0,
                     CRefineWnd::CHILD_NEED0})
      EXPECT_EQ(Child(base + i)->IsVisible() != 0, shown) << base + i;
    // Line i belongs to cell i + 1, since cell 0 is the equipment's.
    EXPECT_EQ(wnd->GetCells().GetCell(i + 1)->IsVisible() != 0, shown) << i;
  }
  EXPECT_EQ(Child(CRefineWnd::CHILD_COUNT0)->GetForeColor(), kGreen);  // 1 of 1
  EXPECT_EQ(Child(CRefineWnd::CHILD_COUNT0 + 1)->GetForeColor(), kRed);  // 1 of 2

  // five against five is enough; a bag change redraws the counts
  Set("helper.record", "GetRefineDef 9001 4 0000000001000000f501000005000000");
  Set("bag", "0 501 5");
  EXPECT_EQ(Child(CRefineWnd::CHILD_COUNT0)->GetShownText(), "5");
  EXPECT_EQ(Child(CRefineWnd::CHILD_NEED0)->GetShownText(), "5");
  EXPECT_EQ(Child(CRefineWnd::CHILD_COUNT0)->GetForeColor(), kGreen);
  // The second line was visible under the old recipe, so the redraw has to hide lines the new one
  // no longer uses.
  EXPECT_FALSE(Child(CRefineWnd::CHILD_NAME0 + 1)->IsVisible());
}

TEST_F(RefineTest, ChanceWordFollowsTheRefineLevel) {
  const struct {
    int level;
    // Levels 0 and 3 are the ends of the first band, 4 and 5 fill the second, and 6 opens the
    // third. A level of -1 belongs with 6, so a plain signed check such as level <= 3 would give
    // it the wrong word.
    const char* word;
  } cases[] = {{0, "希望较大"}, {3, "希望较大"}, {4, "福祸难卜"}, {5, "福祸难卜"}, {6, "希望不大"}, {-1, "希望不大"}};
  ASSERT_NE(ShowRefine(0, Recipe(1)), nullptr);
  for (const auto& c : cases) {
    Set("object", "0x100000001 4 type=9001 attr.7=" + std::to_string(c.level));
    // The cell is written again with the same content to give the window a container change after
    // the object has its new level.
    Set("workskill.cell", "5 0 9001 1 0x100000001");
    EXPECT_EQ(Child(CRefineWnd::CHILD_CHANCE)->GetShownText(), c.word) << c.level;
  }
  Set("workskill.cell", "5 0 0 0");
  EXPECT_EQ(Child(CRefineWnd::CHILD_CHANCE)->GetShownText(), "");
}

TEST_F(RefineTest, ProficiencyAtTheTopSaysSo) {
  // A next value of -1 means there is no further level, and the text then replaces the numbers
  // altogether.
  Set("workskill", "5 prof=70000 next=-1 cells=1");
  m_vaskel->CreateWnd(WND_REFINE);
  m_vaskel->ShowWnd(WND_REFINE, SHOW_MODE_SHOW);
  EXPECT_EQ(Child(CRefineWnd::CHILD_PROFICIENCY)->GetShownText(), "已达最高");
  Set("workskill", "5 prof=70000 next=9000 cells=1");
  // The level event makes the visible window read the work skill again.
  m_vaskel->SendEvent(WND_REFINE, CRefineWnd::EVENT_LEVEL, 0, 0);
  // Only the low 16 bits of the proficiency are shown: 70000 - 65536 = 4464, so the text is
  // "4464/9000".
  EXPECT_EQ(Child(CRefineWnd::CHILD_PROFICIENCY)->GetShownText(), StrFormat("%d/9000", 70000 & 0xFFFF));
}

TEST_F(RefineTest, AutomaticRefineEndsWhenTheEquipmentCannotComeBack) {
  ASSERT_NE(ShowRefine(3, Recipe(1)), nullptr);
  Click("147/51");
  Click("147/10");
  // Proves that the automatic run is under way. Without this, the closing checks would also pass
  // on a window that had never started.
  ASSERT_FALSE(Child(CRefineWnd::CHILD_REFINE)->IsVisible());
  // the result took the equipment away and nothing was dropped to bring it back
  Set("workskill.cell", "5 0 0 0");
  // The cell is emptied before the result event, so the handler finds no equipment to go on with
  // and must end the run instead of setting its timer.
  m_vaskel->SendEvent(WND_REFINE, CRefineWnd::EVENT_RESULT, 0, 0);
  EXPECT_TRUE(Child(CRefineWnd::CHILD_REFINE)->IsVisible());
  EXPECT_FALSE(Child(CRefineWnd::CHILD_STOP)->IsVisible());
  EXPECT_FALSE(RefineTimerSet());
}

TEST_F(RefineTest, DestroyedWhileShownLeavesNoListenerNorTimer) {
  // Counted before the window exists, so the later numbers measure this window's listeners and not
  // those the module already has.
  int before = m_host->m_registry.CountListeners();
  ASSERT_NE(ShowRefine(3, Recipe(1)), nullptr);
  Click("147/51");
  Click("147/10");
  // The equipment is still in its cell here, so the result leads to another round and leaves a
  // timer pending.
  m_vaskel->SendEvent(WND_REFINE, CRefineWnd::EVENT_RESULT, 0, 0);
  ASSERT_TRUE(RefineTimerSet());
  // The two listeners are one on the bag and one on the work skill's container.
  EXPECT_EQ(m_host->m_registry.CountListeners(), before + 2);
  // No hide comes first, so the destroy alone has to take back both listeners and the timer.
  m_vaskel->DestroyWnd(WND_REFINE);
  EXPECT_EQ(m_host->m_registry.CountListeners(), before);
  EXPECT_FALSE(RefineTimerSet());
}

TEST_F(RefineTest, HidingTakesTheContainersListenerBackBeforeTheBags) {
  // Each removal named by its source: the bag or the container.
  CRemovalSpy spy(m_host->m_pMsgRegistry,
                  [](const void* source) { return source == GetMainBag() ? "bag" : source ? "container" : "any"; });
  ASSERT_NE(ShowRefine(3, Recipe(1)), nullptr);
  Click("147/51");
  Click("147/10");
  m_vaskel->SendEvent(WND_REFINE, CRefineWnd::EVENT_RESULT, 0, 0);
  // A pending timer is needed here so that the last check shows the hide removing it.
  ASSERT_TRUE(RefineTimerSet());
  m_vaskel->ShowWnd(WND_REFINE, SHOW_MODE_HIDE);
  std::vector<std::string> updates;
  // Only "update" removals count. The source is the text after the last space, so "update 0001 7
  // container" gives "container", and the order of the list is the order of removal.
  for (const std::string& r : spy.removals)
    if (r.rfind("update ", 0) == 0) updates.push_back(r.substr(r.rfind(' ') + 1));
  EXPECT_EQ(updates, (std::vector<std::string>{"container", "bag"}));
  EXPECT_FALSE(RefineTimerSet());
}

// The destructor takes the bag's listener back whether or not the window holds it; gone
// while shown it also takes back the container's, after the bag's.
TEST_F(RefineTest, DestroyedTheWindowUnregistersFromTheBagShownOrNot) {
  CRemovalSpy spy(m_host->m_pMsgRegistry,
                  [](const void* source) { return source == GetMainBag() ? "bag" : source ? "container" : "any"; });
  ASSERT_NE(ShowRefine(3, Recipe(1)), nullptr);
  m_vaskel->ShowWnd(WND_REFINE, SHOW_MODE_HIDE);
  ASSERT_EQ(spy.removals, (std::vector<std::string>{"update 0001 7 container", "update 0001 7 bag"}));
  // Drops the removals of the hide, so that the next list holds those of the destroy alone.
  spy.removals.clear();
  m_vaskel->DestroyWnd(WND_REFINE);
  EXPECT_EQ(spy.removals, std::vector<std::string>{"update 0001 7 bag"}) << "hidden: nothing registered";

  // A new window, destroyed while shown. The bag goes first here, the reverse of the order in a
  // hide.
  ASSERT_NE(ShowRefine(3, Recipe(1)), nullptr);
  spy.removals.clear();
  m_vaskel->DestroyWnd(WND_REFINE);
  EXPECT_EQ(spy.removals, (std::vector<std::string>{"update 0001 7 bag", "update 0001 7 container"}));
}

// The required amount is written whole, and a material whose icon resource has no
// picture shows none: only the bag's count is cut, and no default icon stands in.
TEST_F(RefineTest, RequiredAmountIsWrittenWholeAndAnIconWithoutAPictureShowsNone) {
  Set("icon", "7112");  // the default icon, which must not appear
  Set("item", "501 石 2 1 icon=3001");
  // The resource is registered with a null picture. That is a different case from an icon the
  // factory has no entry for.
  m_host->m_resFactory.m_images[{17, 3001}] = nullptr;
  // one material, 501, 1234567 of it
  CRefineWnd* wnd = ShowRefine(3, "0000000001000000f501000087d61200");
  ASSERT_NE(wnd, nullptr);
  EXPECT_EQ(Child(CRefineWnd::CHILD_NEED0)->GetShownText(), "1234567");
  CViewBoxButtonBase* cell = wnd->GetCells().GetCell(1);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->IsVisible());
  // The cell stays visible and merely has no bitmap, so a missing picture does not hide the
  // material.
  EXPECT_EQ(cell->GetBitmapUp(), nullptr);
}

class RefineLayoutTest : public RefineTest {
 protected:
  // The module started again over a fresh client folder whose refine layout has its
  // first `from` replaced by `to`.
  void RestartWithRefineLayout(const std::string& from, const std::string& to) {
    ModuleTest::TearDown();
    ModuleTest::SetUp();
    std::ifstream in(WorkPath("Data/scp/Window.res"), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    // The search begins at the refine window's own header, so the same text in an earlier window
    // stays untouched. If the header is missing, the inner find gives npos, the outer one finds
    // nothing from there, and the ASSERT reports it.
    size_t at = text.find(from, text.find("XGeneralMainWnd 147 \"Refine\""));
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    WriteWorkFile("Data/scp/Window.res", text);
    ASSERT_EQ(Start(), 1);
  }
};

TEST_F(RefineLayoutTest, WithoutTheSeventhCellTheWindowIsMadeAndItsLineSkipped) {
  // Only the control's class changes. Id, name and block stay as they were, so the layout still
  // parses and the cell lookup is what fails.
  RestartWithRefineLayout("ItemViewBox 7 \"Cell6\"", "XWindow 7 \"Cell6\"");
  CRefineWnd* wnd = ShowRefine(3, Recipe(6));
  ASSERT_NE(wnd, nullptr) << "the seventh cell is optional";
  EXPECT_EQ(wnd->GetCells().GetCellsAdded(), 6);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Child(CRefineWnd::CHILD_NEED0 + i)->IsVisible()) << i;
  EXPECT_FALSE(Child(CRefineWnd::CHILD_NEED0 + 5)->IsVisible()) << "a line without its cell is skipped";
  EXPECT_EQ(Child(CRefineWnd::CHILD_NEED0 + 5)->GetShownText(), "");
}

TEST_F(RefineLayoutTest, WithoutAnOptionBoxThereIsNoWindow) {
  // A label under the id of the check box has the wrong class. Unlike the seventh cell this
  // control is required, so creation fails as a whole.
  RestartWithRefineLayout("XCheckBox 49", "XLabel 49");
  EXPECT_EQ(m_vaskel->CreateWnd(WND_REFINE), nullptr);
}

}  // namespace

namespace {

// A compose recipe: materials (entry, id, amount) in 18-entry lists at idsAt and
// amountsAt, grade at byte 36.
std::string ComposeRecipe(int idsAt, int amountsAt, std::initializer_list<std::array<int, 3>> materials,
                          int grade = 0) {
  // 18 amounts of four bytes take 72 bytes, so the record ends right after the amount list.
  // Entries must be 0 to 17; put does not check its offset.
  std::vector<u8> bytes(size_t(amountsAt + 72), 0);
  auto put = [&](int at, int v) { memcpy(&bytes[size_t(at)], &v, 4); };
  // With ids starting at byte 36 there is no room for a grade, and writing it would land on entry
  // 0's id. Lists that start later, such as at 44, leave byte 36 to the grade.
  if (idsAt > 36) put(36, grade);
  for (const auto& m : materials) {
    // Entry 5 with lists at 36 and 108 puts its id at byte 56 and its amount at byte 128. Skipped
    // entries stay zero.
    put(idsAt + 4 * m[0], m[1]);
    put(amountsAt + 4 * m[0], m[2]);
  }
  std::string hex;
  char b[3];
  for (u8 v : bytes) {
    snprintf(b, sizeof b, "%02x", v);
    hex += b;
  }
  return hex;
}

class ComposeTest : public RefineTest {
 protected:
  // Shows the window with its cells empty. The test records the recipe and fills cell 0 itself,
  // since that is the change that brings the recipe in. The result is null if the window has
  // another class.
  template <class W>
  W* ShowCompose(int wndId, int skill, int cells) {
    Set("item", "7001 主料 2 1");
    Set("item", "501 石 2 1");
    Set("item", "502 铁 2 1");
    Set("item", "503 铜 2 1");
    Set("workskill", std::to_string(skill) + " cells=" + std::to_string(cells));
    auto* wnd = dynamic_cast<W*>(m_vaskel->CreateWnd(wndId));
    EXPECT_NE(wnd, nullptr);
    m_vaskel->ShowWnd(wndId, SHOW_MODE_SHOW);
    return wnd;
  }
};

TEST_F(ComposeTest, ItemComposeListsTheRecipesEntriesCountedInItsOwnCells) {
  // Entries 2 to 4 are left empty on purpose: the labels must follow the entry numbers, not close
  // the gap.
  Set("helper.record", "GetItemComposeDef 7001 " + ComposeRecipe(36, 108, {{0, 501, 12}, {1, 502, 1}, {5, 503, 2}}));
  auto* wnd = ShowCompose<CItemComposeWnd>(WND_ITEM_COMPOSE, 8, 31);
  ASSERT_NE(wnd, nullptr);
  RECT outer, label;
  wnd->GetWindowRect(&outer);
  wnd->GetLabel(5)->GetWindowRect(&label);
  EXPECT_EQ(label.left - outer.left, 415);
  EXPECT_EQ(label.top - outer.top, 142);

  // The stacks of 5 and 7 lie in separate cells and together make the 12 the recipe asks for. They
  // go in before the main item, whose arrival draws the lines.
  Set("workskill.cell", "8 3 501 5");
  Set("workskill.cell", "8 4 501 7");
  Set("workskill.cell", "8 0 7001 1");
  for (int i = 0; i < CCraftComposeWnd::kLabels; ++i)
    EXPECT_EQ(wnd->GetLabel(i)->IsVisible() != 0, i == 0 || i == 1 || i == 5) << i;
  EXPECT_EQ(wnd->GetLabel(0)->GetShownText(), "石 x 12");
  EXPECT_EQ(wnd->GetLabel(0)->GetForeColor(), kGreen);
  EXPECT_EQ(wnd->GetLabel(1)->GetForeColor(), kRed);
  // the main item of the material's type in cell 0 is no material
  Set("helper.record", "GetItemComposeDef 7001 " + ComposeRecipe(36, 108, {{0, 7001, 1}}));
  Set("workskill.cell", "8 0 7001 1");
  // Cell 0 holds the one 7001 the recipe wants, yet the line stays red because counting starts
  // after the main item's cell.
  EXPECT_EQ(wnd->GetLabel(0)->GetForeColor(), kRed);
  // the main item leaves: no recipe, no lines
  Set("workskill.cell", "8 0 0 0");
  EXPECT_FALSE(wnd->GetLabel(0)->IsVisible());

  // The request goes out even with cell 0 empty; the window itself does not hold it back.
  Click(At("214/1"));
  EXPECT_TRUE(HasRecord("workskill", "8 request "));
}

TEST_F(ComposeTest, EquipComposeNamesTheSecondaryEquipmentsGrade) {
  Set("helper.record", "GetEquipComposeDef 7001 " + ComposeRecipe(44, 116, {{0, 501, 3}}, 3));
  auto* wnd = ShowCompose<CEquipComposeWnd>(WND_EQUIP_COMPOSE, 9, 20);
  ASSERT_NE(wnd, nullptr);
  Set("workskill.cell", "9 0 7001 1");
  EXPECT_EQ(At("215/6")->GetShownText(), "3 档装备");
  // the secondary equipment in cell 1 is not counted
  Set("workskill.cell", "9 1 501 3");
  EXPECT_EQ(wnd->GetLabel(0)->GetForeColor(), kRed);
  Set("workskill.cell", "9 2 501 3");
  EXPECT_EQ(wnd->GetLabel(0)->GetForeColor(), kGreen);
  Set("workskill.cell", "9 0 0 0");
  EXPECT_EQ(At("215/6")->GetShownText(), "副装备 ");
  // The grade comes from the client helper alone.
  IDataCenter* center = m_host->m_pDataCenter;
  m_host->m_pDataCenter = nullptr;
  Set("workskill.cell", "9 0 7001 1");
  // An EXPECT and not an ASSERT, so that a failure still reaches the next line, which gives the
  // host its data center back.
  EXPECT_EQ(At("215/6")->GetShownText(), "3 档装备");
  m_host->m_pDataCenter = center;
}

}  // namespace

namespace {

// A pharmacy recipe record: id, level, {item, amount} pairs, product amount.
std::string PharmacyRecipe(int id, int level, std::initializer_list<std::array<int, 2>> ingredients, int amount) {
  // The pairs start at byte 8 and take eight bytes each, and the count sits at byte 80, so at most
  // nine ingredients fit.
  std::vector<u8> bytes(92, 0);
  auto put = [&](int at, int v) { memcpy(&bytes[size_t(at)], &v, 4); };
  put(0, id);
  put(4, level);
  int i = 0;
  for (const auto& g : ingredients) {
    put(8 + 8 * i, g[0]);
    put(12 + 8 * i, g[1]);
    ++i;
  }
  // The count comes from the loop, so it agrees with the pairs written.
  put(80, i);
  put(88, amount);
  std::string hex;
  char b[3];
  for (u8 v : bytes) {
    snprintf(b, sizeof b, "%02x", v);
    hex += b;
  }
  return hex;
}

// A second-pharmacy recipe: product and (entry, id, amount) materials.
std::string V2Recipe(int id, int product, std::initializer_list<std::array<int, 3>> materials) {
  // Two lists of 18 four-byte entries, ids from byte 52 and amounts from byte 124, which end
  // exactly at byte 196. Entry 3 has its id at byte 64 and its amount at byte 136.
  std::vector<u8> bytes(196, 0);
  auto put = [&](int at, int v) { memcpy(&bytes[size_t(at)], &v, 4); };
  put(0, id);
  put(4, product);
  for (const auto& m : materials) {
    put(52 + 4 * m[0], m[1]);
    put(124 + 4 * m[0], m[2]);
  }
  std::string hex;
  char b[3];
  for (u8 v : bytes) {
    snprintf(b, sizeof b, "%02x", v);
    hex += b;
  }
  return hex;
}

class PharmacyTest : public RefineTest {
 protected:
  // A left click on display row r of a list.
  void ClickRow(CListBox* list, int row) {
    RECT r;
    list->GetWindowRect(&r);
    // Rows are 18 high and the click lands in the middle: row 1 is hit 27 below the top. The row
    // counts from the top of what is displayed, so in a scrolled list it is not the item index.
    ClickAt(r.left + 10, r.top + row * 18 + 9);
  }
};

// The bag a window registered on is remembered: its hide unregisters from it even when
// the registry refused the registration.
TEST_F(PharmacyTest, EachHideUnregistersFromTheRememberedBagRefusedOrNot) {
  Set("workskill", "12 cells=2");
  for (int wnd : {WND_PHARMACY, WND_PHARMACY_V2, WND_PRESCRIPTION_CRAFT, WND_REFINE_V2}) {
    SCOPED_TRACE(wnd);
    ASSERT_NE(m_vaskel->CreateWnd(wnd), nullptr);
    // The refusal covers only the show and is lifted before the hide, so the window has a bag it
    // asked for but no listener on it.
    m_host->m_registry.m_refused.insert(1);
    m_vaskel->ShowWnd(wnd, SHOW_MODE_SHOW);
    m_host->m_registry.m_refused.clear();
    m_host->m_trace.Clear();
    m_vaskel->ShowWnd(wnd, SHOW_MODE_HIDE);
    EXPECT_EQ(Records("registry", "0x0001"), std::vector<std::string>{"unregister update 0x0001 7 object"});
    m_host->m_trace.Clear();
    // One more event to the hidden window must bring no second unregistration.
    m_vaskel->SendEvent(wnd, 99, 0, 0);
    EXPECT_TRUE(Records("registry", "0x0001").empty()) << "the bag was forgotten";
  }
}

// The pharmacy takes 145 off the show-event list when it goes, made or not.
TEST_F(PharmacyTest, ThePharmacyWithdrawsItsShowEventWhenItGoesMadeOrNot) {
  const std::vector<std::string> expected{"off 145"};
  ASSERT_NE(m_vaskel->CreateWnd(WND_PHARMACY), nullptr);
  m_host->m_trace.Clear();
  m_vaskel->DestroyWnd(WND_PHARMACY);
  EXPECT_EQ(Records("showevent"), expected) << "made";
  auto* unmade = new CPharmacyWnd();
  // Create returns 0, so the object exists without a made window. Release then has to withdraw the
  // show event just as it does for a finished one.
  ASSERT_EQ(unmade->Create(dynamic_cast<CVaskel*>(m_vaskel)->GetWidgets(), nullptr, nullptr, WND_PHARMACY), 0);
  m_host->m_trace.Clear();
  unmade->Release();
  EXPECT_EQ(Records("showevent"), expected) << "never made";
}

TEST_F(PharmacyTest, RecipeListScrollsOverWhatDoesNotFit) {
  Set("workskill", "3 level=1");
  std::string ids;
  for (int i = 0; i < 15; ++i) ids += std::to_string(801 + i) + " ";
  Set("helper.prescriptions", ids);
  m_vaskel->CreateWnd(WND_PHARMACY);
  m_vaskel->ShowWnd(WND_PHARMACY, SHOW_MODE_SHOW);
  auto* list = dynamic_cast<CPrescriptionListBox*>(At("145/5"));
  ASSERT_NE(list, nullptr);
  XScrollBar* bar = list->GetScrollBar();
  EXPECT_TRUE(bar->IsVisible());
  EXPECT_EQ(bar->GetMin(), 0);
  // The list has ten rows, so 15 recipes leave 5 as the last scroll position.
  EXPECT_EQ(bar->GetMax(), 5);
  RECT r;
  list->GetWindowRect(&r);
  // A negative wheel step scrolls down, to 3; the positive one below scrolls back up, to 2.
  list->OnMouseWheel(0, -3, r.left + 5, r.top + 5);
  EXPECT_EQ(bar->GetScrollPos(), 3);
  list->OnMouseWheel(0, 1, r.left + 5, r.top + 5);
  EXPECT_EQ(bar->GetScrollPos(), 2);

  list->Clear();
  // Clear and AddItem change the list directly, without the window. Eight entries fit in ten rows,
  // so the bar goes and the old position 2 returns to 0.
  for (int i = 0; i < 8; ++i) list->AddItem("x", u32(i));
  EXPECT_FALSE(bar->IsVisible());
  EXPECT_EQ(bar->GetScrollPos(), 0);

  // Recipes that exactly fill the ten rows need no bar; one more brings it.
  ids.clear();
  for (int i = 0; i < 10; ++i) ids += std::to_string(801 + i) + " ";
  Set("helper.prescriptions", ids);
  // The ids are read when the window is shown, so the new list needs a hide and a show.
  m_vaskel->ShowWnd(WND_PHARMACY, SHOW_MODE_HIDE);
  m_vaskel->ShowWnd(WND_PHARMACY, SHOW_MODE_SHOW);
  EXPECT_EQ(list->GetItemCount(), 10);
  EXPECT_FALSE(bar->IsVisible()) << "as many recipes as rows";
  list->AddItem("x", 0);
  EXPECT_TRUE(bar->IsVisible());
  EXPECT_EQ(bar->GetMax(), 1);
}

TEST_F(PharmacyTest, LearnedMarksFollowTheSkillLevelInTheFirstListOnly) {
  Set("workskill", "3 level=2");
  // Recipe 801 needs level 2, which the skill has reached; 802 needs 3. The second list calls 802
  // learned all the same.
  Set("helper.record", "GetPrescriptionDef 801 " + PharmacyRecipe(801, 2, {}, 1));
  Set("helper.record", "GetPrescriptionDef 802 " + PharmacyRecipe(802, 3, {}, 1));
  CPrescriptionListBox first;
  CPrescriptionListBoxV2 second;
  EXPECT_EQ(first.IsLearned(801), 1);
  EXPECT_EQ(first.IsLearned(802), 0);
  EXPECT_EQ(first.IsLearned(999), 0);  // no recipe
  EXPECT_EQ(second.IsLearned(802), 1);
}

TEST_F(PharmacyTest, ChosenRecipeShowsItsIngredientsAndIsMadeAfterPainting) {
  Set("item", "801 药 2 1");
  Set("item", "501 草 2 1");
  Set("item", "502 芝 2 1");
  Set("bag", "0 501 2");
  Set("bag", "1 502 4");
  Set("workskill", "3 level=5");
  // The ids are deliberately out of order, so display row 1 is recipe 801 and a mix-up of row and
  // recipe would be noticed.
  Set("helper.prescriptions", "802 801");
  Set("helper.record", "GetPrescriptionDef 802 " + PharmacyRecipe(802, 1, {{501, 1}}, 1));
  Set("helper.record", "GetPrescriptionDef 801 " + PharmacyRecipe(801, 1, {{501, 3}, {502, 4}}, 5));
  m_vaskel->CreateWnd(WND_PHARMACY);
  m_vaskel->ShowWnd(WND_PHARMACY, SHOW_MODE_SHOW);
  auto* list = dynamic_cast<CPrescriptionListBox*>(At("145/5"));
  ASSERT_NE(list, nullptr);
  ClickRow(list, 1);
  EXPECT_EQ(list->GetSelIndex(), 1);
  EXPECT_EQ(At("145/8")->GetShownText(), "药 x 5");
  EXPECT_TRUE(At("145/10")->IsVisible());
  EXPECT_TRUE(At("145/11")->IsVisible());
  EXPECT_FALSE(At("145/12")->IsVisible());
  auto* slot = dynamic_cast<CViewBoxButtonBase*>(At("145/10"));
  EXPECT_EQ(slot->GetDarkMask(), 1);  // 2 of 3
  EXPECT_EQ(At("145/25")->GetForeColor(), kRed);
  EXPECT_EQ(At("145/37")->GetForeColor(), kRed);
  EXPECT_EQ(At("145/26")->GetForeColor(), WPixel(255, 245, 200).value);  // 4 of 4
  // the bag follows
  Set("bag", "0 501 3");
  EXPECT_EQ(slot->GetDarkMask(), 0);
  EXPECT_EQ(At("145/25")->GetShownText(), "3");

  // the list's drawing looks every recipe up, which overwrites the host's record
  // buffer; the make still sends the chosen one
  ASSERT_NE(g_pGameHost->GetClientHelper()->GetPrescriptionDef(802), nullptr);
  Click("145/23");
  // The first word, "21030000", is 0x0321, which is 801, and the second word is 1.
  EXPECT_TRUE(HasRecord("workskill", "3 request 2103000001000000"));
  EXPECT_TRUE(HasRecord("sound", "564"));
}

TEST_F(PharmacyTest, SecondPharmacyAndRecipeCraftReadTheirOwnLists) {
  Set("item", "901 丹 2 1");
  Set("item", "902 丸 2 1");
  Set("item", "501 草 2 1");
  Set("helper.prescriptionsv2", "11");
  Set("helper.craftrecipes", "12");
  // The same item appears in entries 0 and 3. Each line compares the bag's whole count with its
  // own need: 2 of 3 is short, 2 of 2 is enough. The lines are not added together.
  Set("helper.record", "GetPrescriptionV2Def 11 " + V2Recipe(11, 901, {{0, 501, 3}, {3, 501, 2}}));
  Set("helper.record", "GetCraftRecipeDef 12 " + V2Recipe(12, 902, {{0, 501, 1}}));
  Set("bag", "0 501 2");
  Set("workskill", "10");
  for (int wndId : {WND_PHARMACY_V2, WND_PRESCRIPTION_CRAFT}) {
    m_vaskel->CreateWnd(wndId);
    m_vaskel->ShowWnd(wndId, SHOW_MODE_SHOW);
  }
  auto* v2 = dynamic_cast<CPharmacyV2Wnd*>(At(std::to_string(WND_PHARMACY_V2)));
  auto* craft = dynamic_cast<CPharmacyV2Wnd*>(At(std::to_string(WND_PRESCRIPTION_CRAFT)));
  ASSERT_TRUE(v2 && craft);
  ASSERT_EQ(v2->GetList()->GetItemCount(), 1);
  EXPECT_STREQ(v2->GetList()->GetItemText(0), "丹");
  ASSERT_EQ(craft->GetList()->GetItemCount(), 1);
  EXPECT_STREQ(craft->GetList()->GetItemText(0), "丸");

  // make with nothing chosen
  Click("216/1");
  EXPECT_TRUE(HasRecord("msgbox", "请先选择配方 !"));
  m_vaskel->ShowWnd(WND_PRESCRIPTION_CRAFT, SHOW_MODE_HIDE);
  ClickRow(v2->GetList(), 0);
  for (int i = 0; i < CPharmacyV2Wnd::kLabels; ++i) EXPECT_EQ(v2->GetLabel(i)->IsVisible() != 0, i == 0 || i == 3) << i;
  EXPECT_EQ(v2->GetLabel(0)->GetShownText(), "草  2/3");
  EXPECT_EQ(v2->GetLabel(0)->GetForeColor(), kRed);
  EXPECT_EQ(v2->GetLabel(3)->GetForeColor(), kGreen);
  Set("bag", "0 501 3");
  EXPECT_EQ(v2->GetLabel(0)->GetForeColor(), kGreen);
  Click("216/1");
  EXPECT_TRUE(HasRecord("workskill", "10 request 0b00000001000000"));
  // closed by its own button: the bag listener goes although the manager never hid it
  int listeners = m_host->m_registry.CountListeners();
  Click("216/0");
  EXPECT_FALSE(v2->IsVisible());
  EXPECT_EQ(m_host->m_registry.CountListeners(), listeners - 1);
}

TEST_F(PharmacyTest, RecipeIdsAreReadUpToTheBufferWhateverTheCount) {
  Set("item", "901 丹 2 1");
  Set("helper.prescriptionsv2", "11");
  Set("helper.record", "GetPrescriptionV2Def 11 " + V2Recipe(11, 901, {}));
  // The helper claims 100000 ids although it has one. The list must stop at the buffer and make no
  // rows out of its unused part.
  Set("helper.idsanswer", "100000");
  m_vaskel->CreateWnd(WND_PHARMACY_V2);
  m_vaskel->ShowWnd(WND_PHARMACY_V2, SHOW_MODE_SHOW);
  auto* v2 = dynamic_cast<CPharmacyV2Wnd*>(At(std::to_string(WND_PHARMACY_V2)));
  ASSERT_NE(v2, nullptr);
  EXPECT_EQ(v2->GetList()->GetItemCount(), 1);
  // A negative count is treated as no recipes at all. The hide and show make the window ask again.
  Set("helper.idsanswer", "-5");
  m_vaskel->ShowWnd(WND_PHARMACY_V2, SHOW_MODE_HIDE);
  m_vaskel->ShowWnd(WND_PHARMACY_V2, SHOW_MODE_SHOW);
  EXPECT_EQ(v2->GetList()->GetItemCount(), 0);
}

}  // namespace

namespace {

TEST_F(RefineTest, SecondRefineLinesAndItsTimerGoWithTheWindow) {
  Set("item", "9001 剑 1 1");
  Set("item", "501 石 2 1");
  Set("bag", "0 501 3");
  Set("object", "0x100000001 4 type=9001 attr.7=2");
  Set("workskill", "12 cells=1");
  // Six ids of four bytes start at byte 48 and six amounts at byte 72, which end the record at
  // byte 96.
  std::vector<u8> recipe(96, 0);
  int id = 501, need = 5;
  memcpy(&recipe[48], &id, 4);
  memcpy(&recipe[72], &need, 4);
  std::string hex;
  char b[3];
  for (u8 v : recipe) {
    snprintf(b, sizeof b, "%02x", v);
    hex += b;
  }
  // The recipe is filed under the equipment's own level 2, not under the next one as for the first
  // refine window.
  Set("helper.record", "GetRefineV2Def 9001 2 " + hex);
  auto* wnd = dynamic_cast<CRefineV2Wnd*>(m_vaskel->CreateWnd(WND_REFINE_V2));
  ASSERT_NE(wnd, nullptr);
  m_vaskel->ShowWnd(WND_REFINE_V2, SHOW_MODE_SHOW);
  Set("workskill.cell", "12 0 9001 1 0x100000001");
  EXPECT_EQ(wnd->GetLabel(0)->GetShownText(), "石  3/5");
  EXPECT_EQ(wnd->GetLabel(0)->GetForeColor(), kRed);
  EXPECT_FALSE(wnd->GetLabel(1)->IsVisible());
  RECT outer, label;
  wnd->GetWindowRect(&outer);
  wnd->GetLabel(1)->GetWindowRect(&label);
  EXPECT_EQ(label.left - outer.left, 310);
  EXPECT_EQ(label.top - outer.top, 290 + 23);

  int listeners = m_host->m_registry.CountListeners();
  Click("218/8");
  Click("218/5");
  // The result arrives with the equipment still in its cell and the run going, which sets the
  // timer for the next round.
  m_vaskel->SendEvent(WND_REFINE_V2, CRefineV2Wnd::EVENT_RESULT, 0, 0);
  auto timerSet = [&] {
    for (const std::string& t : m_host->m_timers.Describe())
      if (t.find("CRefineV2Wnd") != std::string::npos) return true;
    return false;
  };
  ASSERT_TRUE(timerSet());
  m_vaskel->ShowWnd(WND_REFINE_V2, SHOW_MODE_HIDE);
  EXPECT_TRUE(timerSet());  // hiding leaves timer 3
  EXPECT_EQ(m_host->m_registry.CountListeners(), listeners - 1);
  // Shown again so that the destroy meets both a pending timer and a registered bag listener. The
  // count then ends where the hide had left it.
  m_vaskel->ShowWnd(WND_REFINE_V2, SHOW_MODE_SHOW);
  m_vaskel->DestroyWnd(WND_REFINE_V2);
  EXPECT_FALSE(timerSet());
  EXPECT_EQ(m_host->m_registry.CountListeners(), listeners - 1);
}

}  // namespace

namespace {

// Destroyed while shown, these craft windows leave their work skill's container as it
// is: in use and attached to them, which only their hide undoes.
TEST_F(RefineTest, CraftWindowsGoingWhileShownLeaveTheContainerInUse) {
  struct Case {
    int wndId, skill;
  } cases[] = {{WND_INLAY, 6},          {WND_8L_INLAY2, 31},     {WND_ITEM_COMPOSE, 8},
               {WND_EQUIP_COMPOSE, 9}, {WND_REFINE_V2, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wndId);
    // Each case has a work skill of its own, so a container left in use by one window does not
    // disturb the next.
    Set("workskill", std::to_string(c.skill) + " cells=20");
    auto* container = dynamic_cast<CStandInContainer*>(GetWorkSkill(c.skill)->GetContainer());
    ASSERT_NE(container, nullptr);
    ASSERT_NE(m_vaskel->CreateWnd(c.wndId), nullptr);
    m_vaskel->ShowWnd(c.wndId, SHOW_MODE_SHOW);
    ASSERT_EQ(container->GetUses(), 1);
    m_vaskel->DestroyWnd(c.wndId);
    // The use count and the window id are both still those set by the show.
    EXPECT_EQ(container->GetUses(), 1);
    EXPECT_EQ(container->GetWindowId(), c.wndId);
  }
}

}  // namespace
