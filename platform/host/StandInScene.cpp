#include "platform/host/StandInScene.h"

void CStandInScene::SetWeather(const void* record, int size) {
  const u8* p = static_cast<const u8*>(record);
  if (p && size > 0)
    m_weather.assign(p, p + size);
  else
    m_weather.clear();
}
