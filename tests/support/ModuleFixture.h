// A test that starts the module on the stand-in host, over a fresh copy of the
// shipped client directory (which a test may change before Start).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contract/GameHost.h"
#include "platform/host/StandInHost.h"
#include "platform/host/WorkFolder.h"
#include "platform/orlith/XDesktop.h"

class ModuleTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:  // table-driven cases reach the fixture from lambdas

  // CreateVaskelDLL on the host; the manager is attached to the host on success.
  int Start();
  // Releases the module; the host's registrations it left behind are returned.
  std::vector<std::string> Stop();

  // A path inside the work folder ("Data/scp/Window.res").
  std::string WorkPath(const std::string& relative) const;
  void WriteWorkFile(const std::string& relative, const std::string& bytes) const;
  void RemoveWorkFile(const std::string& relative) const;
  // Replaces the first `from` of the work folder's Window.res with `to`.
  void EditLayout(const std::string& from, const std::string& to) const;
  // Starts over in a fresh work folder whose Window.res has `from` replaced by `to`:
  // setUp is the fixture's own set-up, which starts the module; true when it starts again.
  bool RestartWithLayout(const std::function<void()>& setUp, const std::string& from, const std::string& to);

  // ---- The player's input, as the host forwards it --------------------------------
  // The manager's desktop, without making any window.
  XDesktop* Desktop() const;
  // A control by path as the scenarios name it: a window id (made when missing), then
  // child ids, "10/1". Null, after a test failure, when a step is missing.
  XWindow* At(const std::string& path);
  // A left click at the centre of the control: move, down, up.
  void Click(XWindow* w);
  void Click(const std::string& path) { Click(At(path)); }
  void ClickAt(int x, int y, WPARAM keys = 0, bool right = false);
  // Key down and up of a virtual key.
  void Key(int vk);
  // Each byte as one WM_CHAR, to the control with the focus or, with a path, to that
  // control once it has the focus.
  void Type(const std::string& text);
  void Type(const std::string& path, const std::string& text);

  // A stand-in state key as a scenario's `set` gives it; the test fails when refused.
  void Set(const std::string& key, const std::string& value);

  // The texts of the records of one kind, in order.
  std::vector<std::string> Records(const std::string& kind) const;
  // The same, only those whose text holds part.
  std::vector<std::string> Records(const std::string& kind, const std::string& part) const;
  bool HasRecord(const std::string& kind, const std::string& text) const;

  // The colour a control draws two pixels inside its top-left corner, over a canvas
  // filled blue first.
  uint16_t ErasedCorner(XWindow* control) const;

  CWorkFolder m_work;
  std::unique_ptr<CStandInHost> m_host;
  IVaskel* m_vaskel = nullptr;
};

extern "C" int CreateVaskelDLL(IGameHost* host, IVaskel** out);
