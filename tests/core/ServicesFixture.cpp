#include "tests/core/ServicesFixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/HostPtr.h"

XWindow* FakeVaskel::CreateWnd(int wndId) {
  auto it = m_wnds.find(wndId);
  return it == m_wnds.end() ? nullptr : it->second.get();
}

int FakeVaskel::SendEvent(int wndId, int eventId, int p1, int p2) {
  m_calls.push_back("event " + std::to_string(wndId) + ":" + std::to_string(eventId) + " " + std::to_string(p1) + " " +
                    std::to_string(p2));
  return 1;
}

int FakeVaskel::ShowWnd(int wndId, int mode) {
  m_calls.push_back("show " + std::to_string(wndId) + " " + std::to_string(mode));
  if (mode)
    m_visible.insert(wndId);
  else
    m_visible.erase(wndId);
  return 1;
}

void ServicesTest::SetUp() {
  ASSERT_FALSE(m_folder.Path().empty());
  m_dir = m_folder.Path();
  char home[4096];
  ASSERT_NE(getcwd(home, sizeof home), nullptr);
  m_home = home;
  ASSERT_EQ(chdir(m_dir.c_str()), 0);
  m_host = std::make_unique<CStandInHost>(m_dir.c_str());
  g_pGameHost = m_host.get();
}

void ServicesTest::TearDown() {
  g_pGameHost = nullptr;
  m_host.reset();
  if (!m_home.empty()) {
    EXPECT_EQ(chdir(m_home.c_str()), 0);
  }
}

void ServicesTest::WriteFile(const std::string& relative, const std::string& bytes) const {
  m_folder.Write(relative, bytes);
}

std::vector<std::string> ServicesTest::Records(const std::string& kind) const {
  std::vector<std::string> texts;
  for (const TraceRecord& r : m_host->m_trace.Records()) {
    if (r.kind == kind) texts.push_back(r.text);
  }
  return texts;
}

void ServicesTest::Set(const std::string& key, const std::string& value) {
  std::string error;
  ASSERT_TRUE(m_host->SetState(key, value, &error)) << key << " " << value << ": " << error;
}
