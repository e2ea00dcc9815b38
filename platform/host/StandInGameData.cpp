#include "platform/host/StandInGameData.h"

#include <cstring>

#include "platform/host/Hex.h"

int CStandInGameData::PostMsg(int msg, const char* text, int size) {
  if (!text) return 0;
  const size_t limit = size > 0 ? size_t(size) : 0;
  if (msg == PZUV_SYSMSG) {
    // The client shows the text as one line, up to its first zero, whatever size came
    // with it; the size follows as a record of its own, so that older expectations of
    // the text stay.
    m_pTrace->Add("sysmsg", text);
    m_pTrace->Add("sysmsgsize", std::to_string(size));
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

int CStandInGameData::GetPendingState(int kind) {
  auto it = m_pending.find(kind);
  return it == m_pending.end() ? 0 : it->second;
}

void CStandInGameData::AckPendingState(int kind, int value) {
  m_pending.erase(kind);
  m_pTrace->Add("pending", std::to_string(kind) + " " + std::to_string(value));
}

void CStandInGameData::SetPlayerValue(int kind, int value) {
  m_playerValues[kind] = value;
  m_pTrace->Add("playervalue", std::to_string(kind) + " " + std::to_string(value));
}
