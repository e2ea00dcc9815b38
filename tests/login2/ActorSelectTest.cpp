// The character-select screen (window 80): the list, selecting a slot, the plate,
// entering and its debounce, the previews drawn by the host.
#include <algorithm>
#include <cstring>

#include "controls/HighlightButton.h"
#include "core/Utility.h"
#include "hud/UserSetting.h"
#include "login/ActorSelectWnd.h"
#include "platform/host/StandInCharacters.h"
#include "platform/orlith/XButton.h"
#include "tests/login2/Login2TestSupport.h"

namespace {

// Feeds the select screen a list block, clicks slots at screen coordinates, and checks the plate,
// the buttons and the calls that draw the previews. Entering runs from a selected slot through the
// agreed event to the second password, whose confirmation fires the notice with the slot's record.
// Time is moved by hand, since both the enter limit and the double click depend on it. The
// background and the message box are created before the screen is shown.
class ActorSelectTest : public Login2Test {
 protected:
  void SetUp() override {
    Login2Test::SetUp();
    m_vaskel->CreateWnd(WND_MSGBOX);
    m_vaskel->CreateWnd(WND_ACTOR_SELECT_BAK);
    m_wnd = dynamic_cast<CActorSelectWnd*>(m_vaskel->CreateWnd(WND_ACTOR_SELECT));
    ASSERT_NE(m_wnd, nullptr);
    Show(WND_ACTOR_SELECT_BAK);
    Show(WND_ACTOR_SELECT);
  }
  void SendList(const std::vector<SActorSlotInfo>& actors) {
    // The window receives only a pointer and a size, so the block is kept in a member and stays
    // valid after this helper returns.
    m_list = MakeActorList(actors);
    ASSERT_EQ(SendText(WND_ACTOR_SELECT, CActorSelectWnd::EVENT_LIST, m_list), 1);
  }
  // The middle of slot i in the 1024x768 layout.
  void ClickSlot(int i) { ClickAt(320 + 208 * i, 500); }
  XButton* Button(int id) { return dynamic_cast<XButton*>(m_wnd->FindWindowByID(id)); }
  std::string Text(int id) { return m_wnd->FindWindowByID(id)->GetText(); }

  CActorSelectWnd* m_wnd = nullptr;
  std::string m_list;
};

TEST_F(ActorSelectTest, ListSizesSetTheCreateAndEnterButtons) {
  auto* create = dynamic_cast<CHighlightButton*>(m_wnd->FindWindowByID(CActorSelectWnd::CHILD_CREATE));
  SendList({});
  EXPECT_TRUE(create->IsEnabled());
  EXPECT_FALSE(Button(CActorSelectWnd::CHILD_ENTER)->IsEnabled());
  EXPECT_FALSE(Button(CActorSelectWnd::CHILD_DELETE)->IsEnabled());
  ClickSlot(0);
  EXPECT_EQ(m_wnd->GetSelected(), -1) << "an empty slot is not selectable";
  EXPECT_FALSE(HasRecord("sound", "503"));

  SendList({MakeActor("甲", 1, 1, 1), MakeActor("乙", 2, 1, 2), MakeActor("丙", 3, 1, 3)});
  EXPECT_FALSE(create->IsEnabled()) << "three characters fill the account";
  // Slot 2 has its middle at 320 + 2 * 208 = 736.
  ClickSlot(2);
  EXPECT_EQ(m_wnd->GetSelected(), 2);
  EXPECT_TRUE(Button(CActorSelectWnd::CHILD_ENTER)->IsEnabled());
  EXPECT_TRUE(HasRecord("sound", "503"));
}

TEST_F(ActorSelectTest, PlateShowsNameLevelAndBan) {
  // The stored level is one below the level shown: 119 reads as 120. From 120 on the advanced
  // level is shown, which is the stored level less 119, so 130 gives 11.
  SendList({MakeActor("剑心", 1001, 119, 1), MakeActor("黑风", 1003, 130, 4, 1)});
  ClickSlot(0);
  EXPECT_EQ(Text(CActorSelectWnd::CHILD_NAME), "剑心");
  EXPECT_EQ(Text(CActorSelectWnd::CHILD_LEVEL), "120级    战士");
  EXPECT_EQ(m_wnd->FindWindowByID(CActorSelectWnd::CHILD_NAME)->GetForeColor(), uint16_t(WPixel(135, 255, 0)));
  ClickAt(10, 10);  // elsewhere: a later click on the next slot is no double click
  Advance(1000);
  ClickSlot(1);
  EXPECT_EQ(Text(CActorSelectWnd::CHILD_NAME), "黑风(已查封)");
  EXPECT_EQ(Text(CActorSelectWnd::CHILD_LEVEL), "进阶11级    暗巫");
  EXPECT_EQ(m_wnd->FindWindowByID(CActorSelectWnd::CHILD_NAME)->GetForeColor(), uint16_t(WPixel(255, 0, 0)));
  RECT plate;
  m_wnd->FindWindowByID(CActorSelectWnd::CHILD_PLATE)->GetWindowRect(&plate);
  EXPECT_EQ(plate.left, 443);
  EXPECT_EQ(plate.top, 400);

  // Entering with the banned character only tells why not.
  Advance(3000);
  // This event stands for the accepted agreement. The ban is checked here, before the second
  // password would be shown.
  Send(WND_ACTOR_SELECT, CActorSelectWnd::EVENT_AGREED);
  EXPECT_TRUE(HasRecord("msgbox", "角色被禁止登陆，请与客服人员联系."));
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_ACTOR_PWD));
  EXPECT_FALSE(m_wnd->IsEnabled()) << "while the box is open";
  Click("10/1");
  EXPECT_TRUE(m_wnd->IsEnabled()) << "the answer enables the screen again";
}

TEST_F(ActorSelectTest, EnterRunsAtMostOnceInTwoSeconds) {
  // Built with false because the test reads the record from p1 and does not want p2 taken as a
  // text pointer.
  CNoticeRecorder entered(false);
  Listen(WND_ACTOR_SELECT, CActorSelectWnd::NOTICE_ENTER, &entered);
  SendList({MakeActor("剑心", 1001, 10, 1)});
  // Moves the clock past the two-second limit, so that the first attempt is not refused.
  Advance(3000);
  ClickSlot(0);
  Send(WND_ACTOR_SELECT, CActorSelectWnd::EVENT_AGREED);
  ASSERT_TRUE(m_vaskel->IsWndVisible(WND_ACTOR_PWD));
  Hide(WND_ACTOR_PWD);
  Advance(1999);
  Send(WND_ACTOR_SELECT, CActorSelectWnd::EVENT_AGREED);
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_ACTOR_PWD)) << "within 2000 ms";
  // Now 2000 ms have passed since the accepted attempt. The refused one at 1999 ms must not
  // restart the wait, or this attempt would fail too.
  Advance(1);
  Send(WND_ACTOR_SELECT, CActorSelectWnd::EVENT_AGREED);
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_ACTOR_PWD));

  // The second password confirmed in enter mode fires the record itself.
  Send(WND_ACTOR_SELECT, CActorSelectWnd::EVENT_PASSWORD_CONFIRMED, 1);
  ASSERT_EQ(entered.m_p1.size(), 1u);
  // The notice carries the record's address in its int argument, so it is cast back before the
  // fields are read.
  auto* slot = reinterpret_cast<const SActorSlotInfo*>(intptr_t(entered.m_p1[0]));
  EXPECT_EQ(slot->id, 1001u);
  EXPECT_STREQ(slot->name, "剑心");
}

TEST_F(ActorSelectTest, ANameFillingItsFieldComesBackWholeInTheRecordAndOnTheScreen) {
  std::string name;
  for (int i = 0; i < 16; ++i) name += "剑";  // 32 bytes: no terminator in the field
  SActorSlotInfo actor = MakeActor("", 1001, 10, 1);
  // Copied over the field directly, because MakeActor keeps the last byte for a terminator and
  // would cut the name to 31 bytes.
  memcpy(actor.name, name.data(), sizeof actor.name);
  CNoticeRecorder entered(false);
  Listen(WND_ACTOR_SELECT, CActorSelectWnd::NOTICE_ENTER, &entered);
  SendList({actor});
  Advance(3000);
  ClickSlot(0);
  EXPECT_EQ(Text(CActorSelectWnd::CHILD_NAME), name);
  Send(WND_ACTOR_SELECT, CActorSelectWnd::EVENT_AGREED);
  // The section name is the actor's name followed by the id. With no terminator in the field, a
  // plain string read would run on into the bytes behind it.
  EXPECT_EQ(std::string(CUserSetting::GetInstance()->GetActorName()), name + "1001") << "the settings section";
  Send(WND_ACTOR_SELECT, CActorSelectWnd::EVENT_PASSWORD_CONFIRMED, 1);
  ASSERT_EQ(entered.m_p1.size(), 1u);
  const auto* slot = reinterpret_cast<const SActorSlotInfo*>(intptr_t(entered.m_p1[0]));
  // Compares all bytes, so a terminator added to the name or a changed field would show.
  EXPECT_EQ(memcmp(slot, &actor, sizeof actor), 0) << "the record goes back as it came";
}

TEST_F(ActorSelectTest, DoubleClickOnASelectedSlotOpensTheAgreement) {
  SendList({MakeActor("剑心", 1001, 10, 1)});
  Advance(3000);
  ClickSlot(0);
  m_host->m_trace.Clear();
  ClickSlot(0);  // within the double-click time, at the same point
  // Either result proves the request: the window is visible, or the log says that it could not be
  // made.
  bool asked = m_vaskel->IsWndVisible(WND_AGREEMENT) ||
               HasRecord("debug", "[Vaskel]: window 325 (CAgreementWnd) is not built");
  EXPECT_TRUE(asked) << "the agreement window is asked for";
}

TEST_F(ActorSelectTest, BackAsksBeforeQuittingOnlyWhenTheLauncherStartedTheClient) {
  Click(Button(CActorSelectWnd::CHILD_BACK));
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_ACTOR_SELECT)) << "back to the login screen";
  EXPECT_TRUE(Records("msgbox").empty());

  CStandInLaunchInfo launch;
  launch.m_accountLaunch = 1;
  // The host holds a pointer to a local object, so it is set back to null at the end, before the
  // object goes away while the host lives on.
  m_host->m_answers.launchInfo = &launch;
  Show(WND_ACTOR_SELECT);
  Click(Button(CActorSelectWnd::CHILD_BACK));
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"您要退出游戏吗 ?"});
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_ACTOR_SELECT));
  Click("10/2");
  EXPECT_FALSE(m_host->QuitPosted()) << "only OK quits";
  m_host->m_answers.launchInfo = nullptr;
}

TEST_F(ActorSelectTest, PreviewsUseOwnModelsOrTheProfessionDefaults) {
  SActorSlotInfo a = MakeActor("剑心", 1001, 10, 2);
  a.partModels[4] = 3387;
  a.partExtras[4] = 0x1203;
  a.partModels[5] = 0xFFFFFFFF;
  a.partExtras[6] = 0xFFFFFFFF;
  a.partModels[6] = 77;
  // Set before the list is sent, because the previews are built while the list is handled. The key
  // is profession 2, part 5, body 1, matching the record.
  SetDefaultPart(2, 5, 1, 20051);
  std::vector<std::string>& calls = m_host->m_resFactory.m_modelCalls;
  calls.clear();
  SendList({a});
  auto has = [&](const std::string& c) { return std::find(calls.begin(), calls.end(), c) != calls.end(); };
  EXPECT_TRUE(has("reset 2"));
  EXPECT_TRUE(has("body 0 13")) << "the body is passed as body + 12";
  // 0x1203 has the low byte 3, and the higher byte must not reach the model.
  EXPECT_TRUE(has("part 0 4 3387 3")) << "the extra value's low byte";
  EXPECT_TRUE(has("part 0 5 20051 0")) << "all ones takes the default model";
  EXPECT_TRUE(has("part 0 6 77 0")) << "an extra of all ones is 0";
  EXPECT_FALSE(has("body 1 13")) << "only slots below the count";

  // Drawn at the slot's place less (120, 36), the selected one turned to the front.
  ClickSlot(0);
  calls.clear();
  Desktop()->OnPaint(m_host->m_pCanvas);
  // The slot's place is (260, 415), and less (120, 36) that gives 140 and 379. The exact list also
  // demands that the turn comes before the drawing and that the empty slots draw nothing.
  EXPECT_EQ(calls, (std::vector<std::string>{"direction 0 2", "render 0 140 379"}));
}

}  // namespace
