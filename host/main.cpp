// vaskel-host: the stand-in game client as a program. It loads the module, starts it
// on a copy of the client directory and plays a scenario, printing what the module
// did (docs/scenario.md).
//
//   vaskel-host [--client DIR] [--module PATH] [--keep] [SCENARIO]
//   vaskel-host [--client DIR] [--module PATH] --windows
//
// Exit status: 0 every expectation held; 1 one failed (or a step could not be
// played); 2 the module could not be loaded or started; 3 bad command line or
// scenario file.
#include <ftw.h>
#include <time.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "contract/WindowIds.h"
#include "host/Player.h"
#include "platform/host/ModuleLoader.h"
#include "platform/host/StandInHost.h"
#include "platform/host/WorkFolder.h"

namespace {

enum { kExitOk = 0, kExitFailed = 1, kExitNoModule = 2, kExitUsage = 3 };

struct Options {
  std::string client = VASKEL_DEFAULT_CLIENT_DIR;
  std::string module = CModuleLoader::DefaultPath();
  std::string scenario = VASKEL_DEFAULT_SCENARIO;
  bool keep = false;
  bool windows = false;
};

// A step that runs longer than this (on the wall clock) ends the play.
constexpr double kStepTimeoutSeconds = 10;

// The work folder to remove when the play ends abnormally: a crash, a closed output, a hang.
char g_workFolder[4096];

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) {
  remove(path);
  return 0;
}

void RemoveWorkFolder() {
  if (g_workFolder[0]) nftw(g_workFolder, &RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
  g_workFolder[0] = 0;
}

void OnFatalSignal(int sig) {
  RemoveWorkFolder();
  signal(sig, SIG_DFL);
  raise(sig);
}

void OnClosedOutput(int) {
  RemoveWorkFolder();
  _exit(1);
}

void OnSanitizerReport() { RemoveWorkFolder(); }

}  // namespace

// A sanitizer build's run-time ends the process after a report without raising a
// signal. It calls these hooks as a report begins (every report ends the play, as the
// build recovers from none) and the death callback for the others (a leak report).
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));
extern "C" void __asan_on_error() { RemoveWorkFolder(); }
extern "C" void __ubsan_on_report() { RemoveWorkFolder(); }

namespace {

void InstallCleanUp(const std::string& folder, bool keep) {
  if (keep) return;
  snprintf(g_workFolder, sizeof g_workFolder, "%s", folder.c_str());
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(&OnSanitizerReport);
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM, SIGINT, SIGHUP}) signal(sig, &OnFatalSignal);
  signal(SIGPIPE, &OnClosedOutput);
}

// Ends the play when one step stays under way for longer than the timeout.
double WallSeconds() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The play's end, told to the watchdog at once: a play is not kept waiting for its next look.
struct PlayEnd {
  std::mutex lock;
  std::condition_variable told;
  bool done = false;
  void Tell() {
    std::lock_guard<std::mutex> hold(lock);
    done = true;
    told.notify_all();
  }
  // False once the play has ended; otherwise after the pause.
  bool Pause() {
    std::unique_lock<std::mutex> hold(lock);
    return !told.wait_for(hold, std::chrono::milliseconds(50), [this] { return done; });
  }
};

void Watch(const CPlayer* player, PlayEnd* end) {
  unsigned seen = 0;
  double since = WallSeconds();
  while (end->Pause()) {
    const unsigned begun = player->StepsBegun();
    const int line = player->RunningLine();
    const double now = WallSeconds();
    if (begun != seen || line == 0) {
      seen = begun;
      since = now;
      continue;
    }
    if (now - since < kStepTimeoutSeconds) continue;
    char text[64];
    const int n = snprintf(text, sizeof text, "FAIL line %d: step did not return\n", line);
    if (write(STDOUT_FILENO, text, size_t(n)) < 0) {}
    RemoveWorkFolder();
    _exit(kExitFailed);
  }
}

int Usage() {
  std::cerr << "usage: vaskel-host [--client DIR] [--module PATH] [--keep] [--windows | SCENARIO]\n";
  return kExitUsage;
}

bool ParseOptions(int argc, char** argv, Options* o) {
  bool scenarioGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if ((a == "--client" || a == "--module") && i + 1 < argc)
      (a == "--client" ? o->client : o->module) = argv[++i];
    else if (a == "--keep")
      o->keep = true;
    else if (a == "--windows")
      o->windows = true;
    else if (a.compare(0, 2, "--") != 0 && !scenarioGiven) {
      o->scenario = a;
      scenarioGiven = true;
    } else
      return false;
  }
  return !(o->windows && scenarioGiven);
}

// Makes every window id once: ok (a window came back), failed (the factory knows the
// id but made nothing) or missing (no class serves the id yet: the module says so on
// the debugger output, "… window ID (CLASS) is not built").
bool SaidNotBuilt(const CTrace& trace, size_t from, const std::string& text) {
  for (size_t i = from; i < trace.Size(); ++i) {
    TraceRecord r = trace.At(i);
    if (r.kind == "debug" && r.text.find(text) != std::string::npos) return true;
  }
  return false;
}

int ListWindows(CStandInHost* host, ProcCreateVaskelDLL create) {
  IVaskel* vaskel = nullptr;
  if (!create(host, &vaskel) || !vaskel) {
    std::cout << "FAIL: the module did not start\n";
    return kExitNoModule;
  }
  host->AttachModule(vaskel);
  int ok = 0, failed = 0, missing = 0;
  for (const WndIdInfo& w : kWindowIds) {
    const char* status;
    std::string notBuilt = "window " + std::to_string(w.id) + " (" + w.className + ") is not built";
    if (vaskel->CreateWnd(w.id)) {
      status = "ok";
      ++ok;
    } else if (!SaidNotBuilt(host->m_trace, 0, notBuilt)) {  // said once, maybe while making another window
      status = "failed";
      ++failed;
    } else {
      status = "missing";
      ++missing;
    }
    std::cout << w.id << ' ' << w.className << ' ' << status << '\n';
  }
  std::cout << "ok " << ok << "\nfailed " << failed << "\nmissing " << missing << '\n';
  host->StopModule(nullptr);
  return kExitOk;
}

// The last lines of a play: the windows that were shown, in the order they first
// showed, and the packets sent, by message, with how often each went.
void PrintSummary(const CTrace& trace, int result) {
  std::vector<std::string> shown, sent;
  std::vector<int> sentCount;
  for (const TraceRecord& r : trace.Records()) {
    if (r.kind == "shown" && std::find(shown.begin(), shown.end(), r.text) == shown.end()) shown.push_back(r.text);
    if (r.kind != "sent") continue;
    // "MAIN.SUB HEX": the message type is the u16 after the 4-byte header.
    size_t blank = r.text.find(' ');
    std::string hex = blank == std::string::npos ? "" : r.text.substr(blank + 1);
    std::string name = r.text.substr(0, blank);
    if (hex.size() >= 12) name += " 0x" + hex.substr(10, 2) + hex.substr(8, 2);
    auto it = std::find(sent.begin(), sent.end(), name);
    if (it == sent.end()) {
      sent.push_back(name);
      sentCount.push_back(1);
    } else {
      ++sentCount[size_t(it - sent.begin())];
    }
  }
  std::cout << "summary: " << (result == kExitOk ? "every expectation held" : "the play failed") << "\nsummary: shown";
  for (const std::string& id : shown) std::cout << ' ' << id;
  std::cout << "\nsummary: sent";
  for (size_t i = 0; i < sent.size(); ++i) std::cout << (i ? ", " : " ") << sent[i] << " x" << sentCount[i];
  std::cout << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  // Local-time texts read the same on every machine.
  setenv("TZ", "UTC", 1);
  tzset();
  Options options;
  if (!ParseOptions(argc, argv, &options)) return Usage();

  std::vector<ScenarioStep> steps;
  std::string error;
  struct stat info;
  if (!options.windows && (options.scenario.empty() || (stat(options.scenario.c_str(), &info) == 0 && S_ISDIR(info.st_mode))))
    return Usage();
  if (!options.windows && !LoadScenario(options.scenario, &steps, &error)) {
    std::cerr << "vaskel-host: " << error << '\n';
    return kExitUsage;
  }

  // Ended in the reverse order: the module's own clean-up at unloading still finds
  // the host it was started with, and runs inside the work folder.
  CWorkFolder folder;
  std::unique_ptr<CStandInHost> host;
  CModuleLoader loader;
  if (!loader.Load(options.module, &error)) {
    std::cout << "FAIL: cannot load the module: " << error << '\n';
    return kExitNoModule;
  }
  folder.SetKeep(options.keep);
  if (!folder.Create(options.client, &error)) {
    std::cout << "FAIL: " << error << '\n';
    return kExitNoModule;
  }
  if (options.keep) std::cerr << "vaskel-host: work folder " << folder.Path() << '\n';
  InstallCleanUp(folder.Path(), options.keep);

  host = std::make_unique<CStandInHost>(folder.Path().c_str());
  if (options.windows) return ListWindows(host.get(), loader.GetCreate());

  host->m_trace.SetOutput(&std::cout);
  int result;
  {
    CPlayer player(host.get(), loader.GetCreate());
    PlayEnd end;
    std::thread watchdog(&Watch, &player, &end);
    player.Play(steps);
    end.Tell();
    watchdog.join();
    result = !player.Started() || player.StartFailed() ? kExitNoModule
             : player.Failures()                       ? kExitFailed
                                                       : kExitOk;
  }
  // What the module does while it is unloaded is no longer printed.
  host->m_trace.SetOutput(nullptr);
  PrintSummary(host->m_trace, result);
  return result;
}
