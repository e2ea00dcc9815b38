// The client's world-map service: member names tests set; the map button and data
// requests become "worldmap button" and "worldmap request KIND COUNT" records.
#pragma once

#include <map>
#include <string>

#include "contract/GameHost.h"
#include "platform/host/Trace.h"

class CStandInWorldMap final : public IWorldMapService {
 public:
  void Op3() override { ++m_op3Calls; }
  void OnMapButton() override {
    if (m_pTrace) m_pTrace->Add("worldmap", "button");
  }
  int RequestData(int kind, int count) override {
    if (m_pTrace) m_pTrace->Add("worldmap", "request " + std::to_string(kind) + " " + std::to_string(count));
    return m_dataAnswer;
  }
  const char* GetMemberName(u32 id) override {
    auto it = m_names.find(id);
    return it == m_names.end() ? nullptr : it->second.c_str();
  }

  int m_op3Calls = 0;
  int m_dataAnswer = 1;
  std::map<u32, std::string> m_names;
  CTrace* m_pTrace = nullptr;
};
