/*
 * Turns a weather broadcast into scene weather and clears it once its duration has passed. The
 * listener checks the packet and hands its record to the single manager, which sets the scene and
 * then arms a timer whose callback clears it. Reset and DropTimer both cancel that timer, but only
 * Reset clears the scene too.
 */
#include "hud/Weather.h"

#include <cstring>

#include "core/HostPtr.h"
#include "core/Logging.h"

static IPacketHub* PacketHub() { return g_pGameHost ? g_pGameHost->GetPacketHub() : nullptr; }

void CBroadcastListener::Register() {
  if (IPacketHub* hub = PacketHub()) hub->AddPacketListener(this, kChannel, kSubChannel);
}

void CBroadcastListener::Unregister() {
  if (IPacketHub* hub = PacketHub()) hub->RemovePacketListener(this, kChannel, kSubChannel);
}

int CBroadcastListener::OnPacket(const u16* packet, int size) {
  if (!packet || size < int(sizeof(u16))) return 0;
  u16 code;
  memcpy(&code, packet, sizeof code);
  if (code != kWeatherCode) {
    LogPrintf(HostLogger(), "收到错误的广播消息码");
    return 0;
  }
  // At least 26 bytes: the 2-byte code, then the 24-byte record, which is copied out because its
  // i32 fields may be unaligned there.
  if (size < kWeatherPacketSize) {
    LogPrintf(HostLogger(), "CBroadcastListener::OnPacket 收到不完整消息,长度(%d)", size);
    return 0;
  }
  SWeatherMsg msg;
  memcpy(&msg, reinterpret_cast<const u8*>(packet) + sizeof code, sizeof msg);
  CWeatherManager::Get().Start(&msg);
  return 1;
}

CWeatherManager& CWeatherManager::Get() {
  static CWeatherManager manager;
  return manager;
}

void CWeatherManager::Start(const SWeatherMsg* msg) {
  if (!msg) return;
  // Out-of-range kinds fold to 0, so 7 or -1 ends the weather just as 0 does.
  const int kind = msg->kind >= 1 && msg->kind <= 3 ? msg->kind : 0;
  if (kind == 0) {
    // A timer still running ends the weather once more later, which is harmless.
    Stop();
    return;
  }
  IGameScene* scene = Scene();
  if (!scene) return;
  const WeatherParams params{kind, msg->value, msg->density, msg->wind, msg->speed};
  scene->SetWeather(&params, sizeof params);
  // The old flag is kept when SetTimer fails, so DropTimer still kills a timer left from an
  // earlier broadcast.
  if (ITimerService* timers = Timers())
    m_bTimerSet = timers->SetTimer(kTimerId, this, msg->durationMs, "CWeatherManager::Start") || m_bTimerSet;
}

void CWeatherManager::Stop() {
  if (IGameScene* scene = Scene()) {
    const WeatherParams none{};
    scene->SetWeather(&none, sizeof none);
  }
}

void CWeatherManager::Reset() {
  m_bTimerSet = false;
  if (ITimerService* timers = Timers()) timers->KillTimer(kTimerId, this);
  Stop();
}

void CWeatherManager::DropTimer() {
  if (!m_bTimerSet) return;
  m_bTimerSet = false;
  if (ITimerService* timers = Timers()) timers->KillTimer(kTimerId, this);
}

void CWeatherManager::OnTimer(int timerId) {
  if (timerId != kTimerId) return;
  m_bTimerSet = false;
  if (ITimerService* timers = Timers()) timers->KillTimer(kTimerId, this);
  Stop();
}
