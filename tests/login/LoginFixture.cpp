#include "tests/login/LoginFixture.h"

#include <unistd.h>

#include "platform/win32/Win32.h"

void CNoticeListener::OnWndEvent(int p1, int p2, int*) {
  SNotice n{m_eventId, p1, "", "", p2 == 0};
  if (m_eventId == 0 && p1) n.name = reinterpret_cast<const char*>(intptr_t(p1));
  if (p2) n.password = reinterpret_cast<const char*>(intptr_t(p2));
  m_notices.push_back(n);
  if (m_onNotice) m_onNotice();
}

void LoginTest::SetUp() { ModuleTest::SetUp(); }

void LoginTest::TearDown() {
  if (m_vaskel) {
    m_vaskel->RemoveListener(50, 0, &m_login);
    m_vaskel->RemoveListener(50, 1, &m_closed);
    m_vaskel->RemoveListener(50, 21, &m_passport);
  }
  ModuleTest::TearDown();
}

void LoginTest::StartLogin() {
  ASSERT_EQ(Start(), 1);
  m_vaskel->AddListener(50, 0, &m_login);
  m_vaskel->AddListener(50, 1, &m_closed);
  m_vaskel->AddListener(50, 21, &m_passport);
}

// The worker sleeps its half second on the host's clock, from whenever it got there:
// the clock moves on in small steps until it has done its work, then the form's poll
// hands the result on.
void LoginTest::WaitForWorker() {
  for (int i = 0; i < 5000 && m_host->m_resFactory.m_op11Calls.load() == 0; ++i) {
    Tick(10);
    usleep(200);
  }
  Tick(500);
}

XWindow* LoginTest::ShowLoginForm() {
  XWindow* form = m_vaskel->CreateWnd(50);
  m_vaskel->ShowWnd(50, 5);
  WaitForWorker();
  return form;
}

std::string LoginTest::Setting(const char* key) {
  char value[256] = {};
  GetPrivateProfileStringA("brelvan2", key, "", value, sizeof value, "Data\\Scp\\GameSetting.ini");
  return value;
}

bool LoginTest::LogsHold(const std::string& text) const {
  for (const std::string& line : Records("log"))
    if (line.find(text) != std::string::npos) return true;
  return false;
}
