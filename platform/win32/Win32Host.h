// The seams through which the stand-in host sees and steers the Win32 layer.
// The module never includes this header.
#pragma once

#include "Win32.h"

// GetTickCount answers fn(ctx) while a tick source is installed (the host's virtual clock).
typedef DWORD (*Win32TickFn)(void* ctx);
WIN32_API void Win32_SetTickSource(Win32TickFn fn, void* ctx);

// The host advanced its clock: Sleep and wait time-outs measured on it look again.
// While a tick source is installed, every thread but the one that installed it (the
// one that moves the clock) sleeps and times out on it.
WIN32_API void Win32_ClockAdvanced();

// Lets the time of the host's clock pass while the thread that moves it waits. While a
// mover is installed and that thread waits, every thread of CreateThread is blocked
// and some of them wait with a time-out on the clock, the layer asks fn to move the
// clock on by ms, to the earliest end of those time-outs (within the waiting thread's
// own time-out, which stays in real time), and then wakes the sleepers itself. fn runs
// on the waiting thread, and must not run the host's timers: that thread is busy.
typedef void (*Win32ClockMoveFn)(DWORD ms, void* ctx);
WIN32_API void Win32_SetClockMover(Win32ClockMoveFn fn, void* ctx);

// Waits, at most ms of real time, until every thread of CreateThread is blocked on
// something the clock or another thread must change: the host settles the module's
// threads before and after it moves its clock, so that a worker's sleep starts and
// ends at the same virtual moments on every run.
WIN32_API void Win32_SettleThreads(DWORD ms);

// The calendar's date (seconds since 1970, UTC) now; from then on it moves with the
// tick source. Until it is set the calendar starts at the system's time when the tick
// source is installed.
WIN32_API void Win32_SetCalendar(int64_t secondsSince1970);

// The keyboard layouts and their input-method descriptions (null: none), first active.
WIN32_API void Win32_SetKeyboardLayouts(int count, const HKL* layouts, const char* const* descriptions);

// Win32_Cpuid answers fn(regs, function) while one is installed; null restores the processor.
typedef void (*Win32CpuidFn)(int regs[4], int function, void* ctx);
WIN32_API void Win32_SetCpuid(Win32CpuidFn fn, void* ctx);

// OutputDebugStringA hands each text to the sink; without one it is written to stderr.
typedef void (*Win32DebugFn)(const char* text, void* ctx);
WIN32_API void Win32_SetDebugSink(Win32DebugFn fn, void* ctx);

// PostMessageA and PostQuitMessage (as WM_QUIT to a null window) go to the sink.
typedef BOOL (*Win32PostFn)(HWND wnd, UINT msg, WPARAM w, LPARAM l, void* ctx);
WIN32_API void Win32_SetPostSink(Win32PostFn fn, void* ctx);

// WinExec, ShellExecuteA and CreateProcessA hand the program (or document) and its
// argument text to the launcher; its answer is the call's success. Without one, every
// start fails. The verb is null for WinExec and CreateProcessA (run a program) and
// ShellExecuteA's own verb otherwise ("open" when it passes null).
typedef BOOL (*Win32LaunchFn)(const char* verb, const char* program, const char* args, void* ctx);
WIN32_API void Win32_SetLauncher(Win32LaunchFn fn, void* ctx);

// SetCursorPos hands every move to the sink, after it took effect. Win32_PlaceCursor
// moves the cursor as the player's mouse does: the sink is not told.
typedef void (*Win32CursorFn)(int x, int y, void* ctx);
WIN32_API void Win32_SetCursorSink(Win32CursorFn fn, void* ctx);
WIN32_API void Win32_PlaceCursor(int x, int y);

// Keyboard state for GetKeyState and GetAsyncKeyState (bit 0x8000 down, bit 1 toggled).
WIN32_API void Win32_SetKeyState(int vk, short state);

// Where LoadLibraryA looks for libName.so; null restores the default.
WIN32_API void Win32_SetLibraryDir(const char* dir);

// The process list after the system's own first entry ("[System Process]", id 0), in
// the order added; the new process's id. The launcher seam's host adds the programs it
// starts.
WIN32_API DWORD Win32_AddProcess(const char* exeName);
// The id of the process last added under that name (letters in any case), 0 for none.
WIN32_API DWORD Win32_FindProcess(const char* exeName);
// Forgets every process added and every top-level window.
WIN32_API void Win32_ClearProcesses();
// A top-level window of a listed process, below those added before it; null for a
// process that is not listed.
WIN32_API HWND Win32_AddTopWindow(DWORD processId, const char* title, BOOL iconic);
// ShowWindow (what "show", value the mode) and SetForegroundWindow (what "foreground",
// value 0) on a listed window are handed to the sink after they took effect.
typedef void (*Win32WindowFn)(HWND wnd, const char* title, const char* what, int value, void* ctx);
WIN32_API void Win32_SetWindowSink(Win32WindowFn fn, void* ctx);
