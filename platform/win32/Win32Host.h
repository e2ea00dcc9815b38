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

// Keyboard state for GetKeyState and GetAsyncKeyState (bit 0x8000 down, bit 1 toggled).
WIN32_API void Win32_SetKeyState(int vk, short state);

// Where LoadLibraryA looks for libName.so; null restores the default.
WIN32_API void Win32_SetLibraryDir(const char* dir);
