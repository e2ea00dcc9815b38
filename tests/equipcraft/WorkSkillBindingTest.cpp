// The bind-and-leave rule every work-skill window of the folder follows, as the host
// sees it: the container's viewer and uses, and the listeners left in the registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "core/EventWnd.h"
#include "core/HostHelpers.h"
#include "platform/host/StandInGameState.h"
#include "tests/support/ModuleFixture.h"

namespace {

struct SWindowCase {
  int wnd, skill;
  const char* tag;  // the container listener's tag; null for a window without listeners
  bool bag;         // it listens to the bag while shown, and its destruction unregisters that
};

const SWindowCase kWindows[] = {
    {WND_EQUIP_OCCP_QUALITY, 44, "CEquipOccpQualityWnd", true},
    {WND_EQUIP_OCCP_HIGH_STAR, 82, "CEquipOccpHighStarWnd", true},
    {WND_EQUIP_OCCP_ATTR_ADD, 47, "CEquipOccpAttrAddWnd", true},
    {WND_EQUIP_CRAVE, 56, "CEquipCraveWnd", true},
    {WND_CHOP_JINGLIAN, 78, "CChopJingLianWnd", true},
    {WND_PET_EQUIP_CUILIAN, 80, "CPetEquipCuiLianWnd", true},
    {WND_CHOP_ZHAIQU, 84, nullptr, false},
    {WND_ATTR_EXTRACT, 58, nullptr, false},
    {WND_SOUL_VESSEL_COMPOSE, 67, nullptr, false},
    {WND_SOUL_VESSEL_BLESS, 77, nullptr, false},
};

constexpr int kGrade = 3;  // the holy-stone removal window binds only for a grade

class WorkSkillBindingTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
  }
  CStandInContainer* Container(int skill) {
    IWorkSkill* ws = GetWorkSkill(u8(skill));
    return ws ? dynamic_cast<CStandInContainer*>(ws->GetContainer()) : nullptr;
  }
  int Listening(const std::string& tag) {
    std::vector<std::string> r = m_host->m_registry.Describe();
    return int(std::count(r.begin(), r.end(), "update 1 7 " + tag));
  }
  void Show(const SWindowCase& c, int shown) { m_vaskel->SendEvent(c.wnd, EVENT_SHOW_NOTICE, shown, kGrade); }
  void Open(const SWindowCase& c) {
    Set("workskill", std::to_string(c.skill) + " cells=7");
    ASSERT_NE(m_vaskel->CreateWnd(c.wnd), nullptr) << c.wnd;
  }
};

// Each show registers again; the hide's unregistration takes the listener off its
// container and off the bag whatever it was registered with.
TEST_F(WorkSkillBindingTest, EachShowRegistersAgainAndOneHideUnbindsAll) {
  for (const SWindowCase& c : kWindows) {
    Open(c);
    const int bagBefore = Listening("");
    Show(c, 1);
    Show(c, 1);
    CStandInContainer* cells = Container(c.skill);
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->GetWindowId(), c.wnd) << c.wnd;
    if (c.tag) {
      EXPECT_EQ(Listening(c.tag), 2) << c.wnd;
    }
    EXPECT_EQ(Listening(""), bagBefore + (c.bag ? 2 : 0)) << c.wnd;

    Show(c, 0);
    EXPECT_EQ(cells->GetWindowId(), 0) << c.wnd;
    if (c.tag) {
      EXPECT_EQ(Listening(c.tag), 0) << c.wnd;
    }
    EXPECT_EQ(Listening(""), bagBefore) << c.wnd;
    m_vaskel->DestroyWnd(c.wnd);
  }
}

// A hide finds nothing to unbind when the work skill no longer has a container; the
// window stays the container's viewer until its destruction leaves it, as every
// work-skill window destroyed while still bound does.
TEST_F(WorkSkillBindingTest, AHideWithoutAContainerUnbindsNothingAndTheDestructionLeavesIt) {
  for (const SWindowCase& c : kWindows) {
    Open(c);
    Show(c, 1);
    CStandInContainer* cells = Container(c.skill);
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->GetWindowId(), c.wnd) << c.wnd;
    Set("workskill", std::to_string(c.skill) + " container=0");
    Show(c, 0);
    EXPECT_EQ(cells->GetWindowId(), c.wnd) << c.wnd;
    m_vaskel->DestroyWnd(c.wnd);
    EXPECT_EQ(cells->GetWindowId(), 0) << c.wnd;
    EXPECT_EQ(cells->GetUses(), 0) << c.wnd;
    if (c.tag) {
      EXPECT_EQ(Listening(c.tag), 0) << c.wnd << ": nothing left to call into the window";
    }
  }
}

// Destroyed while shown, every work-skill window first leaves its container as a hide
// does: the viewer, the use and the container's listener; the bag's listener goes too.
TEST_F(WorkSkillBindingTest, DestroyedWhileShownEveryWindowLeavesTheContainerAsAHideDoes) {
  for (const SWindowCase& c : kWindows) {
    Open(c);
    const int bagBefore = Listening("");
    Show(c, 1);
    CStandInContainer* cells = Container(c.skill);
    ASSERT_NE(cells, nullptr);
    const int uses = cells->GetUses();
    m_vaskel->DestroyWnd(c.wnd);
    EXPECT_EQ(cells->GetWindowId(), 0) << c.wnd;
    EXPECT_EQ(cells->GetUses(), uses - 1) << c.wnd;
    if (c.tag) {
      EXPECT_EQ(Listening(c.tag), 0) << c.wnd;
    }
    EXPECT_EQ(Listening(""), bagBefore) << c.wnd;
  }
}

// A listening window's destruction unregisters it from the bag, hidden as well.
TEST_F(WorkSkillBindingTest, EveryBagListenerIsUnregisteredFromTheBagByItsDestruction) {
  for (const SWindowCase& c : kWindows) {
    Open(c);
    Show(c, 1);
    Show(c, 0);
    m_host->m_trace.Clear();
    m_vaskel->DestroyWnd(c.wnd);
    const std::vector<std::string> r = Records("registry");
    EXPECT_EQ(std::count(r.begin(), r.end(), "unregister update 0x0001 7 object"), c.bag ? 1 : 0) << c.wnd;
  }
}

}  // namespace
