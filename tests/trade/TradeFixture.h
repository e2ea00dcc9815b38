// The trade windows on the stand-in host, with a small goods table of their own.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "platform/host/Hex.h"
#include "tests/support/ModuleFixture.h"

class TradeTest : public ModuleTest {
 protected:
  // goods id, item id, -, price, discount %, limit, purchase level, mask, -, preview kind, id, may change
  static constexpr const char* kTable =
      "v, 7\n"
      "1, 501, 0, 100, 100, -1, 0, 1, 0, 0, 0, -1\n"
      "2, 502, 0, 500, 80, 20, 31, 1, 0, 1, 3101, -1\n"
      "3, 503, 0, 1200, 100, -1, 0, 1, 0, 2, 77, 1\n";

  void SetUp() override {
    ModuleTest::SetUp();
    WriteWorkFile("Data/scp/tradecityitem.cse", kTable);
  }
  void StartWithItems() {
    ASSERT_EQ(Start(), 1);
    Set("item", "501 \"回城符\" 2 1 stack=20 icon=3001 desc=\"回到城里\"");
    Set("icon", "3001");
    Set("item", "502 \"宝箱\" 3 1 stack=10 level=29 quality=2");
    Set("item", "503 \"坐骑\" 3 1 stack=5 advance=2 level=49");
  }
  void Tick(int ms) { m_host->m_timers.Advance(uint32_t(ms)); }
  static std::vector<uint8_t> Bytes(const std::string& hex) {
    std::vector<uint8_t> b;
    EXPECT_TRUE(ParseHex(hex, &b)) << hex;
    return b;
  }
  template <class T>
  static void Put(std::vector<uint8_t>& b, size_t at, T v) {
    if (b.size() < at + sizeof v) b.resize(at + sizeof v);
    memcpy(b.data() + at, &v, sizeof v);
  }
  // A mall reply: kind, then fields at their offsets.
  static std::vector<uint8_t> Reply(uint16_t kind, size_t size) {
    std::vector<uint8_t> b(size);
    Put<uint16_t>(b, 0, kind);
    return b;
  }
  void Action(const std::vector<uint8_t>& b) { m_host->m_registry.DeliverAction(0x106B, b); }
  void Packet(const std::vector<uint8_t>& b) { m_host->m_packetHub.DeliverPacket(21, b); }
  std::string LastSent() const {
    auto sent = Records("sent");
    return sent.empty() ? "" : sent.back();
  }
  std::string LastTip() const {
    auto tips = Records("msgbox");
    return tips.empty() ? "" : tips.back();
  }
  bool HasRecordStarting(const std::string& kind, const std::string& prefix) const {
    for (const std::string& t : Records(kind))
      if (t.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
  }
  // The edit emptied, then the text typed into it.
  void Retype(const std::string& path, const std::string& text) {
    if (XWindow* w = At(path)) w->SetWindowTextA("");
    if (!text.empty()) Type(path, text);
  }
  std::string Text(const std::string& path) {
    XWindow* w = At(path);
    return w ? w->GetText() : "";
  }
};
