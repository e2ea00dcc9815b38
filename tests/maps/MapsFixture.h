// The module started with a character in the world, in the 800 x 600 layout, for the
// map windows that need one.
#pragma once

#include <string>

#include "tests/support/ModuleFixture.h"

class MapsTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    Set("client.type", "1");
    Set("player.id", "7");
  }
  void Set(const std::string& key, const std::string& value) {
    std::string error;
    ASSERT_TRUE(m_host->SetState(key, value, &error)) << key << ": " << error;
  }
};
