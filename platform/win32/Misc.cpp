// Debugger output, posted messages, input state and clocks, each steered by the host.
#include <time.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

#include "platform/win32/Win32.h"
#include "platform/win32/Win32Host.h"
#include "platform/win32/Win32Internal.h"

#include <string>
#include <vector>

namespace {

template <typename Fn>
struct Seam {
  std::mutex lock;
  Fn fn = nullptr;
  void* ctx = nullptr;

  void Set(Fn f, void* c) {
    std::lock_guard<std::mutex> hold(lock);
    fn = f;
    ctx = c;
  }
  // Copied out so that the call runs unlocked: a sink may call back into this layer.
  Fn Get(void** c) {
    std::lock_guard<std::mutex> hold(lock);
    *c = ctx;
    return fn;
  }
};

struct State {
  Seam<Win32TickFn> tick;
  Seam<Win32ClockMoveFn> mover;
  Seam<Win32DebugFn> debug;
  Seam<Win32PostFn> post;
  Seam<Win32CursorFn> cursor;
  std::atomic<short> keys[256] = {};
  std::atomic<LONG> cursorX{0}, cursorY{0};
  std::atomic<std::thread::id> clockThread{};
  // The calendar: its date at a tick of the host's clock.
  std::mutex calendarLock;
  bool calendarSet = false;
  int64_t calendarBase = 0;
  DWORD calendarTick = 0;
  uint64_t calendarCarry = 0;  // whole seconds the tick count wrapped past
  DWORD calendarLastTick = 0;
  // Keyboard layouts: handles, descriptions, the active one.
  std::mutex layoutLock;
  std::vector<HKL> layouts;
  std::vector<std::string> descriptions;
  std::vector<bool> hasDescription;
  HKL activeLayout = nullptr;
  Seam<Win32CpuidFn> cpuid;
};

State& S() {
  static auto* state = new State;
  return *state;
}

}  // namespace

static int64_t SystemSeconds() {
  timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  return int64_t(ts.tv_sec);
}

void Win32_SetTickSource(Win32TickFn fn, void* ctx) {
  S().tick.Set(fn, ctx);
  S().clockThread = fn ? std::this_thread::get_id() : std::thread::id{};
  std::lock_guard<std::mutex> hold(S().calendarLock);
  if (!fn) {
    S().calendarSet = false;
    return;
  }
  // The calendar stands still from here on until the host's clock moves it.
  S().calendarBase = SystemSeconds();
  S().calendarTick = S().calendarLastTick = fn(ctx);
  S().calendarCarry = 0;
  S().calendarSet = true;
}

void Win32_SetCalendar(int64_t secondsSince1970) {
  DWORD now = GetTickCount();
  std::lock_guard<std::mutex> hold(S().calendarLock);
  S().calendarBase = secondsSince1970;
  S().calendarTick = S().calendarLastTick = now;
  S().calendarCarry = 0;
  S().calendarSet = true;
}

int64_t Win32_Now() {
  void* ctx;
  Win32TickFn fn = S().tick.Get(&ctx);
  std::lock_guard<std::mutex> hold(S().calendarLock);
  if (!S().calendarSet) return SystemSeconds();
  DWORD now = fn ? fn(ctx) : GetTickCount();
  // Elapsed milliseconds in 64 bits, so that the 49.7-day wrap of the count is kept.
  if (now < S().calendarLastTick) S().calendarCarry += uint64_t(1) << 32;
  S().calendarLastTick = now;
  uint64_t elapsed = S().calendarCarry + now - uint64_t(S().calendarTick);
  return S().calendarBase + int64_t(elapsed / 1000);
}

// C's time() for the whole program: the module's calendar reads go through the seam.
extern "C" __attribute__((visibility("default"))) time_t time(time_t* out) {
  time_t now = time_t(Win32_Now());
  if (out) *out = now;
  return now;
}

void GetLocalTime(SYSTEMTIME* out) {
  if (!out) return;
  time_t now = time_t(Win32_Now());
  tm local{};
  localtime_r(&now, &local);
  *out = {WORD(local.tm_year + 1900), WORD(local.tm_mon + 1), WORD(local.tm_wday), WORD(local.tm_mday),
          WORD(local.tm_hour), WORD(local.tm_min), WORD(local.tm_sec), 0};
}

namespace win32 {
bool VirtualClock() {
  void* ctx;
  return S().tick.Get(&ctx) != nullptr;
}
bool OnClockThread() { return S().clockThread.load() == std::this_thread::get_id(); }
bool ClockMover() {
  void* ctx;
  return S().mover.Get(&ctx) != nullptr;
}
bool MoveClock(DWORD ms) {
  void* ctx;
  Win32ClockMoveFn fn = S().mover.Get(&ctx);
  if (!fn) return false;
  fn(ms, ctx);
  return true;
}
}  // namespace win32

void Win32_SetClockMover(Win32ClockMoveFn fn, void* ctx) { S().mover.Set(fn, ctx); }
void Win32_SetDebugSink(Win32DebugFn fn, void* ctx) { S().debug.Set(fn, ctx); }
void Win32_SetPostSink(Win32PostFn fn, void* ctx) { S().post.Set(fn, ctx); }

void Win32_SetKeyState(int vk, short state) {
  if (vk >= 0 && vk < 256) S().keys[vk] = state;
}

void OutputDebugStringA(const char* text) {
  if (!text) return;
  void* ctx;
  if (Win32DebugFn fn = S().debug.Get(&ctx))
    fn(text, ctx);
  else
    fputs(text, stderr);
}

BOOL PostMessageA(HWND wnd, UINT msg, WPARAM w, LPARAM l) {
  void* ctx;
  Win32PostFn fn = S().post.Get(&ctx);
  return fn ? fn(wnd, msg, w, l, ctx) : FALSE;
}

void PostQuitMessage(int code) { PostMessageA(nullptr, WM_QUIT, WPARAM(code), 0); }

short GetKeyState(int vk) { return vk >= 0 && vk < 256 ? S().keys[vk].load() : 0; }

short GetAsyncKeyState(int vk) { return short(GetKeyState(vk) & 0x8000); }

BOOL GetCursorPos(POINT* pt) {
  if (!pt) return FALSE;
  pt->x = S().cursorX;
  pt->y = S().cursorY;
  return TRUE;
}

void Win32_PlaceCursor(int x, int y) {
  S().cursorX = x;
  S().cursorY = y;
}

void Win32_SetCursorSink(Win32CursorFn fn, void* ctx) { S().cursor.Set(fn, ctx); }

BOOL SetCursorPos(int x, int y) {
  Win32_PlaceCursor(x, y);
  void* ctx;
  if (Win32CursorFn fn = S().cursor.Get(&ctx)) fn(x, y, ctx);
  return TRUE;
}

UINT GetDoubleClickTime() { return 500; }

DWORD GetTickCount() {
  void* ctx;
  if (Win32TickFn fn = S().tick.Get(&ctx)) return fn(ctx);
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // Wraps after 49.7 days, as the real one does.
  return DWORD(uint64_t(ts.tv_sec) * 1000 + uint64_t(ts.tv_nsec) / 1000000);
}


// ---- errors and window coordinates ------------------------------------------------------

static thread_local DWORD t_lastError = ERROR_SUCCESS;

DWORD GetLastError() { return t_lastError; }

void SetLastError(DWORD code) { t_lastError = code; }

BOOL ClientToScreen(HWND, POINT* pt) { return pt ? TRUE : FALSE; }

BOOL ScreenToClient(HWND, POINT* pt) { return pt ? TRUE : FALSE; }

// ---- keyboard layouts and the processor ----------------------------------------------------

void Win32_SetKeyboardLayouts(int count, const HKL* layouts, const char* const* descriptions) {
  std::lock_guard<std::mutex> hold(S().layoutLock);
  S().layouts.clear();
  S().descriptions.clear();
  S().hasDescription.clear();
  for (int i = 0; layouts && i < count; ++i) {
    const char* d = descriptions ? descriptions[i] : nullptr;
    S().layouts.push_back(layouts[i]);
    S().descriptions.emplace_back(d ? d : "");
    S().hasDescription.push_back(d != nullptr);
  }
  S().activeLayout = S().layouts.empty() ? nullptr : S().layouts[0];
}

int GetKeyboardLayoutList(int count, HKL* out) {
  std::lock_guard<std::mutex> hold(S().layoutLock);
  int n = int(S().layouts.size());
  if (count <= 0 || !out) return n;  // the number needed, as Windows answers
  n = n < count ? n : count;
  for (int i = 0; i < n; ++i) out[i] = S().layouts[size_t(i)];
  return n;
}

HKL GetKeyboardLayout(DWORD) {
  std::lock_guard<std::mutex> hold(S().layoutLock);
  return S().activeLayout;
}

HKL ActivateKeyboardLayout(HKL layout, UINT) {
  std::lock_guard<std::mutex> hold(S().layoutLock);
  for (HKL known : S().layouts) {
    if (known != layout) continue;
    HKL old = S().activeLayout;
    S().activeLayout = layout;
    return old;
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return nullptr;
}

UINT ImmGetDescriptionA(HKL layout, char* out, UINT size) {
  std::lock_guard<std::mutex> hold(S().layoutLock);
  for (size_t i = 0; i < S().layouts.size(); ++i) {
    if (S().layouts[i] != layout || !S().hasDescription[i]) continue;
    const std::string& d = S().descriptions[i];
    if (!out || size == 0) return UINT(d.size());  // the length needed
    UINT n = UINT(d.size()) < size - 1 ? UINT(d.size()) : size - 1;
    memcpy(out, d.data(), n);
    out[n] = 0;
    return n;
  }
  return 0;
}

void Win32_SetCpuid(Win32CpuidFn fn, void* ctx) { S().cpuid.Set(fn, ctx); }

void Win32_Cpuid(int regs[4], int function) {
  if (!regs) return;
  void* ctx;
  if (Win32CpuidFn fn = S().cpuid.Get(&ctx)) {
    fn(regs, function, ctx);
    return;
  }
  unsigned a = 0, b = 0, c = 0, d = 0;
  __asm__ volatile("cpuid" : "=a"(a), "=b"(b), "=c"(c), "=d"(d) : "a"(function), "c"(0));
  regs[0] = int(a);
  regs[1] = int(b);
  regs[2] = int(c);
  regs[3] = int(d);
}
