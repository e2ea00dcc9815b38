// The fishing baits: the table, the cells' counts and tips, the grid of cells.
#include <gtest/gtest.h>

#include "activities/FishingBait.h"
#include "controls/ViewBoxButtonBase.h"
#include "platform/orlith/XWindow.h"
#include "tests/platform/orlith/OrlithFakes.h"
#include "tests/support/ModuleFixture.h"

namespace {

// Checks the bait data from file to screen: a res script is loaded into the shared table, ids go
// into a manager that fills view cells, and a resource list lays such cells out in a grid. The
// table is a singleton, so its list can outlive a test, whereas the cells are the test's to
// release: those from MakeCells go in TearDown, those from the grid in the grid test itself.
class FishingBaitTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
  }
  void TearDown() override {
    for (CViewBoxButtonBase* c : m_cells) c->Release();
    ModuleTest::TearDown();
  }
  void MakeCells(int n) {
    for (int i = 0; i < n; ++i) {
      m_cells.push_back(new CViewBoxButtonBase);
      m_mgr.AddCell(m_cells.back());
    }
  }
  CFishingViewBoxMgr m_mgr;
  std::vector<CViewBoxButtonBase*> m_cells;
};

TEST_F(FishingBaitTest, GroupsStartAtRowZeroAndTheListGrowsEachCall) {
  // Both BaitType groups count their rows from 0, so 601 takes row 0 from 501 while rows 1 to 3
  // stay. The keyword is matched without regard to case, and the block of another kind adds
  // nothing.
  WriteWorkFile("Data/scp/Fishing.res",
                "resscript \"tnzo\"\n"
                "  BaitType 0 \"A\" {\n"
                "    Bait 0 \"a0\" {\n      ID = 501\n      Desc = \"worm\"\n    }\n"
                "    Bait 1 \"a1\" {\n      ID = 502\n      Desc = \"shrimp\"\n    }\n"
                "    Bait 2 \"a2\" {\n      ID = 503\n    }\n"
                "    Bait 3 \"a3\" {\n      ID = 504\n    }\n  }\n"
                "  Other 1 \"x\" {\n    Bait 0 \"x0\" {\n      ID = 999\n    }\n  }\n"
                "  baittype 2 \"B\" {\n    Bait 0 \"b0\" {\n      ID = 601\n      Desc = \"fly\"\n    }\n  }\n");
  CFishingBaitTable* table = CFishingBaitTable::GetInstance();
  ASSERT_EQ(table->Load(), 1);
  ASSERT_NE(table->GetBait(0), nullptr);
  EXPECT_EQ(table->GetBait(0)->ID, 601);  // the second group replaced row 0
  EXPECT_EQ(table->GetBait(0)->Desc, "fly");
  EXPECT_EQ(table->GetBait(1)->ID, 502);
  EXPECT_EQ(table->GetBait(2)->Desc, "");
  EXPECT_EQ(table->GetBait(3)->ID, 504);
  EXPECT_EQ(table->GetBait(4), nullptr);
  const size_t before = table->GetBaitList().size();
  // Each call appends the four rows again to the list it returns, so the call that measured the
  // size already added a set; the new one begins at index before.
  std::vector<const SFishingBait*>& list = table->GetBaitList();
  ASSERT_EQ(list.size(), before + 4);
  EXPECT_EQ(list[before]->ID, 601);
  EXPECT_EQ(list[before + 3]->ID, 504);
}

TEST_F(FishingBaitTest, CellsShowCarriedCountsAndTips) {
  // The level in the tip is one above the record's: level=11 reads 12.
  Set("item", "501 Worm 9 1 grade=3 level=11 desc=wriggles");
  Set("bag", "0 501 4");
  MakeCells(5);
  // 0 and all ones are refused as ids; 777 has no item record and is accepted all the same,
  // leaving a cell without a tip.
  EXPECT_EQ(m_mgr.AddBait(0), 0);
  EXPECT_EQ(m_mgr.AddBait(0xFFFFFFFFu), 0);
  EXPECT_EQ(m_mgr.AddBait(501), 1);
  EXPECT_EQ(m_mgr.AddBait(777), 1);  // no item record
  EXPECT_EQ(m_mgr.GetGoodsCount(), 2);
  m_mgr.RefreshCells(-1);
  EXPECT_EQ(m_cells[0]->GetLeftTopText(), std::string("4"));
  EXPECT_EQ(m_cells[2]->GetLeftTopText(), std::string(""));
  EXPECT_EQ(m_cells[2]->GetBitmapUp(), nullptr);
  EXPECT_EQ(std::string(m_mgr.GetCellTipText(0)),
            "[:255,255,255,c] Worm\r\n\r\n档次: 3\r\n需要等级: 12\r\n\r\n wriggles\r\n");
  EXPECT_EQ(std::string(m_mgr.GetCellTipText(1)), "");
  EXPECT_EQ(std::string(m_mgr.GetCellTipText(3)), "");
  // Bait that has run out keeps its cell and shows 0 rather than an empty text.
  Set("bag", "0 501 0");
  m_mgr.RefreshCells(-1);
  EXPECT_EQ(m_cells[0]->GetLeftTopText(), std::string("0"));
}

TEST_F(FishingBaitTest, GridPlacesCellsByColumnAndRefusesOnlyNoColumn) {
  XWindow parent;
  COrlithHelper helper;
  FakeRes res("ItemViewBox");
  res.Ints("rect", {0, 0, 30, 20});
  CFishingViewBoxMgr none;
  // The five numbers are cells, left, top, gap and columns. With 0 columns no row or column can be
  // worked out, so the manager comes back without cells; the missing helper below gives null
  // instead.
  res.Ints("ViewBoxArrage", {3, 10, 5, 2, 0});
  EXPECT_EQ(ArrangeViewBoxes(&none, &parent, &helper, &res), &none);
  EXPECT_EQ(none.GetCellCount(), 0);
  EXPECT_EQ(ArrangeViewBoxes(&none, &parent, nullptr, &res), nullptr);

  CFishingViewBoxMgr grid;
  FakeRes two("ItemViewBox");
  two.Ints("rect", {0, 0, 30, 20});
  two.Ints("ViewBoxArrage", {3, 10, 5, 2, 2});
  ASSERT_EQ(ArrangeViewBoxes(&grid, &parent, &helper, &two), &grid);
  ASSERT_EQ(grid.GetCellCount(), 3);
  RECT r;
  grid.GetCell(1)->GetWindowRect(&r);
  // Cell i stands at column i % 2 and row i / 2: cell 1 moves right by a width and the gap, cell 2
  // starts the second row.
  EXPECT_EQ(r.left - 0, 10 + grid.GetCell(1)->GetWidth() + 2);
  EXPECT_EQ(r.top, 5);
  grid.GetCell(2)->GetWindowRect(&r);
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 5 + grid.GetCell(2)->GetHeight() + 2);
  for (int i = 0; i < 3; ++i) grid.GetCell(i)->Release();

  // Only 0 columns is refused; -1 and 1 place cells by the same arithmetic: with -1,
  // cell i at column i mod -1 = 0 and row i / -1 = -i.
  for (int columns : {-1, 1}) {
    SCOPED_TRACE(columns);
    CFishingViewBoxMgr placed;
    FakeRes one("ItemViewBox");
    one.Ints("rect", {0, 0, 30, 20});
    one.Ints("ViewBoxArrage", {2, 10, 50, 2, columns});
    ASSERT_EQ(ArrangeViewBoxes(&placed, &parent, &helper, &one), &placed);
    ASSERT_EQ(placed.GetCellCount(), 2);
    placed.GetCell(1)->GetWindowRect(&r);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 50 + (columns < 0 ? -1 : 1) * (placed.GetCell(1)->GetHeight() + 2));
    for (int i = 0; i < 2; ++i) placed.GetCell(i)->Release();
  }
}

}  // namespace
