// Starting programs and opening documents: all of it ends at the launcher seam.
// The command text is only split into program and argument text; it is never handed
// to a shell or to exec, so nothing in it can run.
#include <atomic>
#include <mutex>
#include <string>

#include "platform/win32/Win32.h"
#include "platform/win32/Win32Host.h"
#include "platform/win32/Win32Internal.h"

namespace {

struct Launcher {
  std::mutex lock;
  Win32LaunchFn fn = nullptr;
  void* ctx = nullptr;
};

Launcher& L() {
  static auto* launcher = new Launcher;
  return *launcher;
}

bool Launch(const char* verb, const std::string& program, const std::string& args) {
  Win32LaunchFn fn;
  void* ctx;
  {
    std::lock_guard<std::mutex> hold(L().lock);
    fn = L().fn;
    ctx = L().ctx;
  }
  return fn && !program.empty() && fn(verb, program.c_str(), args.c_str(), ctx);
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Splits a command line by the Windows rule for the program name: up to the closing
// quote when it starts with one (the quotes are dropped), else up to the first blank.
// The rest, after the blanks that follow, is the argument text as it stands.
void SplitCommandLine(const char* line, std::string* program, std::string* args) {
  const char* p = line;
  while (IsSpace(*p)) ++p;
  const char* begin = p;
  if (*p == '"') {
    begin = ++p;
    while (*p && *p != '"') ++p;
    program->assign(begin, p);
    if (*p == '"') ++p;
  } else {
    while (*p && !IsSpace(*p)) ++p;
    program->assign(begin, p);
  }
  while (IsSpace(*p)) ++p;
  args->assign(p);
}

}  // namespace

void Win32_SetLauncher(Win32LaunchFn fn, void* ctx) {
  std::lock_guard<std::mutex> hold(L().lock);
  L().fn = fn;
  L().ctx = ctx;
}

UINT WinExec(const char* commandLine, UINT) {
  if (!commandLine) return 2;
  std::string program, args;
  SplitCommandLine(commandLine, &program, &args);
  return Launch(nullptr, program, args) ? 33 : 2;  // 2: file not found
}

// The folder and show mode are not passed on: the launcher starts nothing itself.
HINSTANCE ShellExecuteA(HWND, const char* verb, const char* file, const char* params, const char*, int) {
  bool ok = file && Launch(verb ? verb : "open", file, params ? params : "");
  return reinterpret_cast<HINSTANCE>(uintptr_t(ok ? 42 : 2));
}

BOOL CreateProcessA(const char* application, char* commandLine, SECURITY_ATTRIBUTES*, SECURITY_ATTRIBUTES*, BOOL,
                    DWORD, void*, const char*, STARTUPINFOA*, PROCESS_INFORMATION* pi) {
  std::string program, args;
  if (commandLine) SplitCommandLine(commandLine, &program, &args);
  // With an application name the command line still starts with the program's own
  // name, by convention; the application name is what runs.
  if (application) program = application;
  if (!Launch(nullptr, program, args)) return FALSE;
  if (pi) {
    static std::atomic<DWORD> nextId{1000};
    pi->hProcess = win32::NewSignalledHandle();
    pi->hThread = win32::NewSignalledHandle();
    pi->dwProcessId = nextId++;
    pi->dwThreadId = nextId++;
  }
  return TRUE;
}
