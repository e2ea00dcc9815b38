#include "maps/HotAreaTriggerMgr.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/HostPtr.h"
#include "core/Logging.h"
#include "platform/win32/Win32.h"

// The script name within its 32 bytes, which the server need not terminate.
static std::string ScriptName(const SHotAreaMsg& msg) {
  return std::string(msg.script, strnlen(msg.script, sizeof msg.script));
}

// The server names the script, and the name goes into a call that carries its own
// arguments: only a plain name may pass, so that no extra arguments ride along.
static bool IsPlainScriptName(const std::string& name) {
  if (name.empty()) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

CHotAreaTriggerMgr& CHotAreaTriggerMgr::Get() {
  static CHotAreaTriggerMgr manager;
  return manager;
}

void CHotAreaTriggerMgr::Start() {
  if (ITimerService* timers = Timers()) timers->SetTimer(kTimerId, this, kCheckMs, "CHotAreaTriggerMgr::Start");
}

void CHotAreaTriggerMgr::Stop() {
  if (ITimerService* timers = Timers()) timers->KillTimer(kTimerId, this);
  m_areas.clear();
}

void CHotAreaTriggerMgr::RemoveArea(const SHotAreaRecord& key) {
  std::erase_if(m_areas, [&key](const SHotAreaRecord& r) { return r.IsSameArea(key); });
}

void CHotAreaTriggerMgr::AddArea(const SHotAreaMsg* msg) {
  if (!msg) return;
  SHotAreaRecord record;
  record.area = *msg;
  // The old area of the key goes first, as for any add; a refused name then adds nothing.
  RemoveArea(record);
  if (!msg->add) return;
  if (!IsPlainScriptName(ScriptName(*msg))) {
    LogPrintf(HostLogger(), "CHotAreaTriggerMgr::AddArea 脚本名不合法,已丢弃(%d,%d)", msg->param1, msg->param2);
    return;
  }
  m_areas.push_back(record);
}

void CHotAreaTriggerMgr::OnTimer(int) {
  if (!g_pGameHost || !g_pGameHost->m_pObjects || !g_pGameHost->m_pGameData) return;
  const u32 mapId = u32(g_pGameHost->m_pObjects->GetMapId());
  const u32 now = GetTickCount();
  const SHostPos* pos = g_pGameHost->m_pGameData->GetPlayerPos();
  if (!pos) return;
  IScriptCaller* scripts = g_pGameHost->GetScriptCaller();
  for (SHotAreaRecord& r : m_areas) {
    if (i32(now - r.lastFire) < kRepeatMs) continue;
    if (r.area.mapId != mapId) continue;
    if (m_distances.GetDistance(pos->x, pos->y, r.area.x, r.area.y) > r.area.radius) continue;
    char call[128];
    snprintf(call, sizeof call, "%s?1=%d&2=%d", ScriptName(r.area).c_str(), r.area.param1, r.area.param2);
    if (scripts) scripts->CallScript(call);
    r.lastFire = now;
  }
}
