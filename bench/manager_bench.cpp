// The window manager's own costs on the shipped client directory: start-up and
// release, making every built window, and routing mouse input through a desktop of
// a few hundred windows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/Vaskel.h"
#include "core/WindowIds.h"
#include "platform/host/StandInHost.h"
#include "platform/host/WorkFolder.h"

extern "C" int CreateVaskelDLL(IGameHost* host, IVaskel** out);

namespace {

// One work folder and one host for the whole run: their set-up is the client's, not
// the module's.
struct Session {
  CWorkFolder work;
  std::unique_ptr<CStandInHost> host;

  Session() {
    // The shipped client directory of this build, unless VASKEL_CLIENT_DIR names another.
    const char* client = getenv("VASKEL_CLIENT_DIR");
    if (!client || !*client) client = VASKEL_DEFAULT_CLIENT_DIR;
    std::string error;
    if (!work.Create(client, &error)) {
      fprintf(stderr, "no client directory to run on: %s\n", error.c_str());
      exit(1);
    }
    host = std::make_unique<CStandInHost>(work.Path().c_str());
  }

  IVaskel* Start() {
    IVaskel* vaskel = nullptr;
    if (!CreateVaskelDLL(host.get(), &vaskel)) {
      fprintf(stderr, "the module did not start\n");
      exit(1);
    }
    host->AttachModule(vaskel);
    return vaskel;
  }

  void Stop() {
    host->StopModule(nullptr);
    host->m_trace.Clear();
  }
};

Session& GetSession() {
  static Session session;
  return session;
}

void BM_StartAndRelease(benchmark::State& state) {
  Session& s = GetSession();
  for (auto _ : state) {
    s.Start();
    s.Stop();
  }
  state.SetLabel("target: under 20 ms");
}
BENCHMARK(BM_StartAndRelease)->Unit(benchmark::kMillisecond);

void BM_CreateEveryBuiltWindow(benchmark::State& state) {
  Session& s = GetSession();
  IVaskel* vaskel = s.Start();
  int made = 0;
  for (auto _ : state) {
    made = 0;
    for (const WndIdInfo& w : kWindowIds)
      if (vaskel->CreateWnd(w.id)) ++made;
    state.PauseTiming();
    for (const WndIdInfo& w : kWindowIds) vaskel->DestroyWnd(w.id);
    s.host->m_trace.Clear();
    state.ResumeTiming();
  }
  state.counters["windows"] = made;
  s.Stop();
}
BENCHMARK(BM_CreateEveryBuiltWindow)->Unit(benchmark::kMicrosecond);

// A desktop of 300 windows of 4 controls each, overlapping in a grid.
XDesktop* FillDesktop(IVaskel* vaskel) {
  XDesktop* desktop = static_cast<CVaskel*>(vaskel)->GetWidgets()->GetGameDesktop();
  for (int i = 0; i < 300; ++i) {
    auto* wnd = new XGeneralMainWnd();
    wnd->SetID(2000000 + i);
    wnd->SetParent(desktop);
    desktop->AddWindow(wnd);
    int x = (i % 20) * 48, y = (i / 20) * 48;
    wnd->SetWindowPos(RECT{x, y, x + 96, y + 96});
    for (int c = 0; c < 4; ++c) {
      auto* child = new XWindow();
      child->SetID(c);
      child->SetParent(wnd);
      wnd->AddWindow(child);
      child->SetWindowPos(RECT{x + c * 20, y + 10, x + c * 20 + 18, y + 40});
    }
  }
  return desktop;
}

// Sends the messages of one mouse action at points spread over the screen.
template <class Send>
void RouteMouse(benchmark::State& state, const char* label, Send send) {
  Session& s = GetSession();
  IVaskel* vaskel = s.Start();
  FillDesktop(vaskel);
  int i = 0;
  for (auto _ : state) {
    send(vaskel, MAKELPARAM((i * 37) % 1000, (i * 53) % 740));
    ++i;
  }
  state.SetLabel(label);
  s.Stop();
}

void BM_RouteMouseMove(benchmark::State& state) {
  RouteMouse(state, "target: under 1 us", [](IVaskel* vaskel, LPARAM at) {
    benchmark::DoNotOptimize(vaskel->OnMessage(WM_MOUSEMOVE, 0, at));
  });
}
BENCHMARK(BM_RouteMouseMove)->Unit(benchmark::kNanosecond);

void BM_RouteClick(benchmark::State& state) {
  RouteMouse(state, "target: under 1 us a message", [](IVaskel* vaskel, LPARAM at) {
    vaskel->OnMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    vaskel->OnMessage(WM_LBUTTONUP, 0, at);
  });
}
BENCHMARK(BM_RouteClick)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
