// The rented warehouse (302) as the player sees it: the time of each warehouse, its
// notices and lock, the pages, the rent call and the walk away from the NPC.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/EventWnd.h"
#include "core/Utility.h"
#include "items/PackageViewBoxMgr.h"
#include "items/PackageWnd.h"
#include "items/WarehouseRentWnd.h"
#include "platform/host/StandInItemServices.h"
#include "tests/controls/ControlsFixture.h"

namespace {

constexpr u32 kDay = 86400;

// A cursor operation that is no drag.
class CPickOperation final : public ICursorOperation {
 public:
  int GetKind() override { return 12; }
  int OnTargetCell(intptr_t, int) override { return 0; }
  int OnTargetItem(intptr_t, int) override { return 0; }
  int OnTargetPoint(const POINT*, int) override { return 0; }
  IViewBoxItem* GetCarriedItem() override { return nullptr; }
  void Release() override { delete this; }
};

class WarehouseTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    Set("object", "0x500000001 1 name=管家 pos=10,10");
    Set("actor.side", "0x500000001 npc=77");
    Set("player.pos", "12 10");
  }
  // Opens the warehouses with their seconds left at the NPC, then shows the window.
  CWarehouseRentWnd* Open(u32 first, u32 second) {
    auto* wnd = dynamic_cast<CWarehouseRentWnd*>(m_vaskel->CreateWnd(WND_WAREHOUSE_RENT));
    const u32 record[4] = {0, 100, first, second};
    EXPECT_EQ(m_vaskel->SendEvent(WND_WAREHOUSE_RENT, 1, int(intptr_t(record)), int(intptr_t(&m_npc))), 1);
    m_vaskel->ShowWnd(WND_WAREHOUSE_RENT, SHOW_MODE_SHOW);
    return wnd;
  }
  std::string Text(const std::string& path) {
    char text[128] = {};
    if (XWindow* w = At(path)) w->GetWindowTextA(text, sizeof text);
    return text;
  }
  void ClickCell(CViewBoxMgr* cells, int i) {
    RECT r;
    cells->GetCell(i)->GetWindowRect(&r);
    ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  const u64 m_npc = 0x500000001;
};

}  // namespace

TEST_F(WarehouseTest, TheTimeLabelCountsDownAndTheReminderStartsAtTenDays) {
  Open(11 * kDay, 0);
  EXPECT_EQ(Text("302/4"), "剩余11天0时0分");
  EXPECT_EQ(Text("302/2"), "租用仓库一");
  EXPECT_EQ(At("302/4")->GetForeColor(), uint16_t(WPixel(255, 245, 200)));
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"您当前仓库租赁权限剩余11天0时0分"}) << "11 days: no reminder";
  EXPECT_TRUE(HasRecord("timer", "set 0 1000 "));
  Advance(1000);
  EXPECT_EQ(Text("302/4"), "剩余10天23时59分");

  Click("302/7");
  ClearTrace();
  // Back on the first page with ten days: the buttons still those of the second.
  const u8 set[9] = {0, 0, 0, 0, 0, 0x00, 0x2f, 0x0d, 0x00};  // warehouse 0: 864000 s
  m_vaskel->SendEvent(WND_WAREHOUSE_RENT, 3, int(intptr_t(set)), 0);
  Click("302/6");
  EXPECT_EQ(Records("sysmsg"),
            std::vector<std::string>{"您当前仓库租赁权限剩余10天0时0分为保障您的使用便利，请及时缴费!"});
}

TEST_F(WarehouseTest, AnUnrentedWarehouseIsLockedAndRefusesItems) {
  Set("bag.size", "60");
  Set("bag", "0 501 1 0x100000001");
  Set("object", "0x100000001 4 type=501 flags=128");
  Set("bag", "1 502 1 0x100000002");
  Set("object", "0x100000002 4 type=502");
  CWarehouseRentWnd* wnd = Open(11 * kDay, 0);
  ClearTrace();
  Click("302/7");
  EXPECT_EQ(Text("302/4"), "未获得使用权");
  EXPECT_EQ(At("302/4")->GetForeColor(), uint16_t(WPixel(255, 0, 0)));
  EXPECT_EQ(Text("302/2"), "租用仓库二");
  EXPECT_FALSE(At("302/7")->IsEnabled());
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"很抱歉,你未开通此仓库或租赁期限已到期,请缴费开通此项服务,谢谢!"});

  auto* bag = dynamic_cast<CPackageWnd*>(m_vaskel->CreateWnd(WND_PACKAGE));
  m_vaskel->ShowWnd(WND_PACKAGE, SHOW_MODE_SHOW);
  ClickCell(bag->GetCells(), 0);
  ClearTrace();
  ClickCell(&wnd->GetCells(), 36);
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"很抱歉，您未开通此仓库或租赁期限已到期，请缴费开通此项服务，谢谢!"});
  EXPECT_EQ(wnd->GetCells().GetCellItem(36), nullptr);

  // In the rented one an item that may not be stored is refused, a storable one goes in.
  Click("302/6");
  m_vaskel->ResetCursor();
  ClickCell(bag->GetCells(), 1);
  ClearTrace();
  ClickCell(&wnd->GetCells(), 0);
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"该物品不能保存到仓库中"});
  m_vaskel->ResetCursor();
  ClickCell(bag->GetCells(), 0);
  ClickCell(&wnd->GetCells(), 0);
  ASSERT_NE(wnd->GetCells().GetCellItem(0), nullptr);
  EXPECT_EQ(wnd->GetCells().GetCellItem(0)->GetTypeId(), 501);

  // Another held operation is not taken for a drag.
  m_vaskel->SetCursorImage(nullptr, new CPickOperation);
  ClearTrace();
  ClickCell(&wnd->GetCells(), 1);
  EXPECT_TRUE(Records("sysmsg").empty());
  EXPECT_EQ(wnd->GetCells().GetCellItem(1), nullptr);
  m_vaskel->ResetCursor();
}

TEST_F(WarehouseTest, PagesShareTheirPlacesAndHidingStartsAgainOnTheFirst) {
  CWarehouseRentWnd* wnd = Open(kDay, kDay);
  RECT a, b;
  wnd->GetCells().GetCell(1)->GetWindowRect(&a);
  wnd->GetCells().GetCell(37)->GetWindowRect(&b);
  EXPECT_TRUE(EqualRect(&a, &b)) << "cell 37 lies where cell 1 does";
  EXPECT_TRUE(wnd->GetCells().GetCell(1)->IsVisible());
  EXPECT_FALSE(wnd->GetCells().GetCell(37)->IsVisible());
  Click("302/7");
  EXPECT_EQ(wnd->GetPage(), 1);
  EXPECT_TRUE(wnd->GetCells().GetCell(37)->IsVisible());
  m_vaskel->ShowWnd(WND_WAREHOUSE_RENT, SHOW_MODE_HIDE);
  EXPECT_TRUE(HasRecord("timer", "kill 0 1000 "));
  m_vaskel->ShowWnd(WND_WAREHOUSE_RENT, SHOW_MODE_SHOW);
  EXPECT_EQ(wnd->GetPage(), 0);
  EXPECT_EQ(Text("302/2"), "租用仓库一");
}

TEST_F(WarehouseTest, RentCallsTheScriptAndWalkingAwayCloses) {
  Open(kDay, 0);
  ClearTrace();
  Click("302/5");
  EXPECT_EQ(Records("script"), std::vector<std::string>{"KHS_StorageRent_BuyDialog?1=77"});
  Set("player.pos", "19 10");
  Advance(1000);
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_WAREHOUSE_RENT)) << "9 cells away is near enough";
  Set("player.pos", "20 10");
  Advance(1000);
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_WAREHOUSE_RENT));
  EXPECT_EQ(CWarehouseRentWnd::SplitTime(90061).days, 1);
  EXPECT_EQ(CWarehouseRentWnd::SplitTime(90061).hours, 1);
  EXPECT_EQ(CWarehouseRentWnd::SplitTime(90061).minutes, 1);
}

// The cells are looked up where they are shown or dropped on: a layout without the cell
// child still makes the window, which opens and rents; without the rent button none.
TEST_F(WarehouseTest, MadeWithoutTheCellChildButNotWithoutTheRentButton) {
  const struct {
    const char *from, *to;
    bool made;
  } cases[] = {{"ItemViewBox 12 \"Cell\"", "XWindow 12 \"Cell\"", true},
               {"XButton 5 \"Rent\"", "XLabel 5 \"Rent\"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    ASSERT_TRUE(RestartWithLayout([this] { WarehouseTest::SetUp(); }, c.from, c.to));
    ASSERT_EQ(m_vaskel->CreateWnd(WND_WAREHOUSE_RENT) != nullptr, c.made);
    if (!c.made) continue;
    Open(kDay, 0);
    EXPECT_TRUE(m_vaskel->IsWndVisible(WND_WAREHOUSE_RENT));
    ClearTrace();
    Click("302/5");
    EXPECT_EQ(Records("script"), std::vector<std::string>{"KHS_StorageRent_BuyDialog?1=77"});
  }
}

TEST_F(WarehouseTest, EachOpeningAsksTheHostForThePackageAndTheWindowReleasesWhatItHolds) {
  auto* packages = static_cast<CStandInPackageService*>(m_host->GetPackageService());
  ASSERT_NE(m_vaskel->CreateWnd(WND_WAREHOUSE_RENT), nullptr);
  const u32 record[4] = {0, 100, kDay, kDay};
  auto open = [&] {
    EXPECT_EQ(m_vaskel->SendEvent(WND_WAREHOUSE_RENT, 1, int(intptr_t(record)), int(intptr_t(&m_npc))), 1);
  };
  // No package 100 yet: one is made, and the opening alone attaches nothing.
  open();
  ASSERT_EQ(packages->m_descs.size(), 1u);
  const CPackageDesc& made = packages->m_descs[0];
  EXPECT_EQ(std::vector<u32>({made.dwPackageId, made.dwCellCount, made.dwFlagA, made.dwFlagB, made.dwMode}),
            std::vector<u32>({100, 72, 1, 1, 1}));
  auto* mine = static_cast<CStandInContainer*>(packages->GetPackage(100));
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->GetUses(), 1);
  EXPECT_TRUE(mine->m_windows.empty());
  // The game has its own package 100 by the next opening: that one is used, none made.
  CStandInContainer game(100);
  game.Resize(72);
  packages->m_packages[100] = &game;
  open();
  EXPECT_EQ(packages->m_descs.size(), 1u);
  EXPECT_EQ(game.GetUses(), 1);
  EXPECT_TRUE(game.m_windows.empty());
  m_vaskel->ShowWnd(WND_WAREHOUSE_RENT, SHOW_MODE_SHOW);
  EXPECT_EQ(game.m_windows, std::vector<int>{WND_WAREHOUSE_RENT}) << "the show attaches to what the opening bound";
  EXPECT_EQ(game.GetUses(), 2);
  m_vaskel->ShowWnd(WND_WAREHOUSE_RENT, SHOW_MODE_HIDE);
  EXPECT_TRUE(game.m_windows.empty());
  EXPECT_EQ(game.GetUses(), 1);
  // Shown again with no opening between: opened and bound, but the owner went on while
  // nothing was bound, so nothing is attached.
  m_vaskel->ShowWnd(WND_WAREHOUSE_RENT, SHOW_MODE_SHOW);
  EXPECT_EQ(game.GetUses(), 2);
  EXPECT_TRUE(game.m_windows.empty());
  m_vaskel->ShowWnd(WND_WAREHOUSE_RENT, SHOW_MODE_HIDE);
  EXPECT_EQ(game.GetUses(), 1);
  m_vaskel->DestroyWnd(WND_WAREHOUSE_RENT);
  EXPECT_TRUE(game.m_released) << "the held container is released, whoever made it";
  EXPECT_FALSE(mine->m_released) << "the one no longer held is not";
  packages->m_packages.erase(100);
}
