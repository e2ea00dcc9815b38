// The Win32 types and functions the module calls, over POSIX.
// Paths may use backslashes and any letter case, as on Windows; they are resolved
// against the file system case-insensitively, component by component.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <strings.h>

#define WIN32_API extern "C" __attribute__((visibility("default")))

typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef uint32_t DWORD;
typedef unsigned int UINT;
typedef int32_t LONG;
typedef uint32_t WPARAM;
typedef long LPARAM;  // 32 bits on the i386 target
typedef long LRESULT;
typedef void* HANDLE;
typedef struct HWND__* HWND;
typedef struct HMODULE__* HMODULE;
typedef HMODULE HINSTANCE;
typedef void (*FARPROC)();
typedef DWORD (*LPTHREAD_START_ROUTINE)(void* param);
typedef struct HKL__* HKL;  // a keyboard layout
typedef void (*PAPCFUNC)(uintptr_t param);

static_assert(sizeof(void*) == 4, "the module is a 32-bit library");
static_assert(sizeof(LPARAM) == 4 && sizeof(WPARAM) == 4, "message parameters are 32-bit");

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif
#define MAX_PATH 260
#define INFINITE 0xFFFFFFFFu
#define WAIT_OBJECT_0 0u
#define WAIT_ABANDONED_0 0x80u
#define WAIT_IO_COMPLETION 0xC0u
#define WAIT_TIMEOUT 258u
#define WAIT_FAILED 0xFFFFFFFFu
#define STILL_ACTIVE 259u  // GetExitCodeThread of a running thread
#define MAXIMUM_WAIT_OBJECTS 64
#define INVALID_HANDLE_VALUE ((HANDLE)(intptr_t)-1)
#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu
#define FILE_ATTRIBUTE_DIRECTORY 0x10u
#define FILE_ATTRIBUTE_NORMAL 0x80u

struct RECT {
  LONG left, top, right, bottom;
};
struct POINT {
  LONG x, y;
};
struct SIZE {
  LONG cx, cy;
};
struct SYSTEMTIME {
  WORD wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
};
static_assert(sizeof(SYSTEMTIME) == 16);

// Window messages.
enum : UINT {
  WM_CLOSE = 0x0010,
  WM_QUIT = 0x0012,
  WM_SETCURSOR = 0x0020,
  WM_INPUTLANGCHANGE = 0x0051,  // lParam: the new layout
  WM_KEYDOWN = 0x0100,
  WM_KEYUP = 0x0101,
  WM_CHAR = 0x0102,
  WM_SYSKEYDOWN = 0x0104,
  WM_SYSKEYUP = 0x0105,
  WM_SYSCHAR = 0x0106,
  WM_IME_CHAR = 0x0286,
  WM_MOUSEMOVE = 0x0200,
  WM_LBUTTONDOWN = 0x0201,
  WM_LBUTTONUP = 0x0202,
  WM_LBUTTONDBLCLK = 0x0203,
  WM_RBUTTONDOWN = 0x0204,
  WM_RBUTTONUP = 0x0205,
  WM_RBUTTONDBLCLK = 0x0206,
  WM_MBUTTONDOWN = 0x0207,
  WM_MBUTTONUP = 0x0208,
  WM_MOUSEWHEEL = 0x020A,
  WM_USER = 0x0400,
};

// Key-state bits in wParam of mouse messages.
enum : WPARAM { MK_LBUTTON = 0x1, MK_RBUTTON = 0x2, MK_SHIFT = 0x4, MK_CONTROL = 0x8 };

// Virtual keys.
enum : int {
  VK_LBUTTON = 0x01, VK_RBUTTON = 0x02, VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D,
  VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_MENU = 0x12, VK_PAUSE = 0x13, VK_CAPITAL = 0x14,
  VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23,
  VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28,
  VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_F1 = 0x70, VK_F2, VK_F3, VK_F4, VK_F5, VK_F6,
  VK_F7, VK_F8, VK_F9, VK_F10, VK_F11, VK_F12,
};

// ShowWindow / ShellExecute show modes.
enum : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOW = 5 };
enum : int { SW_MINIMIZE = 6, SW_RESTORE = 9 };
#define KLF_SETFORPROCESS 0x100u

inline WORD LOWORD(DWORD v) { return WORD(v & 0xFFFF); }
inline WORD HIWORD(DWORD v) { return WORD((v >> 16) & 0xFFFF); }
inline LPARAM MAKELPARAM(int lo, int hi) { return LPARAM(DWORD(WORD(lo)) | (DWORD(WORD(hi)) << 16)); }
inline int GET_X_LPARAM(LPARAM l) { return short(LOWORD(DWORD(l))); }
inline int GET_Y_LPARAM(LPARAM l) { return short(HIWORD(DWORD(l))); }
inline int GET_WHEEL_DELTA_WPARAM(WPARAM w) { return short(HIWORD(w)); }

inline int _stricmp(const char* a, const char* b) { return strcasecmp(a, b); }
inline int _strnicmp(const char* a, const char* b, size_t n) { return strncasecmp(a, b, n); }

// A critical section: a recursive lock, entered again by the thread that holds it.
struct CRITICAL_SECTION {
  alignas(8) unsigned char opaque[64];
};

struct SECURITY_ATTRIBUTES;

struct STARTUPINFOA {
  DWORD cb;
  DWORD dwFlags;
  WORD wShowWindow;
};
struct PROCESS_INFORMATION {
  HANDLE hProcess;
  HANDLE hThread;
  DWORD dwProcessId;
  DWORD dwThreadId;
};
enum : DWORD { STARTF_USESHOWWINDOW = 0x1, CREATE_NO_WINDOW = 0x08000000 };

// ---- Debugging and libraries ------------------------------------------------------
WIN32_API void OutputDebugStringA(const char* text);
// "Name.dll" loads libName.so from the library folder (by default the folder of this library).
WIN32_API HMODULE LoadLibraryA(const char* name);
WIN32_API FARPROC GetProcAddress(HMODULE module, const char* name);
WIN32_API BOOL FreeLibrary(HMODULE module);
WIN32_API DWORD GetModuleFileNameA(HMODULE module, char* out, DWORD size);

// ---- Errors --------------------------------------------------------------------------
// The calling thread's last error; the functions that document one set it on failure.
enum : DWORD {
  ERROR_SUCCESS = 0,
  ERROR_FILE_NOT_FOUND = 2,
  ERROR_PATH_NOT_FOUND = 3,
  ERROR_ACCESS_DENIED = 5,
  ERROR_INVALID_DATA = 13,
  ERROR_BAD_LENGTH = 24,
  ERROR_WRITE_FAULT = 29,
  ERROR_READ_FAULT = 30,
  ERROR_INVALID_HANDLE = 6,
  ERROR_SHARING_VIOLATION = 32,
  ERROR_FILE_EXISTS = 80,
  ERROR_INVALID_PARAMETER = 87,
  ERROR_DISK_FULL = 112,
  ERROR_ALREADY_EXISTS = 183,  // CreateFileA's OPEN_ALWAYS or CREATE_ALWAYS found the file
};
WIN32_API DWORD GetLastError();
WIN32_API void SetLastError(DWORD code);

// ---- Messages and input ------------------------------------------------------------
WIN32_API BOOL PostMessageA(HWND wnd, UINT msg, WPARAM w, LPARAM l);
WIN32_API void PostQuitMessage(int code);
WIN32_API short GetKeyState(int vk);
WIN32_API BOOL GetCursorPos(POINT* pt);
WIN32_API BOOL SetCursorPos(int x, int y);
WIN32_API UINT GetDoubleClickTime();
// The host's main window covers the screen from its origin: client points are screen points.
WIN32_API BOOL ClientToScreen(HWND wnd, POINT* pt);
WIN32_API BOOL ScreenToClient(HWND wnd, POINT* pt);
// Bit 0x8000: the key is down now.
WIN32_API short GetAsyncKeyState(int vk);
inline BOOL PostMessage(HWND wnd, UINT msg, WPARAM w, LPARAM l) { return PostMessageA(wnd, msg, w, l); }

// ---- Rectangles ----------------------------------------------------------------------
// Right and bottom edges lie outside the rectangle. Results too large for a LONG are
// clamped to its range.
WIN32_API BOOL PtInRect(const RECT* r, POINT pt);
WIN32_API BOOL SetRect(RECT* r, int left, int top, int right, int bottom);
WIN32_API BOOL SetRectEmpty(RECT* r);
WIN32_API BOOL CopyRect(RECT* dst, const RECT* src);
WIN32_API BOOL IsRectEmpty(const RECT* r);
WIN32_API BOOL EqualRect(const RECT* a, const RECT* b);
WIN32_API BOOL OffsetRect(RECT* r, int dx, int dy);
WIN32_API BOOL InflateRect(RECT* r, int dx, int dy);
// FALSE and an empty out when they do not overlap.
WIN32_API BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b);
WIN32_API BOOL UnionRect(RECT* out, const RECT* a, const RECT* b);

// ---- Keyboard layouts and input methods ---------------------------------------------------
// The layouts the host installs (Win32Host.h); the first is active at start.
WIN32_API int GetKeyboardLayoutList(int count, HKL* out);
WIN32_API HKL GetKeyboardLayout(DWORD threadId);
// Activating a layout the list does not hold fails with null.
WIN32_API HKL ActivateKeyboardLayout(HKL layout, UINT flags);
// The layout's input-method description: its length, 0 for a layout without one.
WIN32_API UINT ImmGetDescriptionA(HKL layout, char* out, UINT size);

// ---- Processor ---------------------------------------------------------------------------
// CPUID of the function into regs (eax, ebx, ecx, edx).
WIN32_API void Win32_Cpuid(int regs[4], int function);

// ---- Clocks --------------------------------------------------------------------------
WIN32_API DWORD GetTickCount();
// On the host's clock while it steers one (Win32Host.h).
WIN32_API void Sleep(DWORD ms);
WIN32_API void GetLocalTime(SYSTEMTIME* out);
// The calendar: C's time() answers it too, so that the module's time, localtime and
// mktime follow the host's clock.
WIN32_API int64_t Win32_Now();

// ---- Directories, files and INI files -------------------------------------------------
WIN32_API DWORD GetCurrentDirectoryA(DWORD size, char* out);
WIN32_API BOOL SetCurrentDirectoryA(const char* path);
WIN32_API DWORD GetFileAttributesA(const char* path);
WIN32_API BOOL CreateDirectoryA(const char* path, SECURITY_ATTRIBUTES* sa);
WIN32_API BOOL DeleteFileA(const char* path);
// The host path of a Windows path: backslashes become slashes and each existing
// component is matched without regard to case. Returns the length, 0 on failure.
WIN32_API DWORD Win32_HostPath(const char* path, char* out, DWORD size);

// Files through handles, closed with CloseHandle. A file open under a handle refuses
// another CreateFileA whose access its sharing mode does not allow, or whose sharing
// mode does not allow the access it was opened with (ERROR_SHARING_VIOLATION), as
// Windows does within one process.
#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
#define FILE_SHARE_READ 0x1u
#define FILE_SHARE_WRITE 0x2u
#define FILE_SHARE_DELETE 0x4u
#define CREATE_NEW 1u
#define CREATE_ALWAYS 2u
#define OPEN_EXISTING 3u
#define OPEN_ALWAYS 4u
#define TRUNCATE_EXISTING 5u
#define INVALID_FILE_SIZE 0xFFFFFFFFu
struct OVERLAPPED;
WIN32_API HANDLE CreateFileA(const char* path, DWORD access, DWORD shareMode, SECURITY_ATTRIBUTES* sa,
                             DWORD creation, DWORD flags, HANDLE templateFile);
// A read at the end of the file succeeds with 0 bytes read.
WIN32_API BOOL ReadFile(HANDLE file, void* out, DWORD size, DWORD* read, OVERLAPPED* overlapped);
WIN32_API BOOL WriteFile(HANDLE file, const void* data, DWORD size, DWORD* written, OVERLAPPED* overlapped);
// The low 32 bits of the size; the high ones into *high when asked.
WIN32_API DWORD GetFileSize(HANDLE file, DWORD* high);

WIN32_API DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* def,
                                         char* out, DWORD size, const char* file);
WIN32_API UINT GetPrivateProfileIntA(const char* section, const char* key, int def, const char* file);
// Double-zero-terminated lists: the section names, or a section's "key=value" lines; a
// list that does not fit is cut and answers size-2.
WIN32_API DWORD GetPrivateProfileSectionNamesA(char* out, DWORD size, const char* file);
WIN32_API DWORD GetPrivateProfileSectionA(const char* section, char* out, DWORD size, const char* file);
WIN32_API BOOL WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                          const char* file);
// Binary values: hex digits of the bytes followed by one checksum byte (the low byte of their sum).
WIN32_API BOOL GetPrivateProfileStructA(const char* section, const char* key, void* out, UINT size,
                                        const char* file);
WIN32_API BOOL WritePrivateProfileStructA(const char* section, const char* key, const void* data,
                                          UINT size, const char* file);

// ---- Threads and synchronisation --------------------------------------------------------
WIN32_API void InitializeCriticalSection(CRITICAL_SECTION* cs);
WIN32_API void DeleteCriticalSection(CRITICAL_SECTION* cs);
WIN32_API void EnterCriticalSection(CRITICAL_SECTION* cs);
WIN32_API BOOL TryEnterCriticalSection(CRITICAL_SECTION* cs);
WIN32_API void LeaveCriticalSection(CRITICAL_SECTION* cs);

WIN32_API HANDLE CreateEventA(SECURITY_ATTRIBUTES* sa, BOOL manualReset, BOOL initialState, const char* name);
WIN32_API BOOL SetEvent(HANDLE event);
WIN32_API BOOL ResetEvent(HANDLE event);
WIN32_API DWORD WaitForSingleObject(HANDLE h, DWORD ms);
WIN32_API DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD ms);
WIN32_API DWORD WaitForMultipleObjectsEx(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD ms,
                                         BOOL alertable);
WIN32_API HANDLE CreateThread(SECURITY_ATTRIBUTES* sa, size_t stack, LPTHREAD_START_ROUTINE start,
                              void* param, DWORD flags, DWORD* threadId);
WIN32_API BOOL GetExitCodeThread(HANDLE thread, DWORD* code);
// Suspension takes effect when the thread next calls Sleep or waits; the count before
// the call, (DWORD)-1 on failure.
WIN32_API DWORD SuspendThread(HANDLE thread);
WIN32_API DWORD ResumeThread(HANDLE thread);
// The handle is signalled with the code at once; the thread itself ends when it next
// calls Sleep or waits, and runs no more of the module's code after that.
WIN32_API BOOL TerminateThread(HANDLE thread, DWORD code);
// Queues fn(param) for the thread; it runs in the thread's next alertable wait, which
// then answers WAIT_IO_COMPLETION.
WIN32_API DWORD QueueUserAPC(PAPCFUNC fn, HANDLE thread, uintptr_t param);
WIN32_API DWORD SleepEx(DWORD ms, BOOL alertable);
WIN32_API HANDLE GetCurrentThread();
WIN32_API DWORD GetCurrentThreadId();
WIN32_API BOOL CloseHandle(HANDLE h);
inline HANDLE CreateEvent(SECURITY_ATTRIBUTES* sa, BOOL manual, BOOL initial, const char* name) {
  return CreateEventA(sa, manual, initial, name);
}

// ---- Programs and pages -------------------------------------------------------------------
// All three go to the launcher seam (Win32Host.h); nothing is ever passed to a shell.
WIN32_API UINT WinExec(const char* commandLine, UINT show);
WIN32_API HINSTANCE ShellExecuteA(HWND wnd, const char* verb, const char* file, const char* params,
                                  const char* dir, int show);
WIN32_API BOOL CreateProcessA(const char* application, char* commandLine, SECURITY_ATTRIBUTES* pa,
                              SECURITY_ATTRIBUTES* ta, BOOL inherit, DWORD flags, void* env,
                              const char* dir, STARTUPINFOA* si, PROCESS_INFORMATION* pi);

// ---- Finding files and their attributes ---------------------------------------------------
#define FILE_ATTRIBUTE_READONLY 0x1u
struct FILETIME {
  DWORD dwLowDateTime, dwHighDateTime;
};
struct WIN32_FIND_DATAA {
  DWORD dwFileAttributes;
  FILETIME ftCreationTime, ftLastAccessTime, ftLastWriteTime;
  DWORD nFileSizeHigh, nFileSizeLow;
  DWORD dwReserved0, dwReserved1;
  char cFileName[MAX_PATH];
  char cAlternateFileName[14];
};
// The entry the path names; wildcards are not matched, nothing here searches with one.
// INVALID_HANDLE_VALUE when it does not exist.
WIN32_API HANDLE FindFirstFileA(const char* path, WIN32_FIND_DATAA* out);
WIN32_API BOOL FindClose(HANDLE find);
// FILE_ATTRIBUTE_READONLY takes every write permission away; without it the owner may
// write again. The other attributes have no meaning here.
WIN32_API BOOL SetFileAttributesA(const char* path, DWORD attributes);

// ---- Processes and top-level windows ------------------------------------------------------
// The host fills both lists (Win32Host.h): no process or window of the machine shows.
#define TH32CS_SNAPPROCESS 0x2u
struct PROCESSENTRY32 {
  DWORD dwSize;  // set by the caller to sizeof(PROCESSENTRY32)
  DWORD cntUsage;
  DWORD th32ProcessID;
  uintptr_t th32DefaultHeapID;
  DWORD th32ModuleID;
  DWORD cntThreads;
  DWORD th32ParentProcessID;
  LONG pcPriClassBase;
  DWORD dwFlags;
  char szExeFile[MAX_PATH];
};
static_assert(sizeof(PROCESSENTRY32) == 296);
// A copy of the process list as it is now; closed with CloseHandle.
WIN32_API HANDLE CreateToolhelp32Snapshot(DWORD flags, DWORD processId);
WIN32_API BOOL Process32First(HANDLE snapshot, PROCESSENTRY32* entry);
WIN32_API BOOL Process32Next(HANDLE snapshot, PROCESSENTRY32* entry);

typedef BOOL (*WNDENUMPROC)(HWND wnd, LPARAM param);
// Calls fn for each top-level window, top first, until it answers FALSE.
WIN32_API BOOL EnumWindows(WNDENUMPROC fn, LPARAM param);
// The window's thread id, and its process id into *processId; 0 for no such window.
WIN32_API DWORD GetWindowThreadProcessId(HWND wnd, DWORD* processId);
WIN32_API int GetWindowTextA(HWND wnd, char* out, int size);
WIN32_API BOOL IsIconic(HWND wnd);
// Whether the window was visible before.
WIN32_API BOOL ShowWindow(HWND wnd, int show);
WIN32_API BOOL SetForegroundWindow(HWND wnd);
WIN32_API HWND GetForegroundWindow();
