// Every window the factory makes, on the shipped client data, lives through its whole
// life with the host painting after each step: created, shown, hidden, shown again,
// painted, handed each window event with zero parameters, hidden and destroyed; and
// the module stopped right after a show, within any timer's first interval. What a
// window registered goes with it; under ASan and LeakSanitizer nothing is reported.
// Windows added to the factory later are walked as well: the ids come from its tables.
// A second walk takes each window with every window it makes, destroys, shows, sends to,
// asks about or looks up by id, and every window whose id its code names (many are
// named only on roads that bare events do not take): both made, the second destroyed
// by id as the client may, then the first lives the rest of its life; and the same in
// the other order.
// A third walk makes each window from its layout with each of the layout's children,
// and each of theirs, taken out in turn (a hidden plain window stands at its index),
// then shows, paints, hides and destroys it: a window without a child it does without never touches it,
// and one that cannot work without it fails Create.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <strings.h>

#include "contract/WindowIds.h"
#include "core/EventWnd.h"
#include "core/HostHelpers.h"
#include "core/Vaskel.h"
#include "core/WndFactory.h"
#include "controls/HighlightButton.h"
#include "login/ActorSelectWnd.h"
#include "tests/support/ForwardingResObject.h"
#include "tests/support/LayoutWithoutChild.h"
#include "tests/support/ModuleFixture.h"

namespace {

std::vector<int> FactoryIds() {
  std::vector<int> ids;
  size_t count = 0;
  const WndClassTable* const* tables = GetWndClassTables(&count);
  for (size_t t = 0; t < count; ++t)
    for (size_t i = 0; i < tables[t]->count; ++i) ids.push_back(tables[t]->rows[i].id);
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Window events: the low range every window numbers from, and the higher numbers some
// windows take from the client or each other.
constexpr int kEventCount = 256;
constexpr int kHighEvents[] = {1000, 1001, 1002, 1003, 1004, 1005, 1006,  1007,  1008,  1009,  1010, 1011,
                               1012, 2000, 2001, 2002, 9999, 10000, 10001, 10002, 10003, 20000};
// Longer than any timer a window sets.
constexpr uint32_t kLongAfter = 10 * 60 * 1000;
// Listeners of the module itself that a window starts and that stay registered until
// the module stops (the level-limit listener, started when window 243 is filled).
constexpr const char* kModuleWide[] = {"listener action 16497 3 CNewMaxLimitWnd::StartListenSkillUpgrade"};
// The helper's settings store hears the server on this channel from the helper window's
// Create until the module stops.
constexpr int kStoreChannel = 5, kStoreSubChannel = 9;

class LifeCycleTest : public ModuleTest {
 protected:
  // What the module holds registered with the host and with its own manager: the
  // timers and message listeners named after the window's class (other windows its
  // events woke may run theirs), and how many packet and window-event listeners.
  std::vector<std::string> Registrations(const std::string& className) {
    std::vector<std::string> all;
    const std::string tag = className + "::";
    for (const std::string& t : m_host->m_timers.Describe())
      if (t.find(tag) != std::string::npos) all.push_back("timer " + t);
    for (const std::string& l : m_host->m_registry.Describe())
      if (l.find(tag) != std::string::npos) all.push_back("listener " + l);
    const int packets =
        m_host->m_packetHub.CountListeners() - m_host->m_packetHub.CountListeners(kStoreChannel, kStoreSubChannel);
    all.push_back(std::to_string(packets) + " packet listener(s)");
    all.push_back(std::to_string(static_cast<CVaskel*>(m_vaskel)->CountListeners()) + " window-event listener(s)");
    std::sort(all.begin(), all.end());
    return all;
  }
  // One step of the life, as the host plays it: the step, then a painted frame.
  template <class F>
  void Step(F step) {
    step();
    m_host->PumpPosted();
    m_host->PaintDesktop();
  }
  // The window made as the manager makes it, but from layout; a half-made one goes.
  XWindow* MakeFrom(int id, IResObject* layout) {
    WndMaker make = FindWndMaker(id);
    COrlithHelper* widgets = static_cast<CVaskel*>(m_vaskel)->GetWidgets();
    bool ok = false;
    XWindow* made = make ? make(widgets, widgets->GetGameDesktop(), layout, id, &ok) : nullptr;
    if (ok) return made;
    if (made) made->Release();
    return nullptr;
  }
  IResObject* ShippedLayout(int id) { return static_cast<CVaskel*>(m_vaskel)->GetResScript()->GetObjectByID(id); }
  void Restart() {
    ModuleTest::TearDown();
    ModuleTest::SetUp();
  }
  // Shown, hidden, shown, painted, handed every window event, hidden and destroyed.
  void LiveOn(int id) {
    Step([&] { m_vaskel->ShowWnd(id, SHOW_MODE_SHOW); });
    Step([&] { m_vaskel->ShowWnd(id, SHOW_MODE_HIDE); });
    Step([&] { m_vaskel->ShowWnd(id, SHOW_MODE_SHOW); });
    for (int event = 0; event < kEventCount; ++event) Step([&] { m_vaskel->SendEvent(id, event, 0, 0); });
    for (int event : kHighEvents) Step([&] { m_vaskel->SendEvent(id, event, 0, 0); });
    Step([&] { m_vaskel->ShowWnd(id, SHOW_MODE_HIDE); });
    Step([&] { m_vaskel->DestroyWnd(id); });
  }
};

TEST_F(LifeCycleTest, EveryFactoryWindowLivesItsWholeLifeAndLeavesNothingRegistered) {
  const std::vector<int> ids = FactoryIds();
  ASSERT_FALSE(ids.empty());
  for (int id : ids) {
    SCOPED_TRACE("window " + std::to_string(id));
    ASSERT_EQ(Start(), 1);
    // Windows the module made at its start are shown and destroyed like the others.
    // and what the module's own timers do at their time is done before the window is made.
    m_vaskel->DestroyWnd(id);
    m_host->m_timers.Advance(kLongAfter);
    const std::string className = FindWndIdInfo(id)->className;
    const std::vector<std::string> before = Registrations(className);
    std::vector<int> existing;
    for (int other : ids)
      if (FindExistingWnd(other)) existing.push_back(other);
    XWindow* made = nullptr;
    Step([&] { made = m_vaskel->CreateWnd(id); });
    EXPECT_NE(made, nullptr) << "the shipped data makes every factory window";
    LiveOn(id);
    EXPECT_EQ(m_vaskel->IsWndVisible(id), 0);
    // Windows it made are other windows (a frame's pages outlive it): they go too, so
    // that only what this window left is counted.
    for (int other : ids)
      if (FindExistingWnd(other) && !std::binary_search(existing.begin(), existing.end(), other))
        m_vaskel->DestroyWnd(other);
    // Whatever the window left would call into it now.
    Step([&] { m_host->m_timers.Advance(kLongAfter); });
    std::vector<std::string> after = Registrations(className);
    for (const char* wide : kModuleWide) {
      auto left = std::find(after.begin(), after.end(), wide);
      if (left != after.end() && std::find(before.begin(), before.end(), wide) == before.end()) after.erase(left);
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(Stop(), std::vector<std::string>{});
    Restart();
  }
}

TEST_F(LifeCycleTest, TheModuleStopsCleanlyRightAfterAnyWindowShows) {
  for (int id : FactoryIds()) {
    SCOPED_TRACE("window " + std::to_string(id));
    ASSERT_EQ(Start(), 1);
    Step([&] { m_vaskel->CreateWnd(id); });
    Step([&] { m_vaskel->ShowWnd(id, SHOW_MODE_SHOW); });
    EXPECT_EQ(Stop(), std::vector<std::string>{}) << "stopped within the window's first timer interval";
    Restart();
  }
}

// The pair walk, in shards that CTest runs side by side.
constexpr int kPairShards = 16;

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each WND_ constant that text names, as the words stand.
std::vector<std::string> WndNames(const std::string& text) {
  std::vector<std::string> names;
  auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (size_t at = text.find("WND_"); at != std::string::npos; at = text.find("WND_", at + 4)) {
    if (at > 0 && word(text[at - 1])) continue;
    size_t end = at;
    while (end < text.size() && word(text[end])) ++end;
    names.push_back(text.substr(at, end - at));
  }
  return names;
}

// The window ids that each factory class's own code names: the WND_ constants of the
// files that define its members. A window names many windows only on roads that the
// walk's bare events never take (a server answer, a box's answer, a look-up by id).
const std::map<std::string, std::set<int>>& NamedInSources() {
  static const std::map<std::string, std::set<int>> named = [] {
    namespace fs = std::filesystem;
    const fs::path root = VASKEL_SOURCE_DIR;
    std::map<std::string, int> values;
    const std::string ids = ReadText(root / "contract" / "WindowIds.h");
    for (const std::string& name : WndNames(ids)) {
      size_t at = ids.find(name + " = ");
      if (at != std::string::npos) values.emplace(name, std::atoi(ids.c_str() + at + name.size() + 3));
    }
    std::map<std::string, std::set<int>> out;
    const char* folders[] = {"core",  "controls", "login",    "hud",    "chat",       "maps",
                             "itemdesc", "items", "trade",    "skills", "pets",       "metasoul",
                             "refine", "equipcraft", "social", "activities", "helper"};
    for (const char* folder : folders) {
      for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string text = ReadText(entry.path());
        std::set<int> mentioned;
        for (const std::string& name : WndNames(text))
          if (values.count(name)) mentioned.insert(values[name]);
        for (const WndIdInfo& info : kWindowIds)
          if (text.find(std::string(info.className) + "::") != std::string::npos)
            out[info.className].insert(mentioned.begin(), mentioned.end());
      }
    }
    return out;
  }();
  return named;
}

class LifeCyclePairTest : public LifeCycleTest, public ::testing::WithParamInterface<int> {
 protected:
  // The factory windows other than id that its whole life makes, names through the
  // host's manager or looks up by id, and those that its code names anywhere.
  std::set<int> NamedBy(int id, const std::set<int>& factory) {
    std::set<int> named;
    auto name = [&](int other) {
      if (other != id && factory.count(other)) named.insert(other);
    };
    auto inSources = NamedInSources().find(FindWndIdInfo(id)->className);
    if (inSources != NamedInSources().end())
      for (int other : inSources->second) name(other);
    m_host->Passthrough()->m_onNamed = name;
    CVaskel::Current()->m_onLookup = name;
    m_vaskel->DestroyWnd(id);
    Step([&] { m_vaskel->CreateWnd(id); });
    LiveOn(id);
    m_host->Passthrough()->m_onNamed = nullptr;
    CVaskel::Current()->m_onLookup = nullptr;
    return named;
  }
  // Both made, the second destroyed first; then the first lives on and goes.
  void OutliveTheOther(int first, int second) {
    SCOPED_TRACE("window " + std::to_string(first) + " after window " + std::to_string(second));
    m_vaskel->DestroyWnd(first);
    m_vaskel->DestroyWnd(second);
    Step([&] { m_vaskel->CreateWnd(first); });
    Step([&] { m_vaskel->CreateWnd(second); });
    Step([&] { m_vaskel->DestroyWnd(second); });
    LiveOn(first);
    EXPECT_EQ(m_vaskel->IsWndVisible(first), 0);
    Step([&] { m_host->m_timers.Advance(kLongAfter); });
  }
};

TEST_P(LifeCyclePairTest, EveryWindowOutlivesAndOutgoesEachWindowItNames) {
  const std::vector<int> ids = FactoryIds();
  const std::set<int> factory(ids.begin(), ids.end());
  size_t pairs = 0;
  for (size_t i = size_t(GetParam()); i < ids.size(); i += kPairShards) {
    const int id = ids[i];
    SCOPED_TRACE("window " + std::to_string(id));
    ASSERT_EQ(Start(), 1);
    for (int other : NamedBy(id, factory)) {
      OutliveTheOther(id, other);
      OutliveTheOther(other, id);
      ++pairs;
    }
    EXPECT_EQ(Stop(), std::vector<std::string>{});
    Restart();
  }
  EXPECT_GT(pairs, 0u) << "windows that name each other are walked";
}

INSTANTIATE_TEST_SUITE_P(Shards, LifeCyclePairTest, ::testing::Range(0, kPairShards));

// The walk without a child, in shards that CTest runs side by side.
constexpr int kChildShards = 16;

class LifeCycleChildTest : public LifeCycleTest, public ::testing::WithParamInterface<int> {};

TEST_P(LifeCycleChildTest, EveryWindowLivesWithoutEachOfItsChildrenOrIsNotMade) {
  const std::vector<int> ids = FactoryIds();
  size_t made = 0, walked = 0;
  for (size_t i = size_t(GetParam()); i < ids.size(); i += kChildShards) {
    const int id = ids[i];
    ASSERT_EQ(Start(), 1);
    IResObject* shipped = ShippedLayout(id);
    for (const std::vector<int>& path : CLayoutWithoutChild::PathsBelow(shipped)) {
      CLayoutWithoutChild layout(shipped, path);
      std::string at;
      for (int index : path) at += (at.empty() ? "" : "/") + std::to_string(index);
      SCOPED_TRACE("window " + std::to_string(id) + " without child " + at + " (" + layout.RemovedType() + ")");
      m_vaskel->DestroyWnd(id);
      XWindow* w = nullptr;
      Step([&] { w = MakeFrom(id, &layout); });
      ++walked;
      if (w) {
        ++made;
        Step([&] { m_vaskel->ShowWnd(id, SHOW_MODE_SHOW); });
        Step([&] { m_vaskel->ShowWnd(id, SHOW_MODE_HIDE); });
        Step([&] { m_vaskel->DestroyWnd(id); });
      }
      // Whatever the window left would call into it now.
      Step([&] { m_host->m_timers.Advance(kLongAfter); });
    }
    EXPECT_EQ(Stop(), std::vector<std::string>{}) << "window " << id;
    Restart();
  }
  EXPECT_GT(walked, 0u) << "windows with children are walked";
  EXPECT_GT(made, 0u) << "windows without a child they do without are made";
}

INSTANTIATE_TEST_SUITE_P(Shards, LifeCycleChildTest, ::testing::Range(0, kChildShards));

// The reels of the rich-man window and the lights of the awakening page, which those
// windows set up, pause and play without asking, are not left out: without one the
// window is not made.
TEST_F(LifeCycleTest, AWindowIsNotMadeWithoutAChildItCallsThrough) {
  struct Case {
    int id;
    const char* type;  // of the layout children it cannot do without
  } cases[] = {{WND_RICH_MAN, "animatex"}, {WND_BLOODLINE_OPEN, "AnimateX"}};
  ASSERT_EQ(Start(), 1);
  for (const Case& c : cases) {
    IResObject* shipped = ShippedLayout(c.id);
    ASSERT_NE(shipped, nullptr) << c.id;
    m_vaskel->DestroyWnd(c.id);
    XWindow* whole = MakeFrom(c.id, shipped);
    EXPECT_NE(whole, nullptr) << c.id << " from its shipped layout";
    m_vaskel->DestroyWnd(c.id);
    int without = 0;
    for (int i = 0; i < shipped->GetSubObjCount(); ++i) {
      if (strcasecmp(shipped->GetSubObj(i)->GetType(), c.type) != 0) continue;
      CLayoutWithoutChild layout(shipped, i);
      EXPECT_EQ(MakeFrom(c.id, &layout), nullptr) << c.id << " without child " << i;
      m_vaskel->DestroyWnd(c.id);
      ++without;
    }
    EXPECT_GT(without, 0) << c.id << " has a child of type " << c.type;
  }
}

// A child its window only connects at Create, and its Part does not require, is done without;
// one that the Part requires or the window calls through is not.
TEST_F(LifeCycleTest, AWindowIsMadeWithoutTheButtonsItOnlyConnectsButNotWithoutOneItNeeds) {
  struct Case {
    int id;
    int child;
    bool made;
  } cases[] = {
      // The login button panel: its eight items are needed, the back and intro buttons not.
      {WND_LOGIN_BUTTONS, 4, true}, {WND_LOGIN_BUTTONS, 5, false}, {WND_LOGIN_BUTTONS, 12, false},
      {WND_LOGIN_BUTTONS, 13, true}, {WND_LOGIN_BUTTONS, 14, true},
      // The factor choice needs its five factor buttons, not its close button.
      {279, 5, true}, {279, 8, false}, {279, 12, false},
      // The question dialogs: confirm and close buttons, and 272 a question pane (it logs
      // that question instead); 272 needs its answer edits.
      {272, 5, true}, {272, 6, true}, {272, 7, true}, {272, 4, true}, {272, 8, false},
      {273, 5, true}, {273, 7, true}, {274, 6, true}, {278, 4, true}, {278, 6, true}, {275, 4, true},
      {275, 5, true}, {278, 10, false},
      // The validation questions need their answer list, and the typed answer where there is one.
      {WND_CREATE_VALIDATE_CODE, 7, false}, {WND_VALID_CODE, 7, false}, {WND_VALID_QUESTION, 6, false},
  };
  ASSERT_EQ(Start(), 1);
  for (const Case& c : cases) {
    IResObject* shipped = ShippedLayout(c.id);
    ASSERT_NE(shipped, nullptr) << c.id;
    CLayoutWithoutChild layout(shipped, c.child);
    m_vaskel->DestroyWnd(c.id);
    EXPECT_EQ(MakeFrom(c.id, &layout) != nullptr, c.made) << c.id << " without child " << c.child;
    m_vaskel->DestroyWnd(c.id);
  }
}

// Character selection's create button is the child built from the "HLButton" object,
// wherever the layout puts it: moved to the end, with a plain window in its old place.
TEST_F(LifeCycleTest, CharacterSelectFindsItsCreateButtonByItsLayoutType) {
  struct CMovedToEnd final : CForwardingResObject {
    CMovedToEnd(IResObject* without, IResObject* moved, int count)
        : CForwardingResObject(without), m_moved(moved), m_count(count) {}
    int GetSubObjCount() override { return m_count + 1; }
    IResObject* GetSubObj(int i) override { return i == m_count ? m_moved : m_p->GetSubObj(i); }
    IResObject* m_moved;
    int m_count;
  };
  ASSERT_EQ(Start(), 1);
  IResObject* shipped = ShippedLayout(WND_ACTOR_SELECT);
  ASSERT_NE(shipped, nullptr);
  const int at = CActorSelectWnd::CHILD_CREATE, count = shipped->GetSubObjCount();
  ASSERT_STRCASEEQ(shipped->GetSubObj(at)->GetType(), "HLButton");
  CLayoutWithoutChild without(shipped, at);
  CMovedToEnd moved(&without, shipped->GetSubObj(at), count);
  m_vaskel->DestroyWnd(WND_ACTOR_SELECT);
  XWindow* w = MakeFrom(WND_ACTOR_SELECT, &moved);
  ASSERT_NE(w, nullptr) << "made with its create button at index " << count;
  ASSERT_NE(dynamic_cast<CHighlightButton*>(w->FindWindowByID(count)), nullptr);
  // The button it drives is that one: a list of three characters leaves no room to create.
  std::vector<u8> block(52 + 3 * 432, 0);
  block[0] = 3;
  EXPECT_TRUE(w->FindWindowByID(count)->IsEnabled());
  EXPECT_EQ(m_vaskel->SendEvent(WND_ACTOR_SELECT, CActorSelectWnd::EVENT_LIST, int(intptr_t(block.data())),
                                int(block.size())),
            1);
  EXPECT_FALSE(w->FindWindowByID(count)->IsEnabled());
  m_vaskel->DestroyWnd(WND_ACTOR_SELECT);
  // Without any "HLButton" it is not made.
  EXPECT_EQ(MakeFrom(WND_ACTOR_SELECT, &without), nullptr);
}

// Windows whose destructor takes their id off the show broadcast: it goes to the manager
// whenever one goes, also one whose Create failed before it asked for the broadcast.
TEST_F(LifeCycleTest, ADestroyedWindowTakesItsShowEventOffAlsoAfterAFailedCreate) {
  ASSERT_EQ(Start(), 1);
  for (int id : {int(WND_LOGIN_BAK), int(WND_ACTOR_SELECT), int(WND_ACTOR_CREATE), int(WND_LOADING),
                 int(WND_CREDITS), int(WND_SOFT_KEYBOARD), int(WND_PROCESS_BAR)}) {
    SCOPED_TRACE("window " + std::to_string(id));
    m_vaskel->DestroyWnd(id);
    const size_t before = Records("showevent").size();
    EXPECT_EQ(MakeFrom(id, nullptr), nullptr) << "no layout, no window";
    const std::vector<std::string> after = Records("showevent");
    EXPECT_EQ(std::vector<std::string>(after.begin() + long(before), after.end()),
              std::vector<std::string>{"off " + std::to_string(id)});

    ASSERT_NE(m_vaskel->CreateWnd(id), nullptr);
    const size_t made = Records("showevent").size();
    m_vaskel->DestroyWnd(id);
    const std::vector<std::string> gone = Records("showevent");
    EXPECT_EQ(std::vector<std::string>(gone.begin() + long(made), gone.end()),
              std::vector<std::string>{"off " + std::to_string(id)})
        << "once, when a made window goes";
  }
}

}  // namespace
