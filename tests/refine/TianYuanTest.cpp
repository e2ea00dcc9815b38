// The Tianyuan refine window: which drops its cell takes, the lines a weapon shows and
// the refine call the server receives.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "refine/TianYuanRefineWnd.h"
#include "tests/support/ModuleFixture.h"

namespace {

using Texts = std::vector<std::string>;

// Ten item types, 60942 to 60951, sit one apiece in bag cells 0 to 9 in type order, so a type
// minus 60942 gives both its bag cell and the digit in its name. The tests rely on this mapping.
class TianYuanTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    for (int type = 60942; type <= 60951; ++type)
      Set("item", std::to_string(type) + " 天源兵器" + std::to_string(type - 60942) + " 1 1 icon=77");
    Set("icon", "77");
    Set("bag.size", "12");
    for (int type = 60942; type <= 60951; ++type)
      Set("bag", std::to_string(type - 60942) + " " + std::to_string(type) + " 1");
    Set("workskill", "1 cells=1");
    // This puts type 60945 in a work skill's cell as well as in bag cell 3, so a refusal of this
    // copy can only come from where it lies, not from its type.
    Set("workskill.cell", "1 0 60945 1");
    m_vaskel->CreateWnd(WND_TIAN_YUAN_REFINE);
    m_vaskel->ShowWnd(WND_TIAN_YUAN_REFINE, 5);
    m_wnd = dynamic_cast<CTianYuanRefineWnd*>(At("372"));
    ASSERT_NE(m_wnd, nullptr);
  }
  // Valid for the ten types set up above: 60945 gives bag cell 3.
  IViewBoxItem* BagItem(int type) { return GetMainBag()->GetItem(type - 60942); }
  // A drop as the cell's manager takes one: asked first, then moved.
  bool Drop(IViewBoxItem* item) {
    // True means that CanAccept agreed and MoveItem ran, not that the cell now holds the item: the
    // top grade 60950 passes here and still leaves the cell empty.
    CTianYuanViewBoxMgr* cells = m_wnd->GetCells();
    if (!cells->CanAccept(item, 0)) return false;
    cells->MoveItem(item, 0, 1);
    return true;
  }
  Texts Lines() { return {At("372/2")->GetShownText(), At("372/5")->GetShownText(), At("372/6")->GetShownText()}; }

  CTianYuanRefineWnd* m_wnd = nullptr;
};

// With no weapon in the cell the three lines show these bare captions; a drop appends its value to
// them, as in "升级概率:中等" for 60945.
const Texts kCaptions = {"当前物品:", "升级所需:", "升级概率:"};

// The cell draws as a shortcut cell does: red over a weapon the bag has run out of.
TEST_F(TianYuanTest, AWeaponTheBagHasRunOutOfIsTintedRed) {
  ASSERT_TRUE(Drop(BagItem(60945)));
  auto* cell = dynamic_cast<CViewBoxButtonBase*>(At("372/3"));
  ASSERT_NE(cell, nullptr);
  auto corner = [&] { return ErasedCorner(cell); };
  EXPECT_EQ(corner(), 0) << "one in the bag: the icon alone";
  // Cell 3 keeps its type but its count drops to 0. The refresh that follows makes the window's
  // cell take up the new count before the corner is read again.
  Set("bag", std::to_string(60945 - 60942) + " 60945 0");
  m_wnd->GetCells()->RefreshCells(0);
  const uint16_t none = corner();
  EXPECT_NE(none, 0) << "red over the black icon";
  // 0x07E0 masks the six green bits of a 16-bit 5-6-5 pixel, so a white or grey overlay would fail
  // here although it passes the check above.
  EXPECT_EQ(none & 0x07E0, 0) << "red has no green";
}

TEST_F(TianYuanTest, AWeaponShowsItsChanceAndRefineSendsItsTypeAndEmptiesTheCell) {
  ASSERT_TRUE(Drop(BagItem(60945)));
  EXPECT_EQ(Lines(), (Texts{"当前物品:天源兵器3", "升级所需:天源燧石×1", "升级概率:中等"}));
  // The cell still holds 60945 at this point. The second drop replaces it, and the refine call
  // below carries 60949.
  ASSERT_TRUE(Drop(BagItem(60949)));
  EXPECT_EQ(Lines()[2], "升级概率:极低");
  Click("372/3");
  EXPECT_NE(m_wnd->GetCells()->GetCellItem(0), nullptr) << "clicking the cell uses nothing";
  EXPECT_TRUE(Records("useitem").empty());
  EXPECT_EQ(m_wnd->GetCells()->CanDrag(m_wnd->GetCells()->GetCellItem(0), 0), 0);

  Click("372/0");
  EXPECT_EQ(Records("script"), Texts{"KDN_RefineHandleClientMSG?1=60949"});
  EXPECT_EQ(m_wnd->GetCells()->GetCellItem(0), nullptr);
  EXPECT_EQ(Lines(), kCaptions);
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_TIAN_YUAN_REFINE));

  // Dropping the earlier records leaves the second click's call alone in the trace, with type 0
  // standing for the empty cell.
  m_host->m_trace.Clear();
  Click("372/0");
  EXPECT_EQ(Records("script"), Texts{"KDN_RefineHandleClientMSG?1=0"}) << "an empty cell still calls";
}

TEST_F(TianYuanTest, OnlyTianyuanWeaponsFromTheBagBelowTheTopGradeGoIn) {
  // 60942 and 60951 are the two ends of the set-up range and are turned down by CanAccept itself,
  // without a system message.
  EXPECT_FALSE(Drop(BagItem(60942)));
  EXPECT_FALSE(Drop(BagItem(60951)));
  EXPECT_FALSE(Drop(GetWorkSkill(1)->GetContainer()->GetItem(0))) << "a Tianyuan weapon outside the main bag";
  EXPECT_EQ(m_wnd->GetCells()->GetCellItem(0), nullptr);

  // The top grade is handled differently from the refusals above: the drop is accepted, and the
  // move then posts the message instead of filling the cell.
  ASSERT_TRUE(Drop(BagItem(60950)));
  EXPECT_EQ(Records("sysmsg"), Texts{"对不起,您的天源兵器已是最高等级,不需要再精炼!"});
  EXPECT_EQ(Records("sysmsgsize"), Texts{std::to_string(strlen("对不起,您的天源兵器已是最高等级,不需要再精炼!"))})
      << "the text's length, without its zero";
  EXPECT_EQ(m_wnd->GetCells()->GetCellItem(0), nullptr) << "the top grade changes nothing";
  EXPECT_EQ(Lines(), kCaptions);
  EXPECT_TRUE(Records("event").empty());
}

TEST_F(TianYuanTest, ClosingEmptiesTheCellAndResetsTheLines) {
  ASSERT_TRUE(Drop(BagItem(60943)));
  EXPECT_EQ(Lines()[2], "升级概率:极高");
  Click("372/4");
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_TIAN_YUAN_REFINE));
  EXPECT_EQ(m_wnd->GetCells()->GetCellItem(0), nullptr);
  EXPECT_EQ(Lines(), kCaptions);
  EXPECT_TRUE(Records("script").empty());
}

}  // namespace
