// Going back to character selection: the order the game windows are hidden in, what
// is stopped on the way and what comes back.
#include <algorithm>
#include <cstring>
#include <vector>

#include "hud/ReSelectActorProcess.h"
#include "login/ReselectPreProcess.h"
#include "login/VekAuthSignature.h"
#include "tests/hud/HudTestSupport.h"

namespace {

// Sorts the window show calls into hides (mode 0) and shows (other modes), in call order. The hook
// goes in after window 245 is created, so the lists start with what the test itself causes.
class ReselectTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    m_vaskel->CreateWnd(245);  // the countdown is the client's to make
    m_host->Passthrough()->m_onShowWnd = [this](int id, int mode) { (mode == 0 ? m_hidden : m_shown).push_back(id); };
  }
  void TearDown() override {
    // The callback captures this fixture, so it is taken off before the base class tears the
    // client down.
    m_host->Passthrough()->m_onShowWnd = nullptr;
    HudTest::TearDown();
  }
  // Calls the answer handler directly, so no message box has to be opened and clicked.
  void Confirm() { (new CReSelectConfirm)->OnMsgBoxResult(10, 1, 0, 0); }
  void Answer(i32 stage, i32 value = 0) { m_host->m_registry.DeliverAction(0x102A, StageReply(stage, value)); }
  // What the registry was asked about the server's answer, message 0x102A of kind 3.
  std::vector<std::string> LogonRegistry() {
    // The space after the 3 in the search text keeps kinds such as 30 out. Register and unregister
    // lines both match, in trace order.
    std::vector<std::string> logon;
    for (const std::string& r : Records("registry"))
      if (r.find("action 0x102A 3 ") != std::string::npos) logon.push_back(r);
    return logon;
  }
  // Where id stands in the hides, -1 when it was not hidden.
  int HideIndex(int id) {
    auto it = std::find(m_hidden.begin(), m_hidden.end(), id);
    return it == m_hidden.end() ? -1 : int(it - m_hidden.begin());
  }

  std::vector<int> m_hidden, m_shown;
};

TEST_F(ReselectTest, TheGameWindowsAreHiddenInTheirOrderThenCharacterSelectComesBack) {
  Confirm();
  Answer(3);
  const std::vector<int>& hidden = m_hidden;
  ASSERT_GE(hidden.size(), 2u);
  EXPECT_EQ(hidden[0], 10) << "the message boxes first";
  EXPECT_EQ(hidden[1], 20);
  EXPECT_EQ(std::count(hidden.begin(), hidden.end(), 90), 2) << "90 and 122 are hidden twice";
  EXPECT_EQ(std::count(hidden.begin(), hidden.end(), 122), 2);
  // Landmarks of each block, in the order the blocks run.
  const int landmarks[] = {20, 82, 273, 274, 275, 278, 272, 279, 294, 300, 303, 308, 361, 373, 1000033, 360, 500, 245};
  // A landmark that was not hidden has index -1 and fails as the right-hand side of its
  // comparison.
  for (size_t i = 1; i < std::size(landmarks); ++i)
    EXPECT_LT(HideIndex(landmarks[i - 1]), HideIndex(landmarks[i])) << landmarks[i - 1] << " before " << landmarks[i];
  EXPECT_EQ(hidden.back(), 245) << "the countdown goes last, once the windows are closed";
  // Only the last three shows count here; earlier ones are left open.
  const std::vector<int> shown(m_shown.end() - 3, m_shown.end());
  EXPECT_EQ(shown, (std::vector<int>{81, 80, 80}));
  EXPECT_TRUE(HasRecord("posted", "4025 0 0"));
  EXPECT_TRUE(HasRecord("msgcenter", "mapshown -1"));
  EXPECT_EQ(m_host->m_sound.m_op23Calls, 1);
}

TEST_F(ReselectTest, TheRequestDisarmsTheLeaveNoticeAndTheSignatureOutlivesTheCleaner) {
  CReselectPreProcess::Start();
  EXPECT_EQ(m_host->m_registry.DeliverAction(2, {}, {nullptr, 13}), 1) << "armed";
  // Started again after the trial delivery, so the notice is armed when Confirm runs and the 0
  // below comes from the request.
  CReselectPreProcess::Start();
  Confirm();
  EXPECT_EQ(m_host->m_registry.DeliverAction(2, {}, {nullptr, 13}), 0) << "the request's own notice stopped it";
  EXPECT_EQ(Records("sent").back(), "5.5 050005002a10");

  g_AuthAccountEvent.OnFetchAuthSignal("kept", 4);
  Answer(1, 5000);
  EXPECT_EQ(TextOf("245/1"), "您将在5秒后退出游戏");
  // As an unsigned 32-bit number -1500 is 4294965796, and divided by 1000 that gives 4294965
  // seconds.
  Answer(1, -1500);
  EXPECT_EQ(TextOf("245/1"), "您将在4294965秒后退出游戏") << "the re-select divides the value unsigned";
  Answer(2);
  EXPECT_TRUE(HasRecord("msgbox", "正在保存人物数据"));
  Answer(3);
  EXPECT_EQ(LogonRegistry(), (std::vector<std::string>{"register action 0x102A 3 gamedata CReSelectActorProcess::__RegisterLogonMsg",
                                             "unregister action 0x102A 3 gamedata"}))
      << "withdrawn once, with the source it was registered from";
  EXPECT_TRUE(HasRecord("timer", "kill 0 3600000 CVekAuthSignatureCleaner::Start"));
  EXPECT_EQ(CVekAuthSignatrue::GetInstance()->GetLength(), 4) << "the signature itself stays";
  // The signature sits in a singleton that outlasts the fixture, so it is emptied for the tests
  // that follow.
  CVekAuthSignatrue::GetInstance()->Clear();
}

// With session state 0 no Answer is delivered: Confirm alone must lead to the posted 4025.
TEST_F(ReselectTest, OfflineTheReselectRunsAtOnceWithoutARequest) {
  m_host->m_network.m_session.m_state = 0;
  Confirm();
  EXPECT_FALSE(HasRecord("sent", "5.5 050005002a10"));
  // The re-select withdraws the answer's listener whether or not it was registered.
  EXPECT_EQ(LogonRegistry(), std::vector<std::string>{"unregister action 0x102A 3 any"});
  EXPECT_TRUE(HasRecord("posted", "4025 0 0"));
  for (const std::string& listener : m_host->m_registry.Describe())
    EXPECT_EQ(listener.find("__RegisterLogonMsg"), std::string::npos) << listener;
}

}  // namespace
