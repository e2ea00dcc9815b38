// The battle team window and its dialogs, the meeting, the family listener, the
// wedding overlay and the official rank window, on the stand-in host.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "controls/AnimateX.h"
#include "controls/ButtonEx.h"
#include "controls/ListCtrl.h"
#include "controls/PopupMenu.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XLinkText.h"
#include "platform/orlith/XToolTip.h"
#include "social/BattleTeamChatWnd.h"
#include "social/BattleTeamDialogs.h"
#include "controls/LinkTextItem.h"
#include "social/BattleTeamWnd.h"
#include "social/FamilyMsgListener.h"
#include "social/OfficialEffectWnd.h"
#include "social/WeddingEffectWnd.h"
#include "tests/support/ModuleFixture.h"

namespace {

// Each test runs on a freshly started module. Windows are made by id and driven by events, clicks
// and signals. The tests then read the child controls directly, or compare the records that the
// host traced under a kind such as "msgbox", "event", "timer" or "battleteam". Time moves only
// where a test calls Tick, so each wait is an exact number of milliseconds.
class SocialTest : public ModuleTest {
 protected:
  // ASSERT rather than EXPECT, because a fatal failure in SetUp makes gtest skip the test body,
  // which could do nothing useful without a started module.
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
  }
  // A window that is missing or of another class fails the test but still comes back as null,
  // since EXPECT does not leave the function. Callers therefore assert on the result before they
  // use it.
  template <class W>
  W* Make(int id) {
    auto* w = dynamic_cast<W*>(m_vaskel->CreateWnd(id));
    EXPECT_NE(w, nullptr) << "window " << id;
    return w;
  }
  void Tick(int ms) { m_host->m_timers.Advance(uint32_t(ms)); }
  // A team of the player (10001, creator), an offline member and an online one.
  CBattleTeamWnd* OpenTeam() {
    // The records are set before the open event, because the panel fills its list from them when
    // it opens. Their order gives the rows that the tests address: 0 the player, 1 the offline
    // member, 2 the online one.
    Set("battleteam", "龙腾 grade=3 dissolve=2");
    Set("battleteam.member", "10001 测试角色 position=1 value1=5 online=1");
    Set("battleteam.member", "10002 小明 position=4 value1=7 value2=3 online=0");
    Set("battleteam.member", "10003 小红 position=6 value1=0 online=1 class=2");
    auto* wnd = Make<CBattleTeamWnd>(384);
    if (wnd) m_vaskel->SendEvent(384, CBattleTeamWnd::EVENT_OPEN, 0, 0);
    return wnd;
  }
  CListCtrl* List(CBattleTeamWnd* w) { return dynamic_cast<CListCtrl*>(w->FindWindowByID(CBattleTeamWnd::CHILD_LIST)); }
};

TEST_F(SocialTest, TeamRowsShowTheRecordsByTheirRules) {
  auto* wnd = OpenTeam();
  ASSERT_NE(wnd, nullptr);
  CListCtrl* list = List(wnd);
  ASSERT_EQ(list->GetItemCount(), 3);
  EXPECT_STREQ(list->GetItemText(0, CBattleTeamWnd::COL_POSITION), "创建人");
  EXPECT_STREQ(list->GetItemText(1, CBattleTeamWnd::COL_VALUE1), "") << "a positive second value empties the first";
  EXPECT_STREQ(list->GetItemText(1, CBattleTeamWnd::COL_VALUE2), "  3");
  EXPECT_STREQ(list->GetItemText(1, CBattleTeamWnd::COL_ONLINE), "不在线");
  EXPECT_STREQ(list->GetItemText(2, CBattleTeamWnd::COL_VALUE1), "") << "0 shows empty";
  // Position 6 is one past the last named position, 5, so it falls back to the unknown text just
  // as 0 does below.
  EXPECT_STREQ(list->GetItemText(2, CBattleTeamWnd::COL_POSITION), "未知");
  // The online-only box leaves the offline member out and renumbers the rows.
  Click("384/22");
  ASSERT_EQ(list->GetItemCount(), 2);
  // Row 1 now holds the third record, as the offline member was left out. The id must come from
  // the row's own data: an index into the unfiltered members would give 10002.
  EXPECT_EQ(list->GetItemData(1, -1), 10003u);
  // 1 and 9 are the ends of the named range; 0, -1 and 10 lie just outside it and must give the
  // unknown text instead of reading past a table.
  const std::pair<int, const char*> grades[] = {{1, "F"}, {9, "SSS"}, {10, "未知"}, {-1, "未知"}, {0, "未知"}};
  for (const auto& [grade, text] : grades) EXPECT_STREQ(CBattleTeamWnd::GetGradeText(grade), text) << grade;
  EXPECT_STREQ(GetBattleTeamPositionName(0), "未知");
  EXPECT_STREQ(GetBattleTeamPositionName(6), "未知");
  EXPECT_STREQ(GetBattleTeamPositionName(5), "预备队员");
}

TEST_F(SocialTest, TeamQuestionsCarryTheirTagsAndOnlyOneWaits) {
  // Window 10 is the message box. It has to exist before a question is asked, as the answers are
  // clicks on its children 1 (accept) and 2 (cancel).
  m_vaskel->CreateWnd(10);
  auto* wnd = OpenTeam();
  ASSERT_NE(wnd, nullptr);
  Click("384/16");
  EXPECT_TRUE(HasRecord("msgbox", "请先选择要移除的队员。"));
  List(wnd)->SetCurSel(0);
  Click("384/16");
  EXPECT_TRUE(HasRecord("msgbox", "您不能将自己移除战队。"));
  List(wnd)->SetCurSel(1);
  Click("384/16");
  EXPECT_TRUE(HasRecord("msgbox", "确定要把[小明]移除战队？"));
  // A question's tag holds the event for its answer in the high half: 6684688 is 0x660010, so
  // event 102. The dissolve question's 6815760 is 0x680010, so event 104.
  EXPECT_TRUE(HasRecord("event", "10:13 6684688 0")) << "tag 0x660010 withdrawn first";
  Click("10/2");
  EXPECT_TRUE(HasRecord("event", "384:100 0 0")) << "cancelled: the panel comes back";
  EXPECT_TRUE(m_vaskel->IsWndVisible(384));
  // Asked twice (the second time by the link's handler, the box still up): one question.
  Click("384/20");
  EXPECT_TRUE(HasRecord("msgbox", "确定要解散战队？"));
  // Asking hid the panel, so it is opened again before the link is followed a second time.
  m_vaskel->SendEvent(384, CBattleTeamWnd::EVENT_OPEN, 0, 0);
  XWindow* dissolve = wnd->FindWindowByID(CBattleTeamWnd::CHILD_DISSOLVE);
  dynamic_cast<XLinkText*>(dissolve)->m_sigLink.emit("");
  std::vector<std::string> events = Records("event");
  // One withdrawal goes out for each time the question is asked, the first included, when nothing
  // is waiting yet.
  EXPECT_EQ(std::count(events.begin(), events.end(), "10:13 6815760 0"), 2);
  Click("10/1");
  EXPECT_FALSE(m_vaskel->IsWndVisible(10)) << "no second question was left waiting";
  std::vector<std::string> team = Records("battleteam");
  // Both askings together lead to a single request, because the one accepted answer belongs to the
  // only question left.
  EXPECT_EQ(std::count(team.begin(), team.end(), "dissolve"), 1);
}

// The dissolve state read at each refresh names the link, its tooltip, the question and
// what event 104 asks of the service; any other state keeps the link and asks nothing.
TEST_F(SocialTest, TeamDissolveLinkFollowsTheStateReadAtTheRefresh) {
  m_vaskel->CreateWnd(10);
  auto* wnd = OpenTeam();
  ASSERT_NE(wnd, nullptr);
  auto* link = dynamic_cast<CLinkTextItem*>(wnd->FindWindowByID(CBattleTeamWnd::CHILD_DISSOLVE));
  ASSERT_NE(link, nullptr);
  // In UTC this is hour 3, minute 7. Both are below ten, so the expected text also shows that the
  // numbers are not padded with zeros.
  const time_t when = 1767225600 + 3 * 3600 + 7 * 60;
  struct tm local = {};
  localtime_r(&when, &local);
  char dated[64];
  // The expected text goes through local time like the tooltip, so the test holds in any time
  // zone. tm_mon counts from 0, hence the added 1.
  snprintf(dated, sizeof dated, "战队将在%d月%d日%d时%d分解散", local.tm_mon + 1, local.tm_mday, local.tm_hour,
           local.tm_min);
  const struct {
    int state;
    const char *text, *tip, *question, *request;  // question and request null: none
  } cases[] = {
      {2, "解散战队", "解散中的战队无法参加跨服战队竞技", "确定要解散战队？", "dissolve"},
      {4, "取消解散", dated, "确定要取消解散战队？", "canceldissolve"},
      {3, "取消解散", dated, nullptr, nullptr},
      {0, "取消解散", dated, nullptr, nullptr},
  };
  // All cases share one window and one link, so each open must replace the text, tooltip and
  // question left by the case before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    Set("battleteam", "龙腾 dissolve=" + std::to_string(c.state) + " dissolvetime=" + std::to_string(when));
    Set("battleteam.member", "10001 测试角色 position=1 online=1");
    m_vaskel->SendEvent(384, CBattleTeamWnd::EVENT_OPEN, 0, 0);
    ASSERT_TRUE(m_vaskel->IsWndVisible(384));
    EXPECT_EQ(link->GetShownText(), c.text);
    EXPECT_STREQ(link->GetTipText(), c.tip);
    // Cleared after the open, so that the exact comparisons below see only what following the link
    // and answering cause.
    m_host->m_trace.Clear();
    link->m_sigLink.emit("");
    EXPECT_FALSE(m_vaskel->IsWndVisible(384)) << "hidden whatever the state";
    EXPECT_EQ(Records("msgbox"), c.question ? std::vector<std::string>{c.question} : std::vector<std::string>{});
    // Only states 2 and 4 put up a box; for the others there is nothing to click, and event 104
    // below arrives without any question.
    if (c.question) Click("10/1");
    m_vaskel->SendEvent(384, CBattleTeamWnd::EVENT_DISSOLVE, 0, 0);
    // States 2 and 4 expect their request twice: once from the accepted answer, which raises event
    // 104, and once from the same event sent directly. States 3 and 0 expect none, even though the
    // direct event still arrives.
    const std::vector<std::string> asked = c.request ? std::vector<std::string>{c.request, c.request}
                                                     : std::vector<std::string>{};
    EXPECT_EQ(Records("battleteam"), asked) << "the answer's event 104, then the game client's";
  }
}

TEST_F(SocialTest, TeamQuestionsOfAnotherTagStayWhenOneIsAskedAgain) {
  m_vaskel->CreateWnd(10);
  auto* wnd = OpenTeam();
  ASSERT_NE(wnd, nullptr);
  Click("384/19");
  // The box is up over the panel now: the links are followed as the panel hears them.
  auto follow = [&](int child) {
    // Every question hides the panel, so it is reopened before each link is followed.
    m_vaskel->SendEvent(384, CBattleTeamWnd::EVENT_OPEN, 0, 0);
    dynamic_cast<XLinkText*>(wnd->FindWindowByID(child))->m_sigLink.emit("");
  };
  follow(CBattleTeamWnd::CHILD_DISSOLVE);
  follow(CBattleTeamWnd::CHILD_DISSOLVE);
  // The records count questions asked, not questions waiting. Three were asked, but the second
  // dissolve question removed the first, so quit and one dissolve remain and two clicks empty the
  // box.
  EXPECT_EQ(Records("msgbox"), (std::vector<std::string>{"确定要退出战队？", "确定要解散战队？", "确定要解散战队？"}));
  Click("10/1");
  ASSERT_TRUE(m_vaskel->IsWndVisible(10)) << "the quit question is not withdrawn by the dissolve tag";
  Click("10/1");
  EXPECT_FALSE(m_vaskel->IsWndVisible(10)) << "the second dissolve question withdrew the first";
  std::vector<std::string> team = Records("battleteam");
  EXPECT_EQ(std::count(team.begin(), team.end(), "quit"), 1);
  EXPECT_EQ(std::count(team.begin(), team.end(), "dissolve"), 1);
}

TEST_F(SocialTest, MemberMenuForOthersOnlyWithEntriesByOnlineState) {
  auto* wnd = OpenTeam();
  ASSERT_NE(wnd, nullptr);
  CListCtrl* list = List(wnd);
  auto* menu = dynamic_cast<CPopupMenu*>(wnd->FindWindowByID(CBattleTeamWnd::CHILD_MENU));
  ASSERT_NE(menu, nullptr);
  // The signal carries the row and a position packed into one int, 300 in the high half and 250 in
  // the low half.
  list->m_sigRowMenu.emit(0, (300 << 16) | 250);
  EXPECT_FALSE(menu->IsVisible()) << "no menu on the player's own row";
  list->m_sigRowMenu.emit(1, (300 << 16) | 250);
  EXPECT_TRUE(menu->IsVisible());
  EXPECT_FALSE(menu->IsItemEnabled(CBattleTeamWnd::MENU_CHAT));
  EXPECT_FALSE(menu->IsItemEnabled(CBattleTeamWnd::MENU_TEAM));
  list->m_sigRowMenu.emit(2, (300 << 16) | 250);
  // The same menu object was just shown with this entry disabled for the offline member, so the
  // entries have to be set again at each opening.
  EXPECT_TRUE(menu->IsItemEnabled(CBattleTeamWnd::MENU_TEAM));
  menu->m_sigItemChosen.emit(CBattleTeamWnd::MENU_TEAM);
  EXPECT_TRUE(HasRecord("msgbox", "您的组队邀请已发送。"));
}

TEST_F(SocialTest, PositionDialogTakesTheNameAndRefusesTheSamePosition) {
  auto* wnd = Make<CBattleTeamPositionWnd>(388);
  ASSERT_NE(wnd, nullptr);
  // Fifteen characters take at least 30 bytes at two bytes each, so together with the words before
  // it the name cannot fit the 31 bytes checked below and has to be cut.
  std::string name = "一个名字很长很长很长很长的队员";
  m_vaskel->SendEvent(388, CBattleTeamPositionWnd::EVENT_NAME, int(intptr_t(name.c_str())), 0);
  // Assigning the same length reuses the string's buffer, so the bytes behind the pointer sent
  // above really change. A dialog that had kept the pointer would show a row of x.
  name.assign(name.size(), 'x');  // the panel's list is rebuilt: the dialog kept a copy
  m_vaskel->SendEvent(388, CBattleTeamPositionWnd::EVENT_MEMBER, 10002, 1);
  std::string prompt = wnd->FindWindowByID(CBattleTeamPositionWnd::CHILD_PROMPT)->GetText();
  EXPECT_EQ(prompt.rfind("请选择[一个名字", 0), 0u);
  EXPECT_LE(prompt.size(), 31u);
  Click("388/4");
  EXPECT_TRUE(HasRecord("msgbox", "请选择新的职位。")) << "a creator is treated as captain (2), the chosen one";
  // The refusal must come before any request to the service, so nothing at all may be recorded
  // here.
  EXPECT_TRUE(Records("battleteam").empty());
}

TEST_F(SocialTest, IconPagerAsksForItsThreeBoxesWhateverTheCount) {
  struct Case {
    int icon, count, first;
  } cases[] = {{0, 10, 0}, {5, 10, 4}, {9, 10, 8}, {10, 10, 8}, {0, 2, 0}};
  // The first box starts at an even index at or below the icon: 5 gives 4 and 9 gives 8. Icon 10
  // of 10 is past the last index, 9, and also gives 8. The three requests are not limited by the
  // count, so that page asks for 8, 9 and 10, and a count of 2 still asks for 0, 1 and 2.
  for (const Case& c : cases) {
    Set("battleteam", "龙腾 icon=" + std::to_string(c.icon) + " icons=" + std::to_string(c.count));
    auto* wnd = Make<CRadioIconSelectWnd>(387);
    ASSERT_NE(wnd, nullptr);
    m_host->m_trace.Clear();
    m_vaskel->SendEvent(387, CRadioIconSelectWnd::EVENT_OPEN, 0, 0);
    EXPECT_EQ(wnd->GetFirst(), c.first) << "icon " << c.icon << " of " << c.count;
    std::vector<std::string> asked;
    for (int k = 0; k < 3; ++k) asked.push_back("iconbitmap " + std::to_string(c.first + k));
    EXPECT_EQ(Records("battleteam"), asked) << "icon " << c.icon << " of " << c.count;
    // Destroyed so that the next case builds a new window and takes nothing over from this pager's
    // state.
    m_vaskel->DestroyWnd(387);
  }
  // Fewer than four icons: the first next click disables next.
  Set("battleteam", "龙腾 icon=0 icons=3");
  auto* wnd = Make<CRadioIconSelectWnd>(387);
  m_vaskel->SendEvent(387, CRadioIconSelectWnd::EVENT_OPEN, 0, 0);
  Click("387/4");
  EXPECT_FALSE(wnd->FindWindowByID(CRadioIconSelectWnd::CHILD_NEXT)->IsEnabled());
  // Three icons already fill the three boxes, so the click must not move the page.
  EXPECT_EQ(wnd->GetFirst(), 0);
}

// The transcript's lines as the chat shows them.
std::string Transcript(CBattleTeamChatWnd* w) {
  return dynamic_cast<XChat*>(w->FindWindowByID(CBattleTeamChatWnd::CHILD_TRANSCRIPT))->GetShownText();
}

TEST_F(SocialTest, MeetingLinesSplitEmoticonsAndBreaks) {
  m_vaskel->CreateWnd(70);
  auto* wnd = Make<CBattleTeamChatWnd>(385);
  ASSERT_NE(wnd, nullptr);
  // An emoticon takes at most two digits after the #, so "#123" is emoticon 12 followed by the
  // text 3. It adds no characters to the shown text, which is why "a#12b" reads "ab". A # without
  // digits disappears.
  struct Case {
    const char* text;
    const char* shown;
  } cases[] = {{"a#12b", "[小明 12:30]  ab"}, {"a\nb", "[小明 12:30]  a\nb"}, {"#", "[小明 12:30]  "},
               {"#123", "[小明 12:30]  3"}};
  for (const Case& c : cases) {
    dynamic_cast<XChat*>(wnd->FindWindowByID(CBattleTeamChatWnd::CHILD_TRANSCRIPT))->Clear();
    SBattleTeamMeetingMsg msg = {};
    msg.senderId = 10002;
    strcpy(msg.senderName, "小明");
    strcpy(msg.time, "12:30");
    strcpy(msg.text, c.text);
    m_vaskel->SendEvent(385, CBattleTeamChatWnd::EVENT_MESSAGE, int(intptr_t(&msg)), 0);
    EXPECT_EQ(Transcript(wnd), c.shown) << c.text;
  }
  // "a#12b": the sender's five items, then a, emoticon 12 and b on the same line.
  auto* chat = dynamic_cast<XChat*>(wnd->FindWindowByID(CBattleTeamChatWnd::CHILD_TRANSCRIPT));
  chat->Clear();
  SBattleTeamMeetingMsg msg = {};
  strcpy(msg.text, "a#12b");
  m_vaskel->SendEvent(385, CBattleTeamChatWnd::EVENT_MESSAGE, int(intptr_t(&msg)), 0);
  XLine* line = chat->GetItemContainer()->GetLine(0);
  ASSERT_NE(line, nullptr);
  // Items 0 to 4 belong to the sender and are made even though the name and time are empty here.
  // Then come a at 5, the image at 6 and b at 7.
  ASSERT_EQ(line->GetItemCount(), 8);
  auto* face = dynamic_cast<XItemImage*>(line->GetItem(6));
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->GetDelay(), 300);
}

// A sender's name that fills its field and a text cut short by the server each end in the
// lead byte of a character whose second half is gone: the transcript shows neither half.
TEST_F(SocialTest, MeetingLinesEndTheirFieldsOnAWholeCharacter) {
  m_vaskel->CreateWnd(70);
  auto* wnd = Make<CBattleTeamChatWnd>(385);
  ASSERT_NE(wnd, nullptr);
  SBattleTeamMeetingMsg msg = {};
  // The whole field is filled, so it has no terminating zero. Reading the name must stop at the
  // field's size, or it would run on into the bytes after it.
  memset(msg.senderName, 'n', sizeof msg.senderName);
  msg.senderName[sizeof msg.senderName - 1] = char(0xBB);
  strcpy(msg.time, "12:30");
  strcpy(msg.text, "ab\xBB");
  m_vaskel->SendEvent(385, CBattleTeamChatWnd::EVENT_MESSAGE, int(intptr_t(&msg)), 0);
  // The name loses only its last byte, the lone 0xBB, and the text keeps "ab"; whole characters
  // before the cut must all survive.
  EXPECT_EQ(Transcript(wnd), "[" + std::string(sizeof msg.senderName - 1, 'n') + " 12:30]  ab");
}

// The meeting moves its transcript's text to where the scroll bar was and the bar to
// the text's right, both keeping their sizes.
TEST_F(SocialTest, MeetingTranscriptSwapsItsBarAndText) {
  auto* wnd = Make<CBattleTeamChatWnd>(385);
  ASSERT_NE(wnd, nullptr);
  auto* chat = dynamic_cast<XChat*>(wnd->FindWindowByID(CBattleTeamChatWnd::CHILD_TRANSCRIPT));
  RECT view, items, bar;
  chat->GetWindowRect(&view);
  chat->GetItemContainer()->GetWindowRect(&items);
  chat->GetVScrollBar()->GetWindowRect(&bar);
  const int barWidth = 14;
  EXPECT_EQ(items.left, view.left);
  EXPECT_EQ(items.top, view.top);
  EXPECT_EQ(items.right - items.left, view.right - view.left - barWidth);
  EXPECT_EQ(items.bottom, view.bottom);
  // The right edge of a RECT is exclusive, so equal values mean that the bar touches the text with
  // neither gap nor overlap.
  EXPECT_EQ(bar.left, items.right);
  EXPECT_EQ(bar.right, view.right);
  EXPECT_EQ(bar.top, view.top);
  EXPECT_EQ(bar.bottom, view.bottom);
}

TEST_F(SocialTest, SentMeetingLineIsCutToItsFields) {
  Set("battleteam", "龙腾");
  Set("player.name", std::string(40, 'n'));
  auto* wnd = Make<CBattleTeamChatWnd>(385);
  ASSERT_NE(wnd, nullptr);
  Type("385/2", std::string(150, 'w'));
  wnd->Send();
  std::vector<std::string> sent = Records("battleteam");
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].rfind("meeting ", 0), 0u);
  std::string hex = sent[0].substr(8);
  // The message is sent as hex, two digits for each of its 158 bytes. The name field starts at
  // byte 4 and its last byte, 35, is the terminator. The text starts at byte 58 and ends with its
  // terminator at 157, the last byte of the message.
  ASSERT_EQ(hex.size(), 158u * 2);
  auto byte = [&](size_t i) { return std::stoi(hex.substr(2 * i, 2), nullptr, 16); };
  EXPECT_EQ(byte(4 + 30), 'n');
  EXPECT_EQ(byte(4 + 31), 0) << "the name keeps 31 characters";
  EXPECT_EQ(byte(58 + 98), 'w');
  EXPECT_EQ(byte(58 + 99), 0) << "the text keeps 99 characters";
  // The input is emptied after sending, so a second Send does not repeat the line.
  EXPECT_STREQ(wnd->FindWindowByID(CBattleTeamChatWnd::CHILD_INPUT)->GetText(), "");
}

TEST_F(SocialTest, FamilyListenerIsSilentAfterStop) {
  m_vaskel->CreateWnd(267);
  m_host->m_trace.Clear();
  CFamilyMsgListener::Start();
  EXPECT_EQ(Records("registry"), (std::vector<std::string>{"register action 0x106F 3 gamedata CFamilyMsgListener::Start action"}))
      << "a start stops nothing first";
  EXPECT_EQ(Records("timer"), (std::vector<std::string>{"set 0 1000 CFamilyMsgListener::Start"}));
  Tick(1000);
  EXPECT_TRUE(HasRecord("event", "267:3 0 0"));
  CFamilyMsgListener::Stop();
  // Cleared after the stop, because the event from the first tick is still in the trace. The 3000
  // ms that follow cover three periods of the timer.
  m_host->m_trace.Clear();
  Tick(3000);
  EXPECT_FALSE(HasRecord("event", "267:3 0 0"));
}

TEST_F(SocialTest, WeddingPacksRepeatsAndLightSlots) {
  auto* wnd = Make<CWeddingEffectWnd>(383);
  ASSERT_NE(wnd, nullptr);
  // The third animation: three plays, three more added while it runs, then hidden.
  m_vaskel->SendEvent(383, CWeddingEffectWnd::EVENT_THIRD, 7, 3);
  m_vaskel->SendEvent(383, CWeddingEffectWnd::EVENT_THIRD, 7, 3);
  EXPECT_EQ(wnd->GetRepeatCounter(), 6);
  auto* third = dynamic_cast<WndCAnimateX*>(wnd->FindWindowByID(CWeddingEffectWnd::CHILD_THIRD));
  // Six plays of 10 * 100 ms make 6000 ms, and 500 ms are added so that the last end is also
  // handled.
  Tick(6 * 10 * 100 + 500);
  EXPECT_EQ(wnd->GetRepeatCounter(), 0);
  EXPECT_FALSE(third->IsVisible());
  // Counts that would pass the int range stop at its end.
  m_vaskel->SendEvent(383, CWeddingEffectWnd::EVENT_THIRD, 7, 0x7FFFFFFF);
  m_vaskel->SendEvent(383, CWeddingEffectWnd::EVENT_THIRD, 7, 5);
  EXPECT_EQ(wnd->GetRepeatCounter(), 0x7FFFFFFF);
  // From the upper limit the first of these brings the counter to 0 and the second to -0x7FFFFFFF.
  // That is one above INT32_MIN, so the -5 below would overflow without the lower stop.
  m_vaskel->SendEvent(383, CWeddingEffectWnd::EVENT_THIRD, 7, -0x7FFFFFFF);
  m_vaskel->SendEvent(383, CWeddingEffectWnd::EVENT_THIRD, 7, -0x7FFFFFFF);
  EXPECT_EQ(wnd->GetRepeatCounter(), -0x7FFFFFFF);
  m_vaskel->SendEvent(383, CWeddingEffectWnd::EVENT_THIRD, 7, -5);
  EXPECT_EQ(wnd->GetRepeatCounter(), INT32_MIN);
  // Light effects: slots 0 and 6 are none of the pool's; slot 2 plays four times.
  SWeddingLightEffect e{0, 267, 10, 20, 30, 40, 50, 60, 0, 4, 100, 50, 0, 4};
  // The pool's slots count from 1, so slot 0 has no control before the first and must be ignored.
  m_vaskel->SendEvent(383, CWeddingEffectWnd::EVENT_LIGHT, 1, int(intptr_t(&e)));
  e.slot = 6;
  m_vaskel->SendEvent(383, CWeddingEffectWnd::EVENT_LIGHT, 1, int(intptr_t(&e)));
  EXPECT_TRUE(Records("timer").empty() || !HasRecord("timer", "set 0 100 CWeddingEffectWnd::ShowGeneralLightEffect"));
  e.slot = 2;
  m_vaskel->SendEvent(383, CWeddingEffectWnd::EVENT_LIGHT, 1, int(intptr_t(&e)));
  // Slot 2 uses index 1 for both its timer and its pool control. The 100 is the effect's own start
  // delay.
  EXPECT_TRUE(HasRecord("timer", "set 1 100 CWeddingEffectWnd::ShowGeneralLightEffect"));
  RECT r;
  wnd->GetPoolControl(1)->GetWindowRect(&r);
  EXPECT_EQ(r.left, 30) << "the larger layout's corner";
  EXPECT_EQ(r.right - r.left, 50);
  int plays = 0;
  WndCAnimateX* pool = wnd->GetPoolControl(1);
  pool->m_pPlayCallback = MakeHandler([&](XWindow*, u32, u32, void*) { ++plays; });
  // The wait is the start delay of 100, four plays of five frames (0 to 4) at 50 ms, which is
  // 1000, and 500 to spare. A fifth play would fall within the spare time and be counted.
  Tick(100 + 4 * 5 * 50 + 500);
  EXPECT_EQ(plays, 4);
  EXPECT_TRUE(pool->IsVisible()) << "rests on its last frame";
}

TEST_F(SocialTest, WeddingRepeatsBelowOneHideTheThirdAtItsEnd) {
  auto* wnd = Make<CWeddingEffectWnd>(383);
  ASSERT_NE(wnd, nullptr);
  auto* third = dynamic_cast<WndCAnimateX*>(wnd->FindWindowByID(CWeddingEffectWnd::CHILD_THIRD));
  ASSERT_NE(third, nullptr);
  const struct {
    int repeats;
    int plays;
  } cases[] = {{-1, 1}, {0, 1}, {1, 1}, {2, 2}};
  for (const auto& c : cases) {
    int plays = 0;
    third->m_pPlayCallback = MakeHandler([&](XWindow*, u32, u32, void*) { ++plays; });
    m_vaskel->SendEvent(383, CWeddingEffectWnd::EVENT_THIRD, 7, c.repeats);
    // 5000 ms is far more than the two plays of the longest case need, so a play too many would
    // show in the count.
    Tick(5 * 10 * 100);
    EXPECT_EQ(plays, c.plays) << "repeats " << c.repeats;
    EXPECT_FALSE(third->IsVisible()) << "repeats " << c.repeats << ": hidden at the end";
    // The callback refers to this iteration's plays, so it must be gone before that variable is,
    // and before the event below can start the animation again.
    third->m_pPlayCallback.reset();
    // The next case starts from an idle counter (adding to a counter of 0 would play).
    if (wnd->GetRepeatCounter() != 0)
      m_vaskel->SendEvent(383, CWeddingEffectWnd::EVENT_THIRD, 7, -wnd->GetRepeatCounter());
  }
}

TEST_F(SocialTest, WeddingLightTimerRestartsWithAKillAndOutlivesAClose) {
  auto* wnd = Make<CWeddingEffectWnd>(383);
  ASSERT_NE(wnd, nullptr);
  SWeddingLightEffect e{3, 267, 10, 20, 30, 40, 50, 60, 0, 4, 1000, 50, 0, 3};
  m_host->m_trace.Clear();
  m_vaskel->SendEvent(383, CWeddingEffectWnd::EVENT_LIGHT, 1, int(intptr_t(&e)));
  // The list is compared as a whole, so the order counts too: a kill after the set would remove
  // the new timer and the effect would never start.
  EXPECT_EQ(Records("timer"), (std::vector<std::string>{"kill 2", "set 2 1000 CWeddingEffectWnd::ShowGeneralLightEffect"}))
      << "the start timer is killed first, also when none runs";
  // Closed while the start timer runs: the effect keeps its three plays.
  wnd->OnEscape();
  int plays = 0;
  WndCAnimateX* pool = wnd->GetPoolControl(2);
  pool->m_pPlayCallback = MakeHandler([&](XWindow*, u32, u32, void*) { ++plays; });
  // The start delay is 1000 and the three plays take 750 ms. The remaining time is long enough for
  // a fourth play to show.
  Tick(1000 + 4 * 5 * 50 + 500);
  EXPECT_EQ(plays, 3);
  pool->m_pPlayCallback.reset();
}

TEST_F(SocialTest, WeddingLightOverARunningOneLetsItsStopCountAPlay) {
  auto* wnd = Make<CWeddingEffectWnd>(383);
  ASSERT_NE(wnd, nullptr);
  WndCAnimateX* pool = wnd->GetPoolControl(1);
  ASSERT_NE(pool, nullptr);
  SWeddingLightEffect first{2, 267, 0, 0, 0, 0, 50, 60, 0, 4, 10, 50, 0, 3};
  m_vaskel->SendEvent(383, CWeddingEffectWnd::EVENT_LIGHT, 1, int(intptr_t(&first)));
  // The first effect starts after 10 ms and one play lasts 5 * 50 = 250 ms, so at 20 ms it is
  // inside its first play with others still to come.
  Tick(20);
  ASSERT_TRUE(pool->IsPlaying()) << "the first effect runs";
  int plays = 0;
  pool->m_pPlayCallback = MakeHandler([&](XWindow*, u32, u32, void*) { ++plays; });
  // The next one starts a second later: stopping the first plays it again, as it had
  // plays left when it was stopped.
  SWeddingLightEffect next{2, 268, 0, 0, 0, 0, 50, 60, 0, 4, 1000, 50, 0, 1};
  m_vaskel->SendEvent(383, CWeddingEffectWnd::EVENT_LIGHT, 1, int(intptr_t(&next)));
  // The callback was set after the first play had begun, so the single count is the play caused by
  // the stop. No time has passed since the event, and the next effect is still waiting for its
  // timer.
  EXPECT_EQ(plays, 1);
  EXPECT_TRUE(pool->IsPlaying()) << "the first effect runs on until the next one starts";
  pool->m_pPlayCallback.reset();
}

TEST_F(SocialTest, WeddingMainTextIsShownWhole) {
  auto* wnd = Make<CWeddingEffectWnd>(383);
  ASSERT_NE(wnd, nullptr);
  // The event's data is a 4-byte pack id followed directly by the text and its terminating zero.
  std::string body(4, '\0');
  const i32 pack = 7;
  memcpy(body.data(), &pack, sizeof pack);
  const std::string text(1500, 'a');
  body += text;
  body += '\0';
  m_vaskel->SendEvent(383, CWeddingEffectWnd::EVENT_MAIN, 1, int(intptr_t(body.data())));
  auto* chat = dynamic_cast<XChat*>(wnd->FindWindowByID(CWeddingEffectWnd::CHILD_TEXT));
  ASSERT_NE(chat, nullptr);
  std::string shown = chat->GetShownText();
  // The shown text has a line break wherever the chat wrapped a line. These are removed, as the
  // sent text has none.
  std::erase(shown, '\n');
  EXPECT_EQ(shown, text) << "no cut at 1023 bytes";
}

TEST_F(SocialTest, RankBadgesAndTheEffectSwitch) {
  auto* wnd = Make<COfficialEffectWnd>(1000044);
  ASSERT_NE(wnd, nullptr);
  EXPECT_TRUE(HasRecord("preview", "effects official 1")) << "the stored switch, 1 at first";
  for (int rank : {0, 5, 18, 19}) {
    Set("attr.1097", std::to_string(rank));
    // The attribute is set first because the badges are brought up to date when the window is
    // shown. Each round hides the window again, so the next show is a real change. With rank 5,
    // badges 0 to 4 are enabled and 5 onwards are not.
    m_vaskel->ShowWnd(1000044, 5);
    for (int i = 0; i < COfficialEffectWnd::kBadges; ++i)
      ASSERT_EQ(wnd->GetBadge(i)->IsEnabled(), i < rank) << "rank " << rank << " badge " << i;
    m_vaskel->ShowWnd(1000044, 0);
  }
  m_vaskel->ShowWnd(1000044, 5);
  // A badge's text goes to the desktop's system tooltip.
  XToolTip* tip = Desktop()->GetSysToolTip();
  // Emptied so that the text checked below can only come from the click.
  tip->SetText("");
  Click(wnd->GetBadge(7));
  EXPECT_EQ(tip->GetShownText(), "官职：正六品牙门将") << "text 5008";
  Click("1000044/21");
  EXPECT_TRUE(HasRecord("preview", "effects official 0"));
  m_vaskel->DestroyWnd(1000044);
  // Cleared after the old window is gone. The click above already recorded the same line, so only
  // a trace emptied here proves that the new window read the stored value.
  m_host->m_trace.Clear();
  Make<COfficialEffectWnd>(1000044);
  EXPECT_TRUE(HasRecord("preview", "effects official 0")) << "the next window reads the stored 0";
}

}  // namespace
