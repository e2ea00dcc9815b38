// The work-skill service windows (176 to 179) and the service menu (180), driven as
// the host drives them: the service record, the show, the shared container's put
// notices, the player's clicks and the price events; checked by what the host is told.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "core/EventWnd.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "core/WorkSkillPriceTable.h"
#include "platform/host/Hex.h"
#include "platform/host/StandInItemServices.h"
#include "platform/orlith/XCheckBox.h"
#include "refine/ComposeWndEx.h"
#include "refine/ServiceRecords.h"
#include "refine/WorkSkillServiceMenuWnd.h"
#include "tests/support/ModuleFixture.h"
#include "tests/support/RegistrySpy.h"

namespace {

constexpr u64 kMe = 10001;  // the stand-in player's object id
// The id needs more than 32 bits, so an id cut to its low half would not match. In memory order
// its eight bytes read 02 00 00 00 02 00 00 00, which is how the menu records at the end spell it.
constexpr u64 kOther = 0x200000002;
constexpr u32 kContainer = 20000000;
const std::string kOtherText = std::to_string(kOther);

// A window is driven through event numbers with a raw record and its size, and judged by the
// host's trace. Tests clear the trace just before the step they look at, so the records compared
// afterwards stem from that step alone.
class ServiceTest : public ModuleTest {
 protected:
  // The base set-up has to run before Start, and a failed assertion here makes gtest skip the test
  // body, so no test runs against a host that did not start.
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
  }
  // A fatal assertion in a helper returns from the helper and not from the test. The key and the
  // host's error text are printed so that the failing state line can be found.
  void Set(const std::string& key, const std::string& value) {
    std::string error;
    ASSERT_TRUE(m_host->SetState(key, value, &error)) << key << ": " << error;
  }
  // An event carries two ints, so both pointers go through int and survive only where a pointer
  // fits in one. The callers pass addresses of their own locals: these are good during the call
  // and no longer.
  int Send(int wnd, int event, const void* p1, const int* p2) {
    return m_vaskel->SendEvent(wnd, event, int(intptr_t(p1)), int(intptr_t(p2)));
  }
  // Event 10 with a record of `size` bytes, then the show; requester: this client asks.
  void Open(int wnd, u8 type, bool requester, u8 level = 3, int size = 32) {
    // The roles follow from which of the two ids is this client's own. With requester true the
    // record says provider kOther, requester kMe; with false the two are swapped.
    SWorkSkillSession s{};
    s.type = type;
    s.level = level;
    s.provider = requester ? kOther : kMe;
    s.requester = requester ? kMe : kOther;
    s.container = kContainer;
    // The buffer is at least 32 bytes whatever size is told, so copying the whole session fits
    // even for a told size of 31. For 33 the extra byte is zero.
    std::vector<u8> bytes(size_t(size > 32 ? size : 32), 0);
    memcpy(bytes.data(), &s, sizeof s);
    ASSERT_NE(m_vaskel->CreateWnd(wnd), nullptr);
    // The record goes in before the show, because ShowWnd takes nothing but the window and the
    // mode: what the show needs to know of the service must already have arrived.
    Send(wnd, 10, bytes.data(), &size);
    m_vaskel->ShowWnd(wnd, SHOW_MODE_SHOW);
  }
  // The requester lies at byte 0, the price at 8 and the operation at 12. All 16 bytes are filled,
  // but the default size of 12 tells the window that no operation came with the offer.
  void Offer(int wnd, u64 requester, u32 price, int size = 12, u32 operation = 0) {
    u8 bytes[16] = {};
    memcpy(bytes, &requester, 8);
    memcpy(bytes + 8, &price, 4);
    memcpy(bytes + 12, &operation, 4);
    Send(wnd, 12, bytes, &size);
  }
  std::string Text(const std::string& path) { return At(path)->GetShownText(); }
  void SetText(const std::string& path, const char* text) { At(path)->SetWindowTextA(text); }
  bool Shown(int wnd) { return m_vaskel->IsWndVisible(wnd) != 0; }
  std::vector<std::string> Said() { return Records("sysmsg"); }
  bool Said(const std::string& text) { return HasRecord("sysmsg", text); }
  size_t Count(const std::string& kind) { return Records(kind).size(); }
  const std::vector<CPackageDesc>& Descs() { return m_host->m_gameState.m_items->m_packages.m_descs; }
  // A countdown is recognised by a timer whose description names an OnEvent handler. Any other
  // timer described that way would count as well, so this holds while the service window is the
  // one that sets such a timer.
  bool CountdownRunning() {
    for (const std::string& t : m_host->m_timers.Describe())
      if (t.find("::OnEvent") != std::string::npos) return true;
    return false;
  }
  // An equipment item in bag cell `cell` with one attribute entry, of compose group g.
  void Equipment(int cell, u64 id, int type, int group, const std::string& more = "entries=0") {
    Set("item", std::to_string(type) + " 装备 1 1");
    Set("object", std::to_string(id) + " 4 type=" + std::to_string(type) + " " + more);
    Set("bag", std::to_string(cell) + " " + std::to_string(type) + " 1 " + std::to_string(id));
    Set("helper.record", "GetComposeDef " + std::to_string(type) + " 00000000" + ToHex(&group, 4) + "00000000");
  }
  void Put(int cell, u64 id) { Set("package.put", std::to_string(kContainer) + " " + std::to_string(cell) + " " + std::to_string(id)); }
};

TEST_F(ServiceTest, RolesAndContainersComeFromAWholeServiceRecord) {
  // A record one byte short or long is no service record: the window keeps none.
  for (int size : {31, 33}) {
    Open(WND_COMPOSE_EX, 7, true, 3, size);
    EXPECT_FALSE(CountdownRunning()) << size;
    // The id in the refused record was kContainer, so an id of 0 on the latest description shows
    // that nothing was taken over from it.
    EXPECT_EQ(Descs().back().dwPackageId, 0u) << size;
    m_vaskel->ShowWnd(WND_COMPOSE_EX, SHOW_MODE_HIDE);
  }
  // The flag is 1 for a requester and 0 for a provider, and the cell count depends on the window
  // alone. Refine is listed as requester only, since a refine provider without the skill makes no
  // container that could be described.
  struct Case {
    int wnd;
    u8 type;
    bool requester;
    u32 cells, flag;
  } cases[] = {
      {WND_COMPOSE_EX, 7, true, 5, 1}, {WND_COMPOSE_EX, 7, false, 5, 0}, {WND_EPURATE_EX, 4, true, 7, 1},
      {WND_EPURATE_EX, 4, false, 7, 0}, {WND_INLAY_EX, 6, true, 2, 1},  {WND_INLAY_EX, 6, false, 2, 0},
      {WND_REFINE_EX, 5, true, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wnd) + (c.requester ? " requester" : " provider"));
    Open(c.wnd, c.type, c.requester);
    // The reference is fetched anew in each round, because describing a further container may move
    // the vector's elements and leave an older reference dangling.
    const CPackageDesc& d = Descs().back();
    EXPECT_EQ(d.dwPackageId, kContainer);
    EXPECT_EQ(d.dwCellCount, c.cells);
    EXPECT_EQ(d.dwFlagA, c.flag);
    EXPECT_EQ(d.dwFlagB, c.flag);
    EXPECT_EQ(d.dwMode, 2u);
    EXPECT_EQ(CountdownRunning(), c.requester) << "only the requester counts down";
    m_vaskel->ShowWnd(c.wnd, SHOW_MODE_HIDE);
    EXPECT_TRUE(HasRecord("workskill", "end " + std::to_string(c.type)));
    EXPECT_FALSE(CountdownRunning());
  }
}

TEST_F(ServiceTest, EachRoleSetsOnlyItsOwnButtons) {
  // The other role's buttons are hidden and keep whatever state they had.
  struct Case {
    int wnd;
    u8 type;
    // These are the provider's buttons and offer is the requester's. Refine lists none: its button
    // 10 is set by the requester's show too, which breaks the rule checked in the loop, so it gets
    // its own checks after it.
    std::vector<int> serve;
    int offer;
  } cases[] = {{WND_COMPOSE_EX, 7, {8}, 20}, {WND_EPURATE_EX, 4, {3}, 13}, {WND_INLAY_EX, 6, {18, 19}, 15},
               {WND_REFINE_EX, 5, {}, 47}};
  Set("workskill", "5 cells=1");  // the refine provider serves with its own skill
  for (const Case& c : cases) {
    const std::string w = std::to_string(c.wnd) + "/";
    for (bool requester : {true, false}) {
      // Starting from both states tells a button left alone from one set to a fixed value. With a
      // single start state, a show that disabled or enabled it could pass unnoticed.
      for (int before : {0, 1}) {
        SCOPED_TRACE(w + (requester ? " requester " : " provider ") + std::to_string(before));
        // The window has to exist before its buttons can be preset. Open asks for it again, and
        // the preset state must outlive that second CreateWnd for the checks below to mean
        // anything.
        ASSERT_NE(m_vaskel->CreateWnd(c.wnd), nullptr);
        std::vector<int> others = requester ? c.serve : std::vector<int>{c.offer};
        for (int id : others) At(w + std::to_string(id))->SetEnabled(before);
        Open(c.wnd, c.type, requester);
        for (int id : others) {
          EXPECT_FALSE(At(w + std::to_string(id))->IsVisible()) << id;
          EXPECT_EQ(At(w + std::to_string(id))->IsEnabled() != 0, before != 0) << id;
        }
        if (requester) {
          EXPECT_TRUE(At(w + std::to_string(c.offer))->IsVisible());
          EXPECT_TRUE(At(w + std::to_string(c.offer))->IsEnabled());
        }
        // A provider starts with its serving buttons disabled, as there is no offer to serve yet;
        // event 12 enables them. The requester's round has nothing to check here, hence the empty
        // list.
        for (int id : requester ? std::vector<int>{} : c.serve) EXPECT_FALSE(At(w + std::to_string(id))->IsEnabled()) << id;
        m_vaskel->ShowWnd(c.wnd, SHOW_MODE_HIDE);
      }
    }
  }
  // The refine requester's button is hidden and enabled.
  At("177/10")->SetEnabled(0);
  // Button 10 was disabled just above, so finding it enabled afterwards is the work of this show.
  // The provider's show then has to turn the same button from enabled to disabled.
  Open(WND_REFINE_EX, 5, true);
  EXPECT_FALSE(At("177/10")->IsVisible());
  EXPECT_TRUE(At("177/10")->IsEnabled());
  m_vaskel->ShowWnd(WND_REFINE_EX, SHOW_MODE_HIDE);
  Open(WND_REFINE_EX, 5, false);
  EXPECT_FALSE(At("177/10")->IsEnabled());
}

TEST_F(ServiceTest, EveryHideHandsTheContainerBackAndUnregistersThePutCheckOnEitherClient) {
  struct Case {
    int wnd;
    u8 type;
    // The removals are compared as an ordered list. Compose takes back two registrations on the
    // container, its put check and an update listener; extract and inlay take back the put check
    // alone.
    std::vector<std::string> removals;
  } cases[] = {{WND_COMPOSE_EX, 7, {"notify 0000 7 shared", "update 0001 7 shared"}},
               {WND_EPURATE_EX, 4, {"notify 0000 7 shared"}},
               {WND_INLAY_EX, 6, {"notify 0000 7 shared"}}};
  auto& packages = m_host->m_gameState.m_items->m_packages;
  for (const Case& c : cases) {
    for (bool requester : {true, false}) {
      SCOPED_TRACE(std::to_string(c.wnd) + (requester ? " requester" : " provider"));
      Open(c.wnd, c.type, requester);
      // The container made last belongs to the service just opened. The host's list keeps the
      // object, so its use count and released mark can still be read after the window has given it
      // back.
      CStandInContainer* shared = packages.m_made.back().get();
      // The spy starts after the window has opened and names senders by address, so a removal on
      // any other container would appear as "other" and break the comparison.
      CRemovalSpy spy(m_host->m_pMsgRegistry, [&](const void* s) { return s == shared ? "shared" : "other"; });
      // Cleared after the show, so that the timer records read below come from the hide and not
      // from starting the countdown.
      m_host->m_trace.Clear();
      m_vaskel->ShowWnd(c.wnd, SHOW_MODE_HIDE);
      EXPECT_EQ(spy.removals, c.removals);
      EXPECT_EQ(shared->GetUses(), 0);
      EXPECT_TRUE(shared->m_windows.empty());
      EXPECT_TRUE(shared->m_released);
      // Only the requester counts down, so only its hide stops the countdown.
      EXPECT_EQ(!Records("timer").empty(), requester) << testing::PrintToString(Records("timer"));
      // Gone after its hide, the window has nothing left to take back.
      spy.removals.clear();
      m_vaskel->DestroyWnd(c.wnd);
      EXPECT_TRUE(spy.removals.empty());
    }
  }
  // The look-up finds another container in the service's place: that one is left
  // alone and the one the window made is handed back.
  Set("package", std::to_string(kContainer) + " 5");
  CStandInContainer* game = packages.m_made.back().get();
  // One use is taken here, so a window that wrongly gave back the container it looked up would
  // bring the count down from 1 to 0.
  game->BeginUse();
  Open(WND_COMPOSE_EX, 7, true);
  // The host now holds two containers with the id kContainer: the one set up above, and the one
  // this service made, which is the last in the list.
  CStandInContainer* shared = packages.m_made.back().get();
  m_vaskel->ShowWnd(WND_COMPOSE_EX, SHOW_MODE_HIDE);
  EXPECT_EQ(game->GetUses(), 1);
  EXPECT_FALSE(game->m_released);
  EXPECT_EQ(shared->GetUses(), 0);
  EXPECT_TRUE(shared->m_released);
}

TEST_F(ServiceTest, TheRefineHideUndoesItsRegistrationsInItsOrder) {
  auto& packages = m_host->m_gameState.m_items->m_packages;
  // The requester without the refine skill made the service's container.
  Open(WND_REFINE_EX, 5, true);
  CStandInContainer* shared = packages.m_made.back().get();
  IItemContainer* bag = GetMainBag();
  // The lambda reads shared and bag by reference and is used by both halves. The own skill's
  // container is neither of them, so it shows up as "other".
  auto name = [&](const void* s) { return std::string(s == shared ? "shared" : s == bag ? "bag" : "other"); };
  {
    // The block ends this spy before the next service opens, so that registrations and removals of
    // later rounds do not reach its list.
    CRemovalSpy spy(m_host->m_pMsgRegistry, name);
    m_vaskel->ShowWnd(WND_REFINE_EX, SHOW_MODE_HIDE);
    // The order is part of the check: the three registrations on the service's container go first
    // and the bag's listener last.
    EXPECT_EQ(spy.removals, (std::vector<std::string>{"update 0001 7 shared", "notify 0000 7 shared",
                                                      "notify 0003 7 shared", "update 0001 7 bag"}));
    EXPECT_TRUE(shared->m_released);
  }
  // With the skill, each client gives its container back once; the provider after the
  // container's listener, the requester's bag listener after the service ends.
  Set("workskill", "5 cells=1");
  for (bool requester : {true, false}) {
    SCOPED_TRACE(requester ? "requester" : "provider");
    Open(WND_REFINE_EX, 5, requester);
    CRemovalSpy spy(m_host->m_pMsgRegistry, name);
    m_host->m_trace.Clear();
    m_vaskel->ShowWnd(WND_REFINE_EX, SHOW_MODE_HIDE);
    // Both roles listen to the skill's container, and only the requester to its bag as well, which
    // gives it one removal more.
    std::vector<std::string> expected{"update 0001 7 other"};
    if (requester) expected.push_back("update 0001 7 bag");
    EXPECT_EQ(spy.removals, expected);
    // The skill is told to take its container back before the service is ended; 177 is the refine
    // window and the closing 0 stands where the show sends 5.
    EXPECT_EQ(Records("workskill"), (std::vector<std::string>{"5 control 4 177 0", "end 5"}));
  }
}

// The registry may be gone by the hide: the requester's container goes back all the same.
TEST_F(ServiceTest, WithoutARegistryTheRefineRequesterStillGivesItsContainerBack) {
  auto& packages = m_host->m_gameState.m_items->m_packages;
  // The pointer is kept so that only the hide runs without a registry. It is put back straight
  // after, since the next service opened here and the tear-down work on the same host.
  IMsgRegistry* registry = m_host->m_pMsgRegistry;
  Open(WND_REFINE_EX, 5, true);
  CStandInContainer* shared = packages.m_made.back().get();
  m_host->m_pMsgRegistry = nullptr;
  m_vaskel->ShowWnd(WND_REFINE_EX, SHOW_MODE_HIDE);
  m_host->m_pMsgRegistry = registry;
  EXPECT_TRUE(shared->m_released) << "the made container is released";
  EXPECT_EQ(shared->GetUses(), 0);
  // With the own refine skill, the skill is told to take its container back.
  Set("workskill", "5 cells=1");
  Open(WND_REFINE_EX, 5, true);
  m_host->m_trace.Clear();
  m_host->m_pMsgRegistry = nullptr;
  m_vaskel->ShowWnd(WND_REFINE_EX, SHOW_MODE_HIDE);
  m_host->m_pMsgRegistry = registry;
  EXPECT_EQ(Records("workskill"), (std::vector<std::string>{"5 control 4 177 0", "end 5"}));
}

TEST_F(ServiceTest, TheRefineServiceUsesTheOwnRefineSkillsContainerWhereThereIsOne) {
  Set("workskill", "5 cells=1");
  // The count is taken before the service opens, and an unchanged count afterwards proves that the
  // window borrowed the skill's container instead of making one.
  size_t made = Descs().size();
  Open(WND_REFINE_EX, 5, true);
  EXPECT_EQ(Descs().size(), made) << "no container is made";
  EXPECT_TRUE(HasRecord("workskill", "5 control 4 177 5"));
  m_vaskel->ShowWnd(WND_REFINE_EX, SHOW_MODE_HIDE);
  EXPECT_TRUE(HasRecord("workskill", "5 control 4 177 0"));
  // A provider without the skill gets nothing to show.
  Set("workskill", "5 container=0");
  // The skill is removed from the host's table altogether, so the provider has no container to
  // borrow. It does not fall back on making one, as a requester without the skill does.
  m_host->m_gameState.m_items->m_workSkills.m_skills.erase(5);
  Open(WND_REFINE_EX, 5, false);
  EXPECT_EQ(Descs().size(), made);
}

// Puts are sent as the host would send them, one after another, and each refusal is recognised by
// its message. Items are built so that a row meets the check it names, which pins the order in
// which the checks run.
TEST_F(ServiceTest, ComposePutChecksRefuseInTheirOrder) {
  Open(WND_COMPOSE_EX, 7, true, 3);
  // An item from anywhere but the bag: the stand-in offers only bag items, so the
  // notice comes straight to the window.
  Set("object", "0x900 4 type=700 entries=0");
  // A hand-made put notice, with all fields but the object left zero. The data pointer leads into
  // the notice itself, so it has to outlive the OnNotify call.
  struct : INotifyEvent {
    SWorkSkillPutRequest put{};
    u16 GetMsgId() override { return 0; }
    const void* GetData(int* size) override {
      *size = sizeof put;
      return &put;
    }
  } notice;
  notice.put.object = 0x900;
  // The cast gives access to OnNotify, which the window has as a listener, and makes sure that
  // control 176 really is the compose window before it is called.
  auto* wnd = dynamic_cast<CComposeWndEx*>(At("176"));
  ASSERT_NE(wnd, nullptr);
  // Zero is the refusing answer.
  EXPECT_EQ(wnd->OnNotify(&notice), 0);
  EXPECT_EQ(Said(), std::vector<std::string>{"该位置只能放置来自物品栏的物品"});
  Equipment(1, 0x901, 701, 1);
  Set("object.item", "0x901 valid=0");
  Set("item", "702 魂器 1 26");
  Set("object", "0x902 4 type=702 entries=0");
  Set("bag", "2 702 1 0x902");
  Equipment(3, 0x903, 703, 1, "");  // no attribute, no socket
  Equipment(4, 0x904, 704, 1);
  // This replaces the short record Equipment has just written, so the order matters. The group is
  // still 1, but the record ends in a 5, while the service was opened at level 3; the put is
  // refused over the provider's level.
  Set("helper.record", "GetComposeDef 704 00000000010000000000000000000000000000000000000000000000000000000000000005000000");
  Equipment(5, 0x905, 705, 1, "entries=0 flags=1");
  Equipment(6, 0x906, 706, 1);
  Equipment(7, 0x907, 707, 2);
  Equipment(8, 0x908, 708, 1);
  Equipment(9, 0x90a, 710, 1);
  struct Case {
    int cell;
    u64 id;
    const char* said;  // null: accepted
  } cases[] = {
      {0, 0x901, "您的物品不能用来合成"},
      {0, 0x902, "该装备只能在战魂魂器使[南郡(67，279)]合成"},
      {1, 0x903, "存在有附加属性或者插槽的装备才可以合成"},
      {0, 0x904, "对方的合成技能等级不够"},
      {1, 0x905, "您的装备是绑定装备，只能放置主装备栏，不能放于副装备栏."},  // before the empty cell 0
      {1, 0x906, "请先放入主装备"},
      {0, 0x906, nullptr},
      {1, 0x907, "该物品不能和主装备合成"},
      {1, 0x908, nullptr},
  };
  // The rows share one open window, so what a row places stays for the next. 0x906 is refused in
  // cell 1 while cell 0 is empty, then accepted as main equipment, and from there on group 1
  // decides: 0x907 of group 2 is refused, 0x908 is taken.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said ? c.said : "accepted");
    m_host->m_trace.Clear();
    Put(c.cell, c.id);
    if (c.said) {
      EXPECT_EQ(Said(), std::vector<std::string>{c.said});
      EXPECT_TRUE(HasRecord("put", std::to_string(kContainer) + " " + std::to_string(c.cell) + " refused"));
    } else {
      EXPECT_TRUE(Said().empty());
      EXPECT_EQ(Text("176/14"), "希望较大");
    }
  }
  // A cell already holding another group refuses whatever joins it.
  Set("item", "709 装备 1 1");
  Set("helper.record", "GetComposeDef 709 0000000002000000");
  // The cell is filled directly in the container, past the put checks, since a put of group 2
  // would have been refused beside a main equipment of group 1.
  Set("package.cell", std::to_string(kContainer) + " 3 709 1");
  m_host->m_trace.Clear();
  // Object 0x90a is of group 1 and so fits the main equipment. The refusal therefore comes from
  // comparing it with cell 3, not with cell 0.
  Put(2, 0x90a);
  EXPECT_EQ(Said(), std::vector<std::string>{"合成物品类型不同"});
}

// Both offers are made with an empty compose container. The plain stones need an equipment to
// count for and refuse; the super stones are looked for in the bag, and the offer goes out without
// any equipment placed.
TEST_F(ServiceTest, StoneChecksGuardTheComposeOffer) {
  Set("helper.checker", "7 1");
  Set("money", "100000");
  Open(WND_COMPOSE_EX, 7, true);
  Click("176/22");  // reincarnation stones, before any further equipment was offered
  m_host->m_trace.Clear();
  Click("176/20");
  EXPECT_EQ(Said(), std::vector<std::string>{"没有可以精炼的装备!"});
  EXPECT_EQ(Count("workskill"), 0u);
  EXPECT_TRUE(At("176/20")->IsEnabled()) << "a refused offer can be made again";

  // Super stones: the bound ones are enough.
  Click("176/27");
  // The two stone boxes exclude each other: ticking 27 has cleared 22, so the second offer is
  // checked for super stones alone.
  EXPECT_FALSE(static_cast<XCheckBox*>(At("176/22"))->GetState());
  Set("item", "51154 超级轮回石(绑) 3 1");
  Set("bag", "20 51154 1");
  m_host->m_trace.Clear();
  Click("176/20");
  EXPECT_TRUE(Said().empty());
  // No price was typed, and an offer of 0 is a valid one.
  EXPECT_TRUE(HasRecord("workskill", "price 7 " + kOtherText + " 0"));
  EXPECT_FALSE(At("176/20")->IsEnabled());
  EXPECT_FALSE(At("176/27")->IsEnabled()) << "the options lock with the offer";
}

TEST_F(ServiceTest, DivineStonesAreCountedForGradeSevenMainEquipment) {
  Set("helper.checker", "7 1");
  Open(WND_COMPOSE_EX, 7, true);
  Equipment(0, 0x911, 801, 1);
  // Equipment wrote an item line without a grade for type 801, so this line has to follow it to
  // make the main equipment grade 7.
  Set("item", "801 神装 1 1 grade=7");
  Equipment(1, 0x912, 802, 1);
  // The main equipment goes in first; a put into cell 1 beside an empty cell 0 is refused.
  Put(0, 0x911);
  Put(1, 0x912);  // notes the main equipment
  Set("item", "50016 轮回神石 3 1 stack=10");
  Set("bag", "21 50016 2");
  Click("176/22");
  m_host->m_trace.Clear();
  Click("176/20");
  // The bag holds two of the unbound stones and none of the bound kind, and the message gives both
  // numbers. It informs without refusing.
  EXPECT_EQ(Said(), std::vector<std::string>{"您的背包有2块轮回神石和0块轮回神石(绑)。"});
  EXPECT_EQ(Count("workskill"), 1u) << "the offer proceeds";
}

// One gold is 10000 of the smallest unit. With 20000 in hand, 3 gold is cut to 20000 and the edit
// shows 2; with 40000 the full 30000 goes out. 999999 gold makes 9999990000, more than 32 bits
// hold. Refine does not cut the price: it refuses the offer and leaves the typed text alone.
TEST_F(ServiceTest, TypedPricesAreReadInSixtyFourBitsAndHeldToTheMoney) {
  struct Case {
    int wnd;
    u8 type;
    const char* gold;
    int money;
    const char* sent;   // null: refused
    const char* shown;  // the first edit afterwards
  } cases[] = {
      {WND_COMPOSE_EX, 7, "3", 20000, "20000", "2"},
      {WND_COMPOSE_EX, 7, "3", 40000, "30000", "3"},
      {WND_COMPOSE_EX, 7, "999999", 20000, "20000", "2"},
      {WND_EPURATE_EX, 4, "999999", 20000, "20000", "2"},
      {WND_INLAY_EX, 6, "999999", 20000, "20000", "2"},
      {WND_REFINE_EX, 5, "999999", 20000, nullptr, "999999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wnd) + " " + c.gold + " with " + std::to_string(c.money));
    Set("helper.checker", std::to_string(c.type) + " 1");
    Set("money", std::to_string(c.money));
    Open(c.wnd, c.type, true);
    // The id of the gold edit. The two smaller units follow on the next two ids in all four
    // windows, and both are set to 0 below so that the gold alone makes the price.
    int first = c.wnd == WND_COMPOSE_EX ? 16 : c.wnd == WND_EPURATE_EX ? 9 : c.wnd == WND_INLAY_EX ? 11 : 43;
    int button = c.wnd == WND_COMPOSE_EX ? 20 : c.wnd == WND_EPURATE_EX ? 13 : c.wnd == WND_INLAY_EX ? 15 : 47;
    std::string w = std::to_string(c.wnd) + "/";
    SetText(w + std::to_string(first), c.gold);
    SetText(w + std::to_string(first + 1), "0");
    SetText(w + std::to_string(first + 2), "0");
    m_host->m_trace.Clear();
    Click(w + std::to_string(button));
    // With the prefix cut off, a record begins with its price. Offers may carry more after it, as
    // inlay does with its operation word, so the comparison further down stops at the first space.
    std::string prefix = "price " + std::to_string(c.type) + " " + kOtherText + " ";
    std::vector<std::string> prices;
    for (const std::string& r : Records("workskill"))
      if (r.rfind(prefix, 0) == 0) prices.push_back(r.substr(prefix.size()));
    if (c.sent) {
      // This has to be a fatal check, because the next line reads the first price.
      ASSERT_EQ(prices.size(), 1u);
      EXPECT_EQ(prices[0].substr(0, prices[0].find(' ')), c.sent);
    } else {
      EXPECT_TRUE(prices.empty());
      EXPECT_EQ(Said(), std::vector<std::string>{"您身上的金钱不足!"});
    }
    EXPECT_EQ(Text(w + std::to_string(first)), c.shown);
    m_vaskel->ShowWnd(c.wnd, SHOW_MODE_HIDE);
  }
}

// A refine recipe: the provider level it needs, {material, amount} pairs from byte 8,
// then the tool and the two heaven stones where given (they share bytes with the
// seventh and eighth pairs).
std::string RefineRecipe(u32 level, const std::vector<std::pair<u32, u32>>& pairs, u32 tool = 0) {
  // The 72 bytes are 8 for level and count plus eight pairs of 8, so pairs must not hold more than
  // eight entries or the copies run past the end. Values stand in memory order: material 601 is
  // written 59020000.
  std::vector<u8> bytes(72, 0);
  u32 count = u32(pairs.size());
  memcpy(&bytes[0], &level, 4);
  memcpy(&bytes[4], &count, 4);
  for (size_t i = 0; i < pairs.size(); ++i) {
    memcpy(&bytes[8 + 8 * i], &pairs[i].first, 4);
    memcpy(&bytes[12 + 8 * i], &pairs[i].second, 4);
  }
  // Byte 56 is where the seventh pair begins (8 + 6 * 8), so a tool given along with seven or
  // eight pairs would overwrite that pair's material.
  if (tool) memcpy(&bytes[56], &tool, 4);
  return ToHex(bytes.data(), bytes.size());
}

// Each row spoils one condition and leaves the others in order, so the message shows which check
// stopped the offer. The level row asks for 5 where the service was opened with 3.
TEST_F(ServiceTest, TheRefineOfferRunsItsChecksInOrder) {
  std::vector<std::pair<u32, u32>> eight;
  for (u32 i = 0; i < 8; ++i) eight.emplace_back(601 + i, 1);
  struct Case {
    const char* name;
    std::string recipe;
    int grade;
    int option;           // the box ticked: 0, 49 or 50
    int missing;          // a material taken out of the bag, 0 none
    const char* said;     // null: the offer goes out
  } cases[] = {
      {"eight materials", RefineRecipe(0, eight), 7, 0, 0, nullptr},
      {"the eighth missing", RefineRecipe(0, eight), 7, 0, 608, "您的材料数目不符合要求"},
      {"no heaven stone", RefineRecipe(0, {{601, 1}}), 7, 49, 0, "您的物品栏缺少相应的天工(神)石"},
      {"crescent stone on grade 5", RefineRecipe(0, {{601, 1}}), 5, 50, 0, "新月之石仅能在精炼6档以上(含6档)装备时使用!"},
      {"crescent stone on grade 6", RefineRecipe(0, {{601, 1}}), 6, 50, 0, nullptr},
      {"no tool", RefineRecipe(0, {{601, 1}}, 950), 7, 0, 0, "您的精炼工具不符合要求"},
      {"the provider too low", RefineRecipe(5, {{601, 1}}), 7, 0, 0, "对方的精炼技能等级不够"},
      // More materials than a recipe can hold are not read past it.
      {"a count of 33", "0000000021000000", 7, 0, 0, "您的材料数目不符合要求"},
  };
  Set("helper.checker", "5 1");
  Set("money", "100000");
  Set("item", "51350 新月之石 3 1");
  // The crescent stone is in the bag for all rows and no heaven stone ever is. So box 49 fails for
  // want of a stone, while with box 50 the grade of the equipment alone decides.
  Set("bag", "30 51350 1");
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The bag is stocked again for each row, which undoes what the row before took out. The
    // missing material is written with a count of 0; for 608 that is bag cell 17.
    for (u32 i = 0; i < 8; ++i) {
      Set("item", std::to_string(601 + i) + " 材料 3 1 stack=10");
      Set("bag", std::to_string(10 + i) + " " + std::to_string(601 + i) + " " + (601 + i == u32(c.missing) ? "0" : "1"));
    }
    // Each row refines an object of its own, 0x920 to 0x927, so that nothing the host still knows
    // about an earlier one carries over.
    u64 id = 0x920 + u64(n++);
    Set("item", "900 剑 1 1 grade=" + std::to_string(c.grade));
    Set("object", std::to_string(id) + " 4 type=900 attr.7=0");
    Set("bag", "0 900 1 " + std::to_string(id));
    // The recipe is looked up by item type and the degree to be reached: an equipment at 0 asks
    // for entry 1.
    Set("helper.record", "GetRefineDef 900 1 " + c.recipe);
    Open(WND_REFINE_EX, 5, true);
    Put(0, id);
    // If the put were refused, the offer would fail for lack of equipment and the row would check
    // the wrong thing, so the test stops here.
    ASSERT_TRUE(HasRecord("put", std::to_string(kContainer) + " 0 accepted"));
    if (c.option) Click("177/" + std::to_string(c.option));
    m_host->m_trace.Clear();
    Click("177/47");
    bool sent = HasRecord("workskill", "price 5 " + kOtherText + " 0");
    if (c.said) {
      EXPECT_FALSE(sent);
      EXPECT_EQ(Said(), std::vector<std::string>{c.said});
      // A refusal leaves the button enabled so that the player can mend the fault and offer again;
      // it is the offer sent that locks it.
      EXPECT_TRUE(At("177/47")->IsEnabled());
    } else {
      EXPECT_TRUE(sent);
      EXPECT_TRUE(Said().empty());
      EXPECT_FALSE(At("177/47")->IsEnabled());
    }
    m_vaskel->ShowWnd(WND_REFINE_EX, SHOW_MODE_HIDE);
  }
}

// The attribute 7 in the object lines is the degree reached so far. The first two objects stand at
// 7 and fail over grade and binding on the way to 8, the third at 9 has nothing above it, and the
// last is unbound, of grade 7, and passes.
TEST_F(ServiceTest, RefinePutChecksKeepPlusEightForUnboundHighGrades) {
  Set("item", "910 剑 1 1");
  Set("equip", "910 grade=6");
  Set("item", "911 剑 1 1");
  Set("equip", "911 grade=7");
  Set("object", "0x931 4 type=910 attr.7=7");
  Set("object", "0x932 4 type=911 attr.7=7 flags=1");
  Set("object", "0x933 4 type=911 attr.7=9");
  Set("object", "0x934 4 type=911 attr.7=2");
  Set("object", "0x935 4 type=911 attr.7=7");
  // The one recipe there is for type 911 is that for degree 8. Object 0x934 stands at 2 and would
  // need entry 3, which is why the skill cannot refine it, while 0x935 at 7 finds its entry.
  Set("helper.record", "GetRefineDef 911 8 00000000");
  Open(WND_REFINE_EX, 5, true);
  struct Case {
    const char* id;
    const char* said;
  } cases[] = {
      {"0x931", "7档以下装备不允许精炼至+8"}, {"0x932", "已绑定的装备不允许精炼至+8"},
      {"0x933", "精炼度已达最高等级"},       {"0x934", "本技能无法精炼此物品"},
      {"0x935", nullptr},
  };
  int cell = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Each object gets a bag cell of its own, since the host offers only items that lie in the
    // bag.
    Set("bag", std::to_string(cell++) + " " + (std::string(c.id) == "0x931" ? "910" : "911") + " 1 " + c.id);
    m_host->m_trace.Clear();
    Put(0, std::stoull(c.id, nullptr, 16));
    if (c.said)
      EXPECT_EQ(Said(), std::vector<std::string>{c.said});
    else
      EXPECT_TRUE(HasRecord("put", std::to_string(kContainer) + " 0 accepted"));
  }
}

TEST_F(ServiceTest, TheProviderServesTheOfferItTookAndAStallingProviderServesAnyAtOnce) {
  const std::string me = std::to_string(kMe);
  Set("player.guid", std::to_string(kOther));  // this client is the provider
  // Open writes kMe as the provider, but here the player has been given the id kOther. This lambda
  // therefore builds a session in which kOther provides and kMe requests.
  auto open = [&](int wnd, u8 type) {
    SWorkSkillSession s{};
    s.type = type;
    s.level = 3;
    s.provider = kOther;
    s.requester = kMe;
    s.container = kContainer;
    int size = 32;
    m_vaskel->CreateWnd(wnd);
    Send(wnd, 10, &s, &size);
    m_vaskel->ShowWnd(wnd, SHOW_MODE_SHOW);
  };
  open(WND_COMPOSE_EX, 7);
  EXPECT_FALSE(CountdownRunning());
  EXPECT_FALSE(At("176/8")->IsEnabled());
  Offer(WND_COMPOSE_EX, kMe + 1, 500);  // not this service's requester
  EXPECT_FALSE(At("176/8")->IsEnabled());
  Offer(WND_COMPOSE_EX, kMe, 12345, 11);  // too short
  EXPECT_FALSE(At("176/8")->IsEnabled());
  Offer(WND_COMPOSE_EX, kMe, 12345);
  // The price is split over the three edits by hundreds: 12345 is 1 * 10000 + 23 * 100 + 45.
  EXPECT_EQ(Text("176/16"), "1");
  EXPECT_EQ(Text("176/17"), "23");
  EXPECT_EQ(Text("176/18"), "45");
  m_host->m_trace.Clear();
  Click("176/8");
  // The work is done for the requester of the session, with 32 zero bytes as its data.
  EXPECT_EQ(Records("workskill"), std::vector<std::string>{"perform 7 " + me + " " + std::string(64, '0')});

  // The provider's extract: once, 32 zero bytes, and the button is then disabled.
  open(WND_EPURATE_EX, 4);
  Offer(WND_EPURATE_EX, kMe, 100);
  EXPECT_TRUE(At("178/3")->IsEnabled());
  m_host->m_trace.Clear();
  Click("178/3");
  Click("178/3");
  EXPECT_EQ(Records("workskill"), std::vector<std::string>{"perform 4 " + me + " " + std::string(64, '0')});
  EXPECT_FALSE(At("178/3")->IsEnabled());
  m_vaskel->ShowWnd(WND_EPURATE_EX, SHOW_MODE_HIDE);

  // A stalling provider serves whatever event 12 brings, taken or not: an offer of
  // another requester, and one too short, are served without being shown.
  Set("stalling", kOtherText);
  // The work comes first, then the end of the service. The id is that of the session's requester
  // even when the offer named somebody else.
  const std::vector<std::string> served{"perform 7 " + me + " " + std::string(64, '0'), "end 7"};
  for (auto [requester, size] : {std::pair{kMe + 1, 12}, std::pair{kMe, 11}}) {
    SCOPED_TRACE(size);
    open(WND_COMPOSE_EX, 7);
    m_host->m_trace.Clear();
    Offer(WND_COMPOSE_EX, requester, 500, size);
    EXPECT_EQ(Records("workskill"), served);
    // An offer taken would have put 500 into the edits as 0, 5 and 0, so this edit reads 0 either
    // way; what tells the cases apart is that the service runs at once and the window closes.
    EXPECT_EQ(Text("176/18"), "0") << "the offer is not shown";
    EXPECT_FALSE(Shown(WND_COMPOSE_EX));
  }
  open(WND_COMPOSE_EX, 7);
  m_host->m_trace.Clear();
  Offer(WND_COMPOSE_EX, kMe, 500);
  EXPECT_EQ(Records("workskill"), served);
  EXPECT_FALSE(Shown(WND_COMPOSE_EX));

  // Extract: 32 zero bytes, for another requester's offer too; inlay: the operation
  // word of the offer, and only for an offer it takes.
  open(WND_EPURATE_EX, 4);
  m_host->m_trace.Clear();
  Offer(WND_EPURATE_EX, kMe + 1, 100);
  EXPECT_EQ(Records("workskill"), (std::vector<std::string>{"perform 4 " + me + " " + std::string(64, '0'), "end 4"}));
  open(WND_INLAY_EX, 6);
  m_host->m_trace.Clear();
  Offer(WND_INLAY_EX, kMe, 100, 12, 2);  // the inlay offer needs 16 bytes
  Offer(WND_INLAY_EX, kMe + 1, 100, 16, 2);
  // Neither offer was taken: the first is 4 bytes short of its operation word and the second names
  // another requester. The window stays open, so the whole offer that follows can still be served.
  EXPECT_TRUE(Records("workskill").empty());
  Offer(WND_INLAY_EX, kMe, 100, 16, 2);
  EXPECT_EQ(Records("workskill"), (std::vector<std::string>{"perform 6 " + me + " 02000000", "end 6"}));

  // Refine: the provider's own skill refines the service's request.
  Set("workskill", "5 cells=1");
  open(WND_REFINE_EX, 5);
  m_host->m_trace.Clear();
  Offer(WND_REFINE_EX, kMe, 30000);
  // The request is zeroed first because it is compared as raw bytes, so any field not set here is
  // expected to be zero in the window's request too.
  SRefineServiceRequest r{};
  r.provider = kOther;
  r.requester = kMe;
  r.one = 1;
  r.price = 30000;
  EXPECT_TRUE(HasRecord("workskill", "5 control 3 " + ToHex(&r, sizeof r) + " 0"));
  EXPECT_FALSE(Shown(WND_REFINE_EX));
}

// The timers are moved by hand, in milliseconds. After 289 seconds 11 are left and nothing is
// said; the ticks at 290 to 299 announce 10 down to 1; at 300 the window closes itself and ends
// the service.
TEST_F(ServiceTest, TheRequesterTimesOutAfterThreeHundredSeconds) {
  Open(WND_COMPOSE_EX, 7, true);
  m_host->m_timers.Advance(289000);
  EXPECT_TRUE(Said().empty());
  std::vector<std::string> expected;
  for (int s = 10; s >= 1; --s) expected.push_back(StrFormat("工作技能使用时间只剩下%d秒", s));
  m_host->m_timers.Advance(10000);
  EXPECT_EQ(Said(), expected);
  EXPECT_TRUE(Shown(WND_COMPOSE_EX));
  m_host->m_trace.Clear();
  m_host->m_timers.Advance(1000);
  EXPECT_EQ(Said(), std::vector<std::string>{"您请求工作技能的时间过长，工作技能窗口立即关闭！"});
  EXPECT_FALSE(Shown(WND_COMPOSE_EX));
  EXPECT_TRUE(HasRecord("workskill", "end 7"));
  EXPECT_FALSE(CountdownRunning());

  // A new show starts from the full 300 seconds.
  m_vaskel->ShowWnd(WND_COMPOSE_EX, SHOW_MODE_SHOW);
  m_host->m_trace.Clear();
  m_host->m_timers.Advance(290000);
  // A single message for 10 seconds proves the restart: had the old count gone on, the window
  // would have closed long before.
  EXPECT_EQ(Said(), std::vector<std::string>{"工作技能使用时间只剩下10秒"});
  // Destroyed while it counts, the window takes its timer along.
  m_vaskel->DestroyWnd(WND_COMPOSE_EX);
  EXPECT_FALSE(CountdownRunning());
  m_host->m_trace.Clear();
  // Far enough to pass the remaining 10 seconds, so a timer left behind would speak up or reach
  // into the destroyed window.
  m_host->m_timers.Advance(20000);
  EXPECT_TRUE(Said().empty());
}

TEST_F(ServiceTest, OptionsTravelAsRecordsAndTheProviderMirrorsThoseNamingIt) {
  Open(WND_COMPOSE_EX, 7, true);
  m_host->m_trace.Clear();
  Click("176/27");
  // Options travel as a number: 2 for box 27 and 1 for box 22. The record is zeroed because its
  // raw bytes are compared below.
  SWorkSkillOptionRecord r{};
  r.option = 2;
  r.provider = kOther;
  r.requester = kMe;
  r.flag = 1;  // sent by the requester
  EXPECT_EQ(Records("workskill"), std::vector<std::string>{"record 7 23 " + ToHex(&r, sizeof r)});
  m_vaskel->ShowWnd(WND_COMPOSE_EX, SHOW_MODE_HIDE);

  Set("player.guid", std::to_string(kOther));
  SWorkSkillSession s{};
  s.type = 7;
  s.provider = kOther;
  s.requester = kMe;
  int size = 32;
  Send(WND_COMPOSE_EX, 10, &s, &size);
  m_vaskel->ShowWnd(WND_COMPOSE_EX, SHOW_MODE_SHOW);
  auto* stones = static_cast<XCheckBox*>(At("176/22"));
  auto* super = static_cast<XCheckBox*>(At("176/27"));
  // The copy differs from the valid record in its option and its provider, so the box staying
  // clear can be put down to the provider id.
  SWorkSkillOptionRecord foreign = r;
  foreign.option = 1;
  foreign.provider = kMe;
  Send(WND_COMPOSE_EX, 22, &foreign, nullptr);
  EXPECT_FALSE(stones->GetState()) << "a record naming another provider";
  // Only the provider id is asked: a record of this provider with any requester is
  // mirrored.
  r.option = 1;
  r.requester = kMe + 1;
  Send(WND_COMPOSE_EX, 22, &r, nullptr);
  EXPECT_TRUE(stones->GetState());
  // Option 1 ticks its own box and leaves the one for option 2 clear.
  EXPECT_FALSE(super->GetState());
  // An event without a record is passed over and leaves the ticked box as it was.
  Send(WND_COMPOSE_EX, 22, nullptr, nullptr);
  EXPECT_TRUE(stones->GetState());
  r.requester = kMe;

  // The refine service's record carries 1 from the provider and goes as kind 21.
  Set("workskill", "5 cells=1");
  m_vaskel->CreateWnd(WND_REFINE_EX);
  // Only the type changes. The provider is still kOther, the player's present id, so the refine
  // window is on the provider's side as well.
  s.type = 5;
  Send(WND_REFINE_EX, 10, &s, &size);
  m_vaskel->ShowWnd(WND_REFINE_EX, SHOW_MODE_SHOW);
  // In the refine window option 2 belongs to box 50 and option 1 to box 49. They exclude each
  // other, so the last record below must tick 49 and clear 50.
  r.option = 2;
  Send(WND_REFINE_EX, 20, &r, nullptr);
  EXPECT_TRUE(static_cast<XCheckBox*>(At("177/50"))->GetState());
  foreign.option = 1;
  Send(WND_REFINE_EX, 20, &foreign, nullptr);
  EXPECT_TRUE(static_cast<XCheckBox*>(At("177/50"))->GetState()) << "a record naming another provider";
  r.option = 1;
  r.requester = kMe + 1;
  Send(WND_REFINE_EX, 20, &r, nullptr);
  EXPECT_TRUE(static_cast<XCheckBox*>(At("177/49"))->GetState());
  EXPECT_FALSE(static_cast<XCheckBox*>(At("177/50"))->GetState());
}

TEST_F(ServiceTest, TheReplyPanelSwapsThePanelsAndAnswers) {
  Open(WND_COMPOSE_EX, 7, true);
  EXPECT_FALSE(At("176/8")->IsVisible()) << "the requester has no compose button";
  // Event 24 with 1 brings up the reply panel in place of the work panel, and with 0 it swaps
  // back.
  m_vaskel->SendEvent(WND_COMPOSE_EX, 24, 1, 0);
  for (int id : {23, 24, 25, 26}) EXPECT_TRUE(At("176/" + std::to_string(id))->IsVisible()) << id;
  for (int id : {2, 4, 5, 6, 7, 8, 20, 21}) EXPECT_FALSE(At("176/" + std::to_string(id))->IsVisible()) << id;
  m_vaskel->SendEvent(WND_COMPOSE_EX, 24, 0, 0);
  for (int id : {23, 24, 25, 26}) EXPECT_FALSE(At("176/" + std::to_string(id))->IsVisible()) << id;
  // Swapping back shows the whole work panel, including button 8, which the requester's show had
  // hidden before the swap.
  for (int id : {2, 8, 20, 21}) EXPECT_TRUE(At("176/" + std::to_string(id))->IsVisible()) << id;
  // The requester's show never disabled compose, and its offer stays open.
  EXPECT_TRUE(At("176/8")->IsEnabled());
  EXPECT_TRUE(At("176/20")->IsEnabled());
  m_vaskel->SendEvent(WND_COMPOSE_EX, 24, 1, 0);
  m_host->m_trace.Clear();
  Click("176/26");
  EXPECT_EQ(Records("workskill"), std::vector<std::string>{"reply 25 01"});
  Click("176/28");
  // The trace was not cleared between the clicks, so the first reply is still in the list. Button
  // 28 answers 2 and also ends the service, which closes the window.
  EXPECT_EQ(Records("workskill"), (std::vector<std::string>{"reply 25 01", "reply 25 02", "end 7"}));
  EXPECT_FALSE(Shown(WND_COMPOSE_EX));
}

TEST_F(ServiceTest, RemovingAGemIsOfferedOnlyAfterTheRequesterConfirms) {
  Set("helper.checker", "6 1");
  Set("money", "1000");
  Open(WND_INLAY_EX, 6, true);
  Click("179/22");  // unticking inlay ticks remove
  EXPECT_TRUE(static_cast<XCheckBox*>(At("179/23"))->GetState());
  m_host->m_trace.Clear();
  Click("179/15");
  // Removing costs the equipment its last inlaid attribute, so the click on the offer opens window
  // 10 and sends nothing yet. Its button 2 declines and its button 1 confirms.
  EXPECT_TRUE(HasRecord("msgbox", "摘取后原来的最后一个镶嵌属性将消失，确定摘取吗？"));
  Click("10/2");
  EXPECT_TRUE(Records("workskill").empty());
  EXPECT_TRUE(At("179/15")->IsEnabled());
  Click("179/15");
  Click("10/1");
  // The operation word follows the price: 02000000 is 2, for removing.
  EXPECT_EQ(Records("workskill"), std::vector<std::string>{"price 6 " + kOtherText + " 0 02000000"});
  EXPECT_FALSE(At("179/15")->IsEnabled());

  // A confirmation still open when the service ends stays with its box, and its
  // answer offers nothing afterwards, also once the next service has begun.
  m_vaskel->SendEvent(WND_INLAY_EX, 14, 0, 0);
  // After event 14 the same two clicks bring the confirmation up once more.
  Click("179/22");
  Click("179/15");
  m_vaskel->ShowWnd(WND_INLAY_EX, SHOW_MODE_HIDE);
  EXPECT_TRUE(Shown(10));
  Open(WND_INLAY_EX, 6, true);
  m_host->m_trace.Clear();
  // The box belongs to the ended service. A new one with the same window, type and partner is open
  // by now, so confirming would offer a removal nobody asked for if the answer were tied to the
  // window alone.
  Click("10/1");
  EXPECT_TRUE(Records("workskill").empty());
}

TEST_F(ServiceTest, ExtractAndInlayPutChecks) {
  Set("item", "702 魂器 1 26");  // war-soul equipment: extract has no test for it
  Set("object", "0x941 4 type=702 entries=0");
  Set("bag", "0 702 1 0x941");
  Set("item", "703 剑 1 1");
  Set("object", "0x942 4 type=703");  // neither attribute nor socket
  Set("bag", "1 703 1 0x942");
  Open(WND_EPURATE_EX, 4, true);
  m_host->m_trace.Clear();
  Put(0, 0x942);
  EXPECT_EQ(Said(), std::vector<std::string>{"存在有附加属性或者插槽的装备才可以提炼"});
  // The war-soul item that compose refuses is taken here, in the fourth of extract's seven cells.
  Put(3, 0x941);
  EXPECT_TRUE(HasRecord("put", std::to_string(kContainer) + " 3 accepted"));
  m_vaskel->ShowWnd(WND_EPURATE_EX, SHOW_MODE_HIDE);

  Set("item", "704 宝石 3 4");
  Set("object", "0x943 4 type=704");
  Set("object.item", "0x943 count=2");
  Set("bag", "2 704 2 0x943");
  Set("item", "705 药 2 1");
  Set("object", "0x944 4 type=705");
  Set("bag", "3 705 1 0x944");
  Set("object", "0x945 2 type=704");  // not of the item kind
  Set("bag", "4 704 1 0x945");
  Set("bag", "0 702 1 0x941");  // back from the extract container
  Open(WND_INLAY_EX, 6, true);
  // Cell 1 is for the gem and cell 0 for the equipment. Object 0x945 has the gem's type but the
  // wrong object kind, 0x943 is a stack of two, and 0x944 is no gem. The equipment without
  // attribute or socket, refused by extract, is accepted here.
  struct Case {
    int cell;
    u64 id;
    const char* said;  // null: accepted
  } cases[] = {
      {1, 0x945, "该位置需要放宝石"}, {1, 0x943, "宝石数目不能超过1"}, {1, 0x944, "该位置需要放宝石"},
      {0, 0x941, "该装备只能在战魂魂器使[南郡(67，279)]镶嵌"}, {0, 0x942, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said ? c.said : "accepted");
    m_host->m_trace.Clear();
    Put(c.cell, c.id);
    if (c.said)
      EXPECT_EQ(Said(), std::vector<std::string>{c.said});
    else
      EXPECT_TRUE(HasRecord("put", std::to_string(kContainer) + " 0 accepted"));
  }
}

TEST_F(ServiceTest, MaterialLinesCountTheBagOnlyOnTheRequestersClient) {
  // Six of the eight materials are shown.
  std::vector<std::pair<u32, u32>> eight;
  // Every material is needed twice, and the bag holds five of 601, so the amount owned and the
  // amount needed cannot be mistaken for each other.
  for (u32 i = 0; i < 8; ++i) eight.emplace_back(601 + i, 2);
  Set("item", "601 材料 3 1 stack=10");
  Set("bag", "10 601 5");
  Set("item", "900 剑 1 1");
  Set("object", "0x951 4 type=900 attr.7=0");
  Set("helper.record", "GetRefineDef 900 1 " + RefineRecipe(0, eight));
  Set("workskill", "5 cells=1");
  for (bool requester : {false, true}) {
    SCOPED_TRACE(requester ? "requester" : "provider");
    Open(WND_REFINE_EX, 5, requester);
    // The equipment is laid into the own skill's container, which both roles use here. It stands
    // at degree 0, so the window looks up recipe entry 1 and fills its material lines.
    Set("workskill.cell", "5 0 900 1 0x951");
    // The materials come from the requester's bag, which the provider's client cannot count, so it
    // shows a star. The amount needed is shown to both.
    EXPECT_EQ(Text("177/18"), requester ? "5" : "*");
    EXPECT_EQ(Text("177/30"), "2");
    EXPECT_TRUE(At("177/23")->IsVisible());
    EXPECT_TRUE(At("177/7")->IsVisible()) << "the sixth material's icon";
    m_vaskel->ShowWnd(WND_REFINE_EX, SHOW_MODE_HIDE);
    // The cell is emptied so that the next round sees the equipment arrive afresh.
    Set("workskill.cell", "5 0 0 0");
  }
}

// The menu has five entries, for the types 3 to 7 in order, so type t is level index t - 3 and
// control t - 1: type 5 is index 2 and control 180/4.
class MenuTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    for (int t = 3; t <= 7; ++t) {
      std::string name = "技能" + std::to_string(t);
      // The name follows two leading zero bytes in the type's record.
      Set("helper.record", "GetWorkSkillTypeInfo " + std::to_string(t) + " 0000" + ToHex(name.data(), name.size()));
    }
    std::string level = "高手";
    // The level name follows 24 zero bytes, written as 48 hex digits. It is given for type 5 at
    // level 3, the one pair the test below teaches the menu.
    Set("helper.record", "GetWorkSkillLevelDef 5 3 " + std::string(48, '0') + ToHex(level.data(), level.size()));
    m_menu = static_cast<CWorkSkillServiceMenuWnd*>(m_vaskel->CreateWnd(WND_WORKSKILL_SERVICE_MENU));
    ASSERT_NE(m_menu, nullptr);
  }
  // The told size is separate from the bytes really there, so a test can cut a record short while
  // the full data still lies behind it. The text must hold two hex digits for each byte.
  void Menu(const std::string& hex, int size) {
    std::vector<u8> bytes(hex.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = u8(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    Send(WND_WORKSKILL_SERVICE_MENU, 180, bytes.data(), &size);
  }
  CWorkSkillServiceMenuWnd* m_menu = nullptr;
};

TEST_F(MenuTest, TheMenuReadsPairsWithinItsSizeAndGreysWhatIsNotLearnt) {
  // Eight bytes of player id, then pairs of type and level. 05 03 sets type 5 to level 3; 09 01
  // names a type outside 3 to 7 and has to be skipped.
  Menu("0200000002000000" "0503" "0901", 12);
  EXPECT_EQ(m_menu->GetPlayer(), kOther);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(m_menu->GetLevel(i), i == 2 ? 3 : 0) << i;
  Menu("03000000000000" "0704", 7);  // too short: nothing changes
  EXPECT_EQ(m_menu->GetPlayer(), kOther);
  Menu("0200000002000000" "0704", 9);  // the half pair past the size is not read
  EXPECT_EQ(m_menu->GetLevel(4), 0);
  Send(WND_WORKSKILL_SERVICE_MENU, 180, nullptr, nullptr);

  m_vaskel->ShowWnd(WND_WORKSKILL_SERVICE_MENU, SHOW_MODE_SHOW);
  // Type 5 was named in the first record and not in the later ones, and it still has its level: a
  // record without a pair for a type does not clear it.
  EXPECT_EQ(Text("180/4"), "技能5 高手");
  EXPECT_EQ(At("180/4")->GetForeColor(), WPixel(255, 255, 0).value);
  EXPECT_EQ(Text("180/2"), "技能3 未学会");
  EXPECT_EQ(At("180/2")->GetForeColor(), WPixel(192, 192, 192).value);

  RECT r;
  At("180/2")->GetWindowRect(&r);
  // Shape 7 is a mark that the menu itself does not set in the moves below, so finding it again
  // shows that the move left the cursor alone.
  m_menu->SetCursor(7);
  m_menu->OnMouseMove(0, 0, POINT{r.left + 2, r.top + 2});
  EXPECT_EQ(m_menu->GetCursor()->GetShape(), 7) << "an unlearnt entry leaves the cursor";
  At("180/4")->GetWindowRect(&r);
  m_menu->OnMouseMove(0, 0, POINT{r.left + 2, r.top + 2});
  EXPECT_EQ(m_menu->GetCursor()->GetShape(), 1);
  m_menu->GetWindowRect(&r);
  // The lower right corner of the menu lies outside its entries, and there the cursor goes back to
  // shape 0.
  m_menu->OnMouseMove(0, 0, POINT{r.right - 2, r.bottom - 2});
  EXPECT_EQ(m_menu->GetCursor()->GetShape(), 0);

  // An entry not learnt asks for no service and keeps the menu open; a learnt one asks the player
  // named in the record and closes it.
  Click("180/2");
  EXPECT_TRUE(Records("workskill").empty());
  EXPECT_TRUE(Shown(WND_WORKSKILL_SERVICE_MENU));
  Click("180/4");
  EXPECT_EQ(Records("workskill"), std::vector<std::string>{"service 5 " + kOtherText});
  EXPECT_FALSE(Shown(WND_WORKSKILL_SERVICE_MENU));

  // Hidden, it forgets the levels: shown again, every entry is grey.
  m_vaskel->ShowWnd(WND_WORKSKILL_SERVICE_MENU, SHOW_MODE_SHOW);
  EXPECT_EQ(Text("180/4"), "技能5 未学会");
  EXPECT_EQ(At("180/4")->GetForeColor(), WPixel(192, 192, 192).value);
}

}  // namespace
