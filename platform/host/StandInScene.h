// The 3D scene; it keeps the last weather record the module set.
#pragma once

#include <vector>

#include "core/GameHost.h"

class CStandInScene final : public IGameScene {
 public:
  void SetWeather(const void* record, int size) override;
  void SetMinimapRect(const RECT*) override {}
  void SetRidingView(int) override {}
  void SetUiHover(int, intptr_t) override {}
  int MapToScene(const SHostPos*, POINT*) override { return 0; }
  int MapToScreen(const SHostPos*, POINT*) override { return 0; }

  std::vector<u8> m_weather;
};
