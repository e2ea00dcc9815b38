// Debugger output, posted messages, input state and clocks, each steered by the host.
#include <time.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

#include "platform/win32/Win32.h"
#include "platform/win32/Win32Host.h"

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
  Seam<Win32DebugFn> debug;
  Seam<Win32PostFn> post;
  std::atomic<short> keys[256] = {};
  std::atomic<LONG> cursorX{0}, cursorY{0};
};

State& S() {
  static auto* state = new State;
  return *state;
}

}  // namespace

void Win32_SetTickSource(Win32TickFn fn, void* ctx) { S().tick.Set(fn, ctx); }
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

BOOL GetCursorPos(POINT* pt) {
  if (!pt) return FALSE;
  pt->x = S().cursorX;
  pt->y = S().cursorY;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  S().cursorX = x;
  S().cursorY = y;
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

void Sleep(DWORD ms) {
  if (ms == 0)
    std::this_thread::yield();
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// ---- errors and window coordinates ------------------------------------------------------

static thread_local DWORD t_lastError = ERROR_SUCCESS;

DWORD GetLastError() { return t_lastError; }

void SetLastError(DWORD code) { t_lastError = code; }

BOOL ClientToScreen(HWND, POINT* pt) { return pt ? TRUE : FALSE; }
