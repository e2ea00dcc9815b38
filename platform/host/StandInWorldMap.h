// The client's world-map service; the module only tells it that it is going away.
#pragma once

#include "core/GameHost.h"

class CStandInWorldMap final : public IWorldMapService {
 public:
  void Op3() override { ++m_op3Calls; }
  void OnMapButton() override {}
  int RequestData(int, int) override { return 0; }
  const char* GetMemberName(u32) override { return nullptr; }

  int m_op3Calls = 0;
};
