#include "platform/host/StandInScene.h"

void CStandInScene::SetWeather(const void* record, int size) {
  const u8* p = static_cast<const u8*>(record);
  if (p && size > 0)
    m_weather.assign(p, p + size);
  else
    m_weather.clear();
}

int CStandInScene::Map(const Points& points, const SHostPos* pos, POINT* out) {
  if (!pos || !out) return 0;
  auto it = points.find({pos->x, pos->y});
  if (it == points.end()) return 0;
  *out = it->second;
  return 1;
}
