// What the crafting tests share: host records as the stand-in's `record` keys take
// them (little-endian hex), and a started module with the crafting windows' reads.
#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "contract/HostTypes.h"
#include "platform/win32/Win32.h"
#include "tests/equipcraft/RecordHex.h"
#include "tests/support/ModuleFixture.h"

// The lines the system-log library saved in the module's work folder.
inline std::string ReadSysLog(const ModuleTest& test) {
  const std::string logFile = test.WorkPath("log/syslog.txt");
  char host[4096];
  DWORD n = Win32_HostPath(logFile.c_str(), host, sizeof host);
  std::ifstream in(n ? std::string(host, n) : logFile, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class CraftWndTest : public ModuleTest {
 protected:
  std::string Text(const std::string& path) { return At(path)->GetShownText(); }
  std::string LastSysMsg() {
    std::vector<std::string> r = Records("sysmsg");
    return r.empty() ? "" : r.back();
  }
  std::string LastRequest() {
    std::vector<std::string> r = Records("workskill");
    return r.empty() ? "" : r.back();
  }
  // Event 0 of a work-skill window: the listed cells changed.
  void Cells(int wndId, std::vector<int> cells) {
    m_vaskel->SendEvent(wndId, 0, int(intptr_t(cells.data())), int(cells.size()));
  }
};
