// The module started on the stand-in host for the login stage, with the login
// notices kept as the game client reads them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/ModuleFixture.h"

// A fired login notice: 50:0 and 50:21 carry texts, read during the call.
struct SNotice {
  int eventId;
  int p1;
  std::string name;      // 50:0 p1
  std::string password;  // 50:0 p2, or 50:21 p2
  bool noPassword;       // 50:0 with p2 = 0
};

class CNoticeListener : public IWndListener {
 public:
  explicit CNoticeListener(int eventId) : m_eventId(eventId) {}
  void OnWndEvent(int p1, int p2, int* status) override;
  std::vector<SNotice> m_notices;
  std::function<void()> m_onNotice;  // called as each notice arrives

 private:
  int m_eventId;
};

class LoginTest : public ModuleTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the module and listens to 50:0, 50:1 and 50:21.
  void StartLogin();
  // Window 50 made and shown, its worker done.
  XWindow* ShowLoginForm();
  // The form's worker has run and its result was handed on.
  void WaitForWorker();
  void Tick(int ms) { m_host->m_timers.Advance(uint32_t(ms)); }
  int Send(int wndId, int eventId, int p1 = 0, int p2 = 0) { return m_vaskel->SendEvent(wndId, eventId, p1, p2); }
  int SendText(int wndId, int eventId, const char* text) { return Send(wndId, eventId, int(intptr_t(text))); }
  // A value of the global section of the work folder's GameSetting.ini.
  std::string Setting(const char* key);
  // Whether any log line holds text.
  bool LogsHold(const std::string& text) const;

  CNoticeListener m_login{0};
  CNoticeListener m_closed{1};
  CNoticeListener m_passport{21};
};
