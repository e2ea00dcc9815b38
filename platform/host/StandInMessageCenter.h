// The client's message center: a tip box in the middle of the screen ("msgbox TEXT")
// and lines of the chat channels ("sysmsg TEXT", then "channel N TEXT").
#pragma once

#include "core/GameHost.h"
#include "platform/host/Trace.h"

class CStandInMessageCenter final : public IMessageCenter {
 public:
  explicit CStandInMessageCenter(CTrace* trace) : m_pTrace(trace) {}
  void ShowTip(const char* text, int kind) override;
  void ShowChannelText(int channel, const char* receiver, const char* text) override;

 private:
  CTrace* m_pTrace;
};
