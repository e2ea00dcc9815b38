// A stand-in host over an empty client folder of its own, and a small in-process
// module that does what the player's tests need on request.
#pragma once

#include "tests/support/NullVaskel.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/host/StandInHost.h"
#include "platform/orlith/XWindow.h"
#include "tests/support/TempFolder.h"

// A UTF-8 literal as bytes; plain literals are GBK in this build.
inline std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// SendEvent(wnd, e, p1, p2):
//   0 logs the text p1      1 shows wnd (and p1)   2 hides wnd      3 fires wnd:0 (p1, p2)
//   4 writes Data/Scp/GameSetting.ini in the client folder   5 answers p1 + p2
//   6 posts message 4025 to the host's main window
class CFakeModule final : public CNullVaskel {
 public:
  explicit CFakeModule(IGameHost* host) : m_pHost(host) { Log("[Fake]: started"); }
  virtual ~CFakeModule() {
    // As windows do in their destructors while the manager shuts down.
    if (m_pHost->m_pVaskel) m_pHost->m_pVaskel->DisableShowEvent(1);
    Log("[Fake]: released");
  }

  static int Create(IGameHost* host, IVaskel** out) {
    *out = new CFakeModule(host);
    return 1;
  }
  static int CreateFails(IGameHost*, IVaskel**) { return 0; }

  // Window 77 lies at the far end of the coordinate range.
  XWindow* CreateWnd(int wnd) override { return wnd == kFarWnd ? &m_far : nullptr; }
  int DestroyWnd(int) override { return 1; }
  u32 OnMessage(u32 msg, u32 w, long l) override {
    Log(("msg " + std::to_string(msg) + " " + std::to_string(w) + " " + std::to_string(l)).c_str());
    return 0;
  }
  int SendEvent(int wnd, int e, int p1, int p2) override {
    switch (e) {
      case 0: Log(reinterpret_cast<const char*>(intptr_t(p1))); break;
      case 1:
        m_visible.insert(wnd);
        if (p1) m_visible.insert(p1);
        break;
      case 2: m_visible.erase(wnd); break;
      case 3: FireEvent(wnd, 0, p1, p2); break;
      case 4: {
        std::filesystem::create_directories(std::string(m_pHost->m_szClientDir) + "/Data/Scp");
        std::ofstream(std::string(m_pHost->m_szClientDir) + "/Data/Scp/GameSetting.ini") << "[global]\n";
        break;
      }
      case 5: return p1 + p2;
      case 6: PostMessageA(m_pHost->m_hMainWnd, 4025, 0, 0); break;
    }
    return 1;
  }
  int ShowWnd(int wnd, int mode) override { return SendEvent(wnd, mode == 5 ? 1 : 2, wnd, 0); }
  int IsWndVisible(int wnd) override { return m_visible.count(wnd) ? 1 : 0; }
  int AddListener(int wnd, int e, IWndListener* l) override {
    m_listeners.insert({wnd, e, l});
    return 1;
  }
  int RemoveListener(int wnd, int e, IWndListener* l) override { return int(m_listeners.erase({wnd, e, l})); }
  void FireEvent(int wnd, int e, int p1, int p2) override {
    int status = 1;
    for (const auto& [w, ev, l] : m_listeners)
      if (w == wnd && ev == e) l->OnWndEvent(p1, p2, &status);
  }
  void Release() override { delete this; }
  void MessageBox(const char* text, int, int, int, IMsgBoxCallback*, const RECT*, int, int, int,
                  const char*) override {
    m_lastBox = text;
  }

  std::string m_lastBox;

 private:
  void Log(const char* text) { m_pHost->m_pLogger->AddLine(text, 0xFF0000, 9, 0, 1, 1); }

  static constexpr int kFarWnd = 77;
  struct CFarWindow : XWindow {
    CFarWindow() { m_rect = RECT{INT_MAX - 10, INT_MAX - 20, INT_MAX, INT_MAX}; }
  };

  IGameHost* m_pHost;
  CFarWindow m_far;
  std::set<int> m_visible;
  std::set<std::tuple<int, int, IWndListener*>> m_listeners;
};

class HostTest : public ::testing::Test {
 protected:
  // The kinds and texts of every record, "kind text" with the text as GBK bytes.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const TraceRecord& r : host.m_trace.Records()) lines.push_back(r.kind + " " + r.text);
    return lines;
  }
  // A `set` step that must hold, and one that must be refused.
  void Set(const std::string& key, const std::string& value) {
    std::string error;
    ASSERT_TRUE(host.SetState(key, value, &error)) << key << " " << value << ": " << error;
  }
  bool Refused(const std::string& key, const std::string& value) {
    std::string error;
    return !host.SetState(key, value, &error);
  }

  CTempFolder folder;
  CStandInHost host{folder.Path().c_str()};
};
