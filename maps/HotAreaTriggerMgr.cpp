/*
 * AddArea replaces or drops entries in one list, and the timer set by Start walks it every 2000
 * ms, calling the script of areas that hold the player. Stop kills the timer and empties the list,
 * so areas must be added again afterwards. A check without host data or a player position does
 * nothing.
 */
#include "maps/HotAreaTriggerMgr.h"

#include <algorithm>
#include <cstdio>

#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/win32/Win32.h"

// The script name within its 32 bytes, which the server need not terminate.
static std::string ScriptName(const SHotAreaMsg& msg) {
  return FieldName(msg.script);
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
  // The old entry with the same two numbers goes first, so an area sent twice is held once, with
  // its repeat time back at 0.
  RemoveArea(record);
  if (msg->add) m_areas.push_back(record);
}

void CHotAreaTriggerMgr::OnTimer(int) {
  if (!g_pGameHost || !g_pGameHost->m_pObjects || !g_pGameHost->m_pGameData) return;
  const u32 mapId = u32(g_pGameHost->m_pObjects->GetMapId());
  const u32 now = GetTickCount();
  const SHostPos* pos = g_pGameHost->m_pGameData->GetPlayerPos();
  if (!pos) return;
  IScriptCaller* scripts = g_pGameHost->GetScriptCaller();
  for (SHotAreaRecord& r : m_areas) {
    // Checks come every 2000 ms, so an area fired at 0 is skipped at 2000 and 4000 and fires again
    // at 6000.
    if (i32(now - r.lastFire) < kRepeatMs) continue;
    if (r.area.mapId != mapId) continue;
    if (m_distances.GetDistance(pos->x, pos->y, r.area.x, r.area.y) > r.area.radius) continue;
    char call[128];
    snprintf(call, sizeof call, "%s?1=%d&2=%d", ScriptName(r.area).c_str(), r.area.param1, r.area.param2);
    if (scripts) scripts->CallScript(call);
    r.lastFire = now;
  }
}
