// The research windows (903, 904, 905) as the host sees them: the attribute lines with
// their ranges and colours, the price with protected attributes, the warnings, the
// request, and the tab window's pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "core/Vaskel.h"
#include "metasoul/EudemonResearchBase.h"
#include "metasoul/EudemonSkillResearchWnd.h"
#include "platform/host/StandInGameStateContainers.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XCheckBox.h"
#include "tests/metasoul/EudemonFixture.h"

namespace {

class EudemonResearchTest : public EudemonTest {
 protected:
  void SetUp() override {
    EudemonTest::SetUp();
    ASSERT_NE(m_vaskel->CreateWnd(WND_MSGBOX), nullptr);
    Set("workskill", "61 cells=1");
    Set("eudemon.attrdef", "1 name=攻 whole=0 bands=500,1000,1500,2000,2200,2500");
    Set("eudemon.attrdef", "2 name=防 whole=1 bands=0,10,20,30,40,50");
    Set("eudemon.skilldef", "11 quality=3 attrs=1,2,0,0,0 cost=100 costsilver=50 surcharge=10,20,30,40,50 "
                            "surchargesilver=1,2,3,4,5");
    Level(5);
    ASSERT_NE(m_vaskel->CreateWnd(WND_EUDEMON_RESEARCH_TAB), nullptr);
    m_vaskel->ShowWnd(WND_EUDEMON_RESEARCH_TAB, SHOW_MODE_SHOW);
    ASSERT_TRUE(m_vaskel->IsWndVisible(WND_EUDEMON_RESEARCH)) << "the tab window opens on page 905";
  }
  // The skill item in the research cell, with its two values.
  void Research(const std::string& values) {
    SkillObject(300, 11, 1, values);
    Set("workskill.cell", "61 0 7001 1 " + Id(300));
    IUpdateListener* page = dynamic_cast<IUpdateListener*>(FindExistingWnd(WND_EUDEMON_RESEARCH));
    ASSERT_NE(page, nullptr);
  }
  void Protect(int k, bool on) {
    auto* box = dynamic_cast<XCheckBox*>(At("905/" + std::to_string(22 + k)));
    if (box->GetState() != (on ? 1 : 0)) Click(box);
  }
  std::vector<std::string> Press() {
    Clear();
    Click("905/29");
    std::vector<std::string> out = Records("msgbox");
    for (const std::string& r : Records("workskill")) out.push_back(r);
    for (const std::string& r : Records("sysmsg")) out.push_back(r);
    return out;
  }
};

// Every hide unregisters the actor listener and stops the research container, started
// or not; every show starts it again.
TEST_F(EudemonResearchTest, EveryHideStopsTheResearchContainerAndEveryShowStartsIt) {
  auto* container = dynamic_cast<CStandInContainer*>(GetWorkSkill(61)->GetContainer());
  ASSERT_NE(container, nullptr);
  ASSERT_EQ(container->GetUses(), 1);
  Clear();
  m_vaskel->SendEvent(WND_EUDEMON_RESEARCH, 99, 0, 0);
  m_vaskel->SendEvent(WND_EUDEMON_RESEARCH, 99, 0, 0);  // a second hide, nothing started since
  EXPECT_EQ(Records("registry"),
            (std::vector<std::string>{"unregister update 0x1035 3 gamedata", "unregister update 0x0001 7 object",
                                      "unregister update 0x1035 3 gamedata", "unregister update 0x0001 7 object"}));
  EXPECT_EQ(container->GetUses(), 0);
  m_vaskel->SendEvent(WND_EUDEMON_RESEARCH, 99, 1, 0);
  m_vaskel->SendEvent(WND_EUDEMON_RESEARCH, 99, 1, 0);  // shown again without a hide between
  EXPECT_EQ(container->GetUses(), 2) << "each show begins one";
  EXPECT_EQ(container->GetWindowId(), WND_EUDEMON_RESEARCH);
}

// Gone while shown, the research page takes its listener back but leaves the work
// skill's container in use and attached, as only a hide ends that.
TEST_F(EudemonResearchTest, GoneWhileShownThePageLeavesTheContainerInUse) {
  auto* container = dynamic_cast<CStandInContainer*>(GetWorkSkill(61)->GetContainer());
  ASSERT_NE(container, nullptr);
  ASSERT_EQ(container->GetUses(), 1);
  const int listeners = m_host->m_registry.CountListeners();
  m_vaskel->DestroyWnd(WND_EUDEMON_RESEARCH);
  EXPECT_EQ(container->GetUses(), 1);
  EXPECT_EQ(container->GetWindowId(), WND_EUDEMON_RESEARCH);
  EXPECT_EQ(m_host->m_registry.CountListeners(), listeners - 2) << "its container and actor listeners";
}

TEST_F(EudemonResearchTest, LinesShowValueAndRangeInTheirBandColour) {
  Research("1234,50,0,0,0");
  EXPECT_EQ(Text("905/18"), "攻12.3%(5.0%-25.0%)");
  EXPECT_EQ(Text("905/19"), "防50(0-50)");
  EXPECT_EQ(At("905/18")->GetForeColor(), uint16_t(WPixel(0, 255, 0))) << "band 2";
  EXPECT_EQ(At("905/19")->GetForeColor(), uint16_t(WPixel(156, 65, 225))) << "the maximum";
  EXPECT_TRUE(At("905/23")->IsVisible());
  EXPECT_FALSE(At("905/25")->IsVisible()) << "no third attribute";
}

TEST_F(EudemonResearchTest, ProtectedAttributesAddTheirSurcharge) {
  Research("1234,5,0,0,0");
  EXPECT_EQ(Text("905/28"), "本次研究花费：100金币");
  Protect(1, true);
  Protect(2, true);
  EXPECT_EQ(Text("905/28"), "本次研究花费：120金币");
  Protect(2, false);
  EXPECT_EQ(Text("905/28"), "本次研究花费：110金币");
  Click("905/13");
  EXPECT_EQ(Text("905/28"), "本次研究花费：51官银/文钱");
  Click("905/13");
  EXPECT_TRUE(dynamic_cast<XCheckBox*>(At("905/13"))->GetState()) << "pressing the checked box keeps it";
}

TEST_F(EudemonResearchTest, HighValuesLeftUnprotectedAreWarnedOf) {
  Research("2100,45,0,0,0");
  EXPECT_EQ(Press(), std::vector<std::string>{
                         "本次技能研究中的属性：多个属性已经达到了一个较大的数值，研究后该属性会发生随机的变化，是否确认研究"});
  Click("10/2");
  Protect(2, true);
  EXPECT_EQ(Press(), std::vector<std::string>{
                         "本次技能研究中的属性：攻21.0%已经达到了一个较大的数值，研究后该属性会发生随机的变化，是否确认研究"});
  EXPECT_FALSE(At("905/29")->IsEnabled());
  Click("10/1");
  EXPECT_TRUE(At("905/29")->IsEnabled());
  Protect(1, true);
  Protect(2, false);
  EXPECT_EQ(Press(), std::vector<std::string>{
                         "本次技能研究中的属性：防45已经达到了一个较大的数值，研究后该属性会发生随机的变化，是否确认研究"});
  Click("10/2");
  Protect(2, true);
  // Gold, then the five protect boxes at offset 12: the first two protected.
  EXPECT_EQ(Press(), std::vector<std::string>{"61 request " + std::string(24, '0') + "0100000001000000" +
                                              std::string(80, '0')});
}

TEST_F(EudemonResearchTest, AnEmptyResearchCellIsRefused) {
  EXPECT_EQ(Press(), std::vector<std::string>{"请放入1个待研究的守护神技能物品"});
}

TEST_F(EudemonResearchTest, TheWornCellsFollowTheEudemonLevel) {
  for (int cell = 1; cell <= 7; ++cell) {
    Worn(cell, 11);
  }
  m_vaskel->SendEvent(WND_EUDEMON_RESEARCH, CEudemonResearchBase::EVENT_REFRESH, 0, 0);
  // Level 5 opens skill cells 1 to 5: the sixth and seventh keep the blank picture.
  auto* sixth = dynamic_cast<CViewBoxButtonBase*>(At("905/10"));
  auto* fifth = dynamic_cast<CViewBoxButtonBase*>(At("905/8"));
  ASSERT_NE(sixth, nullptr);
  EXPECT_EQ(CImageLoader::GetInstance()->GetPath(sixth->GetBitmapUp()), "Eudemon\\Blank.bmp");
  EXPECT_NE(CImageLoader::GetInstance()->GetPath(fifth->GetBitmapUp()), "Eudemon\\Blank.bmp");
}

TEST_F(EudemonResearchTest, TheTabWindowReleasesOnlyThePagesStillThere) {
  m_vaskel->DestroyWnd(WND_EUDEMON_RESEARCH);
  m_vaskel->DestroyWnd(WND_EUDEMON_RESEARCH_TAB);
  EXPECT_EQ(FindExistingWnd(WND_EUDEMON_RESEARCH_DEPOT), nullptr);
  EXPECT_EQ(FindExistingWnd(WND_EUDEMON_RESEARCH_TAB), nullptr);
}

TEST(EudemonResearchLines, BandsAndTexts) {
  SEudemonAttrDef def{};
  def.whole = 0;
  const int bands[6] = {500, 1000, 1500, 2000, 2200, 2500};
  for (int i = 0; i < 6; ++i) def.bands[i] = bands[i];
  int band;
  EXPECT_EQ(CEudemonResearchBase::AttrLine(def, 1234, &band), "12.3%(5.0%-25.0%)");
  EXPECT_EQ(band, 2);
  CEudemonResearchBase::AttrLine(def, 2500, &band);
  EXPECT_EQ(band, 0) << "the maximum";
  EXPECT_EQ(CEudemonResearchBase::BandOf(def, 400), 1) << "below b0 counts as band 1";
  EXPECT_EQ(CEudemonResearchBase::BandOf(def, 2200), 4);
}

}  // namespace

namespace {

// The depot's opening answer reaches the depot research page alone while it is the one
// shown; a count of 1 leaves the new cell's blank picture there.
TEST_F(EudemonResearchTest, TheDepotPageHearsTheOpeningAnswer) {
  Set("eudemon.depot.open", "6");
  ASSERT_NE(m_vaskel->CreateWnd(WND_EUDEMON_SKILL_DEPOT), nullptr);
  Click("903/2");
  ASSERT_TRUE(m_vaskel->IsWndVisible(WND_EUDEMON_RESEARCH_DEPOT));
  Set("eudemon.depot.open", "7");  // the server opened cell 7 (index 6)
  Clear();
  Action(PZUV_EUDEMONSKILL, "0300010000000100000000000000");
  EXPECT_EQ(Records("log"), std::vector<std::string>{"仓库开启功能测试 1,1,0,wndid=904"});
  auto* newest = dynamic_cast<CViewBoxButtonBase*>(At("904/506"));
  ASSERT_NE(newest, nullptr);
  EXPECT_EQ(CImageLoader::GetInstance()->GetPath(newest->GetBitmapUp()), "Eudemon\\Blank.bmp");
  Action(PZUV_EUDEMONSKILL, "0300010000000200000000000000");
  EXPECT_EQ(newest->GetBitmapUp(), nullptr) << "a count above 1 clears it";
}

}  // namespace
