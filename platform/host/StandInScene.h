// The 3D scene; it keeps the last weather record the module set.
#pragma once

#include <vector>

#include "core/GameHost.h"

class CStandInScene final : public IGameScene {
 public:
  void SetWeather(const void* record, int size) override;

  std::vector<u8> m_weather;
};
