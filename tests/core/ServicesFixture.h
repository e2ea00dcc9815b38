// The core services on the stand-in host: a fresh host over an empty client folder that
// is also the current directory, with the module's host pointer set to it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "contract/GameHost.h"
#include "platform/host/StandInHost.h"
#include "platform/orlith/XWindow.h"
#include "tests/support/NullVaskel.h"
#include "tests/support/TempFolder.h"

// A window manager that only keeps what the helpers ask of it.
class FakeVaskel final : public CNullVaskel {
 public:
  XWindow* CreateWnd(int wndId) override;
  int SendEvent(int wndId, int eventId, int p1, int p2) override;
  int ShowWnd(int wndId, int mode) override;
  int IsWndVisible(int wndId) override { return m_visible.count(wndId) ? 1 : 0; }

  // Windows that exist; CreateWnd of any other id fails.
  std::map<int, std::unique_ptr<XWindow>> m_wnds;
  std::set<int> m_visible;
  std::vector<std::string> m_calls;  // "show ID MODE", "event ID:EVENT P1 P2"
};

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void WriteFile(const std::string& relative, const std::string& bytes) const;
  std::vector<std::string> Records(const std::string& kind) const;
  // A `set` step as a scenario gives it; texts are GBK.
  void Set(const std::string& key, const std::string& value);
  CStandInGameState& State() { return m_host->m_gameState; }

  CTempFolder m_folder;
  std::string m_dir;  // its path
  std::string m_home;
  std::unique_ptr<CStandInHost> m_host;
};
