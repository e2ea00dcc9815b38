// The client's message center: a tip box in the middle of the screen ("msgbox TEXT")
// and lines of the chat channels ("sysmsg TEXT", then "channel N TEXT"). Panel requests
// become "msgcenter …" records; the chat display and the war souls' names are what tests set.
#pragma once

#include <map>
#include <string>

#include "contract/GameHost.h"
#include "platform/host/Trace.h"

class CStandInMessageCenter final : public IMessageCenter {
 public:
  explicit CStandInMessageCenter(CTrace* trace) : m_pTrace(trace) {}
  void ShowTip(const char* text, int kind) override;
  void ShowChannelText(int channel, const char* receiver, const char* text) override;
  void OnMainShown() override { Record("mainshown"); }
  void PanelCommand(int command) override { Record("panel " + std::to_string(command)); }
  void ShowPanel(int panel, int show) override { Record("show " + std::to_string(panel) + " " + std::to_string(show)); }
  void SetChannelFilter(int channel, int state) override {
    Record("filter " + std::to_string(channel) + " " + std::to_string(state));
  }
  void NotifyMapShown(int value) override { Record("mapshown " + std::to_string(value)); }
  IChatDisplay* GetChatDisplay() override { return &m_chat; }
  const char* GetSoulName(u64 soulId) override;  // null when unknown
  int ResumeSoulById(u64 soulId) override;        // "msgcenter resume ID"; 1 for a known soul
  void ShowCenterText(const char* text) override { ShowTip(text, 0); }

  struct ChatDisplay final : IChatDisplay {
    int IsLarge() override { return m_large; }
    void SetLarge(bool large) override { m_large = large ? 1 : 0; }
    int IsLocked() override { return m_locked; }
    int m_large = 0;
    int m_locked = 0;
  } m_chat;
  std::map<u64, std::string> m_soulNames;

 private:
  void Record(const std::string& what) { m_pTrace->Add("msgcenter", what); }
  CTrace* m_pTrace;
};
