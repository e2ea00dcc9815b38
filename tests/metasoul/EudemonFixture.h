// The module started on the stand-in host with a eudemon: its pieces, skill items,
// depot cells and the eudemon table set through the scenario keys.
#pragma once

#include <string>

#include "core/Utility.h"
#include "platform/host/Hex.h"
#include "platform/orlith/XWindow.h"
#include "tests/support/ModuleFixture.h"

class EudemonTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    Set("item", "7001 守护技能 1 24");
    Set("item", "7100 星环 1 24");
    AtNpc();
  }
  void AtNpc() {
    Set("player.map", "9");
    Set("player.pos", "180 515");
  }
  // A skill item object of skill id with its grade and values (silver: sells for silver).
  static std::string Id(int n) { return std::to_string(0x5000 + n); }
  void SkillObject(int n, int skill, int grade, const std::string& values, bool silver = false) {
    Set("object", Id(n) + " 1 type=7001");
    Set("object.item", Id(n) + " eudemon=" + std::to_string(skill) + " eflags=" +
                           std::to_string(grade | (silver ? 8 : 0)) + " evalues=" + values);
  }
  // A skill item worn in a eudemon cell (1 to 7).
  void Worn(int cell, int skill, int grade = 1, const std::string& values = "0,0,0,0,0") {
    SkillObject(cell, skill, grade, values);
    Set("eudemon.cell", std::to_string(cell) + " 7001 1 " + Id(cell));
  }
  void Ring(int type = 7100, const std::string& name = "星君甲乙") {
    Set("object", Id(0) + " 1 type=" + std::to_string(type) + " name=" + name);
    Set("eudemon.cell", "0 " + std::to_string(type) + " 1 " + Id(0));
  }
  std::string Text(const std::string& path) {
    char text[1024] = {};
    At(path)->GetWindowTextA(text, sizeof text);
    return text;
  }
  void Clear() { m_host->m_trace.Clear(); }
  // A server action message of that id with the bytes given in hex.
  void Action(u16 id, const std::string& hex) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ParseHex(hex, &bytes));
    m_host->m_registry.DeliverAction(id, bytes);
  }
  void Level(int level, int tacit = 0) {
    Set("attr.1078", std::to_string(level));
    Set("attr.1079", std::to_string(tacit));
  }
};
