#include "platform/host/StandInHost.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/assetry/Assetry.h"
#include "platform/easel/Easel.h"
#include "platform/host/Hex.h"
#include "platform/host/StandInDesktopWnds.h"
#include "platform/orlith/XDesktop.h"
#include "platform/win32/Win32Host.h"

namespace {

// Any value the module can pass back to PostMessage; never dereferenced.
HWND const kMainWnd = reinterpret_cast<HWND>(uintptr_t(0x00010010));

constexpr int kCanvasWidth = 1024;
constexpr int kCanvasHeight = 768;
// The stand-in font is fixed-width: a byte is 6 pixels wide, a GBK character 12.
constexpr int kFontCellWidth = 6;
constexpr int kFontHeight = 12;

// Bounds one pump. A module that posts a new message while handling each one would otherwise keep
// the queue from ever running empty.
constexpr int kMaxPumpedMessages = 1000;

template <class T>
bool ReadInt(const std::string& value, T* field) {
  long long v;
  // A failed parse leaves the field as it was.
  if (!ParseNumber(value, &v)) return false;
  *field = T(v);
  return true;
}

// The setter of an int-like field.
template <class T>
CStandInHost::StateSetter IntKey(T* field) {
  // The setter keeps the pointer, so the field must live as long as the key. The fields passed in
  // this file are parts of the host that also holds the setters.
  return [field](const std::string& value) { return ReadInt(value, field); };
}

// The key of the client's table scripts: [Option] "TableKey" of its config.ini.
std::string ScriptKey(const char* clientDir) {
  char key[64] = {};
  std::string config = std::string(clientDir) + "\\config.ini";
  // The default passed here is used when the file or the entry is absent. The buffer holds 63
  // characters and the terminator; a longer key is cut.
  GetPrivateProfileStringA("Option", "TableKey", "tnzo", key, sizeof key, config.c_str());
  return key;
}

}  // namespace

CStandInHost::CStandInHost(const char* clientDir) {
  // A null directory becomes an empty string, and one too long for the buffer is cut but still
  // terminated.
  snprintf(m_szClientDir, sizeof m_szClientDir, "%s", clientDir ? clientDir : "");
  // Strips every trailing slash or backslash, so that paths can be joined with a separator of
  // their own. Stopping at n > 1 keeps a lone "/" intact.
  for (size_t n = strlen(m_szClientDir); n > 1 && (m_szClientDir[n - 1] == '/' || m_szClientDir[n - 1] == '\\');)
    m_szClientDir[--n] = 0;
  m_hMainWnd = kMainWnd;
  // The canvas, like the font and the resource manager below, is null until LoadMakerLibraries
  // runs and stays null if its library can't provide it.
  m_pCanvas = nullptr;
  m_pScene = &m_scene;
  m_scene.m_pTrace = &m_trace;
  m_pNetwork = &m_network;
  m_pObjects = &m_objects;
  m_pLogger = &m_logger;
  m_pResMgr = nullptr;
  m_pScriptFiles = &m_scriptFiles;
  m_pTimers = &m_timers;
  m_pResFactory = &m_resFactory;
  m_pGameData = &m_gameData;
  m_pVaskel = nullptr;
  m_pOptions = &m_options;
  m_pFont = nullptr;
  // Not stood in yet: nothing the module does so far needs them.
  m_pDataCenter = nullptr;
  m_pSkillTable = nullptr;
  m_pMsgRegistry = &m_registry;
  m_registry.SetDefaultSource(static_cast<IGameData*>(&m_gameData));
  m_answers.sound = &m_sound;
  m_answers.messageCenter = &m_messageCenter;
  m_answers.packetHub = &m_packetHub;
  m_answers.scriptCaller = &m_scriptCaller;
  m_answers.worldMap = &m_worldMap;
  m_answers.featureSwitch = nullptr;
  m_answers.launchInfo = nullptr;
  m_answers.accountAuth = nullptr;
  m_answers.team = nullptr;

  // The hooks are plain functions, so each gets this host as its context. The destructor must
  // clear them, or a later call would reach a host that is gone.
  Win32_SetTickSource(&CStandInHost::OnTick, this);
  Win32_SetClockMover(&CStandInHost::OnClockMove, this);
  Win32_SetDebugSink(&CStandInHost::OnDebug, this);
  Win32_SetPostSink(&CStandInHost::OnPost, this);
  Win32_SetCursorSink(&CStandInHost::OnCursor, this);
  Win32_SetLauncher(&CStandInHost::OnLaunch, this);
  // Must come after the pointers above are nulled, which would otherwise wipe out what it creates,
  // and before SetScriptReader, which is handed the resource manager made here.
  LoadMakerLibraries();
  AddStandardStateKeys();
  m_scriptFiles.SetRoot(m_szClientDir);
  m_scriptFiles.SetScriptReader(m_pResMgr, ScriptKey(m_szClientDir));
  m_gameState.Attach(this);
  AddStateKey("scene", [this](const std::string& v) { return m_sceneActors.SetFromText(v); });
  m_characters.Attach(this);
  m_programs.Attach(this);
  RegisterDesktopWindowKeys(this);
}

CStandInHost::~CStandInHost() {
  // The module goes first, while the hooks and services it may call during its release still work.
  // Null means no report of leftovers is wanted.
  if (Module()) StopModule(nullptr);
  Win32_SetClockMover(nullptr, nullptr);
  Win32_SetTickSource(nullptr, nullptr);
  Win32_SetDebugSink(nullptr, nullptr);
  Win32_SetPostSink(nullptr, nullptr);
  Win32_SetCursorSink(nullptr, nullptr);
  Win32_SetLauncher(nullptr, nullptr);
  // Released before the holders free the libraries their code lives in.
  if (m_pCanvas) m_pCanvas->Release();
  if (m_pFont) m_pFont->Release();
  if (m_pResMgr) m_pResMgr->Release();
}

// A missing library or export is no error: the matching pointer simply stays null, and code that
// uses it has to test for that.
void CStandInHost::LoadMakerLibraries() {
  m_fileSystemDll.m_hModule = LoadLibraryA("Storebank.dll");
  m_hEaselDll.m_hModule = LoadLibraryA("Easel.dll");
  if (m_hEaselDll.m_hModule) {
    auto createCanvas = reinterpret_cast<ProcCreateICanvas>(GetProcAddress(m_hEaselDll.m_hModule, "CreateICanvas"));
    auto createFont = reinterpret_cast<ProcCreateIFont>(GetProcAddress(m_hEaselDll.m_hModule, "CreateIFont"));
    // A failed creator may have written to the output, so it is set back to null. The destructor
    // releases whatever is not null.
    if (createCanvas && !createCanvas(kCanvasWidth, kCanvasHeight, &m_pCanvas)) m_pCanvas = nullptr;
    if (createFont && !createFont(kFontCellWidth, kFontHeight, &m_pFont)) m_pFont = nullptr;
  }
  m_assetryDll.m_hModule = LoadLibraryA("Assetry.dll");
  if (m_assetryDll.m_hModule) {
    auto createResMgr = reinterpret_cast<ProcCreateResMgr>(GetProcAddress(m_assetryDll.m_hModule, "CreateResMgr"));
    if (createResMgr && !createResMgr(5, &m_logger, &m_pResMgr)) m_pResMgr = nullptr;
  }
}

// ---- the module ----------------------------------------------------------------------

void CStandInHost::AttachModule(IVaskel* vaskel) {
  // The host hands out its own m_vaskel, which is given the module as its target, rather than the
  // module itself. Attaching null withdraws the pointer.
  m_vaskel.SetTarget(vaskel);
  m_pVaskel = vaskel ? &m_vaskel : nullptr;
}

void CStandInHost::StopModule(std::vector<std::string>* left) {
  // Released before the lists are read, so that whatever timers and listeners remain are those the
  // module did not remove itself.
  m_vaskel.Release();
  m_pVaskel = nullptr;
  {
    std::lock_guard<std::mutex> hold(m_postLock);
    // Messages still waiting, including those posted during the release, are dropped, as no module
    // is left to take them.
    m_postQueue.clear();
  }
  // The report has to come before the clearing below, which empties the very lists it describes.
  if (left) {
    for (const std::string& t : m_timers.Describe()) left->push_back("timer " + t);
    for (const std::string& l : m_registry.Describe()) left->push_back("listener " + l);
    if (int n = m_packetHub.CountListeners()) left->push_back(std::to_string(n) + " packet listener(s)");
  }
  m_timers.KillAll();
  m_registry.Clear();
  m_packetHub.Clear();
}

void CStandInHost::PaintDesktop() {
  XDesktop* desktop = XDesktop::GetInstance();
  // Does nothing unless a module, its desktop and a canvas are all there.
  if (Module() && desktop && m_pCanvas) desktop->OnPaint(m_pCanvas);
}

void CStandInHost::PumpPosted() {
  for (int n = 0; n < kMaxPumpedMessages; ++n) {
    PostedMessage m;
    {
      // The lock covers only the taking of one message. The handler may post again, which takes
      // the same mutex in OnPost, and std::mutex can't be locked twice by one thread.
      std::lock_guard<std::mutex> hold(m_postLock);
      if (m_postQueue.empty()) return;
      m = m_postQueue.front();
      m_postQueue.pop_front();
    }
    // Without a module the message has already left the queue and is lost.
    if (IVaskel* module = Module()) module->OnMessage(m.msg, m.w, m.l);
  }
}

// ---- the Win32 seams -----------------------------------------------------------------------

DWORD CStandInHost::OnTick(void* ctx) { return static_cast<CStandInHost*>(ctx)->m_timers.Now(); }
// Moves the same timers whose clock OnTick reports, so the time the module reads and the timers it
// set stay in step.
void CStandInHost::OnClockMove(DWORD ms, void* ctx) { static_cast<CStandInHost*>(ctx)->m_timers.Skip(ms); }

void CStandInHost::OnDebug(const char* text, void* ctx) {
  static_cast<CStandInHost*>(ctx)->m_trace.Add("debug", StripLineEnd(text));
}

// Every move the module makes, as it makes it.
void CStandInHost::OnCursor(int x, int y, void* ctx) {
  static_cast<CStandInHost*>(ctx)->m_trace.Add("cursor", std::to_string(x) + " " + std::to_string(y));
}

// Each post is traced, whatever its window. The quit test comes first, so a close sent to any
// window raises the flag and is not queued. Of the rest, only messages for the main window are
// queued; others end with the trace. The caller is told of success in each case.
BOOL CStandInHost::OnPost(HWND wnd, UINT msg, WPARAM w, LPARAM l, void* ctx) {
  CStandInHost* host = static_cast<CStandInHost*>(ctx);
  host->m_trace.Add("posted", std::to_string(msg) + " " + std::to_string(w) + " " + std::to_string(l));
  if (msg == WM_QUIT || msg == WM_CLOSE) {
    // The client would end here; the host only notes it and plays on.
    host->m_quitPosted = true;
  } else if (wnd == host->m_hMainWnd) {
    std::lock_guard<std::mutex> hold(host->m_postLock);
    host->m_postQueue.push_back({msg, w, l});
  }
  return TRUE;
}

BOOL CStandInHost::OnLaunch(const char* verb, const char* program, const char* args, void* ctx) {
  CStandInHost* host = static_cast<CStandInHost*>(ctx);
  // A null program gives an empty text, and arguments follow after a space: "a.exe" with "-x" is
  // traced as "a.exe -x".
  std::string text = program ? program : "";
  if (args && *args) text += std::string(" ") + args;
  // A missing verb counts as "exec" and is traced as "run"; any other verb is traced as "open".
  bool run = !verb || strcmp(verb, "exec") == 0;
  host->m_trace.Add(run ? "run" : "open", text);
  host->m_programs.OnStarted(program);
  return TRUE;
}

// ---- game state ------------------------------------------------------------------------------

void CStandInHost::AddStateKey(const std::string& name, StateSetter setter) { m_stateKeys[name] = std::move(setter); }

// A family serves all keys of the form prefix.number, and its setter receives the number. Adding
// the same prefix again replaces the setter.
void CStandInHost::AddStateKeyFamily(const std::string& prefix, StateFamilySetter setter) {
  m_stateFamilies[prefix] = std::move(setter);
}

// An exact key wins over a family, and if its setter refuses the value no family is tried. The
// error text is written only on failure, and its pointer must then be valid.
bool CStandInHost::SetState(const std::string& key, const std::string& value, std::string* error) {
  auto it = m_stateKeys.find(key);
  if (it != m_stateKeys.end()) {
    if (it->second(value)) return true;
    *error = "bad value for " + key;
    return false;
  }
  // The last dot splits the key: "attr.4" asks family "attr" with 4, and "a.b.7" asks "a.b" with
  // 7. A tail that is no number makes the key unknown.
  size_t dot = key.rfind('.');
  long long n;
  if (dot != std::string::npos && ParseNumber(key.substr(dot + 1), &n)) {
    auto family = m_stateFamilies.find(key.substr(0, dot));
    if (family != m_stateFamilies.end()) {
      if (family->second(int(n), value)) return true;
      *error = "bad value for " + key;
      return false;
    }
  }
  *error = "unknown key " + key;
  return false;
}

void CStandInHost::AddStandardStateKeys() {
  // The game reports attribute 4 as the level less one: the lowest int has none.
  AddStateKey("player.level", [this](const std::string& v) {
    int level;
    if (!ReadInt(v, &level) || level == INT_MIN) return false;
    // Level 60 is stored as 59.
    m_gameData.m_attrs[4] = level - 1;
    return true;
  });
  AddStateKey("player.name", [this](const std::string& v) {
    m_gameData.m_playerName = v;
    return true;
  });
  AddStateKey("player.id", IntKey(&m_gameData.m_playerId));
  AddStateKey("player.guid", IntKey(&m_gameData.m_playerGuid));
  AddStateKey("player.map", IntKey(&m_gameData.m_mapId));
  AddStateKey("player.soul", IntKey(&m_gameData.m_summonedSoul));
  // Writes the same slot as "attr.1003", so whichever of the two keys is set last counts.
  AddStateKey("money", [this](const std::string& v) { return ReadInt(v, &m_gameData.m_attrs[1003]); });
  // Stores the number as given, without the step of one that "player.level" takes: "attr.4" with
  // 59 equals "player.level" with 60.
  AddStateKeyFamily("attr", [this](int n, const std::string& v) { return ReadInt(v, &m_gameData.m_attrs[n]); });
  AddStateKey("client.type", IntKey(&m_clientType));
  AddStateKey("registry.refuse", [this](const std::string& v) {
    int id;
    if (!ReadInt(v, &id)) return false;
    // Ids add up over repeated keys and are cut to 16 bits.
    m_registry.m_refused.insert(u16(id));
    return true;
  });
  AddStateKey("packethub.refuse", [this](const std::string& v) {
    int on;
    if (!ReadInt(v, &on)) return false;
    m_packetHub.m_refused = on != 0;
    return true;
  });
  AddStateKey("zone.kind", IntKey(&m_zoneKind));
  AddStateKey("zone.hundred", IntKey(&m_featureEnabled));
  AddStateKey("zone.levellimit", IntKey(&m_zoneLevelLimit));
  AddStateKey("network.state", IntKey(&m_network.m_session.m_state));
  AddStateKey("movie", IntKey(&m_sound.m_movieAnswer));
  AddStateKey("autoplay", [this](const std::string& v) {
    // "off" passes -1 on. A negative number is refused, so "off" is the one way to get that value.
    int mode = -1;
    if (v != "off" && (!ReadInt(v, &mode) || mode < 0)) return false;
    m_packetHub.SetAutoPlay(mode);
    return true;
  });
}

// The module sees the message first, and a nonzero answer means it took it. Only a left press it
// did not take goes on to the current cursor operation. Without a module nothing is taken.
u32 CStandInHost::DeliverMouse(u32 msg, u32 wParam, long lParam) {
  IVaskel* module = Module();
  if (!module) return 0;
  u32 taken = module->OnMessage(msg, wParam, lParam);
  if (taken || msg != WM_LBUTTONDOWN) return taken;
  // Asked after OnMessage, so an operation the module started or ended while handling this press
  // is already taken into account.
  if (ICursorOperation* op = module->GetCursorState()) {
    // The macros read each half as a signed 16-bit number, so points left of or above the origin
    // stay negative. 0x00640032 gives x 50 and y 100.
    POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    op->OnTargetPoint(&pt, 0);
  }
  // The press counts as not taken even when a cursor operation has received the point.
  return 0;
}
