#include "tests/support/HostPartFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/HostPtr.h"
#include "platform/host/Hex.h"
#include "platform/win32/Win32.h"

void HostPartTest::SetUp() {
  ModuleTest::SetUp();
  if (HasFatalFailure()) return;
  g_pGameHost = m_host.get();
  m_host->AttachModule(&m_manager);
}

void HostPartTest::TearDown() {
  g_pGameHost = nullptr;
  ModuleTest::TearDown();
}

std::string HostPartTest::HostFile(const std::string& windowsPath) const {
  std::string path = WorkPath(windowsPath);
  char out[4096];
  DWORD n = Win32_HostPath(path.c_str(), out, sizeof out);
  return n ? std::string(out, n) : path;
}

std::string HostPartTest::ReadHostFile(const std::string& windowsPath) const {
  std::ifstream in(HostFile(windowsPath), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void HostPartTest::WriteHostFile(const std::string& windowsPath, const std::string& bytes) const {
  std::ofstream(HostFile(windowsPath), std::ios::binary | std::ios::trunc) << bytes;
}

bool HostPartTest::HostFileExists(const std::string& windowsPath) const {
  return std::filesystem::exists(HostFile(windowsPath));
}

// A record is "sent MAIN.SUB HEX".
std::vector<std::vector<uint8_t>> HostPartTest::Sent() const {
  std::vector<std::vector<uint8_t>> messages;
  for (const std::string& text : Records("sent")) {
    std::vector<uint8_t> bytes;
    size_t blank = text.find(' ');
    EXPECT_TRUE(blank != std::string::npos && ParseHex(text.substr(blank + 1), &bytes)) << text;
    messages.push_back(bytes);
  }
  return messages;
}
