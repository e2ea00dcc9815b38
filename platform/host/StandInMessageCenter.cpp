#include "platform/host/StandInMessageCenter.h"

void CStandInMessageCenter::ShowTip(const char* text, int) { m_pTrace->Add("msgbox", text ? text : ""); }

// The channel follows as a record of its own, so that older expectations of the text stay.
void CStandInMessageCenter::ShowChannelText(int channel, const char* receiver, const char* text) {
  if (receiver && *receiver) m_pTrace->Add("receiver", receiver);
  m_pTrace->Add("sysmsg", text ? text : "");
  m_pTrace->Add("channel", std::to_string(channel) + " " + (text ? text : ""));
}

const char* CStandInMessageCenter::GetSoulName(u64 soulId) {
  auto it = m_soulNames.find(soulId);
  return it == m_soulNames.end() ? nullptr : it->second.c_str();
}

int CStandInMessageCenter::ResumeSoulById(u64 soulId) {
  Record("resume " + std::to_string(soulId));
  return m_soulNames.count(soulId) ? 1 : 0;
}
