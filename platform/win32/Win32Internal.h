// What the parts of the Win32 layer share among themselves; not exported.
#pragma once

#include <string>

#include "platform/win32/Win32.h"

namespace win32 {

// The host path of a Windows path (see Win32_HostPath); empty for an empty path.
std::string HostPath(const char* path);

// Names compared as Windows does for GBK text: ASCII letters without regard to case,
// the two bytes of a GBK character exactly.
bool EqualNoCase(const char* a, const char* b);

// A handle that every wait finds signalled: the processes the launcher "started".
HANDLE NewSignalledHandle();

// CloseHandle of a handle that is no waitable object: a process snapshot.
BOOL CloseSnapshot(HANDLE h);
// CloseHandle of a file handle; FALSE for any other handle.
BOOL CloseFile(HANDLE h);

// Whether the host steers the clock, and whether the caller is the thread that does.
bool VirtualClock();
bool OnClockThread();
// Whether the host lets this layer move its clock; MoveClock asks it to (false: no mover).
bool ClockMover();
bool MoveClock(DWORD ms);

}  // namespace win32
