// The core services on the stand-in host: a fresh host over an empty client folder that
// is also the current directory, with the module's host pointer set to it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/GameHost.h"
#include "platform/host/StandInHost.h"
#include "platform/orlith/XWindow.h"

// A window manager that only keeps what the helpers ask of it.
class FakeVaskel final : public IVaskel {
 public:
  XWindow* CreateWnd(int wndId) override;
  int DestroyWnd(int) override { return 0; }
  u32 OnMessage(u32, u32, long) override { return 0; }
  int SendEvent(int wndId, int eventId, int p1, int p2) override;
  int ShowWnd(int wndId, int mode) override;
  int IsWndVisible(int wndId) override { return m_visible.count(wndId) ? 1 : 0; }
  ICursorOperation* GetCursorState() override { return nullptr; }
  void SetCursorImage(IBitmap*, ICursorOperation*) override {}
  int GetCursorKind() override { return 15; }
  void ResetCursor() override {}
  int AddListener(int, int, IWndListener*) override { return 0; }
  int RemoveListener(int, int, IWndListener*) override { return 0; }
  void FireEvent(int, int, int, int) override {}
  void Release() override {}
  void EnableShowEvent(int) override {}
  void DisableShowEvent(int) override {}
  void MessageBox(const char*, int, int, int, IMsgBoxCallback*, const RECT*, int, int, int, const char*) override {}
  void InputBox(const char*, IMsgBoxCallback*, int, int, int, int, int) override {}
  int CloseTopWnd() override { return 0; }
  CPlayerLeadBubbleWnd* ShowGuideBubble(XWindow*, const POINT*, const char*, int, bool) override { return nullptr; }
  int GetTipTexts(int, IGameObject*, char*, char*) override { return 0; }
  const char* GetItemDescText(IGameObject*) override { return ""; }
  int GetHelperSetting(int) override { return 0; }
  void SetHelperSetting(int, int, bool) override {}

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

  std::string m_dir;
  std::string m_home;
  std::unique_ptr<CStandInHost> m_host;
};
