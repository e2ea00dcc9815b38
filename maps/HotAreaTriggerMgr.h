// Circular areas the server marks on a map: while the player stands inside one, its
// server script is called with the area's two numbers, at most once every 5 s.
#pragma once

#include <vector>

#include "contract/GameHost.h"
#include "core/Utility.h"

// A hot area as the operation-mode command brings it.
struct SHotAreaMsg {
  i32 kind;
  i32 param1;  // "1=" of the script call and, with param2, the area's key
  i32 param2;
  u32 mapId;
  i32 x;
  i32 y;
  i32 radius;
  i32 add;          // 0 removes the area
  char script[32];  // not always zero-terminated
};
static_assert(sizeof(SHotAreaMsg) == 64, "hot area record layout");

struct SHotAreaRecord {
  SHotAreaMsg area{8, 0, 0, 0, 0, 0, 5, 0, {}};
  u32 lastFire = 0;  // GetTickCount of the last call

  bool IsSameArea(const SHotAreaRecord& other) const {
    return area.param1 == other.area.param1 && area.param2 == other.area.param2;
  }
};

class CHotAreaTriggerMgr : public ITimerCallback {
 public:
  static constexpr int kTimerId = 0;
  static constexpr int kCheckMs = 2000;
  static constexpr int kRepeatMs = 5000;

  // The one manager of the module.
  static CHotAreaTriggerMgr& Get();

  virtual ~CHotAreaTriggerMgr() = default;

  void Start();
  // Leaving the game: no more checks, and every area is forgotten.
  void Stop();
  void AddArea(const SHotAreaMsg* msg);
  void OnTimer(int timerId) override;

  const std::vector<SHotAreaRecord>& Areas() const { return m_areas; }

 private:
  void RemoveArea(const SHotAreaRecord& key);

  std::vector<SHotAreaRecord> m_areas;  // in the order they came
  CDistanceTable m_distances;
};
