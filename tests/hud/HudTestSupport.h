// What the HUD tests share: the module started on the stand-in host, a listener that
// notes fired events, and the text of a control.
#pragma once

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ModuleFixture.h"

// The server's 8-byte answer to the leave request: i32 stage, i32 value.
inline std::vector<u8> StageReply(i32 stage, i32 value) {
  std::vector<u8> bytes(8);
  memcpy(bytes.data(), &stage, 4);
  memcpy(bytes.data() + 4, &value, 4);
  return bytes;
}

class CNotedEvents : public IWndListener {
 public:
  void OnWndEvent(int p1, int p2, int*) override { m_events.push_back({p1, p2}); }
  std::vector<std::pair<int, int>> m_events;
};

class HudTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
  }
  std::string TextOf(const std::string& path) {
    char text[256] = {};
    if (XWindow* w = At(path)) w->GetWindowTextA(text, sizeof text);
    return text;
  }
};
