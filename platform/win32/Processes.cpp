// The process list and the top-level windows: both are what the host put there.
#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/win32/Win32.h"
#include "platform/win32/Win32Host.h"
#include "platform/win32/Win32Internal.h"

namespace {

// Keeps a list of processes and a list of windows that the host fills and the Windows-style calls
// read, all in one State behind one mutex. A process must be added before a window can belong to
// it. A snapshot holds its own copy of the process list, walked by Process32First and
// Process32Next until CloseSnapshot drops it. Changes to a window are made under the lock and
// reported to the sink after it is released.
struct Process {
  DWORD id;
  std::string exeName;
};

struct TopWindow {
  HWND wnd;
  DWORD processId;
  std::string title;
  bool iconic;
  bool visible;
};

// next indexes the entry to hand out next; once it equals the list's size, the walk is over.
struct Snapshot {
  std::vector<Process> processes;
  size_t next = 0;
};

struct State {
  std::mutex lock;
  std::vector<Process> processes;
  std::vector<TopWindow> windows;
  std::unordered_map<void*, Snapshot> snapshots;
  HWND foreground = nullptr;
  DWORD nextProcessId = 4000;
  uintptr_t nextWindow = 0x00020000;
  Win32WindowFn sink = nullptr;
  void* sinkCtx = nullptr;
};

// Made on first use and never deleted, so calls made while the program exits still find it.
State& S() {
  static auto* state = new State;
  return *state;
}

// The system's own entry comes first on Windows, and callers skip it.
const Process kSystemProcess{0, "[System Process]"};

// The caller must hold the lock for as long as it uses the pointer: adding or clearing windows
// invalidates it.
TopWindow* FindTop(HWND wnd) {
  for (TopWindow& w : S().windows)
    if (w.wnd == wnd) return &w;
  return nullptr;
}

// The caller sets dwSize beforehand; a wrong size fails without using up an entry.
bool CopyEntry(Snapshot* snap, PROCESSENTRY32* entry) {
  if (!entry || entry->dwSize != sizeof(PROCESSENTRY32)) {
    SetLastError(ERROR_BAD_LENGTH);
    return false;
  }
  if (snap->next >= snap->processes.size()) {
    SetLastError(18);  // ERROR_NO_MORE_FILES
    return false;
  }
  const Process& p = snap->processes[snap->next++];
  *entry = {};
  // The reset above wiped dwSize, and the next call with the same struct checks it again.
  entry->dwSize = sizeof(PROCESSENTRY32);
  entry->th32ProcessID = p.id;
  entry->cntThreads = 1;
  snprintf(entry->szExeFile, sizeof entry->szExeFile, "%s", p.exeName.c_str());
  return true;
}

BOOL Step(HANDLE snapshot, PROCESSENTRY32* entry, bool first) {
  std::lock_guard<std::mutex> hold(S().lock);
  auto it = S().snapshots.find(snapshot);
  if (it == S().snapshots.end()) return FALSE;
  if (first) it->second.next = 0;
  return CopyEntry(&it->second, entry);
}

// Tells the sink what happened to a window, unlocked: the host records it.
void Notify(HWND wnd, const std::string& title, const char* what, int value) {
  // The pair is copied under one lock, so a function never meets another's context. The mutex is
  // not recursive: a sink called under it would deadlock on calling back into these functions.
  Win32WindowFn fn;
  void* ctx;
  {
    std::lock_guard<std::mutex> hold(S().lock);
    fn = S().sink;
    ctx = S().sinkCtx;
  }
  if (fn) fn(wnd, title.c_str(), what, value, ctx);
}

}  // namespace

namespace win32 {

// FALSE for an unknown handle lets CloseHandle go on to try it as a file.
BOOL CloseSnapshot(HANDLE h) {
  std::lock_guard<std::mutex> hold(S().lock);
  auto it = S().snapshots.find(h);
  if (it == S().snapshots.end()) return FALSE;
  delete static_cast<char*>(it->first);
  S().snapshots.erase(it);
  return TRUE;
}

}  // namespace win32

DWORD Win32_AddProcess(const char* exeName) {
  std::lock_guard<std::mutex> hold(S().lock);
  DWORD id = S().nextProcessId;
  // Win32_ClearProcesses does not reset this, so ids run 4000, 4004, 4008 on across a clear.
  S().nextProcessId += 4;
  S().processes.push_back({id, exeName ? exeName : ""});
  return id;
}

DWORD Win32_FindProcess(const char* exeName) {
  std::lock_guard<std::mutex> hold(S().lock);
  // Searched from the newest, so of several processes with one name the last added is found.
  for (auto it = S().processes.rbegin(); it != S().processes.rend(); ++it)
    if (exeName && win32::EqualNoCase(it->exeName.c_str(), exeName)) return it->id;
  return 0;
}

// Open snapshots keep their copies, and the sink stays set.
void Win32_ClearProcesses() {
  std::lock_guard<std::mutex> hold(S().lock);
  S().processes.clear();
  S().windows.clear();
  S().foreground = nullptr;
}

HWND Win32_AddTopWindow(DWORD processId, const char* title, BOOL iconic) {
  std::lock_guard<std::mutex> hold(S().lock);
  bool listed = false;
  for (const Process& p : S().processes) listed = listed || p.id == processId;
  if (!listed) return nullptr;
  // The handle is a plain number, never dereferenced: 0x20000, then 0x20010.
  HWND wnd = reinterpret_cast<HWND>(S().nextWindow);
  S().nextWindow += 0x10;
  S().windows.push_back({wnd, processId, title ? title : "", iconic != FALSE, true});
  return wnd;
}

void Win32_SetWindowSink(Win32WindowFn fn, void* ctx) {
  std::lock_guard<std::mutex> hold(S().lock);
  S().sink = fn;
  S().sinkCtx = ctx;
}

HANDLE CreateToolhelp32Snapshot(DWORD flags, DWORD) {
  if (!(flags & TH32CS_SNAPPROCESS)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  std::lock_guard<std::mutex> hold(S().lock);
  Snapshot snap;
  snap.processes.push_back(kSystemProcess);
  snap.processes.insert(snap.processes.end(), S().processes.begin(), S().processes.end());
  // The byte is never read; its address serves as a handle that stays unique until CloseSnapshot
  // frees it.
  void* h = new char;
  S().snapshots.emplace(h, std::move(snap));
  return h;
}

BOOL Process32First(HANDLE snapshot, PROCESSENTRY32* entry) { return Step(snapshot, entry, true); }
BOOL Process32Next(HANDLE snapshot, PROCESSENTRY32* entry) { return Step(snapshot, entry, false); }

BOOL EnumWindows(WNDENUMPROC fn, LPARAM param) {
  if (!fn) return FALSE;
  // Windows added by the callback are not visited, and one removed meanwhile is still passed.
  std::vector<HWND> order;
  {
    std::lock_guard<std::mutex> hold(S().lock);
    for (const TopWindow& w : S().windows) order.push_back(w.wnd);
  }
  // Unlocked: the callback looks the windows up and may change them.
  for (HWND wnd : order)
    if (!fn(wnd, param)) break;
  return TRUE;
}

DWORD GetWindowThreadProcessId(HWND wnd, DWORD* processId) {
  std::lock_guard<std::mutex> hold(S().lock);
  const TopWindow* w = FindTop(wnd);
  if (processId) *processId = w ? w->processId : 0;
  // Process ids step by 4, so 4001 for process 4000 is no other process's id.
  return w ? w->processId + 1 : 0;  // each stand-in process has one thread
}

int GetWindowTextA(HWND wnd, char* out, int size) {
  if (!out || size <= 0) return 0;
  std::lock_guard<std::mutex> hold(S().lock);
  const TopWindow* w = FindTop(wnd);
  out[0] = 0;
  if (!w) return 0;
  // One byte is kept for the zero: size 5 cuts "Window" to "Wind" and answers 4.
  size_t n = std::min(w->title.size(), size_t(size - 1));
  memcpy(out, w->title.data(), n);
  out[n] = 0;
  return int(n);
}

BOOL IsIconic(HWND wnd) {
  std::lock_guard<std::mutex> hold(S().lock);
  const TopWindow* w = FindTop(wnd);
  return w && w->iconic;
}

BOOL ShowWindow(HWND wnd, int show) {
  // Copied out because the window may be gone once the lock is released.
  std::string title;
  bool wasVisible;
  {
    std::lock_guard<std::mutex> hold(S().lock);
    TopWindow* w = FindTop(wnd);
    if (!w) return FALSE;
    wasVisible = w->visible;
    w->visible = show != SW_HIDE;
    // Other show values leave iconic as it was, so hiding a minimized window keeps it minimized.
    if (show == SW_MINIMIZE) w->iconic = true;
    if (show == SW_RESTORE || show == SW_SHOWNORMAL) w->iconic = false;
    title = w->title;
  }
  Notify(wnd, title, "show", show);
  return wasVisible;
}

BOOL SetForegroundWindow(HWND wnd) {
  std::string title;
  {
    std::lock_guard<std::mutex> hold(S().lock);
    TopWindow* w = FindTop(wnd);
    if (!w) return FALSE;
    S().foreground = wnd;
    title = w->title;
  }
  Notify(wnd, title, "foreground", 0);
  return TRUE;
}

HWND GetForegroundWindow() {
  std::lock_guard<std::mutex> hold(S().lock);
  return S().foreground;
}
