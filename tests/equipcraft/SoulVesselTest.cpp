// The soul-vessel windows: compose (1000023), blessing (1000037) and tempering
// (1000041), as the host sees them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "contract/WindowIds.h"
#include "core/Utility.h"
#include "equipcraft/SoulVesselBlessWnd.h"
#include "platform/orlith/XCheckBox.h"
#include "tests/equipcraft/CraftTestSupport.h"
#include "tests/support/ModuleFixture.h"

namespace {

class SoulVesselTest : public CraftWndTest {
 protected:
  void SetUp() override {
    CraftWndTest::SetUp();
    ASSERT_EQ(Start(), 1);
    Set("item", "6001 魂器 1 26");
    Set("equip", "6001 value=5");
    Set("item", "501 风雷珊瑚 3 0 icon=5");
  }
  // Vessel 0x40000000N in work-skill cell `cell` with the entries' keys.
  void PutVessel(int skill, int cell, std::vector<int> keys) {
    std::string id = "0x40000000" + std::to_string(cell + 1);
    Set("object", id + " 4 type=6001");
    for (size_t j = 0; j < keys.size(); ++j)
      Set("object.entry", id + " " + std::to_string(j) + " 属性" + std::to_string(keys[j]) + " key=" + std::to_string(keys[j]));
    Set("workskill.cell", std::to_string(skill) + " " + std::to_string(cell) + " 6001 1 " + id);
  }
  std::string Tip(int wndId, int cell) {
    char buffer[20] = {};
    m_vaskel->SendEvent(wndId, 5, int(intptr_t(buffer)), cell);
    return buffer;
  }
};

// ---- Compose --------------------------------------------------------------------------------

TEST_F(SoulVesselTest, ComposeCellsAskForVesselsAndThePriceIsTheWorkSkills) {
  m_vaskel->CreateWnd(WND_SOUL_VESSEL_COMPOSE);
  m_vaskel->ShowWnd(WND_SOUL_VESSEL_COMPOSE, 5);
  EXPECT_EQ(Tip(WND_SOUL_VESSEL_COMPOSE, 0), "此处放入主魂器");
  EXPECT_EQ(Tip(WND_SOUL_VESSEL_COMPOSE, 3), "此处放入副魂器");
  EXPECT_EQ(Tip(WND_SOUL_VESSEL_COMPOSE, 4), "此处放入符石");  // the base's own
  Cells(WND_SOUL_VESSEL_COMPOSE, {0});
  const std::string w = std::to_string(WND_SOUL_VESSEL_COMPOSE);
  EXPECT_EQ(Text(w + "/26") + "/" + Text(w + "/27") + "/" + Text(w + "/28"), "5/0/0");
  Set("workskill", "67 cells=11 fee=123456");
  Cells(WND_SOUL_VESSEL_COMPOSE, {0});
  EXPECT_EQ(Text(w + "/26") + "/" + Text(w + "/27") + "/" + Text(w + "/28"), "12/34/56");
  // Whatever the rates, no retention text: the vessel's sockets are never counted.
  i32 rates[6] = {0, 0, 0, 0, 0, 25000};
  m_vaskel->SendEvent(WND_SOUL_VESSEL_COMPOSE, 1, int(intptr_t(rates)), int(sizeof rates));
  EXPECT_EQ(Text(w + "/23"), "");
  // Event 3 hides the close button; the next show brings it back.
  m_vaskel->SendEvent(WND_SOUL_VESSEL_COMPOSE, 3, 0, 0);
  m_vaskel->ShowWnd(WND_SOUL_VESSEL_COMPOSE, 5);
  EXPECT_EQ(At(w + "/2")->IsVisible(), 1);
}

TEST_F(SoulVesselTest, ComposeStaysOpenPastTheRuneStoneTimer) {
  Set("workskill", "67 cells=11");
  m_vaskel->CreateWnd(WND_SOUL_VESSEL_COMPOSE);
  m_vaskel->ShowWnd(WND_SOUL_VESSEL_COMPOSE, 5);
  Set("player.pos", "300 300");
  m_host->m_timers.Advance(3000);
  EXPECT_EQ(m_vaskel->IsWndVisible(WND_SOUL_VESSEL_COMPOSE), 1);
}

// ---- Blessing -------------------------------------------------------------------------------

class SoulVesselBlessTest : public SoulVesselTest {
 protected:
  void SetUp() override {
    SoulVesselTest::SetUp();
    // Locking n attributes costs 1000 n copper and n + 1 corals.
    Set("helper.record", "GetBlessLockDef 5 " + Record(48, {{4, 1000}, {8, 2000}, {12, 3000}, {16, 4000}, {20, 5000},
                                                             {24, 501}, {28, 2}, {32, 3}, {36, 4}, {40, 5}, {44, 6}}));
    Set("workskill", "77 cells=11");
    m_vaskel->CreateWnd(WND_SOUL_VESSEL_BLESS);
    m_vaskel->ShowWnd(WND_SOUL_VESSEL_BLESS, 5);
    m_pWnd = dynamic_cast<CSoulVesselBlessWnd*>(At(std::to_string(WND_SOUL_VESSEL_BLESS)));
    ASSERT_NE(m_pWnd, nullptr);
  }
  XCheckBox* Box(int b) { return m_pWnd->GetBox(b); }
  std::string P(int child) { return std::to_string(WND_SOUL_VESSEL_BLESS) + "/" + std::to_string(child); }
  CSoulVesselBlessWnd* m_pWnd = nullptr;
};

TEST_F(SoulVesselBlessTest, BoxesListEachVesselsEntriesInTwoColumns) {
  PutVessel(77, 0, {1203, 1301});
  PutVessel(77, 1, {1401});
  Cells(WND_SOUL_VESSEL_BLESS, {0, 1});
  EXPECT_EQ(Box(0)->GetShownText(), "属性1203");
  EXPECT_EQ(Box(5)->GetShownText(), "属性1401");
  EXPECT_FALSE(Box(2)->IsVisible());
  RECT first, second;
  Box(0)->GetWindowRect(&first);
  Box(5)->GetWindowRect(&second);
  EXPECT_EQ(second.left - first.left, 130);
  EXPECT_EQ(second.top, first.top);
  EXPECT_EQ(Text(P(30)), "所选锁定的属性需要花费文钱0文");
  EXPECT_EQ(Text(P(31)), "风雷珊瑚0个");
}

TEST_F(SoulVesselBlessTest, SameTypeIsRefusedAndTheSixthLockToo) {
  PutVessel(77, 0, {1203, 1250, 1301, 1401, 1501});
  PutVessel(77, 1, {1601, 1701});
  Cells(WND_SOUL_VESSEL_BLESS, {0, 1});
  Click(Box(0));
  EXPECT_EQ(Text(P(30)), "所选锁定的属性需要花费文钱1000文");
  EXPECT_EQ(Text(P(31)), "风雷珊瑚2个");
  Click(Box(1));
  EXPECT_EQ(LastSysMsg(), "已经选择了同类的属性，无法重复保有相同类型属性");
  EXPECT_EQ(Box(1)->GetCheck(), 0);
  EXPECT_EQ(Box(0)->GetCheck(), 1);
  for (int b : {2, 3, 4, 5}) Click(Box(b));
  EXPECT_EQ(Text(P(30)), "所选锁定的属性需要花费文钱5000文");
  Click(Box(6));
  EXPECT_EQ(LastSysMsg(), "最多保有5个属性");
  EXPECT_EQ(Box(6)->GetCheck(), 0);
  EXPECT_EQ(Text(P(30)), "所选锁定的属性需要花费文钱5000文");
  EXPECT_EQ(Text(P(31)), "风雷珊瑚6个");
  // The request carries the ticked ids in box order.
  Click(P(1));
  EXPECT_EQ(LastRequest(), "77 request " + std::string(64, '0') + U32(1203) + U32(1301) + U32(1401) + U32(1501) +
                               U32(1601) + std::string(8, '0'));
  // A cell change loses the locks.
  Cells(WND_SOUL_VESSEL_BLESS, {1});
  EXPECT_EQ(Box(0)->GetCheck(), 0);
  EXPECT_EQ(Text(P(30)), "所选锁定的属性需要花费文钱0文");
}

TEST_F(SoulVesselBlessTest, NothingTickedSendsTheOptionAndTheOperationOnly) {
  PutVessel(77, 0, {1203});
  Cells(WND_SOUL_VESSEL_BLESS, {0});
  u32 op[2] = {0, 0x01020304};
  m_vaskel->SendEvent(WND_SOUL_VESSEL_BLESS, 4, int(intptr_t(op)), 8);
  Click(P(19));
  Click(P(1));
  std::string request = LastRequest();
  ASSERT_EQ(request.size(), std::string("77 request ").size() + 112);
  EXPECT_EQ(request.substr(11, 8), "01000000");
  EXPECT_EQ(request.substr(11 + 48, 8), "04030201");
  EXPECT_EQ(request.substr(11 + 64), std::string(48, '0'));
}

// ---- Tempering ------------------------------------------------------------------------------

class TemperTest : public SoulVesselTest {
 protected:
  void SetUp() override {
    SoulVesselTest::SetUp();
    Set("skilltext", "2005 攻击上限");
    Set("skilltext", "2102 防御上限");
    // 2001: three corals, top 2005, steps 2000, 2001 … at 10, 20 …
    Set("record", "GetTemperDef 5 2001 " + TemperRecord(3, 2005, 2000));
    // 2102 is its line's top.
    Set("record", "GetTemperDef 5 2102 " + TemperRecord(5, 2102, 2100));
    // 2203 is none of its line's steps.
    Set("record", "GetTemperDef 5 2203 " + TemperRecord(5, 2299, 2400));
    Set("workskill", "80 cells=2");
    m_vaskel->CreateWnd(WND_PET_EQUIP_CUILIAN);
    m_vaskel->ShowWnd(WND_PET_EQUIP_CUILIAN, 5);
  }
  static std::string TemperRecord(u32 count, u32 top, u32 firstStep) {
    std::string hex = Record(328, {{68, 501}, {72, count}, {84, top}});
    for (int j = 0; j < 20; ++j) {
      hex.replace(size_t(88 + 4 * j) * 2, 8, U32(firstStep + u32(j)));
      hex.replace(size_t(248 + 4 * j) * 2, 8, U32(10 * u32(j + 1)));
    }
    return hex;
  }
  std::string P(int child) { return std::to_string(WND_PET_EQUIP_CUILIAN) + "/" + std::to_string(child); }
  XCheckBox* Row(int i) { return static_cast<XCheckBox*>(At(P(10 + i))); }
};

TEST_F(TemperTest, RowsShowTheTopValueAndMarkTheTopInBlue) {
  PutVessel(80, 0, {2001, 2102});
  Cells(WND_PET_EQUIP_CUILIAN, {0});
  char expected[80];
  snprintf(expected, sizeof expected, "%-20s %s", "属性2001", "攻击上限");
  EXPECT_EQ(Row(0)->GetShownText(), expected);
  snprintf(expected, sizeof expected, "%-20s %s", "属性2102(最大)", "防御上限");
  EXPECT_EQ(Row(1)->GetShownText(), expected);
  EXPECT_EQ(Row(1)->GetForeColor(), WPixel(0, 0, 255).value);
  EXPECT_FALSE(Row(2)->IsVisible());
  EXPECT_EQ(Text(P(5)), "需要 风雷珊瑚");
  EXPECT_FALSE(At(P(15))->IsVisible());
  Click(Row(1));
  EXPECT_EQ(LastSysMsg(), "当前选择的属性已经达到最大值，无需淬炼");
  EXPECT_EQ(Row(1)->GetCheck(), 0);
}

// Only equipment of main type 1 and a subtype from 26 to 33 is a soul vessel.
TEST_F(TemperTest, RowsOnlyForMainTypeOneAndSubtypesTwentySixToThirtyThree) {
  const struct {
    int mainType, subType;
    bool shown;
  } cases[] = {{1, 25, false}, {1, 26, true}, {1, 27, true}, {1, 32, true}, {1, 33, true}, {1, 34, false}, {2, 26, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mainType) + "/" + std::to_string(c.subType));
    m_vaskel->ShowWnd(WND_PET_EQUIP_CUILIAN, 0);
    m_vaskel->ShowWnd(WND_PET_EQUIP_CUILIAN, 5);
    Set("equip", "6001 value=5 main=" + std::to_string(c.mainType) + " sub=" + std::to_string(c.subType));
    PutVessel(80, 0, {2001});
    Cells(WND_PET_EQUIP_CUILIAN, {0});
    EXPECT_EQ(Row(0)->IsVisible() != 0, c.shown);
    EXPECT_EQ(At(P(15))->IsVisible() != 0, !c.shown) << "the empty view stays without a vessel";
  }
}

TEST_F(TemperTest, TicksAddCountsAndPricesAndGoOutAsFiveFlags) {
  PutVessel(80, 0, {2001, 2203});
  Cells(WND_PET_EQUIP_CUILIAN, {0});
  Click(P(7));
  EXPECT_EQ(LastSysMsg(), "请勾选相应的属性之后再进行淬炼");
  EXPECT_EQ(LastRequest().find("80 request"), std::string::npos);
  Click(Row(0));
  EXPECT_EQ(Text(P(17)), "3个");
  EXPECT_EQ(Text(P(16)), "20文");
  Click(Row(1));
  EXPECT_EQ(Text(P(17)), "8个");
  EXPECT_EQ(Text(P(16)), "20文");  // 2203 lies on no step: its count, no price
  EXPECT_EQ(Text(P(4)), "本次淬炼所需消耗文钱:");
  Click(P(7));
  EXPECT_EQ(LastRequest(), "80 request 0101000000");
}

// The cells are not among the children the window needs: without the material cell the
// window is made and names the material; without the temper button none is made.
TEST_F(TemperTest, MadeWithoutTheMaterialCellButNotWithoutTheTemperButton) {
  const struct {
    const char *from, *to;
    bool made;
  } cases[] = {{"ItemViewBox 1 \"Material\"", "XWindow 1 \"Material\"", true},
               {"XButton 7 \"Temper\"", "XLabel 7 \"Temper\"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    ASSERT_TRUE(RestartWithLayout([this] { TemperTest::SetUp(); }, c.from, c.to));
    ASSERT_EQ(m_vaskel->CreateWnd(WND_PET_EQUIP_CUILIAN) != nullptr, c.made);
    if (!c.made) continue;
    m_vaskel->ShowWnd(WND_PET_EQUIP_CUILIAN, 5);
    PutVessel(80, 0, {2001});
    Cells(WND_PET_EQUIP_CUILIAN, {0});
    EXPECT_EQ(Text(P(5)), "需要 风雷珊瑚");
    EXPECT_TRUE(Row(0)->IsVisible());
  }
}

// Each changed cell k of the list reads the item of cell k, whatever index it names.
TEST_F(TemperTest, TheKthChangeReadsTheKthCell) {
  PutVessel(80, 0, {2001});
  Cells(WND_PET_EQUIP_CUILIAN, {1});
  EXPECT_TRUE(Row(0)->IsVisible());
  // The second entry of the list reads cell 1, empty: the view is cleared.
  Cells(WND_PET_EQUIP_CUILIAN, {1, 0});
  EXPECT_FALSE(Row(0)->IsVisible());
  EXPECT_TRUE(At(P(15))->IsVisible());
  // With the material in cell 1, the second entry finds no vessel and leaves the rows.
  Set("workskill.cell", "80 1 501 1");
  Cells(WND_PET_EQUIP_CUILIAN, {1, 1});
  EXPECT_TRUE(Row(0)->IsVisible());
  // Not a soul vessel: the rows stay as they were.
  Set("item", "6002 剑 1 3");
  Set("equip", "6002 value=5");
  Set("object", "0x400000009 4 type=6002");
  Set("object.entry", "0x400000009 0 其他 key=2102");
  Set("workskill.cell", "80 0 6002 1 0x400000009");
  Cells(WND_PET_EQUIP_CUILIAN, {0});
  char expected[80];
  snprintf(expected, sizeof expected, "%-20s %s", "属性2001", "攻击上限");
  EXPECT_EQ(Row(0)->GetShownText(), expected);
}

// A new vessel rewrites only the rows it has entries for: a tick on another row stays
// and goes out with the request.
TEST_F(TemperTest, RowsTheNextVesselLacksKeepTheirTicks) {
  PutVessel(80, 0, {2001, 2203});
  Cells(WND_PET_EQUIP_CUILIAN, {0});
  Click(Row(1));
  Set("object", "0x400000007 4 type=6001");
  Set("object.entry", "0x400000007 0 属性2001 key=2001");
  Set("workskill.cell", "80 0 6001 1 0x400000007");
  Cells(WND_PET_EQUIP_CUILIAN, {0});
  EXPECT_EQ(Row(1)->GetCheck(), 1);
  Click(P(7));
  EXPECT_EQ(LastRequest(), "80 request 0001000000");
}

// The price follows the ticked rows of whatever item cell 0 holds once its record and
// object are found; whether it is a vessel is asked only when the rows are shown.
TEST_F(TemperTest, ThePriceReadsAnyMatchingItemInCellZero) {
  PutVessel(80, 0, {2001});
  Cells(WND_PET_EQUIP_CUILIAN, {0});
  Click(Row(0));
  EXPECT_EQ(Text(P(17)), "3个");
  EXPECT_EQ(Text(P(16)), "20文");
  Set("item", "6002 剑 1 3");
  Set("equip", "6002 value=5");
  Set("object", "0x400000009 4 type=6002");
  Set("object.entry", "0x400000009 0 其他 key=2203");
  Set("workskill.cell", "80 0 6002 1 0x400000009");
  m_vaskel->SendEvent(WND_PET_EQUIP_CUILIAN, 107, 0, 0);
  EXPECT_EQ(Row(0)->GetCheck(), 1);
  EXPECT_EQ(Text(P(17)), "5个");
  EXPECT_EQ(Text(P(16)), "0文");
}

}  // namespace
