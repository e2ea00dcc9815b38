// The window manager as the host sees it: start-up and its failures, the event hub,
// showing and hiding, closing windows one by one, and the order of the shut-down.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/EventWnd.h"
#include "core/Vaskel.h"
#include "platform/win32/Win32Host.h"
#include "tests/support/CountingOperation.h"
#include "tests/support/ModuleFixture.h"

namespace {

// What the test windows saw, in order: "event ID:EVENT P1", "gone ID".
std::vector<std::string> g_seen;

class ProbeWnd : public CEventGeneralWnd {
 public:
  ~ProbeWnd() override { g_seen.push_back("gone " + std::to_string(GetID())); }
  int OnEvent(int eventId, int p1, int) override {
    g_seen.push_back("event " + std::to_string(GetID()) + ":" + std::to_string(eventId) + " " + std::to_string(p1));
    return 7;
  }
};

class ProbeMainWnd : public CEventMainWnd {
 public:
  int OnEvent(int eventId, int, int) override { return 100 + eventId; }
};

// Attaches a window under the desktop with an id, as a window's Create does.
template <class W>
W* Attach(IVaskel* vaskel, int id, bool visible = true) {
  auto* desktop = static_cast<CVaskel*>(vaskel)->GetWidgets()->GetGameDesktop();
  W* w = new W();
  w->SetID(id);
  w->SetParent(desktop);
  desktop->AddWindow(w);
  w->SetVisible(visible);
  return w;
}

struct CountingListener : IWndListener {
  int calls = 0;
  int lastP1 = 0;
  void OnWndEvent(int p1, int, int* status) override {
    ++calls;
    lastP1 = p1;
    EXPECT_EQ(*status, 1);
  }
};

class ManagerTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    g_seen.clear();
  }
  CVaskel* Manager() { return static_cast<CVaskel*>(m_vaskel); }
  std::vector<std::string> Logs() const { return Records("log"); }
};

const char kStartLog[] = "[Vaskel]: Start to create Vaskel …";

}  // namespace

TEST_F(ManagerTest, StartsAndLogsTheStartUp) {
  ASSERT_EQ(Start(), 1);
  std::vector<std::string> logs = Logs();
  ASSERT_GE(logs.size(), 2u);
  EXPECT_EQ(logs.front(), kStartLog);
  EXPECT_EQ(logs.back(), "[Vaskel]: Create Vaskel end.");
  // The display option is set from the stored full-screen value.
  int value = -1;
  m_host->m_options.Register(1016, 1, reinterpret_cast<intptr_t>(&value));
  EXPECT_EQ(value, 1);
}

TEST_F(ManagerTest, RefusesBadArguments) {
  IVaskel* out = nullptr;
  EXPECT_EQ(CreateVaskelDLL(nullptr, &out), 0);
  EXPECT_EQ(CreateVaskelDLL(m_host.get(), nullptr), 0);
  IVaskel* filled = reinterpret_cast<IVaskel*>(0x1234);
  EXPECT_EQ(CreateVaskelDLL(m_host.get(), &filled), 0);
  EXPECT_EQ(filled, reinterpret_cast<IVaskel*>(0x1234));
  EXPECT_TRUE(Logs().empty());
}

TEST_F(ManagerTest, EachStartUpFailureLogsItsLineAndReturnsZero) {
  struct Case {
    const char* name;
    void (*breakIt)(ManagerTest*);
    const char* line;
  };
  const Case cases[] = {
      {"picture directory", [](ManagerTest* t) { std::filesystem::remove_all(t->WorkPath("Data/pic")); },
       "[Vaskel]: Load FileSystem fail."},
      {"window script", [](ManagerTest* t) { t->RemoveWorkFile("Data/scp/Window.res"); },
       "[Vaskel]: Load m_pResScript fail."},
      {"canvas", [](ManagerTest* t) { t->m_host->m_pCanvas = nullptr; }, "[Vaskel]: Create Orlith fail."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ICanvas* canvas = m_host->m_pCanvas;
    c.breakIt(this);
    EXPECT_EQ(Start(), 0);
    m_host->m_pCanvas = canvas;  // the host releases what it made
    EXPECT_EQ(m_vaskel, nullptr);
    std::vector<std::string> logs = Logs();
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_EQ(logs[0], kStartLog);
    EXPECT_EQ(logs[1], c.line);
    EXPECT_EQ(logs[2], "[Vaskel]: Init Vaskel fail.");
  }
}

TEST_F(ManagerTest, MissingResourceManagerLibraryFailsTheStart) {
  // The host holds the storage library already; only the resource manager is sought.
  std::string empty = WorkPath("nolibs");
  std::filesystem::create_directory(empty);
  Win32_SetLibraryDir(empty.c_str());
  int ok = Start();
  Win32_SetLibraryDir(nullptr);
  EXPECT_EQ(ok, 0);
  EXPECT_TRUE(HasRecord("log", "[Vaskel]: Load ResMgr fail."));
  EXPECT_TRUE(HasRecord("debug", "Can not load Assetry.dll"));
}

TEST_F(ManagerTest, FailedStartDoesNotOverwriteStoredSettings) {
  WriteWorkFile("Data/scp/GameSetting.ini", "[brelvan2]\r\nfullscreen=0\r\n");
  std::filesystem::remove_all(WorkPath("Data/pic"));
  EXPECT_EQ(Start(), 0);
  char value[16];
  GetPrivateProfileStringA("brelvan2", "fullscreen", "", value, sizeof value,
                           WorkPath("Data/Scp/GameSetting.ini").c_str());
  EXPECT_STREQ(value, "0");
}

TEST_F(ManagerTest, WindowResourceKeyIsFixed) {
  // No setting names another key: the shipped script opens whatever config.ini says,
  // and a script of another key does not.
  WriteWorkFile("config.ini", "[Option]\r\nWindowResKey=abcd\r\n");
  ASSERT_EQ(Start(), 1);
  Stop();
  EditLayout("resscript \"wxqm\"", "resscript \"abcd\"");
  EXPECT_EQ(Start(), 0);
  EXPECT_TRUE(HasRecord("log", "[Vaskel]: Load m_pResScript fail."));
}

TEST_F(ManagerTest, TooltipIdsAreTheLeadingDigitsOfTheirNames) {
  CToolTipLoader::GetInstance()->Clear();
  std::string script =
      "resscript \"wxqm\"\n"
      "Tips 0 \"tips\" {\n"
      "  Group 0 \"g\" {\n"
      "    12abc = \"twelve\"\n"
      "    abc = \"zero\"\n"
      "  }\n"
      "}\n";
  WriteWorkFile("Data/scp/WndToolTip.res", script);
  ASSERT_EQ(Start(), 1);
  CToolTipLoader* tips = CToolTipLoader::GetInstance();
  ASSERT_NE(tips->GetToolTip(12), nullptr);
  EXPECT_STREQ(tips->GetToolTip(12), "twelve");
  ASSERT_NE(tips->GetToolTip(0), nullptr);
  EXPECT_STREQ(tips->GetToolTip(0), "zero");
}

TEST_F(ManagerTest, MissingTooltipScriptStillStarts) {
  CToolTipLoader::GetInstance()->Clear();
  RemoveWorkFile("Data/scp/WndToolTip.res");
  EXPECT_EQ(Start(), 1);
  EXPECT_EQ(CToolTipLoader::GetInstance()->GetCount(), 0);
}

TEST_F(ManagerTest, UnknownIdsMakeNothing) {
  ASSERT_EQ(Start(), 1);
  EXPECT_EQ(m_vaskel->CreateWnd(318), nullptr);
  EXPECT_EQ(m_vaskel->CreateWnd(5), nullptr);
  EXPECT_EQ(m_vaskel->SendEvent(318, 1, 0, 0), 0);
  EXPECT_EQ(m_vaskel->ShowWnd(318, 5), 0);
  EXPECT_EQ(m_vaskel->IsWndVisible(318), 0);
  EXPECT_EQ(m_vaskel->DestroyWnd(318), 1);
}

TEST_F(ManagerTest, SendEventReachesBothBasesAndSkipsWindowsWithoutListener) {
  ASSERT_EQ(Start(), 1);
  Attach<ProbeWnd>(m_vaskel, 300);
  Attach<ProbeMainWnd>(m_vaskel, 301);
  Attach<XGeneralMainWnd>(m_vaskel, 1000012);
  EXPECT_EQ(m_vaskel->SendEvent(300, 4, 9, 0), 7);
  EXPECT_EQ(m_vaskel->SendEvent(301, 4, 0, 0), 104);
  EXPECT_EQ(m_vaskel->SendEvent(1000012, 4, 0, 0), 0);
  EXPECT_EQ(g_seen, std::vector<std::string>{"event 300:4 9"});
}

TEST_F(ManagerTest, ShowEventOnlyOnARealChangeAndOnlyWhenEnabled) {
  ASSERT_EQ(Start(), 1);
  Attach<ProbeWnd>(m_vaskel, 300, false);
  Attach<ProbeWnd>(m_vaskel, 302, false);
  m_vaskel->EnableShowEvent(300);
  EXPECT_EQ(m_vaskel->ShowWnd(300, 5), 1);
  EXPECT_EQ(m_vaskel->ShowWnd(300, 5), 1);  // already visible: no event
  EXPECT_EQ(m_vaskel->ShowWnd(300, 0), 1);
  EXPECT_EQ(m_vaskel->ShowWnd(300, 0), 1);
  EXPECT_EQ(m_vaskel->ShowWnd(302, 5), 1);  // not on the list
  m_vaskel->DisableShowEvent(300);
  EXPECT_EQ(m_vaskel->ShowWnd(300, 5), 1);
  EXPECT_EQ(g_seen, (std::vector<std::string>{"event 300:99 1", "event 300:99 0"}));
  EXPECT_EQ(m_vaskel->IsWndVisible(300), 1);
  // Every show request is logged, a repeated one too.
  std::vector<std::string> logs = Logs();
  EXPECT_EQ(std::count(logs.begin(), logs.end(), "窗口ID:300"), 3);
}

TEST_F(ManagerTest, ListenersCollapseOnlyConsecutiveRepeats) {
  ASSERT_EQ(Start(), 1);
  CountingListener a, b;
  EXPECT_EQ(m_vaskel->AddListener(50, 21, &a), 1);
  EXPECT_EQ(m_vaskel->AddListener(50, 21, &a), 1);
  m_vaskel->FireEvent(50, 21, 5, 0);
  EXPECT_EQ(a.calls, 1);
  m_vaskel->AddListener(50, 21, &b);
  m_vaskel->AddListener(50, 21, &a);
  m_vaskel->FireEvent(50, 21, 6, 0);
  EXPECT_EQ(a.calls, 3);
  EXPECT_EQ(b.calls, 1);
  EXPECT_EQ(a.lastP1, 6);
  // Removing takes every occurrence.
  EXPECT_EQ(m_vaskel->RemoveListener(50, 21, &a), 1);
  m_vaskel->FireEvent(50, 21, 7, 0);
  EXPECT_EQ(a.calls, 3);
  EXPECT_EQ(b.calls, 2);
}

TEST_F(ManagerTest, EventNumbersOf256OrMoreAreRefused) {
  ASSERT_EQ(Start(), 1);
  CountingListener a;
  EXPECT_EQ(m_vaskel->AddListener(50, 256, &a), 0);
  EXPECT_EQ(m_vaskel->AddListener(50, -1, &a), 0);
  EXPECT_EQ(m_vaskel->RemoveListener(50, 256, &a), 0);
  EXPECT_EQ(m_vaskel->RemoveListener(51, 1, &a), 0);  // no entry for 51
  m_vaskel->AddListener(50, 255, &a);
  m_vaskel->FireEvent(50, 255 + 256, 1, 0);
  m_vaskel->FireEvent(52, 255, 1, 0);
  EXPECT_EQ(a.calls, 0);
  m_vaskel->FireEvent(50, 255, 1, 0);
  EXPECT_EQ(a.calls, 1);
}

TEST_F(ManagerTest, CloseTopWndClosesTheFirstVisibleListedWindowEachCall) {
  ASSERT_EQ(Start(), 1);
  // The guide (224), the battle team's meeting and dialogs (385 to 388), the PK key
  // settings (395), the item exchange (396) and the cross-server war bracket (1000016)
  // show themselves when they are made, and the walk makes them: closed first, they
  // would take calls below.
  for (int id : {224, 385, 386, 387, 388, 395, 396, 1000016}) {
    m_vaskel->CreateWnd(id);
    m_vaskel->ShowWnd(id, 0);
  }
  // 319 and 320 lead the close order; 500 comes near its end.
  Attach<ProbeWnd>(m_vaskel, 500);
  Attach<ProbeWnd>(m_vaskel, 320);
  Attach<ProbeWnd>(m_vaskel, 319);
  Attach<ProbeWnd>(m_vaskel, 318);  // not listed: never closed
  EXPECT_EQ(m_vaskel->CloseTopWnd(), 1);
  EXPECT_EQ(m_vaskel->IsWndVisible(319), 0);
  EXPECT_EQ(m_vaskel->IsWndVisible(320), 1);
  EXPECT_EQ(m_vaskel->CloseTopWnd(), 1);
  EXPECT_EQ(m_vaskel->IsWndVisible(320), 0);
  EXPECT_EQ(m_vaskel->CloseTopWnd(), 1);
  EXPECT_EQ(m_vaskel->IsWndVisible(500), 0);
  EXPECT_EQ(m_vaskel->CloseTopWnd(), 0);
  EXPECT_EQ(m_vaskel->IsWndVisible(318), 1);
}

// The walk makes each listed window it has not met: one that shows itself when made is
// then the visible one the call closes.
TEST_F(ManagerTest, CloseTopWndClosesAWindowThatShowedItselfWhenTheWalkMadeIt) {
  ASSERT_EQ(Start(), 1);
  for (int id : {224, 385, 386, 387, 388}) {
    m_vaskel->CreateWnd(id);
    m_vaskel->ShowWnd(id, 0);
  }
  ASSERT_EQ(Desktop()->FindWindowByID(395), nullptr);
  EXPECT_EQ(m_vaskel->CloseTopWnd(), 1);
  ASSERT_NE(Desktop()->FindWindowByID(395), nullptr);
  EXPECT_EQ(m_vaskel->IsWndVisible(395), 0);
}

// Notes, as it goes, how often the world map had been told of the shut-down.
const int* g_op3Calls = nullptr;
class WorldMapWitnessWnd : public ProbeWnd {
 public:
  ~WorldMapWitnessWnd() override { g_seen.push_back("op3 " + std::to_string(*g_op3Calls)); }
};

TEST_F(ManagerTest, ShutDownDestroysInTableOrderThenTellsTheWorldMapBeforeTheUntabledWindowsGo) {
  ASSERT_EQ(Start(), 1);
  g_op3Calls = &m_host->m_worldMap.m_op3Calls;
  for (int id : {125, 135}) Attach<WorldMapWitnessWnd>(m_vaskel, id);
  for (int id : {90, 20, 10, 1000012, 145}) Attach<ProbeWnd>(m_vaskel, id);
  m_vaskel->DestroyWnd(145);  // destroyed earlier by a window: skipped later
  ASSERT_EQ(g_seen, std::vector<std::string>{"gone 145"});
  g_seen.clear();
  std::vector<std::string> left = Stop();
  // The input-method window is told first; it does not exist here. The table does not
  // destroy 125: it outlives the table and the world map's call.
  EXPECT_EQ(g_seen, (std::vector<std::string>{"gone 10", "gone 20", "gone 90", "op3 0", "gone 135", "op3 1",
                                               "gone 125", "gone 1000012"}));
  EXPECT_TRUE(left.empty()) << left.front();
}

TEST_F(ManagerTest, ShutDownSavesTheGlobalSettings) {
  ASSERT_EQ(Start(), 1);
  m_host->m_options.Register(1016, 2, 0);  // the player left full screen
  Stop();
  int fullscreen = GetPrivateProfileIntA("brelvan2", "fullscreen", -1, WorkPath("Data/Scp/GameSetting.ini").c_str());
  EXPECT_EQ(fullscreen, 0);
}

TEST_F(ManagerTest, WorkSkillChangeHidesTheEquipmentOccupationWindows) {
  ASSERT_EQ(Start(), 1);
  Attach<ProbeWnd>(m_vaskel, 351);
  Attach<ProbeWnd>(m_vaskel, 359);
  Attach<ProbeWnd>(m_vaskel, 360);
  m_host->m_registry.DeliverUpdate(0x4043, {});
  EXPECT_EQ(m_vaskel->IsWndVisible(351), 0);
  EXPECT_EQ(m_vaskel->IsWndVisible(359), 0);
  EXPECT_EQ(m_vaskel->IsWndVisible(360), 1);
}

TEST_F(ManagerTest, HostCursorMessageSetsTheDesktopCursor) {
  ASSERT_EQ(Start(), 1);
  m_vaskel->OnMessage(33270, 3, 0);
  EXPECT_EQ(Manager()->GetWidgets()->GetGameDesktop()->GetCursor()->GetShape(), 3);
  EXPECT_EQ(m_vaskel->GetCursorKind(), 15);
  EXPECT_EQ(m_vaskel->GetCursorState(), nullptr);
}

TEST_F(ManagerTest, LoginEventMessageBecomesEvent16OfTheLoginWindow) {
  ASSERT_EQ(Start(), 1);
  Attach<ProbeWnd>(m_vaskel, 50);
  EXPECT_EQ(m_vaskel->OnMessage(4025, 0, 0), 0u);
  EXPECT_EQ(g_seen, std::vector<std::string>{"event 50:16 0"});
}

TEST_F(ManagerTest, BoxesNeedTheirWindows) {
  ASSERT_EQ(Start(), 1);
  // Neither window exists: nothing happens, no sound.
  m_vaskel->MessageBox("text", 1, 2, 0, nullptr, nullptr, 0, 0, 0, nullptr);
  m_vaskel->InputBox("prompt", nullptr, 10, 0, 0, 0, 0);
  EXPECT_TRUE(Records("sound").empty());
}

namespace {

// Releases another window while it is being destroyed, as some windows do with their popups.
class OwnerWnd : public ProbeWnd {
 public:
  ~OwnerWnd() override {
    if (XWindow* popup = GetDesktop() ? GetDesktop()->FindWindowByID(2000001) : nullptr) popup->Release();
  }
};

struct RemovingListener : IWndListener {
  IVaskel* vaskel = nullptr;
  IWndListener* victim = nullptr;
  void OnWndEvent(int, int, int*) override { vaskel->RemoveListener(50, 1, victim); }
};

}  // namespace

TEST_F(ManagerTest, ShutDownCopesWithWindowsReleasingOthers) {
  ASSERT_EQ(Start(), 1);
  Attach<ProbeWnd>(m_vaskel, 2000001);
  Attach<OwnerWnd>(m_vaskel, 2000002);
  Stop();
  EXPECT_EQ(g_seen, (std::vector<std::string>{"gone 2000002", "gone 2000001"}));
  EXPECT_EQ(m_host->m_worldMap.m_op3Calls, 1);
}

TEST_F(ManagerTest, FailedStartStillTellsTheWorldMap) {
  RemoveWorkFile("Data/scp/Window.res");
  EXPECT_EQ(Start(), 0);
  EXPECT_EQ(m_host->m_worldMap.m_op3Calls, 1);
}

TEST_F(ManagerTest, AListenerRemovedDuringAFiringIsNotCalled) {
  ASSERT_EQ(Start(), 1);
  CountingListener later;
  RemovingListener remover;
  remover.vaskel = m_vaskel;
  remover.victim = &later;
  m_vaskel->AddListener(50, 1, &remover);
  m_vaskel->AddListener(50, 1, &later);
  m_vaskel->FireEvent(50, 1, 0, 0);
  EXPECT_EQ(later.calls, 0);
}

TEST_F(ManagerTest, TheCursorFreesItsImageAndEndsItsOperation) {
  ASSERT_EQ(Start(), 1);
  CImageLoader* images = CImageLoader::GetInstance();
  IBitmap* image = images->LoadImageA("Common\\Box16.tga");
  ASSERT_NE(image, nullptr);
  images->LoadImageA("Common\\Box16.tga");  // a second hold, kept by the test
  ASSERT_EQ(images->GetRefCount(image), 2);
  int released = 0;
  m_vaskel->SetCursorImage(image, new CCountingOperation(&released));
  EXPECT_EQ(m_vaskel->GetCursorKind(), 2);
  m_vaskel->ResetCursor();
  EXPECT_EQ(released, 1);
  EXPECT_EQ(images->GetRefCount(image), 1);
  EXPECT_EQ(m_vaskel->GetCursorKind(), 15);
  images->FreeImage(image);
}

// An operation the cursor drops for another is not ended then; the module's stop ends
// it, once, with the one the cursor still carries.
TEST_F(ManagerTest, AnOperationTheCursorDroppedIsEndedOnlyAtTheStop) {
  ASSERT_EQ(Start(), 1);
  int first = 0, second = 0;
  auto* dropped = new CCountingOperation(&first);
  m_vaskel->SetCursorImage(nullptr, dropped);
  m_vaskel->SetCursorImage(nullptr, dropped);  // handed again: still one operation
  m_vaskel->SetCursorImage(nullptr, new CCountingOperation(&second));
  EXPECT_EQ(first, 0) << "taking the cursor ends nothing";
  m_vaskel->ResetCursor();
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 0);
  Stop();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}
