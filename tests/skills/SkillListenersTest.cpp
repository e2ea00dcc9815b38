// The genius-skill listeners: one registration however often each starts, and the
// window events each kind of message sends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/MsgIds.h"
#include "skills/SkillUpgradeListener.h"
#include "skills/SkillV2ResponseListener.h"
#include "tests/support/ModuleFixture.h"

namespace {

using Events = std::vector<std::string>;

class SkillListenersTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    // Taken after Start, so whatever the module registered itself is left out of the later
    // comparisons.
    before = m_host->m_registry.CountListeners();
  }
  // Stopping a listener that never started does nothing, so a test may use just one of the two.
  void TearDown() override {
    upgrade.StopListenSkillUpgrade();
    response.StopListen();
    ModuleTest::TearDown();
  }
  void Set(const std::string& key, const std::string& value) {
    std::string error;
    ASSERT_TRUE(m_host->SetState(key, value, &error)) << key << " " << value << ": " << error;
  }
  // The events one message sends.
  Events EventsOf(const std::function<void()>& deliver) {
    // The trace keeps growing, so the count before delivery marks where the new events begin. With
    // 5 events recorded earlier and 2 more sent, the result is the last 2.
    size_t from = Records("event").size();
    deliver();
    Events all = Records("event");
    return Events(all.begin() + long(from), all.end());
  }

  CSkillUpgradeListener upgrade;
  CSkillV2ResponseListener response;
  int before = 0;
};

TEST_F(SkillListenersTest, EachStartLeavesOneRegistrationAndAStopWithoutOneDoesNothing) {
  upgrade.StopListenSkillUpgrade();
  response.StopListen();
  upgrade.StartListenSkillUpgrade();
  upgrade.StartListenSkillUpgrade();
  response.StartListen();
  response.StartListen();
  EXPECT_EQ(m_host->m_registry.CountListeners(), before + 2);
  EXPECT_TRUE(upgrade.IsRegistered() && response.IsListening());
  upgrade.StopListenSkillUpgrade();
  response.StopListen();
  EXPECT_EQ(m_host->m_registry.CountListeners(), before);
}

TEST_F(SkillListenersTest, AChangedGeniusSkillSendsByItsKind) {
  upgrade.StartListenSkillUpgrade();
  // The payload's first byte is the kind, and an empty payload therefore has none to act on.
  auto deliver = [this](std::vector<u8> bytes) {
    return EventsOf([&] { m_host->m_registry.DeliverAction(PZUV_SKILLV2UPGRADE, bytes); });
  };
  // Each entry is window, event and two parameters. Kind 0 sends to these five windows in this
  // order while no camp is set; under camps 1 and 2 below the same kind sends nothing.
  EXPECT_EQ(deliver({0}), (Events{"90:12 0 0", "115:12 0 0", "244:12 0 0", "100:4 0 0", "243:0 0 0"}))
      << "no camp yet";
  EXPECT_EQ(deliver({1}), Events{});
  EXPECT_EQ(deliver({}), Events{}) << "no payload";
  EXPECT_EQ(deliver({9}), Events{});

  EXPECT_EQ(deliver({2}), Events{});
  EXPECT_TRUE(m_vaskel->IsWndVisible(244)) << "kind 2 makes the war-soul bar and shows it";
  // Window 240 is made and shown by hand so that kind 3 has a shape-shift window to hide.
  ASSERT_NE(m_vaskel->CreateWnd(240), nullptr);
  m_vaskel->ShowWnd(240, 5);
  EXPECT_TRUE(m_vaskel->IsWndVisible(240));
  deliver({3});
  EXPECT_FALSE(m_vaskel->IsWndVisible(244));
  EXPECT_FALSE(m_vaskel->IsWndVisible(240)) << "kind 3 hides the bar and the shape-shift windows";

  for (const char* camp : {"1", "2"}) {
    Set("camp", camp);
    EXPECT_EQ(deliver({0}), Events{}) << "camp " << camp;
  }
}

TEST_F(SkillListenersTest, AnAnswerRefreshesByItsKind) {
  response.StartListen();
  auto deliver = [this](u8 kind) {
    return EventsOf([&] { m_host->m_registry.DeliverUpdate(PZUV_SKILLV2RESPONSE, {kind}); });
  };
  // Kinds 0 and 2 send this same list in this order, kind 1 a shorter one with other event
  // numbers, and kind 3 nothing.
  const Events learned = {"240:4 0 0", "241:4 0 0", "100:2 0 0", "243:1 0 0", "244:30 0 0", "90:30 0 0", "115:30 0 0"};
  EXPECT_EQ(deliver(0), learned);
  EXPECT_EQ(deliver(2), learned);
  EXPECT_EQ(deliver(1), (Events{"240:5 0 0", "241:5 0 0", "100:3 0 0"}));
  EXPECT_EQ(deliver(3), Events{});
  EXPECT_EQ(EventsOf([&] { m_host->m_registry.DeliverUpdate(PZUV_SKILLV2UPGRADE, {0}); }), Events{})
      << "another message";
}

// A start the registry refused still leaves the source set, so the stop unregisters
// with it; a second stop sends nothing.
TEST_F(SkillListenersTest, AStopUnregistersWithTheRememberedSourceAlsoAfterARefusedStart) {
  // The refusal covers the two starts and is lifted before the stops. The unchanged count then
  // proves that neither listener got in.
  m_host->m_registry.m_refused = {PZUV_SKILLV2UPGRADE, PZUV_SKILLV2RESPONSE};
  upgrade.StartListenSkillUpgrade();
  response.StartListen();
  m_host->m_registry.m_refused.clear();
  EXPECT_EQ(m_host->m_registry.CountListeners(), before);
  // Clearing the trace drops what the starts recorded, so the four stops must leave exactly two
  // records, one for each listener.
  m_host->m_trace.Clear();
  upgrade.StopListenSkillUpgrade();
  response.StopListen();
  upgrade.StopListenSkillUpgrade();
  response.StopListen();
  EXPECT_EQ(Records("registry"), (std::vector<std::string>{"unregister action 0x4071 3 gamedata",
                                                            "unregister update 0x4073 3 gamedata"}));
}

}  // namespace
