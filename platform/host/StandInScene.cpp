/*
 * Stores the last weather bytes, traces them, and answers map positions from point tables by exact
 * match.
 */
#include "platform/host/StandInScene.h"

#include <cstring>
#include <string>

#include "platform/host/Trace.h"

void CStandInScene::SetWeather(const void* record, int size) {
  const u8* p = static_cast<const u8*>(record);
  if (p && size > 0)
    m_weather.assign(p, p + size);
  else
    m_weather.clear();
  if (!m_pTrace) return;
  WeatherParams w{};
  // Only a record of exactly this size is decoded; any other is traced as zeros, though m_weather
  // still holds its raw bytes.
  if (p && size == int(sizeof w)) memcpy(&w, p, sizeof w);
  m_pTrace->Add("weather", std::to_string(w.kind) + " " + std::to_string(w.value) + " " + std::to_string(w.density) +
                               " " + std::to_string(w.wind) + " " + std::to_string(w.speed));
}

int CStandInScene::Map(const Points& points, const SHostPos* pos, POINT* out) {
  if (!pos || !out) return 0;
  auto it = points.find({pos->x, pos->y});
  if (it == points.end()) return 0;
  *out = it->second;
  return 1;
}
