/*
 * Hands a copy of the caller's parameters to a worker thread, which brings a running dialog
 * program forward or writes the parameter file and starts the program. Control goes from
 * StartGmDialog through GmDialogThreadProc to Launch, where the paths must be ready before
 * anything is written and the defaults written before the caller's values. The extra text passes
 * through BuildExtInfo, ScrambleText and EncodeText on its way into the file. Launches share one
 * lock around the check and the start, and one scramble pair that a test may replace.
 */
#include "hud/GmDialogLauncher.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "core/ClientConfig.h"
#include "hud/HudShared.h"
#include "login/ServerList.h"

namespace {

constexpr const char* kProgram = "data\\GM\\DialogWindow.exe";
constexpr const char* kProgramName = "DialogWindow.exe";
constexpr size_t kProgramNameCompared = 15;
constexpr int kProcessesCompared = 201;
constexpr const char* kLogon = "Logon Option";
constexpr const char* kExtInfo = "ExtInfo";
constexpr DWORD kCallerWaitMs = 200;
constexpr DWORD kParamFileLifeMs = 5000;
constexpr int kNameChars = 128;  // the server, group and address texts, with their zero

// The values written before the caller's: the two customer-service ones are settings
// of config.ini ([Option]).
constexpr const char* kContactKey = "GmContact";
constexpr const char* kDefaultContact = "800000000";
constexpr const char* kAddressKey = "GmAddress";
constexpr const char* kDefaultAddress = "gm.example.com";

// The keys with a place of their own under "Logon Option".
constexpr const char* kOwnKeys[] = {"im800", "AID", "prilang", "Wizard"};

bool IsOwnKey(const std::string& key) {
  for (const char* own : kOwnKeys)
    if (key == own) return true;
  return false;
}

// The high half of a byte picks an upper-case letter and the low half a lower-case one: 0x41 gives
// kFirst[4] and kSecond[1], "Tx". The sixteen letters within each string all differ, so no two
// bytes share a pair and the replacement can be undone.
SGmScramble MakeModuleScramble() {
  static const char kFirst[] = "QWERTYUIOPASDFGH";
  static const char kSecond[] = "zxcvbnmlkjhgfdsa";
  SGmScramble s = {{3, 5, 2, 7}, {}};
  for (int b = 0; b < 256; ++b) {
    s.codes[b][0] = kFirst[b >> 4];
    s.codes[b][1] = kSecond[b & 15];
  }
  return s;
}

std::atomic<const SGmScramble*> g_testScramble{nullptr};

// One check-and-start at a time: two launches must not both find no program and
// both start one.
std::mutex& StartLock() {
  static std::mutex lock;
  return lock;
}

// "ISP=group&服务器组=server&", from the server address of config.ini.
std::string ServerPart() {
  CServerList* list = CServerList::GetInstance();
  if (!list) return {};
  char address[kNameChars] = {};
  ReadClientOption(nullptr, "server", "9", address, sizeof address);
  char group[kNameChars] = {};
  char server[kNameChars] = {};
  // "9" is also the default handed to the read above, so it stands for no address being set; the
  // group then stays empty.
  if (strcmp(address, "9") == 0) {
    snprintf(server, sizeof server, "No Server IP");
  } else if (!list->FindByAddress(address, group, server)) {
    // The list writes why it failed into the server name; the dialog is told nothing.
    group[0] = 0;
    server[0] = 0;
  }
  return std::string("ISP=") + group + "&服务器组=" + server + "&";
}

// The extra text before it is scrambled, cut to its limit.
std::string BuildExtInfo(const GmDialogParams& params) {
  // The pair ("name", "Bob") gives "&name=Bob&" before the fixed parts. The caller's pairs come
  // first, so in a text that is too long the server part is what gets cut.
  std::string text = "&";
  for (const auto& [key, value] : params)
    if (!IsOwnKey(key)) text += key + "=" + value + "&";
  text += "登陆点=游戏内&";
  text += ServerPart();
  return CutText(text, CGmDialogLauncher::kExtInfoBytes);
}

}  // namespace

const SGmScramble& GmScramble() {
  static const SGmScramble kModule = MakeModuleScramble();
  const SGmScramble* test = g_testScramble.load();
  return test ? *test : kModule;
}

// Only the pointer is kept, so the pair must outlive its use. ScrambleText and EncodeText each
// fetch the pair anew; change it only while no launch is between the two, or one text is made with
// two pairs.
void SetGmScramble(const SGmScramble* scramble) { g_testScramble = scramble; }

int StartGmDialog(const GmDialogParams& params) {
  // The worker outlives this call, so it gets a copy and not the caller's list. The thread frees
  // it; only when no thread was made is it freed here.
  auto* copy = new GmDialogParams(params);
  HANDLE thread = CreateThread(nullptr, 0, &GmDialogThreadProc, copy, 0, nullptr);
  if (!thread) {
    delete copy;
    return 0;
  }
  Sleep(kCallerWaitMs);
  // Closing the handle gives up this side's hold on the thread and does not stop it.
  CloseHandle(thread);
  return 1;
}

DWORD GmDialogThreadProc(void* param) {
  auto* params = static_cast<GmDialogParams*>(param);
  if (!params) return 0;
  auto* launcher = new CGmDialogLauncher;
  launcher->Launch(*params);
  delete launcher;
  delete params;
  return 0;
}

int CGmDialogLauncher::Launch(const GmDialogParams& params) {
  if (!FileExists(kProgram)) return 1;
  int started;
  {
    // Held from the check to the start, and let go before the five-second wait below, so that
    // another launch need not sit through it.
    std::lock_guard<std::mutex> hold(StartLock());
    if (ActivateRunningDialog()) return 1;
    if (!PreparePaths()) return 0;
    // The defaults go first because WriteParams overwrites them where the caller brought a value
    // of its own.
    WriteDefaults();
    WriteParams(params);
    // The program by its full path and without a shell: a program of that name
    // elsewhere on the search path is never the one started.
    started = reinterpret_cast<intptr_t>(
                  ShellExecuteA(nullptr, "open", m_program.c_str(), nullptr, m_szWorkDir, SW_SHOW)) > 32;
  }
  ClearParamFileLater();
  return started;
}

// The bits pushed out on the left come back on the right: 0x81 by 3 gives 0x08 | 0x04 = 0x0C. The
// mask brings any amount into 0 to 7, so 8 leaves the byte as it is.
unsigned char CGmDialogLauncher::RotateByte(unsigned char byte, int amount) {
  amount &= 7;
  return amount ? (unsigned char)((byte << amount) | (byte >> (8 - amount))) : byte;
}

// No ending zero is written; the zeroed buffer supplies it. Rotating a nonzero byte never yields
// zero, so EncodeText can take the first zero as the end.
void CGmDialogLauncher::ScrambleText(const char* text, char* out) {
  const SGmScramble& s = GmScramble();
  for (size_t i = 0; i < kExtInfoBytes && text[i]; ++i)
    out[i] = char(RotateByte((unsigned char)text[i], s.rotations[i % 4]));
}

void CGmDialogLauncher::EncodeText(const char* scrambled, char* out) {
  const SGmScramble& s = GmScramble();
  size_t n = 0;
  // The bound leaves room for the ending zero: 1023 bytes become 2046 characters, and the last
  // pair is written at n = 2044.
  for (const unsigned char* p = (const unsigned char*)scrambled; *p && n + 2 < 2048; ++p) {
    out[n++] = s.codes[*p][0];
    out[n++] = s.codes[*p][1];
  }
}

int CGmDialogLauncher::FileExists(const char* path) {
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA(path, &data);
  if (find == INVALID_HANDLE_VALUE) return 0;
  FindClose(find);
  return 1;
}

int CGmDialogLauncher::ActivateRunningDialog() {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  // Without a snapshot the program counts as not running, and Launch goes on to start it.
  if (snapshot == INVALID_HANDLE_VALUE) return 0;
  PROCESSENTRY32 entry = {};
  // Process32First fails unless the size is filled in beforehand.
  entry.dwSize = sizeof entry;
  int found = 0;
  // The first entry is the system's own; only so many after it are looked at.
  BOOL more = Process32First(snapshot, &entry);
  for (int looked = 0; more && !found && looked < kProcessesCompared; ++looked) {
    if (!(more = Process32Next(snapshot, &entry))) break;
    if (strncmp(entry.szExeFile, kProgramName, kProgramNameCompared) != 0) continue;
    EnumWindows(&CGmDialogLauncher::EnumDialogWindowProc, LPARAM(entry.th32ProcessID));
    // A matching process is enough, even when none of its windows has a known title; a second copy
    // is not started then.
    found = 1;
  }
  CloseHandle(snapshot);
  return found;
}

// Called by EnumWindows for one top-level window after another: TRUE goes on to the next, FALSE
// ends the walk once the dialog is found. The title must match in full.
BOOL CGmDialogLauncher::EnumDialogWindowProc(HWND wnd, LPARAM processId) {
  DWORD owner = 0;
  GetWindowThreadProcessId(wnd, &owner);
  if (owner != DWORD(processId)) return TRUE;
  char title[256] = {};
  GetWindowTextA(wnd, title, sizeof title);
  if (strcmp(title, "Wizard") != 0 && strcmp(title, "Dialogwindow") != 0 && strcmp(title, "登陆对话框") != 0)
    return TRUE;
  // Bringing a minimized window to the foreground does not restore it, so that is done first.
  if (IsIconic(wnd)) ShowWindow(wnd, SW_RESTORE);
  SetForegroundWindow(wnd);
  return FALSE;
}

bool CGmDialogLauncher::PreparePaths() {
  char dir[MAX_PATH] = {};
  DWORD n = GetCurrentDirectoryA(sizeof dir, dir);
  // For a buffer that is too small the call returns the size it needs, so a result at or above the
  // size means that dir holds no usable path.
  if (n == 0 || n >= sizeof dir) return false;
  int w = snprintf(m_szWorkDir, sizeof m_szWorkDir, "%s\\data\\GM", dir);
  if (w < 0 || size_t(w) >= sizeof m_szWorkDir) return false;
  // The profile functions look for a bare file name in the Windows directory, so the path is given
  // in full.
  m_paramFile = std::string(dir) + "\\data\\GM\\Param.ini";
  m_program = std::string(dir) + "\\" + kProgram;
  // A read-only file would refuse the parameters.
  if (FileExists(m_paramFile.c_str())) SetFileAttributesA(m_paramFile.c_str(), FILE_ATTRIBUTE_NORMAL);
  return true;
}

void CGmDialogLauncher::WriteDefaults() {
  char contact[kNameChars];
  char address[kNameChars];
  ReadClientOption(nullptr, kContactKey, kDefaultContact, contact, sizeof contact);
  ReadClientOption(nullptr, kAddressKey, kDefaultAddress, address, sizeof address);
  const char* file = m_paramFile.c_str();
  WritePrivateProfileStringA(kLogon, "im800", contact, file);
  WritePrivateProfileStringA(kLogon, "AID", address, file);
  WritePrivateProfileStringA(kLogon, "prilang", "zh-cn", file);
  WritePrivateProfileStringA(kLogon, "Wizard", "0", file);
  // "Profile" is not among kOwnKeys: a caller's pair of that name goes into the extra text and
  // leaves this value alone.
  WritePrivateProfileStringA(kLogon, "Profile", "1", file);
  WritePrivateProfileStringA(kExtInfo, kExtInfo, "&", file);
}

void CGmDialogLauncher::WriteParams(const GmDialogParams& params) {
  const char* file = m_paramFile.c_str();
  // Pairs are written in order, so the last of several with the same key stays. In the extra text
  // such duplicates all remain.
  for (const auto& [key, value] : params)
    if (IsOwnKey(key)) WritePrivateProfileStringA(kLogon, key.c_str(), value.c_str(), file);
  char scrambled[1024] = {};
  char encoded[2048] = {};
  ScrambleText(BuildExtInfo(params).c_str(), scrambled);
  EncodeText(scrambled, encoded);
  WritePrivateProfileStringA(kExtInfo, kExtInfo, encoded, file);
}

void CGmDialogLauncher::ClearParamFileLater() {
  Sleep(kParamFileLifeMs);
  char host[MAX_PATH * 2];
  if (!Win32_HostPath(m_paramFile.c_str(), host, sizeof host)) return;
  // Opening for writing cuts the file to nothing but leaves it in place.
  if (FILE* f = fopen(host, "w")) fclose(f);
}
