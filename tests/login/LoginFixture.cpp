#include "tests/login/LoginFixture.h"

#include "platform/win32/Win32.h"

void CNoticeListener::OnWndEvent(int p1, int p2, int*) {
  SNotice n{m_eventId, p1, "", "", p2 == 0};
  if (m_eventId == 0 && p1) n.name = reinterpret_cast<const char*>(intptr_t(p1));
  if (p2) n.password = reinterpret_cast<const char*>(intptr_t(p2));
  m_notices.push_back(n);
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

XWindow* LoginTest::ShowLoginForm() {
  XWindow* form = m_vaskel->CreateWnd(50);
  m_vaskel->ShowWnd(50, 5);
  Tick(500);  // the worker's result is looked for after its half second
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
