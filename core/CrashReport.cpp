#include "core/CrashReport.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/win32/Win32.h"

namespace {

// The one agent a report is handed to; no setting names another program.
constexpr const char* kAgent = "C:\\sys-relay\\relayPost.exe";
constexpr uint32_t kDumpExceptionCode = 0xE0000001u;
constexpr DWORD kAgentWaitMs = 1000;

// Filled on the first report and kept for the life of the process.
bool g_bSettingsLoaded = false;
char g_szServerName[MAX_PATH];

bool IsGbkLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool IsGbkTrail(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

void LoadReportSettings() {
  char dir[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, dir);
  char path[MAX_PATH];
  // A directory too long for the path gives the default name.
  if (snprintf(path, sizeof path, "%s\\config.ini", dir) >= int(sizeof path)) path[0] = 0;
  GetPrivateProfileStringA("option", "servername", "UnKnow", g_szServerName, sizeof g_szServerName, path);
  g_bSettingsLoaded = true;
}

}  // namespace

void ForgetReportSettings() {
  g_bSettingsLoaded = false;
  g_szServerName[0] = 0;
}

namespace {

// The executable's file name without its folder.
std::string ModuleBaseName() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  const char* base = path;
  for (const char* p = path; *p; ++p) {
    if (*p == '/' || *p == '\\') base = p + 1;
  }
  return base;
}

void WriteU32(FILE* f, uint32_t v) {
  unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
  fwrite(b, 1, 4, f);
}

}  // namespace

std::string QuoteCommandArg(const char* text) {
  std::string out = "\"";
  size_t backslashes = 0;
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text ? text : "");
  for (size_t i = 0; s[i]; ++i) {
    unsigned char c = s[i];
    if (IsGbkLead(c) && IsGbkTrail(s[i + 1])) {
      out += char(c);
      out += char(s[++i]);
      backslashes = 0;
    } else if (IsGbkLead(c)) {
      // A lead byte without its second byte would swallow the quote or backslash that
      // follows in a GBK reading of the line: it is dropped.
      continue;
    } else if (c == '\\') {
      out += '\\';
      ++backslashes;
    } else if (c == '"') {
      // The backslashes before a quote are doubled, then the quote is escaped.
      out.append(backslashes + 1, '\\');
      out += '"';
      backslashes = 0;
    } else if (IsControl(c)) {
      continue;
    } else {
      out += char(c);
      backslashes = 0;
    }
  }
  // Backslashes before the closing quote would escape it.
  out.append(backslashes, '\\');
  out += '"';
  return out;
}

void ReportToAgent(int code, const char* format, ...) {
  if (!format) return;
  char message[512] = {};
  va_list args;
  va_start(args, format);
  vsnprintf(message, sizeof message, format, args);
  va_end(args);

  if (!g_bSettingsLoaded) LoadReportSettings();

  char codeText[16];
  snprintf(codeText, sizeof codeText, "%d", code);
  std::string joined = std::string(g_szServerName) + "," + ModuleBaseName() + "," + message;
  std::string commandLine =
      std::string(kAgent) + " " + QuoteCommandArg(codeText) + " " + QuoteCommandArg(joined.c_str());

  STARTUPINFOA si = {};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = SW_HIDE;
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessA(kAgent, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return;
  if (pi.hProcess) {
    WaitForSingleObject(pi.hProcess, kAgentWaitMs);
    CloseHandle(pi.hProcess);
  }
  if (pi.hThread) CloseHandle(pi.hThread);
}

void GenerateDump(const char* tag) {
  // No structured exceptions here: the dump is taken of the calling thread directly.
  SExceptionInfo info = {};
  info.threadId = GetCurrentThreadId();
  info.code = kDumpExceptionCode;
  info.frameCount = backtrace(info.frames, int(sizeof info.frames / sizeof info.frames[0]));
  WriteDumpFile(&info, tag);
}

int WriteDumpFile(const SExceptionInfo* info, const char* tag) {
  if (!info) return 1;
  char dir[256] = {};
  GetCurrentDirectoryA(sizeof dir, dir);
  char logDir[256];
  if (snprintf(logDir, sizeof logDir, "%s\\log\\", dir) >= int(sizeof logDir)) return 1;
  CreateDirectoryA(logDir, nullptr);

  const char* name = tag ? tag : "Unknown";
  DWORD tick = GetTickCount();
  char file[256];
  if (snprintf(file, sizeof file, "%s%s_%u.dmp", logDir, name, unsigned(tick)) >= int(sizeof file)) return 1;
  char hostPath[1024];
  if (!Win32_HostPath(file, hostPath, sizeof hostPath)) return 1;
  FILE* f = fopen(hostPath, "wb");
  if (!f) return 1;

  fwrite("VKDUMP01", 1, 8, f);
  WriteU32(f, uint32_t(getpid()));
  WriteU32(f, info->threadId);
  WriteU32(f, tick);
  WriteU32(f, info->code);
  char tagField[64] = {};
  strncpy(tagField, name, sizeof tagField - 1);
  fwrite(tagField, 1, sizeof tagField, f);
  int count = info->frameCount < 0 ? 0 : info->frameCount > 32 ? 32 : info->frameCount;
  WriteU32(f, uint32_t(count));
  for (int i = 0; i < count; ++i) WriteU32(f, uint32_t(reinterpret_cast<uintptr_t>(info->frames[i])));
  fclose(f);
  return 1;
}
