// The level-limit listener: one registration however often it starts, and event 13 to
// the main window for every genius-skill change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skills/NewMaxLimitListener.h"
#include "tests/support/ModuleFixture.h"

namespace {

class NewMaxLimitListenerTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
  }
  // Stopping first takes the listener out of the registry before the member is destroyed, also
  // when a test fails halfway.
  void TearDown() override {
    listener.StopListenSkillUpgrade();
    ModuleTest::TearDown();
  }
  CNewMaxLimitListener listener;
};

TEST_F(NewMaxLimitListenerTest, StartsOnceAndRefreshesTheMainWindowOnEveryChange) {
  // Start may have registered listeners of its own, so later counts are compared with this number.
  int before = m_host->m_registry.CountListeners();
  listener.StartListenSkillUpgrade();
  listener.StartListenSkillUpgrade();
  EXPECT_EQ(m_host->m_registry.CountListeners(), before + 1) << "a second start leaves one registration";

  EXPECT_EQ(m_host->m_registry.DeliverAction(PZUV_SKILLV2UPGRADE, {7}), 1);
  EXPECT_EQ(Records("event"), std::vector<std::string>{"90:13 0 0"}) << "any kind";
  m_host->m_registry.DeliverAction(PZUV_SKILLV2UPGRADE, {});
  EXPECT_EQ(Records("event").size(), 1u) << "no payload, no refresh";

  // The second stop finds nothing to remove: the count returns to the starting number and does not
  // drop below it.
  listener.StopListenSkillUpgrade();
  listener.StopListenSkillUpgrade();
  EXPECT_EQ(m_host->m_registry.CountListeners(), before);
  // Refresh sends the event by itself, with no registration left.
  CNewMaxLimitListener::Refresh();
  EXPECT_EQ(Records("event").size(), 2u);
}

}  // namespace
