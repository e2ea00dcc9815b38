// The window manager's own costs on the shipped client directory: start-up and
// release (also with a layout for every window id), making every built window,
// routing mouse input through a desktop of every built window and through one of 300
// plain windows, and the reference host's scenario steps. Each benchmark is repeated
// and its median is printed against its target at the end, with the peak memory of
// the run; a miss is reported, not failed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "contract/WindowIds.h"
#include "core/EventWnd.h"
#include "core/Vaskel.h"
#include "host/Player.h"
#include "platform/host/StandInHost.h"
#include "platform/host/WorkFolder.h"

extern "C" int CreateVaskelDLL(IGameHost* host, IVaskel** out);

namespace {

constexpr char kWindowRes[] = "Data/scp/Window.res";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFile(const std::string& path, const std::string& data) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
}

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

  std::string WindowResPath() const { return work.Path() + "/" + kWindowRes; }
};

Session& GetSession() {
  static Session session;
  return session;
}

// The built windows: those the factory makes on the shipped data.
std::vector<const WndIdInfo*> BuiltWindows(IVaskel* vaskel) {
  std::vector<const WndIdInfo*> built;
  for (const WndIdInfo& w : kWindowIds)
    if (vaskel->CreateWnd(w.id)) built.push_back(&w);
  for (const WndIdInfo* w : built) vaskel->DestroyWnd(w->id);
  return built;
}

void DestroyAll(Session& s, IVaskel* vaskel, const std::vector<const WndIdInfo*>& windows) {
  for (const WndIdInfo* w : windows) vaskel->DestroyWnd(w->id);
  s.host->m_trace.Clear();
}

// ---- start-up ----------------------------------------------------------------------

void BM_StartAndRelease(benchmark::State& state) {
  Session& s = GetSession();
  for (auto _ : state) {
    s.Start();
    s.Stop();
  }
}
BENCHMARK(BM_StartAndRelease)->Unit(benchmark::kMillisecond);

// The top-level objects of a layout script, in order, each with its id; the text before
// the first one (the key header) apart.
struct Layouts {
  std::string header;
  std::vector<std::pair<int, std::string>> objects;
};

// An object starts on a line that begins with its type and ends on a line holding
// only its closing brace, as the layout sources are written.
Layouts SplitLayouts(const std::string& script) {
  Layouts out;
  std::istringstream in(script);
  std::string line, current;
  int id = 0;
  bool inside = false;
  while (std::getline(in, line)) {
    if (!inside && !line.empty() && isalpha(static_cast<unsigned char>(line[0])) &&
        line.compare(0, 9, "resscript") != 0 && line.find('{') != std::string::npos) {
      inside = true;
      id = atoi(line.c_str() + line.find(' ') + 1);
      current.clear();
    }
    if (!inside) {
      if (out.objects.empty()) out.header += line + "\n";
      continue;
    }
    current += line + "\n";
    if (line == "}") {
      out.objects.emplace_back(id, current);
      inside = false;
    }
  }
  return out;
}

// The shipped layouts, and for every window id without one a shipped layout in turn
// under that id: start-up's cost when every window of the game has its layout.
std::string FullGameWindowRes(const std::string& shipped, int* count) {
  Layouts layouts = SplitLayouts(shipped);
  std::string script = layouts.header;
  std::map<int, bool> present;
  for (const auto& [id, text] : layouts.objects) {
    script += text;
    present[id] = true;
  }
  size_t next = 0;
  for (const WndIdInfo& w : kWindowIds) {
    if (present[w.id] || layouts.objects.empty()) continue;
    const std::string& text = layouts.objects[next++ % layouts.objects.size()].second;
    size_t space = text.find(' '), end = text.find(' ', space + 1);
    script += text.substr(0, space + 1) + std::to_string(w.id) + text.substr(end);
    present[w.id] = true;
  }
  *count = 0;
  for (const WndIdInfo& w : kWindowIds) *count += present[w.id] ? 1 : 0;
  return script;
}

void BM_StartAndReleaseFullGame(benchmark::State& state) {
  Session& s = GetSession();
  const std::string path = s.WindowResPath();
  const std::string shipped = ReadFile(path);
  int layouts = 0;
  WriteFile(path, FullGameWindowRes(shipped, &layouts));
  for (auto _ : state) {
    s.Start();
    s.Stop();
  }
  WriteFile(path, shipped);
  state.counters["layouts"] = layouts;
}
BENCHMARK(BM_StartAndReleaseFullGame)->Unit(benchmark::kMillisecond);

// ---- window creation ---------------------------------------------------------------

// Every built window is made once before timing, so that no picture is decoded for the
// first time while timed.
void BM_CreateEveryBuiltWindow(benchmark::State& state) {
  Session& s = GetSession();
  IVaskel* vaskel = s.Start();
  std::vector<const WndIdInfo*> built = BuiltWindows(vaskel);
  for (auto _ : state) {
    for (const WndIdInfo* w : built) benchmark::DoNotOptimize(vaskel->CreateWnd(w->id));
    state.PauseTiming();
    DestroyAll(s, vaskel, built);
    state.ResumeTiming();
  }
  state.counters["windows"] = double(built.size());
  state.counters["per_window"] =
      benchmark::Counter(double(built.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  s.Stop();
}
BENCHMARK(BM_CreateEveryBuiltWindow)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The three slowest windows over every repetition so far, for the table of targets.
std::string g_slowestWindows;

// "Class (id) N us" of the first three, slowest first.
std::string SlowestText(const std::vector<std::pair<double, const WndIdInfo*>>& slowestFirst) {
  std::string text;
  for (size_t i = 0; i < slowestFirst.size() && i < 3; ++i) {
    char part[96];
    snprintf(part, sizeof part, "%s%s (%d) %.0f us", i ? ", " : "", slowestFirst[i].second->className,
             slowestFirst[i].second->id, slowestFirst[i].first * 1e6);
    text += part;
  }
  return text;
}

// Times each window on its own; the label names the three slowest by their median.
void BM_CreateEachWindow(benchmark::State& state) {
  static std::map<const WndIdInfo*, std::vector<double>> samples;  // of every repetition
  Session& s = GetSession();
  IVaskel* vaskel = s.Start();
  std::vector<const WndIdInfo*> built = BuiltWindows(vaskel);
  std::vector<std::vector<double>> run(built.size());
  for (auto _ : state) {
    for (size_t i = 0; i < built.size(); ++i) {
      auto begin = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(vaskel->CreateWnd(built[i]->id));
      run[i].push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    state.PauseTiming();
    DestroyAll(s, vaskel, built);
    state.ResumeTiming();
  }
  auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  };
  std::vector<std::pair<double, const WndIdInfo*>> medians, overall;
  for (size_t i = 0; i < built.size(); ++i) {
    if (run[i].empty()) continue;
    medians.emplace_back(median(run[i]), built[i]);
    std::vector<double>& all = samples[built[i]];
    all.insert(all.end(), run[i].begin(), run[i].end());
  }
  for (const auto& [w, all] : samples) overall.emplace_back(median(all), w);
  std::sort(overall.begin(), overall.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::sort(medians.begin(), medians.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  state.SetLabel(SlowestText(medians));
  if (!medians.empty()) state.counters["slowest"] = medians[0].first;
  g_slowestWindows = SlowestText(overall);
  s.Stop();
}
BENCHMARK(BM_CreateEachWindow)->Unit(benchmark::kMicrosecond)->UseRealTime();

// ---- input routing -----------------------------------------------------------------

// Sends the messages of one mouse action at points spread over a desktop on which
// every built window is made and shown. What the windows do about it is recorded; the
// records are dropped now and then, untimed, so that the trace stays small.
template <class Send>
void RouteMouse(benchmark::State& state, Send send) {
  Session& s = GetSession();
  IVaskel* vaskel = s.Start();
  std::vector<const WndIdInfo*> built = BuiltWindows(vaskel);
  for (const WndIdInfo* w : built) {
    vaskel->CreateWnd(w->id);
    vaskel->ShowWnd(w->id, SHOW_MODE_SHOW);
  }
  s.host->m_trace.Clear();
  int i = 0;
  for (auto _ : state) {
    send(vaskel, MAKELPARAM((i * 37) % 1000, (i * 53) % 740));
    if ((++i & 4095) == 0) {
      state.PauseTiming();
      s.host->m_trace.Clear();
      state.ResumeTiming();
    }
  }
  state.counters["windows"] = double(built.size());
  s.Stop();
}

void BM_RouteMouseMove(benchmark::State& state) {
  RouteMouse(state, [](IVaskel* vaskel, LPARAM at) { benchmark::DoNotOptimize(vaskel->OnMessage(WM_MOUSEMOVE, 0, at)); });
}
BENCHMARK(BM_RouteMouseMove)->Unit(benchmark::kNanosecond);

void BM_RouteClick(benchmark::State& state) {
  RouteMouse(state, [](IVaskel* vaskel, LPARAM at) {
    vaskel->OnMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    vaskel->OnMessage(WM_LBUTTONUP, 0, at);
  });
}
BENCHMARK(BM_RouteClick)->Unit(benchmark::kNanosecond);

// The desktop other widget libraries are measured on: 300 windows of 4 controls each,
// overlapping in a grid, on which a click brings its window to the top.
void BM_RouteClickPlainDesktop(benchmark::State& state) {
  Session& s = GetSession();
  IVaskel* vaskel = s.Start();
  XDesktop* desktop = static_cast<CVaskel*>(vaskel)->GetWidgets()->GetGameDesktop();
  for (int i = 0; i < 300; ++i) {
    auto* wnd = new XGeneralMainWnd();
    wnd->SetID(2000000 + i);
    wnd->SetParent(desktop);
    desktop->AddWindow(wnd);
    const int x = (i % 20) * 48, y = (i / 20) * 48;
    wnd->SetWindowPos(RECT{x, y, x + 96, y + 96});
    for (int c = 0; c < 4; ++c) {
      auto* child = new XWindow();
      child->SetID(c);
      child->SetParent(wnd);
      wnd->AddWindow(child);
      child->SetWindowPos(RECT{x + c * 20, y + 10, x + c * 20 + 18, y + 40});
    }
  }
  int i = 0;
  for (auto _ : state) {
    const LPARAM at = MAKELPARAM((i * 37) % 1000, (i * 53) % 740);
    vaskel->OnMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    vaskel->OnMessage(WM_LBUTTONUP, 0, at);
    ++i;
  }
  s.Stop();
}
BENCHMARK(BM_RouteClickPlainDesktop)->Unit(benchmark::kNanosecond);

// ---- the reference host ------------------------------------------------------------

std::vector<ScenarioStep> Steps(const std::string& text) {
  std::vector<ScenarioStep> steps;
  std::string error;
  if (!ParseScenario(text, &steps, &error)) {
    fprintf(stderr, "%s\n", error.c_str());
    exit(1);
  }
  return steps;
}

// A step of the scenario player that does nothing: what the host adds to every step.
void BM_ScenarioStepThatDoesNothing(benchmark::State& state) {
  Session& s = GetSession();
  const std::vector<ScenarioStep> steps = Steps("start\ntick 1\n");
  {
    CPlayer player(s.host.get(), &CreateVaskelDLL);
    player.PlayStep(steps[0]);
    int i = 0;
    for (auto _ : state) {
      player.PlayStep(steps[1]);
      if ((++i & 4095) == 0) {
        state.PauseTiming();
        s.host->m_trace.Clear();
        state.ResumeTiming();
      }
    }
  }
  s.host->m_trace.Clear();
}
BENCHMARK(BM_ScenarioStepThatDoesNothing)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A play that starts the module, makes every window of the game one step each and stops.
void BM_ScenarioCreateEveryWindow(benchmark::State& state) {
  Session& s = GetSession();
  std::string text;
  for (const WndIdInfo& w : kWindowIds) text += "create " + std::to_string(w.id) + "\n";
  const std::vector<ScenarioStep> steps = Steps(text);
  for (auto _ : state) {
    CPlayer player(s.host.get(), &CreateVaskelDLL);
    player.Play(steps);
    state.PauseTiming();
    s.host->m_trace.Clear();
    state.ResumeTiming();
  }
  state.counters["steps"] = double(steps.size());
}
BENCHMARK(BM_ScenarioCreateEveryWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The most memory the run has held: with every window made and shown, of the routing
// benchmarks.
double PeakMegabytes() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;
}

// ---- the table of targets ----------------------------------------------------------

struct Target {
  const char* benchmark;
  const char* what;
  const char* counter;  // null: the benchmark's own time
  double limit;         // seconds
};

const Target kTargets[] = {
    {"BM_StartAndRelease", "start-up and release, shipped layouts", nullptr, 10e-3},
    {"BM_StartAndReleaseFullGame", "start-up and release, 307 layouts", nullptr, 10e-3},
    {"BM_CreateEveryBuiltWindow", "making a window, on average", "per_window", 100e-6},
    {"BM_CreateEachWindow", "making the slowest window", "slowest", 1e-3},
    {"BM_RouteMouseMove", "one mouse move", nullptr, 500e-9},
    {"BM_RouteClick", "one click (down and up)", nullptr, 1e-6},
    {"BM_RouteClickPlainDesktop", "one click, 300 plain windows", nullptr, 1e-6},
    {"BM_ScenarioStepThatDoesNothing", "a scenario step that does nothing", nullptr, 200e-6},
    {"BM_ScenarioCreateEveryWindow", "a play making every window", nullptr, 1.0},
};

// Keeps the median of every benchmark while the console shows the runs.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  struct Median {
    double seconds;  // the run's real time
    std::map<std::string, double> counters;
  };
  std::map<std::string, Median> medians;

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      Median m{run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit), {}};
      for (const auto& [name, counter] : run.counters) m.counters[name] = counter.value;
      // A single run stands for its own median.
      std::string name = run.run_name.function_name;
      if (run.run_type == Run::RT_Aggregate || !medians.count(name)) medians[name] = m;
    }
  }
};

std::string Human(double seconds) {
  char text[32];
  if (seconds >= 1e-3)
    snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
  else if (seconds >= 1e-6)
    snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
  else
    snprintf(text, sizeof text, "%.0f ns", seconds * 1e9);
  return text;
}

void PrintTargets(const MedianReporter& reporter) {
  printf("\n%-38s %12s %12s\n", "target (median of the repetitions)", "measured", "at most");
  for (const Target& t : kTargets) {
    auto it = reporter.medians.find(t.benchmark);
    if (it == reporter.medians.end()) continue;
    const MedianReporter::Median& m = it->second;
    double value = m.seconds;
    if (t.counter) {
      auto c = m.counters.find(t.counter);
      if (c == m.counters.end()) continue;
      value = c->second;
    }
    printf("%-38s %12s %12s  %s\n", t.what, Human(value).c_str(), Human(t.limit).c_str(),
           value <= t.limit ? "met" : "MISSED");
  }
  if (!g_slowestWindows.empty()) printf("slowest windows: %s\n", g_slowestWindows.c_str());
  const double peak = PeakMegabytes();
  printf("%-38s %9.1f MB %9.1f MB  %s\n", "peak memory of the run", peak, 40.0, peak <= 40.0 ? "met" : "MISSED");
}

}  // namespace

// Five repetitions unless the command line says otherwise: the machine is shared.
int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  bool repetitions = false;
  for (int i = 1; i < argc; ++i) repetitions |= strncmp(argv[i], "--benchmark_repetitions", 23) == 0;
  std::string fiveTimes = "--benchmark_repetitions=5", onlyAggregates = "--benchmark_report_aggregates_only=true";
  if (!repetitions) {
    args.push_back(fiveTimes.data());
    args.push_back(onlyAggregates.data());
  }
  int count = int(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintTargets(reporter);
  benchmark::Shutdown();
  return 0;
}
