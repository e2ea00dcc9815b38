// The trick item bar on the stand-in host: its list, its slots filled from the bag,
// use by right click and by event, the cool-down sweep.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "controls/ViewBoxButtonBase.h"
#include "hud/TrickItemBarWnd.h"
#include "tests/support/ModuleFixture.h"

namespace {

constexpr int kBar = 1000055;

class TrickItemBarTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    Set("item", "501 火药 2 3 icon=77 stack=99");
    Set("item", "502 烟花 2 3 icon=78 stack=99");
    Set("icon", "77");
    Set("icon", "78");
    bar = dynamic_cast<CTrickItemBarWnd*>(At(std::to_string(kBar)));
    ASSERT_NE(bar, nullptr);
    m_vaskel->ShowWnd(kBar, 5);
  }
  void Set(const std::string& key, const std::string& value) {
    std::string error;
    ASSERT_TRUE(m_host->SetState(key, value, &error)) << key << " " << value << ": " << error;
  }
  void SendList(const std::vector<uint32_t>& ids, int extraBytes = 0) {
    m_vaskel->SendEvent(kBar, CTrickItemBarWnd::EVENT_SET_ITEMS, int(ids.size() * 4) + extraBytes,
                        int(intptr_t(ids.data())));
  }
  CViewBoxButtonBase* Cell(int i) { return dynamic_cast<CViewBoxButtonBase*>(At(std::to_string(kBar) + "/" + std::to_string(i))); }
  void RightClick(int i) {
    RECT r;
    Cell(i)->GetWindowRect(&r);
    ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2, 0, true);
  }

  CTrickItemBarWnd* bar = nullptr;
};

// The log line over fifty ids is checked by the bar's scenario, which reads the system log.
TEST_F(TrickItemBarTest, ListKeepsWholeIdsAndAtMostFifty) {
  SendList({501, 502}, 3);
  EXPECT_EQ(bar->GetItems(), (std::vector<u32>{501, 502})) << "trailing bytes are ignored";

  std::vector<uint32_t> many(60);
  for (size_t i = 0; i < many.size(); ++i) many[i] = uint32_t(1000 + i);
  SendList(many);
  ASSERT_EQ(bar->GetItems().size(), 50u);
  EXPECT_EQ(bar->GetItems().back(), 1049u);
  SendList({});
  EXPECT_TRUE(bar->GetItems().empty());
}

// A bar just made keeps its slots hidden (its manager has no cells to show without a
// container) until the manager tells it that it is shown.
TEST_F(TrickItemBarTest, TheSlotsShowOnlyWithTheBar) {
  m_vaskel->DestroyWnd(kBar);
  bar = dynamic_cast<CTrickItemBarWnd*>(m_vaskel->CreateWnd(kBar));
  ASSERT_NE(bar, nullptr);
  for (int i : {0, 1}) EXPECT_FALSE(Cell(i)->IsVisible()) << "slot " << i << " after Create";
  m_vaskel->ShowWnd(kBar, 5);
  for (int i : {0, 1}) EXPECT_TRUE(Cell(i)->IsVisible()) << "slot " << i << " once shown";
  m_vaskel->ShowWnd(kBar, 0);
  for (int i : {0, 1}) EXPECT_FALSE(Cell(i)->IsVisible()) << "slot " << i << " once hidden";
}

TEST_F(TrickItemBarTest, BagChangeFillsSlotsInListOrderAndSlotsAreUsed) {
  SendList({501, 502});
  EXPECT_EQ(bar->GetSlotItem(0), 0u) << "the list alone fills nothing";
  Set("bag", "0 501 3");
  Set("bag", "1 502 1");
  EXPECT_EQ(bar->GetSlotItem(0), 501u);
  EXPECT_EQ(bar->GetSlotItem(1), 501u) << "an item held twice fills both slots";
  EXPECT_NE(Cell(0)->GetBitmapUp(), nullptr);

  RightClick(1);
  m_vaskel->SendEvent(kBar, CTrickItemBarWnd::EVENT_USE_SLOT, 0, 0);
  m_vaskel->SendEvent(kBar, CTrickItemBarWnd::EVENT_USE_SLOT, 2, 0);
  EXPECT_EQ(Records("event"), (std::vector<std::string>{"130:5 501 0", "130:5 501 0"}));

  Set("bag", "0 501 0");
  EXPECT_EQ(bar->GetSlotItem(0), 502u);
  EXPECT_EQ(bar->GetSlotItem(1), 0u);
  EXPECT_EQ(Cell(1)->GetBitmapUp(), nullptr);
  m_vaskel->SendEvent(kBar, CTrickItemBarWnd::EVENT_USE_SLOT, 1, 0);
  RightClick(1);
  EXPECT_EQ(Records("event").size(), 2u) << "an empty slot uses nothing";
}

TEST_F(TrickItemBarTest, CoolDownSweepsTheSlotUntilHidden) {
  SendList({502});
  Set("bag", "0 502 1");
  Set("cooldown", "2 502 1500");
  EXPECT_EQ(Cell(0)->GetMask().GetTotalTime(), 1500);
  EXPECT_NE(Cell(1)->GetMask().GetTotalTime(), 1500);

  m_vaskel->ShowWnd(kBar, 0);
  EXPECT_EQ(bar->GetSlotItem(0), 0u);
  Set("bag", "0 502 2");
  EXPECT_EQ(bar->GetSlotItem(0), 0u) << "a hidden bar does not listen";
  Cell(0)->StopMask();
  Set("cooldown", "2 502 1500");
  EXPECT_NE(Cell(0)->GetMask().GetTotalTime(), 1500) << "the observer went with the hide";
}

// Each show registers the bag's listener with the bag it looks up, and each hide takes
// it off, also after a registration the registry refused.
TEST_F(TrickItemBarTest, EveryShowRegistersAndEveryHideUnregistersTheBagListener) {
  auto bagRecords = [this] { return Records("registry", "update 0x0001 7"); };
  m_vaskel->SendEvent(kBar, EVENT_SHOW_NOTICE, 1, 0);
  m_vaskel->ShowWnd(kBar, 0);
  Set("registry.refuse", "1");
  m_vaskel->ShowWnd(kBar, 5);
  m_vaskel->ShowWnd(kBar, 0);
  EXPECT_EQ(bagRecords(), (std::vector<std::string>{
                              "register update 0x0001 7 object",
                              "register update 0x0001 7 object",
                              "unregister update 0x0001 7 object",
                              "register update 0x0001 7 object refused",
                              "unregister update 0x0001 7 object",
                          }));
}

// A slot's icon is the item's own picture: a resource without one shows nothing, and no
// default icon is asked for.
TEST_F(TrickItemBarTest, AnItemWhoseIconHasNoPictureLeavesTheSlotBlank) {
  Set("item", "503 空图 2 3 icon=79 stack=99");
  Set("icon", "7112");
  m_host->m_resFactory.m_images[{17, 79}] = nullptr;
  SendList({503});
  Set("bag", "0 503 1");
  EXPECT_EQ(bar->GetSlotItem(0), 503u);
  EXPECT_EQ(Cell(0)->GetBitmapUp(), nullptr);
}

}  // namespace
