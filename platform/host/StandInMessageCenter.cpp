#include "platform/host/StandInMessageCenter.h"

void CStandInMessageCenter::ShowTip(const char* text, int) { m_pTrace->Add("msgbox", text ? text : ""); }

void CStandInMessageCenter::ShowChannelText(int, const char*, const char* text) {
  m_pTrace->Add("sysmsg", text ? text : "");
}
