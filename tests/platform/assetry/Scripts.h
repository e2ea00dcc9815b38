// A recording logger and a resource manager made through the library's entry.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assetry/Assetry.h"
#include "platform/basalt/Logger.h"

extern "C" int CreateResMgr(int version, ILogger* logger, IResMgr** out);

struct LogLine {
  std::string text;
  uint32_t colour;
  int size, a, b, c;
};

struct RecordingLogger : ILogger {
  void AddLine(const char* text, uint32_t colour, int size, int a, int b, int c) override {
    lines.push_back({text, colour, size, a, b, c});
  }
  // Both calls end in lines, so a test sees the text but not which of the two was used.
  void Output(const char* text, uint32_t colour, int size, int a, int b, int c) override {
    AddLine(text, colour, size, a, b, c);
  }
  std::vector<LogLine> lines;
};

class ScriptTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(CreateResMgr(5, &logger, &mgr), 1); }
  // Runs before the fixture's members are destroyed, so the logger whose address went into
  // CreateResMgr is still alive while the manager is released.
  void TearDown() override { mgr->Release(); }

  // The length is passed along, so text may contain zero bytes.
  IResScript* Parse(const std::string& text, const char* key = "wxqm") {
    return mgr->OpenFromMemory("test.res", text.data(), uint32_t(text.size()), key);
  }

  RecordingLogger logger;
  IResMgr* mgr = nullptr;
};
