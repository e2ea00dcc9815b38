// Weather the server starts with a broadcast on the sub-protocol channel; it ends
// when the broadcast's duration has passed, on another broadcast, or on re-select.
#pragma once

#include "contract/GameHost.h"

// The record after the broadcast code.
struct SWeatherMsg {
  i32 kind;  // 1..3 start a weather, any other value ends it
  i32 value;
  i32 density;
  i32 wind;
  i32 speed;
  i32 durationMs;
};
static_assert(sizeof(SWeatherMsg) == 24, "weather broadcast layout");

class CBroadcastListener : public IPacketListener {
 public:
  static constexpr int kChannel = 5;
  static constexpr int kSubChannel = 12;
  static constexpr u16 kWeatherCode = 1;
  static constexpr int kWeatherPacketSize = 2 + int(sizeof(SWeatherMsg));

  virtual ~CBroadcastListener() = default;

  void Register();
  void Unregister();
  int OnPacket(const u16* packet, int size) override;
};

class CWeatherManager : public ITimerCallback {
 public:
  static constexpr int kTimerId = 0;

  // The one manager of the module.
  static CWeatherManager& Get();

  virtual ~CWeatherManager() = default;

  void Start(const SWeatherMsg* msg);
  void Stop();
  // Re-select: no timer left to end a weather that is gone.
  void Reset();
  // The module stops: a timer still running would call into code that is gone. The
  // scene keeps its weather.
  void DropTimer();
  void OnTimer(int timerId) override;

 private:
  bool m_bTimerSet = false;  // timer 0 was set and has not fired or been killed since
};
