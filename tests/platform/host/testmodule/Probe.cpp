// libvaskel_probe.so: a module that does one thing of each kind on request, so that
// the host's scenarios can be checked without the real module. Window 50 (with a
// child 3) and window 52 exist; 50 is shown at start. SendEvent(50, N, p1, p2) does:
//   1 log a GBK line           2 send a packet            3 system message, size p1
//   4 fire 50:0 (p1, p2)       5 show 52 and hide 50      6 timer p1 of p2 ms
//   7 kill timer p1            8 script, sound, debugger output, a page, a program, post 4025
//   9 write Data\Userdata\1.npl
//  10 listen to server message p1 (update, action, notify) and packet channel p2
//  11 stop listening           12 answer p1 + p2          13 a message box
//  14 log the game state the host reports
//  15 never return               16 write p2 * 2 to the int at p1
//  17 fill the p2 bytes at p1 with 1, 2, 3 …      18 move the cursor to (p1, p2)
//  19 a system-log line          20 a channel text on channel p1
//  21 a game message 0x402C      22 child 3 of 50: text "标签", disabled; p1 hides 50
//  23 crash                      24 listen to update p1 of kind 7 from the game data
//  25 a tooltip "提示" on 50 (p1 0 hides it)
//  26 add p1 to INT_MAX (a sanitizer build reports the overflow and ends the play)
// Every window message is logged: "msg MSG W X,Y" for the mouse, "msg MSG W L" else.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <csignal>

#include <cstdarg>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "contract/GameHost.h"
#include "contract/WindowIds.h"
#include "platform/orlith/XToolTip.h"
#include "platform/orlith/XWindow.h"
#include "tests/support/NullVaskel.h"

namespace {

IGameHost* g_host = nullptr;

void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Log(const char* format, ...) {
  char line[512];
  va_list args;
  va_start(args, format);
  vsnprintf(line, sizeof line, format, args);
  va_end(args);
  if (g_host->m_pLogger) g_host->m_pLogger->AddLine(line, 0xFF0000, 9, 0, 1, 1);
}

std::string Hex(const void* data, int size) {
  std::string out;
  char byte[4];
  for (int i = 0; i < size; ++i) {
    snprintf(byte, sizeof byte, "%02x", static_cast<const unsigned char*>(data)[i]);
    out += byte;
  }
  return out;
}

class CProbe;

class CProbeTimer final : public ITimerCallback {
 public:
  void OnTimer(int timerId) override { Log("timer %d", timerId); }
};

class CProbeListener final : public IUpdateListener, public IActionListener, public INotifyListener,
                             public IPacketListener {
 public:
  void OnUpdate(IUpdateEvent* e) override {
    int size = 0;
    const void* data = e->GetData(&size);
    Log("update %u %s kind %d%s", e->GetMsgId(), Hex(data, size).c_str(), e->GetKind(),
        e->GetSource() == g_host->m_pGameData ? " from the game data" : "");
  }
  void OnAction(IAction* msg) override {
    int size = 0;
    const void* data = msg->GetData(&size);
    Log("action %u %s", msg->GetMsgId(), Hex(data, size).c_str());
  }
  int OnNotify(INotifyEvent* e) override {
    int size = 0;
    const void* data = e->GetData(&size);
    Log("notify %u %s", e->GetMsgId(), Hex(data, size).c_str());
    return 1;
  }
  int OnPacket(const u16* packet, int size) override {
    Log("packet %s", Hex(packet, size).c_str());
    return 1;
  }
};

class CProbe final : public CNullVaskel {
 public:
  CProbe() {
    m_windows[50] = MakeWindow(50, {100, 100, 300, 200});
    XWindow* child = MakeWindow(3, {110, 110, 150, 130});
    m_windows[50]->AddWindow(child);
    child->SetParent(m_windows[50]);
    m_windows[52] = MakeWindow(52, {0, 0, 1024, 768});
    m_visible.insert(50);
  }
  virtual ~CProbe() {
    StopListening();
    for (auto& w : m_windows) w.second->Release();
    Log("[Probe]: released");
  }

  // The probe "knows" 10 but cannot make it: `--windows` lists it as failed; every
  // other unknown id is said not to be built, as the module's factory says it.
  XWindow* CreateWnd(int wndId) override {
    auto it = m_windows.find(wndId);
    if (it != m_windows.end()) return it->second;
    if (wndId != 10) {
      char text[96];
      snprintf(text, sizeof text, "[Probe]: window %d (%s) is not built", wndId, FindWndIdInfo(wndId) ? FindWndIdInfo(wndId)->className : "?");
      OutputDebugStringA(text);
    }
    return nullptr;
  }
  int DestroyWnd(int) override { return 1; }
  u32 OnMessage(u32 msg, u32 wParam, long lParam) override {
    if (msg >= WM_MOUSEMOVE && msg <= WM_MBUTTONUP)
      Log("msg %u %u %d,%d", msg, wParam, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    else
      Log("msg %u %u %ld", msg, wParam, lParam);
    return 0;
  }
  int SendEvent(int wndId, int eventId, int p1, int p2) override;
  int ShowWnd(int wndId, int mode) override {
    if (mode == 5)
      m_visible.insert(wndId);
    else
      m_visible.erase(wndId);
    return 1;
  }
  int IsWndVisible(int wndId) override { return m_visible.count(wndId) ? 1 : 0; }
  int AddListener(int wndId, int eventId, IWndListener* l) override {
    m_listeners[{wndId, eventId}].push_back(l);
    return 1;
  }
  int RemoveListener(int wndId, int eventId, IWndListener* l) override {
    auto& list = m_listeners[{wndId, eventId}];
    std::erase(list, l);
    return 1;
  }
  void FireEvent(int wndId, int eventId, int p1, int p2) override {
    int status = 1;
    for (IWndListener* l : m_listeners[{wndId, eventId}]) l->OnWndEvent(p1, p2, &status);
  }
  void Release() override { delete this; }
  void EnableShowEvent(int wndId) override { Log("show events on %d", wndId); }
  void DisableShowEvent(int wndId) override { Log("show events off %d", wndId); }
  int CloseTopWnd() override { return 7; }
  int GetTipTexts(int typeId, IGameObject* item, char* text1, char* text2) override {
    snprintf(text1, 4096, "种类%d", typeId);
    snprintf(text2, 4096, "%s", item ? "有物品" : "无物品");
    return 1;
  }
  const char* GetItemDescText(IGameObject* item) override { return item ? "物品描述" : nullptr; }

 private:
  static XWindow* MakeWindow(int id, RECT rect) {
    XWindow* w = new XWindow();
    w->SetID(id);
    w->SetWindowPos(rect);
    return w;
  }
  void StopListening() {
    if (!m_listenId) return;
    g_host->m_pMsgRegistry->UnregisterUpdateListener(&m_listener, u16(m_listenId), 3, nullptr);
    g_host->m_pMsgRegistry->UnregisterActionListener(&m_listener, u16(m_listenId), 3, nullptr);
    g_host->m_pMsgRegistry->UnregisterNotifyListener(&m_listener, u16(m_listenId), 3, nullptr);
    g_host->GetPacketHub()->RemovePacketListener(&m_listener, m_listenChannel, 0);
    m_listenId = 0;
  }

  std::map<int, XWindow*> m_windows;
  std::set<int> m_visible;
  std::map<std::pair<int, int>, std::vector<IWndListener*>> m_listeners;
  CProbeTimer m_timer;
  CProbeListener m_listener;
  XToolTip* m_tip = nullptr;  // a child of 50
  int m_listenId = 0;
  int m_listenChannel = 0;
};

int CProbe::SendEvent(int, int eventId, int p1, int p2) {
  switch (eventId) {
    case 1:
      Log("探针日志");
      break;
    case 2: {
      const u8 packet[] = {0x03, 0x00, 0x07, 0x00, 0xAB, 0xCD};
      g_host->m_pNetwork->Send(packet, sizeof packet);
      break;
    }
    case 3:
      g_host->m_pGameData->PostMsg(PZUV_SYSMSG, "系统消息", p1);
      break;
    case 4:
      FireEvent(50, 0, p1, p2);
      break;
    case 5:
      ShowWnd(52, 5);
      ShowWnd(50, 0);
      break;
    case 6:
      g_host->m_pTimers->SetTimer(p1, &m_timer, p2, "CProbe::OnTimer");
      break;
    case 7:
      g_host->m_pTimers->KillTimer(p1, &m_timer);
      break;
    case 8:
      g_host->GetScriptCaller()->CallScript("probe.call(1)");
      g_host->GetSoundService()->Play(565, 0, 0, 0);
      OutputDebugStringA("探针调试\r\n");
      ShellExecuteA(nullptr, "open", "http://example.com/", nullptr, nullptr, SW_SHOWNORMAL);
      WinExec("updater.exe -check", SW_SHOW);
      PostMessageA(g_host->m_hMainWnd, PZUV_LOGINEVENT16, 0, 0);
      break;
    case 9:
      mkdir("Data", 0755);
      mkdir("Data/Userdata", 0755);
      if (FILE* f = fopen("Data/Userdata/1.npl", "wb")) {
        fputs("probe", f);
        fclose(f);
      }
      break;
    case 10:
      StopListening();
      m_listenId = p1;
      m_listenChannel = p2;
      g_host->m_pMsgRegistry->RegisterUpdateListener(&m_listener, u16(p1), 3, nullptr, "probe");
      g_host->m_pMsgRegistry->RegisterActionListener(&m_listener, u16(p1), 3, nullptr, "probe");
      g_host->m_pMsgRegistry->RegisterNotifyListener(&m_listener, u16(p1), 3, nullptr, "probe");
      g_host->GetPacketHub()->AddPacketListener(&m_listener, p2, 0);
      break;
    case 11:
      StopListening();
      break;
    case 12:
      return p1 + p2;
    case 15:
      for (;;) pause();
    case 16:
      *reinterpret_cast<int*>(intptr_t(p1)) = p2 * 2;
      break;
    case 17:
      for (int i = 0; i < p2; ++i) reinterpret_cast<u8*>(intptr_t(p1))[i] = u8(i + 1);
      break;
    case 18:
      SetCursorPos(p1, p2);
      break;
    case 19:
      if (HMODULE basalt = LoadLibraryA("Basalt.dll")) {
        typedef void (*SysLogFn)(const char*, ...);
        if (auto save = reinterpret_cast<SysLogFn>(GetProcAddress(basalt, "SysLogSave"))) save("探针系统日志 %d", p1);
        FreeLibrary(basalt);
      }
      break;
    case 20:
      g_host->GetMessageCenter()->ShowChannelText(p1, "", "频道文字");
      break;
    case 21: {
      const char move[4] = {2, 0, 0, 1};
      g_host->m_pGameData->PostMsg(0x402C, move, 4);
      break;
    }
    case 22: {
      XWindow* child = m_windows[50]->FindWindowByID(3);
      child->SetWindowTextA("标签");
      child->SetEnabled(FALSE);
      if (p1) ShowWnd(50, 0), m_windows[50]->SetVisible(FALSE);
      break;
    }
    case 23:
      raise(SIGSEGV);
      break;
    case 26: {
      volatile int big = INT_MAX;
      Log("sum %d", big + p1);
      break;
    }
    case 25:
      if (!m_tip) {
        m_tip = new XToolTip();
        m_windows[50]->AddWindow(m_tip);
        m_tip->SetParent(m_windows[50]);
        m_tip->SetText("提示");
      }
      m_tip->SetVisible(p1 ? TRUE : FALSE);
      break;
    case 24:
      g_host->m_pMsgRegistry->RegisterUpdateListener(&m_listener, u16(p1), 7, g_host->m_pGameData, "probe-kind");
      break;
    case 13:
      g_host->m_pVaskel->MessageBox("确定吗?", 1, 2, 0, nullptr, nullptr, 0, 0, 0, nullptr);
      break;
    case 14: {
      IGameData* data = g_host->m_pGameData;
      Log("state level-1=%d name=%s id=%u map=%d money=%d attr7=%d client=%d", data->GetAttr(4),
          data->GetPlayerName(), data->GetPlayerId(), data->GetMapId(), data->GetAttr(1003), data->GetAttr(7),
          g_host->GetClientType());
      break;
    }
    default:
      return 0;
  }
  return 1;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int CreateVaskelDLL(IGameHost* host, IVaskel** out) {
  if (!host || !out || *out) return 0;
  g_host = host;
  Log("[Probe]: started");
  *out = new CProbe();
  return 1;
}
