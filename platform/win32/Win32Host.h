// The seams through which the stand-in host sees and steers the Win32 layer.
// The module never includes this header.
#pragma once

#include "Win32.h"

// GetTickCount answers fn(ctx) while a tick source is installed (the host's virtual clock).
typedef DWORD (*Win32TickFn)(void* ctx);
WIN32_API void Win32_SetTickSource(Win32TickFn fn, void* ctx);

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

// Keyboard state for GetKeyState (bit 0x8000 down, bit 1 toggled).
WIN32_API void Win32_SetKeyState(int vk, short state);

// Where LoadLibraryA looks for libName.so; null restores the default.
WIN32_API void Win32_SetLibraryDir(const char* dir);
