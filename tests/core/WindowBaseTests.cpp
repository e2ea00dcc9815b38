// What the window bases do for every window: a layout whose child is wrong fails the
// window with one line naming it, and the factory's rows agree with the id list.
#include <gtest/gtest.h>
#include <climits>

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "core/EventWnd.h"
#include "core/HostRegistrations.h"
#include "core/WndFactory.h"
#include "maps/BigWorldMapWnd.h"
#include "tests/support/ModuleFixture.h"

namespace {

std::string Demangled(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string text = status == 0 ? name : type.name();
  free(name);
  return text;
}

class WindowBaseTest : public ModuleTest {};

struct SBrokenLayout {
  int wndId;
  const char* from;
  const char* to;
  const char* line;  // the one line that names the fault
};

const SBrokenLayout kBroken[] = {
    {10, "XCheckBox 5 \"NoMore\"", "XButton 5 \"NoMore\"", "[Vaskel]: window 10: child 5 is not a XCheckBox"},
    {10, "XChat 0 \"Text\"", "XEdit 0 \"Text\"", "[Vaskel]: window 10: child 0 is not a XChat"},
    {20, "XButton 2 \"Cancel\" {\n    rect = 156, 100", "XWindow 2 \"Cancel\" {\n    rect = 156, 100",
     "[Vaskel]: window 20: child 2 is not a XButton"},
    {75, "FilterDuplicate = 1\n", "FilterDuplicate = 1\n  XNoSuchControl 0 \"Odd\" {\n  }\n",
     "[Vaskel]: window 75: child 0 could not be made"},
    {1000012, "XButton 2 \"Ok\"", "XWindow 2 \"Ok\"", "[Vaskel]: window 1000012: child 2 is not a XButton"},
    {137, "ProcessBarEX 1 \"Bar\"", "XStaticBitmap 1 \"Bar\"", "[Vaskel]: window 137: child 1 is not a CProcessBarEx"},
    {138, "\"ProcessBarMove\" {\n  rect = 0, 0, 148, 30\n  XStaticBitmap 0 \"Frame\" {\n    rect = 0, 0, 148, 30\n  }\n  ProcessBarEX",
     "\"ProcessBarMove\" {\n  rect = 0, 0, 148, 30\n  XStaticBitmap 0 \"Frame\" {\n    rect = 0, 0, 148, 30\n  }\n  XWindow",
     "[Vaskel]: window 138: child 1 is not a CProcessBarEx"},
    {80, "HLButton 2 \"Create\"", "XButton 2 \"Create\"", "[Vaskel]: window 80 has no HLButton child"},
    {81, "XStaticBitmap 0 \"Frame\" {\n    rect = 0, 0, 1024", "XNoSuchControl 0 \"Frame\" {\n    rect = 0, 0, 1024",
     "[Vaskel]: window 81: child 0 could not be made"},
    {228, "XEdit 12 \"Password\"", "XButton 12 \"Password\"", "[Vaskel]: window 228: child 12 is not a XEdit"},
    {205, "XChat 3 \"Caption\"", "XButton 3 \"Caption\"", "[Vaskel]: window 205: child 3 is not a XChat"},
    {82, "XActorHeadIcon 6 \"Head\"", "XWindow 6 \"Head\"", "[Vaskel]: window 82 has no XActorHeadIcon child"},
    {258, "RimEdit 7 \"Number\"", "XButton 7 \"Number\"", "[Vaskel]: window 258: child 7 is not a XEdit"},
    {261, "XWindow 5 \"Unused5\" {\n    rect = 0, 0, 0, 0\n    visible = 0\n  }\n  XListBox",
     "XWindow 5 \"Unused5\" {\n    rect = 0, 0, 0, 0\n    visible = 0\n  }\n  XEdit",
     "[Vaskel]: window 261: child 6 is not a XListBox"},
    {203, "XListBox 6 \"Answers\" {\n    rect = 16, 110, 368, 130\n  }\n}", "XChat 6 \"Answers\" {\n    rect = 16, 110, 368, 130\n  }\n}",
     "[Vaskel]: window 203: child 6 is not a XListBox"},
    {171, "ProcessBarEX 0 \"Bar\"", "XStaticBitmap 0 \"Bar\"", "[Vaskel]: window 171: child 0 is not a CProcessBarEx"},
    {201, "SCROLLBITMAP 0 \"Strip\"", "XWindow 0 \"Strip\"", "[Vaskel]: window 201 has no SCROLLBITMAP child"},
};

}  // namespace

TEST_F(WindowBaseTest, AWrongChildFailsTheWindowWithOneLineNamingIt) {
  for (const SBrokenLayout& row : kBroken) {
    SCOPED_TRACE(row.line);
    EditLayout(row.from, row.to);
    ASSERT_EQ(Start(), 1);
    m_host->m_trace.Clear();
    EXPECT_EQ(m_vaskel->CreateWnd(row.wndId), nullptr);
    EXPECT_EQ(Records("log"), std::vector<std::string>{row.line}) << "the window's line, none of the manager's";
    // Nothing half made is left for the next request to find.
    EXPECT_EQ(m_vaskel->IsWndVisible(row.wndId), 0);
    EXPECT_EQ(m_vaskel->CreateWnd(row.wndId), nullptr);
    Stop();
    // The next row starts from the shipped layouts again.
    ModuleTest::TearDown();
    ModuleTest::SetUp();
  }
}

TEST_F(WindowBaseTest, TheBigWorldMapsAnimationsKeepTheirSizeFromExtremeLayoutRects) {
  EditLayout("  AnimateX 4 \"Battle\" {\n    rect = 0, 0, 80, 47\n",
             "  AnimateX 4 \"Battle\" {\n    rect = -2147483648, -2147483648, 80, 47\n");
  EditLayout("  ButtonEX 19 \"WholeWorld\" {\n    rect = 660, 560, 60, 20\n",
             "  ButtonEX 19 \"WholeWorld\" {\n    rect = 2147483647, 2147483647, 0, 0\n");
  ASSERT_EQ(Start(), 1);
  auto* map = dynamic_cast<CBigWorldMapWnd*>(m_vaskel->CreateWnd(1000100));
  ASSERT_NE(map, nullptr);
  RECT battle, glow;
  map->Animation(1)->GetWindowRect(&battle);
  EXPECT_EQ(battle.right - battle.left, 80) << "a battle keeps its size, from the corner";
  EXPECT_EQ(battle.bottom - battle.top, 47);
  map->Animation(0)->GetWindowRect(&glow);
  EXPECT_EQ(glow.left, INT_MAX) << "one pixel inside the button's corner is as far as the range goes";
  EXPECT_EQ(glow.right, INT_MAX);
  EXPECT_EQ(glow.bottom, INT_MAX);
}

TEST_F(WindowBaseTest, TheShippedLayoutsMakeEveryBuiltWindowWithoutAWord) {
  ASSERT_EQ(Start(), 1);
  m_host->m_trace.Clear();
  // 81 and 82 are left out: the client ships no frame packs for their backgrounds.
  for (int id : {10, 20, 75, 76, 137, 138, 1000012, 80, 228, 205, 258, 261, 203, 171, 201}) EXPECT_NE(m_vaskel->CreateWnd(id), nullptr) << id;
  EXPECT_EQ(Records("log"), std::vector<std::string>{});
}

TEST(WndFactory, EveryRowAgreesWithTheIdList) {
  size_t count = 0;
  const WndClassTable* const* tables = GetWndClassTables(&count);
  size_t rows = 0;
  for (size_t t = 0; t < count; ++t) {
    for (size_t i = 0; i < tables[t]->count; ++i, ++rows) {
      const WndClassRow& row = tables[t]->rows[i];
      const WndIdInfo* info = FindWndIdInfo(row.id);
      ASSERT_NE(info, nullptr) << "window " << row.id << " is not in the id list";
      EXPECT_EQ(Demangled(*row.type), info->className) << "window " << row.id;
      EXPECT_EQ(FindWndMaker(row.id), row.make) << "window " << row.id << " has two rows";
    }
  }
  EXPECT_GE(rows, 5u);
}

namespace {

struct SListener : IUpdateListener, IActionListener, IPacketListener, ITimerCallback {
  int updates = 0;
  void OnUpdate(IUpdateEvent*) override { ++updates; }
  void OnAction(IAction*) override {}
  int OnPacket(const u16*, int) override { return 0; }
  void OnTimer(int) override {}
};

// A window that keeps the show notices it gets.
class CNoticeWnd : public CEventGeneralWnd {
 public:
  explicit CNoticeWnd(std::vector<int>* notices) : m_pNotices(notices) {}
  int OnEvent(int eventId, int p1, int) override {
    if (eventId == EVENT_SHOW_NOTICE) m_pNotices->push_back(p1);
    return 0;
  }
  using CEventGeneralWnd::EnableShowEvents;

 private:
  std::vector<int>* m_pNotices;
};

}  // namespace

TEST_F(ModuleTest, WhatAHolderRegisteredGoesWithIt) {
  ASSERT_EQ(Start(), 1);
  const size_t timers = m_host->m_timers.Describe().size();
  const int listeners = m_host->m_registry.CountListeners();
  const int packets = m_host->m_packetHub.CountListeners();
  SListener l;
  {
    CHostRegistrations held;
    EXPECT_TRUE(held.AddUpdateListener(&l, 0x4321, 3, nullptr, "test"));
    EXPECT_TRUE(held.AddActionListener(&l, 0x4322, 2, nullptr, "test"));
    EXPECT_TRUE(held.AddPacketListener(&l, 9, 9));
    EXPECT_TRUE(held.SetTimer(&l, 5, 100, "test"));
    EXPECT_TRUE(held.SetTimer(&l, 5, 100, "test"));  // restarted, still one
    EXPECT_EQ(m_host->m_registry.CountListeners(), listeners + 2);
    EXPECT_EQ(m_host->m_packetHub.CountListeners(), packets + 1);
    EXPECT_EQ(m_host->m_timers.Describe().size(), timers + 1);
    m_host->m_registry.DeliverUpdate(0x4321, {});
    EXPECT_EQ(l.updates, 1);
  }
  EXPECT_EQ(m_host->m_registry.CountListeners(), listeners);
  EXPECT_EQ(m_host->m_packetHub.CountListeners(), packets);
  EXPECT_EQ(m_host->m_timers.Describe().size(), timers);
  m_host->m_registry.DeliverUpdate(0x4321, {});
  EXPECT_EQ(l.updates, 1);
}

TEST_F(ModuleTest, ShowNoticesStopWithTheWindowThatAskedForThem) {
  ASSERT_EQ(Start(), 1);
  std::vector<int> notices;
  XDesktop* desktop = m_vaskel->CreateWnd(WND_MSGBOX)->GetDesktop();
  auto attach = [&](bool ask) {
    auto* w = new CNoticeWnd(&notices);
    w->SetID(4242);
    w->SetVisible(0);
    desktop->AddWindow(w);
    if (ask) w->EnableShowEvents();
  };
  attach(true);
  m_vaskel->ShowWnd(4242, SHOW_MODE_SHOW);
  m_vaskel->ShowWnd(4242, SHOW_MODE_HIDE);
  EXPECT_EQ(notices, (std::vector<int>{1, 0}));
  m_vaskel->DestroyWnd(4242);
  attach(false);
  m_vaskel->ShowWnd(4242, SHOW_MODE_SHOW);
  EXPECT_EQ(notices, (std::vector<int>{1, 0})) << "a later window of the id did not ask";
}

namespace {

struct SFileListener : IScriptFileListener {
  int OnFile(ITable*, IResScript*, const char*) override { return 1; }
  int OnFileUpdate(ITable*, IResScript*, const char*) override { return 1; }
};

// What the host heard of registrations since the trace was cleared, "kind text" each.
std::vector<std::string> RegistrationCalls(const CTrace& trace) {
  std::vector<std::string> calls;
  for (const TraceRecord& r : trace.Records())
    if (r.kind == "registry" || r.kind == "packethub" || r.kind == "timer" || r.kind == "scriptfile")
      calls.push_back(r.kind + " " + r.text);
  return calls;
}

struct SHolderCase {
  const char* rule;
  std::function<void(ModuleTest&, CHostRegistrations&, SListener&)> steps;  // the holder goes after them
  std::vector<std::string> calls;
};

}  // namespace

TEST_F(ModuleTest, TheHolderSendsEachUndoInTheOrderGivenOrRegistered) {
  ASSERT_EQ(Start(), 1);
  const void* object = &m_host->m_packetHub;  // a source that is not the game data
  static SFileListener file;
  const SHolderCase cases[] = {
      {"what is left goes first registered first",
       [](ModuleTest&, CHostRegistrations& held, SListener& l) {
         held.AddUpdateListener(&l, 0x4321, 3, GameData(), "a");
         held.AddActionListener(&l, 0x4322, 2, nullptr, "b");
         held.AddPacketListener(&l, 9, 4);
         held.SetTimer(&l, 5, 100, "t");
       },
       {"registry register update 0x4321 3 gamedata a", "registry register action 0x4322 2 any b",
        "packethub add 9 4", "timer set 5 100 t", "registry unregister update 0x4321 3 gamedata",
        "registry unregister action 0x4322 2 any", "packethub remove 9 4", "timer kill 5 100 t"}},
      {"a stated order holds, and nothing is undone twice",
       [](ModuleTest&, CHostRegistrations& held, SListener& l) {
         held.AddActionListener(&l, 0x1077, 3, GameData(), "p");
         held.AddUpdateListener(&l, 0x4077, 3, GameData(), "q");
         held.SetTimer(&l, 0, 500, "t");
         held.UnregisterUpdateListener(&l, 0x4077, 3, GameData());
         held.UnregisterActionListener(&l, 0x1077, 3, GameData());
         held.KillTimer(&l, 0);
       },
       {"registry register action 0x1077 3 gamedata p", "registry register update 0x4077 3 gamedata q",
        "timer set 0 500 t", "registry unregister update 0x4077 3 gamedata",
        "registry unregister action 0x1077 3 gamedata", "timer kill 0 500 t"}},
      {"a stated kill or removal reaches the host with nothing pending",
       [](ModuleTest&, CHostRegistrations& held, SListener& l) {
         held.KillTimer(&l, 7);
         held.SetTimer(&l, 7, 50, "t");
         held.UnregisterActionListener(&l, 0x106F, 3, GameData());
         held.RemovePacketListener(&l, 12, 0);
       },
       {"timer kill 7", "timer set 7 50 t", "registry unregister action 0x106F 3 gamedata", "packethub remove 12 0",
        "timer kill 7 50 t"}},
      {"a refused add is not removed when the holder goes",
       [](ModuleTest& t, CHostRegistrations& held, SListener& l) {
         t.Set("registry.refuse", "0x4321");
         t.Set("packethub.refuse", "1");
         EXPECT_FALSE(held.AddUpdateListener(&l, 0x4321, 3, nullptr, "a"));
         EXPECT_FALSE(held.AddPacketListener(&l, 9, 0));
         EXPECT_TRUE(held.IsEmpty());
       },
       {"registry register update 0x4321 3 any a refused", "packethub add 9 0 refused"}},
      {"a removal by source leaves the other sources",
       [object](ModuleTest&, CHostRegistrations& held, SListener& l) {
         held.AddUpdateListener(&l, 0x10, 7, GameData(), "g");
         held.AddUpdateListener(&l, 0x10, 7, object, "o");
         held.RemoveListener(static_cast<IUpdateListener*>(&l), 0x10, object);
       },
       {"registry register update 0x0010 7 gamedata g", "registry register update 0x0010 7 object o",
        "registry unregister update 0x0010 7 object", "registry unregister update 0x0010 7 gamedata"}},
      {"a load the service refused is still ended with a watch",
       [](ModuleTest&, CHostRegistrations& held, SListener&) {
         EXPECT_EQ(held.LoadScriptFile("Data\\scp\\Missing.cse", &file), 0);
         EXPECT_EQ(held.LoadScriptFile("Data\\scp\\Missing2.cse", &file, CHostRegistrations::WatchAtEnd::kWhenLoaded),
                   0);
       },
       {"scriptfile load Data\\scp\\Missing.cse failed", "scriptfile load Data\\scp\\Missing2.cse failed",
        "scriptfile watch Data\\scp\\Missing.cse"}},
  };
  for (const SHolderCase& c : cases) {
    m_host->m_registry.m_refused.clear();
    m_host->m_packetHub.m_refused = false;
    m_host->m_trace.Clear();
    SListener l;
    {
      CHostRegistrations held;
      c.steps(*this, held, l);
    }
    EXPECT_EQ(RegistrationCalls(m_host->m_trace), c.calls) << c.rule;
  }
  m_host->m_registry.m_refused.clear();
  m_host->m_packetHub.m_refused = false;
}
