// The 3D scene; it keeps the last weather record the module set, and maps the map
// positions tests set to scene and screen points.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "contract/GameHost.h"

class CTrace;

class CStandInScene final : public IGameScene {
 public:
  void SetWeather(const void* record, int size) override;
  void SetMinimapRect(const RECT*) override {}
  void SetRidingView(int) override {}
  void SetUiHover(int, intptr_t) override {}
  // 1 with the point set for the position; 0, out untouched, for any other.
  int MapToScene(const SHostPos* pos, POINT* out) override { return Map(m_scenePoints, pos, out); }
  int MapToScreen(const SHostPos* pos, POINT* out) override { return Map(m_screenPoints, pos, out); }

  std::vector<u8> m_weather;
  CTrace* m_pTrace = nullptr;  // notes each weather set as "weather KIND VALUE DENSITY WIND SPEED"
  typedef std::map<std::pair<int, int>, POINT> Points;  // (x, y) of the map
  Points m_scenePoints;
  Points m_screenPoints;

 private:
  static int Map(const Points& points, const SHostPos* pos, POINT* out);
};
