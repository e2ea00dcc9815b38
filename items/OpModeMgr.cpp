#include "items/OpModeMgr.h"

#include <algorithm>
#include <cstring>

#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "maps/HotAreaTriggerMgr.h"

static constexpr int kListenKind = 3;

// Dword n of the payload; 0 past its end.
static i32 Dword(const u8* payload, int size, int n) {
  i32 v = 0;
  if (size >= (n + 1) * 4) memcpy(&v, payload + n * 4, sizeof v);
  return v;
}

// The scene's weather by the server's own command: its values are kept to the
// ranges the scene draws.
static void OnWeather(const u8* payload, int size) {
  const i32 kind = Dword(payload, size, 1);
  const WeatherParams params{kind >= 1 && kind <= 3 ? kind : 0, Dword(payload, size, 2),
                             std::clamp(Dword(payload, size, 3), 50, 500),
                             std::clamp(Dword(payload, size, 4), -100, 100),
                             std::clamp(Dword(payload, size, 5), 1, 10)};
  if (IGameScene* scene = Scene()) scene->SetWeather(&params, sizeof params);
}

static void OnHotArea(const u8* payload, int size) {
  // A short record is refused rather than read past the message.
  if (size < int(sizeof(SHotAreaMsg))) return;
  SHotAreaMsg msg;
  memcpy(&msg, payload, sizeof msg);
  CHotAreaTriggerMgr::Get().AddArea(&msg);
}

COpModeMgr::COpModeMgr() {
  m_handlers[OP_WEATHER] = OnWeather;
  m_handlers[OP_HOT_AREA] = OnHotArea;
}

COpModeMgr::~COpModeMgr() { StopListen(); }

void COpModeMgr::StartListen() {
  if (m_pSource) StopListen();
  IGameData* data = GameData();
  IMsgRegistry* registry = MsgRegistry();
  if (data && registry) {
    m_pSource = data;
    registry->RegisterActionListener(this, PZUV_OPMODE, kListenKind, data, nullptr);
    registry->RegisterActionListener(this, PZUV_MSG_10A8, kListenKind, data, nullptr);
  }
  m_broadcast.Register();
}

void COpModeMgr::StopListen() {
  if (m_pSource) {
    if (IMsgRegistry* registry = MsgRegistry()) {
      registry->UnregisterActionListener(this, PZUV_OPMODE, kListenKind, m_pSource);
      registry->UnregisterActionListener(this, PZUV_MSG_10A8, kListenKind, m_pSource);
    }
    m_pSource = nullptr;
  }
  // Also when no game data was there to listen with: the broadcast listener was
  // registered all the same and must not outlive the manager.
  m_broadcast.Unregister();
}

void COpModeMgr::OnAction(IAction* msg) {
  if (!msg) return;
  int size = 0;
  const u8* payload = static_cast<const u8*>(msg->GetData(&size));
  if (!payload || size < 4) return;
  if (msg->GetMsgId() != PZUV_OPMODE) return;  // the marker lists are the world map's, not handled yet
  const i32 index = Dword(payload, size, 0);
  if (index >= 0 && index < kHandlerCount && m_handlers[index]) m_handlers[index](payload, size);
}
