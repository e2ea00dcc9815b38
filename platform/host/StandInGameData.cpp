#include "platform/host/StandInGameData.h"

#include <cstring>

#include "platform/host/Hex.h"

int CStandInGameData::PostMsg(int msg, const char* text, int size) {
  if (!text) return 0;
  const size_t limit = size > 0 ? size_t(size) : 0;
  if (msg == PZUV_SYSMSG) {
    m_pTrace->Add("sysmsg", std::string(text, strnlen(text, limit)));
  } else {
    const u8* p = reinterpret_cast<const u8*>(text);
    m_posted.push_back({msg, std::vector<u8>(p, p + limit)});
    m_pTrace->Add("gamemsg", std::to_string(msg) + " " + ToHex(p, limit));
  }
  return 1;
}

int CStandInGameData::GetAttr(int id) {
  auto it = m_attrs.find(id);
  return it == m_attrs.end() ? 0 : it->second;
}

IDataObject* CStandInGameData::GetService(int id) {
  auto it = m_services.find(id);
  return it == m_services.end() ? nullptr : it->second;
}
