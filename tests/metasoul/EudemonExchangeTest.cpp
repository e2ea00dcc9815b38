// The skill exchange window (908) as the host sees it: the fragment sum, the admission
// of items into its cells, the confirmation and the request.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/Vaskel.h"
#include "metasoul/EudemonData.h"
#include "metasoul/EudemonSkillExchangeWnd.h"
#include "tests/metasoul/EudemonFixture.h"
#include "tests/support/RegistrySpy.h"

namespace {

// Window 908 trades the skill items in the cells of work skill 64 for fragments. Tests either
// offer a bag item through the put check or write a cell directly, then press the exchange button
// and answer the message box. The listener tests wrap the registry in a spy and compare the order
// in which a hide or a destroy takes listeners back. SetUp shows the window while the depot is
// still unopened, and those tests build on that.
class EudemonExchangeTest : public EudemonTest {
 protected:
  void SetUp() override {
    EudemonTest::SetUp();
    ASSERT_NE(m_vaskel->CreateWnd(WND_MSGBOX), nullptr);
    Set("workskill", "64 cells=10");
    Set("equip", "7001 sub=24");
    // Fourth and fifth limits are 90 and 100, so a value has to exceed 90 to lie in the top band.
    for (int a = 1; a <= 3; ++a) Set("eudemon.attrdef", std::to_string(a) + " bands=0,10,20,30,90,100");
    Set("eudemon.skilldef", "11 quality=5 attrs=1,2,3,0,0 fragments=3");
    Set("eudemon.skilldef", "12 quality=5 fragments=0");
    ASSERT_NE(m_vaskel->CreateWnd(WND_EUDEMON_SKILL_EXCHANGE), nullptr);
    m_vaskel->ShowWnd(WND_EUDEMON_SKILL_EXCHANGE, SHOW_MODE_SHOW);
  }
  // A skill item in the bag, offered to an exchange cell: the put record.
  std::string Offer(int n, int skill, const std::string& values) {
    SkillObject(n, skill, 1, values);
    Set("bag", std::to_string(n) + " 7001 1 " + Id(n));
    // Drops earlier put records, so the result belongs to this offer alone; it is empty if the
    // offer left no record.
    Clear();
    Set("workskill.put", "64 " + std::to_string(n) + " " + Id(n));
    return Records("put").empty() ? "" : Records("put").back();
  }
  // A spy on the registry that names each removal's source: the work skill's container,
  // the eudemon skill store, or another; the depot is opened first.
  std::unique_ptr<CRemovalSpy> SpyOnWorkAndStore() {
    // The store container must exist before its address is taken. Opening the depot here does not
    // make a window that is already shown start listening to it.
    Set("eudemon.depot.open", "10");
    IWorkSkill* skill = GetWorkSkill(CEudemonSkillExchangeWnd::kWorkSkill);
    const void* work = skill ? skill->GetContainer() : nullptr;
    const void* store = EudemonContainer(DATA_EUDEMON_SKILLS);
    // A null pointer here would make the spy label a null source as work or store, and the removal
    // lists would mislead.
    EXPECT_NE(work, nullptr);
    EXPECT_NE(store, nullptr);
    return std::make_unique<CRemovalSpy>(m_host->m_pMsgRegistry, [work, store](const void* source) -> std::string {
      // The addresses serve only to be compared with the source; nothing is read through them.
      return source == work ? "work" : source == store ? "store" : "other";
    });
  }
};

TEST_F(EudemonExchangeTest, OnlySkillItemsWorthFragmentsGoIn) {
  // The put check looks at the skill's fragment worth, 3 here, and not at the values.
  EXPECT_EQ(Offer(0, 11, "80,95,100,0,0"), "workskill 64 0 accepted");
  EXPECT_EQ(Offer(1, 12, "0,0,0,0,0"), "workskill 64 1 refused") << "a skill worth no fragments";
  Set("item", "7002 药草 2 1");
  Set("object", Id(2) + " 1 type=7002");
  Set("bag", "2 7002 1 " + Id(2));
  Clear();
  Set("workskill.put", "64 2 " + Id(2));
  EXPECT_EQ(Records("put").back(), "workskill 64 2 refused") << "not a eudemon skill item";
}

TEST_F(EudemonExchangeTest, TopBandAttributesAddOneFragmentEach) {
  // 90 is b4 itself: only 95 and 100 lie in the top band.
  SkillObject(0, 11, 1, "90,95,100,0,0");
  Set("workskill.cell", "64 0 7001 1 " + Id(0));
  // Writing the cell through the key bypasses the put check and does not recount, so the window is
  // told that its cells changed.
  m_vaskel->SendEvent(WND_EUDEMON_SKILL_EXCHANGE, CEudemonSkillExchangeWnd::EVENT_CELLS_CHANGED, 0, 0);
  EXPECT_EQ(Text("908/4"), "上述技能共可以兑换5个技能残片") << "3 + 95 and 100 above b4";
  Clear();
  Click("908/2");
  // The box repeats the window's sum: 3 for the skill, 1 for 95 and 1 for 100.
  EXPECT_TRUE(HasRecord("msgbox", "注意：你将要把紫色品质的技能兑换成技能残片，共可获得5个技能残片"));
  EXPECT_FALSE(At("908/2")->IsEnabled());
  Click("10/2");
  EXPECT_TRUE(At("908/2")->IsEnabled());
  EXPECT_TRUE(Records("workskill").empty());
  Click("908/2");
  Click("10/1");
  // The request has no payload; the record ends right after the word.
  EXPECT_EQ(Records("workskill"), std::vector<std::string>{"64 request "});
}

TEST_F(EudemonExchangeTest, AShowKeepsTheButtonsOffWhileTheConfirmationIsOpen) {
  SkillObject(0, 11, 1, "80,95,100,0,0");
  Set("workskill.cell", "64 0 7001 1 " + Id(0));
  auto reshow = [&] {
    m_vaskel->ShowWnd(WND_EUDEMON_SKILL_EXCHANGE, SHOW_MODE_HIDE);
    m_vaskel->ShowWnd(WND_EUDEMON_SKILL_EXCHANGE, SHOW_MODE_SHOW);
  };
  Click("908/2");
  reshow();
  EXPECT_FALSE(At("908/2")->IsEnabled()) << "the question is still with its box";
  EXPECT_FALSE(At("908/3")->IsEnabled());
  // Answering the box that outlived the hide and show still reaches the window and frees its
  // buttons.
  Click("10/2");
  EXPECT_TRUE(At("908/2")->IsEnabled());

  Click("908/2");
  m_vaskel->SendEvent(WND_MSGBOX, 11, 0, 0);
  reshow();
  EXPECT_TRUE(At("908/2")->IsEnabled()) << "the box dropped the question: nothing holds the buttons";
  EXPECT_TRUE(At("908/3")->IsEnabled());
}

TEST_F(EudemonExchangeTest, AHideTakesBackTheContainersListenersThenTheStores) {
  std::unique_ptr<CRemovalSpy> spy = SpyOnWorkAndStore();
  m_vaskel->ShowWnd(WND_EUDEMON_SKILL_EXCHANGE, SHOW_MODE_HIDE);
  // The depot is open by now, so this show adds the store listener that the first one in SetUp
  // could not.
  m_vaskel->ShowWnd(WND_EUDEMON_SKILL_EXCHANGE, SHOW_MODE_SHOW);  // now with the store
  spy->removals.clear();
  m_vaskel->ShowWnd(WND_EUDEMON_SKILL_EXCHANGE, SHOW_MODE_HIDE);
  // Order matters in this comparison: the work container's update and two notify listeners go
  // first, the store's last.
  EXPECT_EQ(spy->removals, (std::vector<std::string>{"update 0001 7 work", "notify 0000 7 work", "notify 0003 7 work",
                                                    "update 0001 7 store"}));
}

// Shown before the depot opened, the window never listened to the store; the hide still
// tells the registry, and so does the destructor's nothing when already hidden.
TEST_F(EudemonExchangeTest, EveryHideTakesBackTheStoresListenerListenedOrNot) {
  std::unique_ptr<CRemovalSpy> spy = SpyOnWorkAndStore();
  m_vaskel->ShowWnd(WND_EUDEMON_SKILL_EXCHANGE, SHOW_MODE_HIDE);
  EXPECT_EQ(spy->removals, (std::vector<std::string>{"update 0001 7 work", "notify 0000 7 work", "notify 0003 7 work",
                                                    "update 0001 7 store"}));
  spy->removals.clear();
  m_vaskel->DestroyWnd(WND_EUDEMON_SKILL_EXCHANGE);
  // The hide has already taken back the work container's three listeners, so the destroy does not
  // repeat them; the store's removal is sent a second time regardless.
  EXPECT_EQ(spy->removals, std::vector<std::string>{"update 0001 7 store"}) << "the window goes unregistering the store";
}

TEST_F(EudemonExchangeTest, NothingIsAskedForEmptyCellsOrAwayFromTheNpc) {
  Clear();
  Click("908/2");
  EXPECT_TRUE(Records("msgbox").empty());
  SkillObject(0, 11, 1, "0,0,0,0,0");
  Set("workskill.cell", "64 0 7001 1 " + Id(0));
  // AtNpc() uses map 9, so another map counts as too far even with the position unchanged.
  Set("player.map", "3");
  Click("908/2");
  // The trace is not cleared between the two presses, so a single message also proves that the
  // press on empty cells gave none.
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"您离NPC的距离太远了，请走近一点再操作吧"});
  EXPECT_TRUE(Records("msgbox").empty());
}

}  // namespace
