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
  void OnMainShown() override {}
  void PanelCommand(int) override {}
  void ShowPanel(int, int) override {}
  void SetChannelFilter(int, int) override {}
  void NotifyMapShown(int) override {}
  IChatDisplay* GetChatDisplay() override { return nullptr; }
  const char* GetSoulName(u64) override { return nullptr; }
  int ResumeSoulById(u64) override { return 0; }
  void ShowCenterText(const char* text) override { ShowTip(text, 0); }

 private:
  CTrace* m_pTrace;
};
