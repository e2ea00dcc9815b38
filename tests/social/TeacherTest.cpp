// The teacher and apprentice windows and what they share, on the stand-in host.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "chat/ChatColorWnd.h"
#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XChatItems.h"
#include "platform/orlith/XEdit.h"
#include "platform/orlith/XLinkText.h"
#include "platform/orlith/XListBox.h"
#include "social/RecruitNoticeWnd.h"
#include "social/Teacher.h"
#include "social/TeacherBoardWnd.h"
#include "social/TeacherManageWnd.h"
#include "tests/support/ModuleFixture.h"

namespace {

// Drives the teacher windows through a started module. Set puts data into the host, a
// "teacher.notify" line then tells the open windows about it, Click presses a child by its
// "window/child" path, and HasRecord or Records read back which calls, messages and events came
// out. Data has to be set before its notification, because the windows refresh from what the host
// holds at that moment.
class TeacherTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    // A fatal assertion, so that a module which did not start fails here and not later in every
    // window lookup.
    ASSERT_EQ(Start(), 1);
  }
  std::string Text(XWindow* w, int child) { return w->FindWindowByID(child)->GetText(); }
  XListBox* Members(CTeacherManageWnd* w) {
    return dynamic_cast<XListBox*>(w->FindWindowByID(CTeacherManageWnd::CHILD_MEMBERS));
  }
  bool Enabled(XWindow* w, int child) { return w->FindWindowByID(child)->IsEnabled(); }
  // The player (10001) teaching two apprentices.
  CTeacherManageWnd* OpenAsTeacher(int points) {
    // The teacher's id equals the player's, which is what puts the page in teacher mode. Tests
    // that want another mode overwrite the id and notify again.
    Set("teacher", "id=10001 points=" + std::to_string(points) + " notice=招收徒弟");
    // The order of these lines is the order of the rows: 0 is the player, 1 is 20002 and 2 is
    // 20003. The expel test selects by these row numbers.
    Set("teacher.member", "10001 测试角色 level=59 role=1 online=1 info=师父");
    Set("teacher.member", "20002 小明 level=120 role=2 online=0");
    Set("teacher.member", "20003 小红 level=30 role=2 online=1");
    auto* w = dynamic_cast<CTeacherManageWnd*>(m_vaskel->CreateWnd(WND_TEACHER_MANAGE));
    if (!w) return nullptr;
    m_vaskel->ShowWnd(WND_TEACHER_MANAGE, SHOW_MODE_SHOW);
    // Sent after the window is made and shown, so that there is a page to receive the member data.
    Set("teacher.notify", "1");
    return w;
  }
  // A page of three entries, the player's own (10001) among them.
  CTeacherBoardWnd* OpenBoard(int page, int pages) {
    Set("teacher", "page=" + std::to_string(page) + " pages=" + std::to_string(pages));
    // The three entries differ in online state (1, 2, 0) for the filter test and in level (50, 70,
    // 121) for the sort test. The notice text carries one emoticon code and one colour code.
    Set("teacher.board", "30001 张三 level=50 online=1 number=2 notice=abc#12def&3gh");
    Set("teacher.board", "10001 测试角色 level=70 online=2 number=1");
    Set("teacher.board", "30003 王五 level=121 online=0 number=3");
    auto* w = dynamic_cast<CTeacherBoardWnd*>(m_vaskel->CreateWnd(WND_TEACHER_BOARD));
    if (!w) return nullptr;
    m_vaskel->ShowWnd(WND_TEACHER_BOARD, SHOW_MODE_SHOW);
    // Opening makes the board request its page; notification 6 below then delivers it. Without the
    // second step the rows set above would not be listed.
    m_vaskel->SendEvent(WND_TEACHER_BOARD, CTeacherBoardWnd::EVENT_OPEN, 0, 0);
    Set("teacher.notify", "6");
    return w;
  }
  XListBox* Entries(CTeacherBoardWnd* w) {
    return dynamic_cast<XListBox*>(w->FindWindowByID(CTeacherBoardWnd::CHILD_LIST));
  }
  // The notice view's items: texts as they are, an emoticon as [n frames].
  std::string NoticeItems(CTeacherBoardWnd* w) {
    auto* chat = dynamic_cast<XChat*>(w->FindWindowByID(CTeacherBoardWnd::CHILD_NOTICE));
    std::string out;
    // Lines are joined without a mark, so wrapping does not change the result. The bar before each
    // item does show where one text ends and the next begins, as in "|def|gh" after a colour
    // change.
    for (int l = 0; l < chat->GetItemContainer()->GetLineCount(); ++l) {
      XLine* line = chat->GetItemContainer()->GetLine(l);
      for (int i = 0; i < line->GetItemCount(); ++i) {
        if (auto* text = dynamic_cast<XItemText*>(line->GetItem(i)))
          out += std::string("|") + text->GetText();
        else if (dynamic_cast<XItemImage*>(line->GetItem(i)))
          out += "|[img]";
      }
    }
    return out;
  }
};

// The entry is zeroed first, so its info text is empty unless a test fills it, and the name is cut
// to fit its field.
STeacherBoardEntry Entry(u32 id, u8 level, u8 online, u8 number, u8 cls, const char* name = "名") {
  STeacherBoardEntry e{};
  e.id = id;
  e.level = level;
  e.online = online;
  e.number = number;
  e.classCode = cls;
  CopyGbkCut(e.name, name);
  return e;
}

TEST(TeacherRules, RankAndCapByPoints) {
  // Pairs such as 1499/1500 and 8699/8700 pin both sides of a threshold: the higher rank starts
  // exactly on the round number. Negative points fall into the lowest rank, and two billion stays
  // in the highest.
  struct Case {
    int points;
    const char* rank;
    int cap;
  } cases[] = {{1499, "实习", 5},   {1500, "师范", 8},   {8699, "师范", 8},        {8700, "大师", 10},
               {20700, "宗师", 12}, {42299, "宗师", 12}, {42300, "祖师", 15},      {-5, "实习", 5},
               {0, "实习", 5},      {2000000000, "祖师", 15}};
  for (const Case& c : cases) {
    EXPECT_STREQ(GetTeacherRankName(c.points), c.rank) << c.points;
    EXPECT_EQ(GetApprenticeCap(c.points), c.cap) << c.points;
  }
}

TEST(TeacherRules, BoardRowsPutTheLevelInItsColumnAndCutAtWholeCharacters) {
  // The level byte counts from zero: 119 is shown as 120, the last plain level.
  STeacherBoardEntry e = Entry(1, 119, 1, 7, 2, "李四");
  CopyGbkCut(e.info, "招徒");
  std::string row = FormatTeacherBoardRow(e, "战士");
  // The two level columns are nine wide each and one of them is blank, so the columns after them
  // start at the same place for plain and advanced rows.
  EXPECT_EQ(row, StrFormat("%-17.17s %-9d%9s%-18s%-13s%-14s%-2d", "李四", 120, "", "招徒", "在线", "战士", 7));
  // Advanced levels start again at 1 from byte 120, so 124 shows as 124 - 119 = 5, in the second
  // level column.
  e.level = 124;
  e.online = 0;
  // A null class name has to give a blank column of full width, or the number behind it would
  // shift left.
  row = FormatTeacherBoardRow(e, nullptr);
  EXPECT_EQ(row, StrFormat("%-17.17s %9s%-9d%-18s%-13s%-14s%-2d", "李四", "", 5, "招徒", "不在线", "", 7));
  // Byte 120 is the first advanced level; 118 the level below the last plain one.
  e.level = 120;
  EXPECT_EQ(FormatTeacherBoardRow(e, nullptr),
            StrFormat("%-17.17s %9s%-9d%-18s%-13s%-14s%-2d", "李四", "", 1, "招徒", "不在线", "", 7));
  e.level = 118;
  EXPECT_EQ(FormatTeacherBoardRow(e, nullptr),
            StrFormat("%-17.17s %-9d%9s%-18s%-13s%-14s%-2d", "李四", 119, "", "招徒", "不在线", "", 7));
  // Nine two-byte characters: 17 bytes would split the ninth; the name keeps eight and a pad.
  e = Entry(1, 0, 0, 0, 0, "一二三四五六七八九");
  // Eight characters take 16 bytes. One pad fills the 17-byte column and the format's own space
  // follows, hence two spaces within the first 18 bytes.
  row = FormatTeacherBoardRow(e, "");
  EXPECT_EQ(row.substr(0, 18), std::string("一二三四五六七八") + "  ");
  // An unterminated name is read within its field.
  memset(e.name, 'a', sizeof e.name);
  row = FormatTeacherBoardRow(e, "");
  EXPECT_EQ(row.substr(0, 18), std::string(17, 'a') + " ");
  EXPECT_LE(row.size(), 127u);
}

TEST(TeacherRules, MemberRowsShowRoleAndLevelColumns) {
  STeacherMember m{};
  m.level = 119;
  m.role = 0;
  m.online = 1;
  CopyGbkCut(m.name, "小明");
  CopyGbkCut(m.info, "一二三四五六七八九十");  // 20 bytes, cut to 18 whole
  EXPECT_EQ(FormatTeacherMemberRow(m),
            StrFormat("%-20.20s %-7d%-7.7s%-8.8s%-18.18s  %s", "小明", 120, "", "??", "一二三四五六七八九", "在线"));
  // The same level rule as on the board, with columns seven wide: byte 120 leaves the plain column
  // empty and puts 1 in the advanced one.
  m.level = 120;
  m.role = 2;
  m.online = 0;
  EXPECT_EQ(FormatTeacherMemberRow(m),
            StrFormat("%-20.20s %-7.7s%-7d%-8.8s%-18.18s  %s", "小明", "", 1, "徒弟", "一二三四五六七八九", "不在线"));
  m.role = 3;
  // The role column starts at byte 35 (20 for the name, 1 space, 7 + 7 for the levels) and is
  // eight wide.
  EXPECT_EQ(FormatTeacherMemberRow(m).substr(35, 8), std::string(8, ' '));
}

// Sorts three entries by each key in turn. Even keys sort upwards and the odd key after each sorts
// downwards: key 0 puts level 10 first and key 1 puts level 30 first.
TEST_F(TeacherTest, BoardListSortsByEachKeyAndKeepsRowsWithoutDataCentre) {
  XListBox list;
  CTeacherBoardList model;
  model.SetOwner(&list);
  // Class code and number rank these entries alike (2, 3, 1), which is why keys 2 and 6 expect the
  // same ends.
  STeacherBoardEntry entries[] = {Entry(1, 10, 0, 3, 2), Entry(2, 30, 1, 1, 0), Entry(3, 20, 2, 2, 1)};
  for (const auto& e : entries) model.Add(&e);
  struct Case {
    int key;
    u32 first, last;
  } cases[] = {{0, 1, 2}, {1, 2, 1}, {2, 2, 1}, {3, 1, 2}, {4, 1, 3}, {5, 3, 1}, {6, 2, 1}, {7, 1, 2}};
  for (const Case& c : cases) {
    model.SetSortKey(c.key);
    model.Sort();
    ASSERT_EQ(list.GetCount(), 3);
    // With three rows, the right first and last entry also settle the middle one.
    EXPECT_EQ(model.EntryOfRow(0)->id, c.first) << "key " << c.key;
    EXPECT_EQ(model.EntryOfRow(2)->id, c.last) << "key " << c.key;
  }
  // Key 7 ran last and left entry 1 on top, so finding it there again shows that the unknown key
  // moved nothing.
  model.SetSortKey(9);
  model.Sort();
  EXPECT_EQ(model.EntryOfRow(0)->id, 1u) << "an unknown key keeps the order";
  // Rows run from 0 to 2; one past the end gives null and not the last entry.
  EXPECT_EQ(model.EntryOfRow(3), nullptr);
  IDataCenter* center = g_pGameHost->m_pDataCenter;
  g_pGameHost->m_pDataCenter = nullptr;
  // The entries have to outlive Clear, since Refill builds the three rows again from them even
  // with no data centre to ask.
  model.Clear();
  model.Refill();
  // Put back before the checks, so that the rest of the test and the teardown run with the data
  // centre in place.
  g_pGameHost->m_pDataCenter = center;
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_TRUE(HasRecord("log", "ERROR: CCreateTeamWnd::Assign m_pDataCenter==NULL"));
}

TEST_F(TeacherTest, ManagePageShowsRankCountModeAndMembers) {
  auto* w = OpenAsTeacher(1500);
  ASSERT_NE(w, nullptr);
  // Added after the page was opened, so the row can only appear through the notification that
  // follows.
  Set("teacher.member", "20004 小刚 level=1 role=2");
  Set("teacher.notify", "4");
  EXPECT_EQ(Text(w, CTeacherManageWnd::CHILD_RANK), "师父等级: 师范");
  // Four members less the teacher make 3, and 1500 points allow 8.
  EXPECT_EQ(Text(w, CTeacherManageWnd::CHILD_COUNT), "徒弟数量: 3/8");
  EXPECT_EQ(Text(w, CTeacherManageWnd::CHILD_NOTICE), "招收徒弟");
  EXPECT_EQ(w->GetMode(), CTeacherManageWnd::MODE_TEACHER);
  XListBox* list = Members(w);
  ASSERT_EQ(list->GetCount(), 4);
  // Level byte 120 leaves the first level column blank and shows 1 in the second.
  EXPECT_EQ(std::string(list->GetItemText(1)).substr(0, 35), StrFormat("%-20.20s %7s%-7d", "小明", "", 1));
  for (int child : {CTeacherManageWnd::CHILD_EXPEL, CTeacherManageWnd::CHILD_RELATION, CTeacherManageWnd::CHILD_EDIT})
    EXPECT_TRUE(Enabled(w, child)) << child;
  // A member leaves: the row goes and the count follows the service.
  m_host->m_characters.m_teacher.m_members.pop_back();
  // The id travels as four bytes in hex, lowest byte first: b4 4e 00 00 is 0x4eb4, or 20148. No
  // row carries that id, so the four rows stay.
  Set("teacher.notify", "5 " + std::string("b44e0000"));  // 20148: not on the page
  EXPECT_EQ(list->GetCount(), 4);
  EXPECT_EQ(Text(w, CTeacherManageWnd::CHILD_COUNT), "徒弟数量: 2/8");
  // 23 4e 00 00 is 0x4e23, or 20003, whose row goes although the host still holds that member.
  Set("teacher.notify", "5 234e0000");  // 20003
  EXPECT_EQ(list->GetCount(), 3);
}

TEST_F(TeacherTest, ManagePageModesEnableTheButtonsAndColourTheTexts) {
  auto* w = OpenAsTeacher(0);
  ASSERT_NE(w, nullptr);
  Set("teacher", "id=0");
  // With no members at all, taking the teacher off would give -1; the page has to show 0.
  m_host->m_characters.m_teacher.m_members.clear();
  Set("teacher.notify", "1");
  EXPECT_EQ(w->GetMode(), CTeacherManageWnd::MODE_NONE);
  EXPECT_EQ(Text(w, CTeacherManageWnd::CHILD_COUNT), "徒弟数量: 0/5") << "no member counts as the teacher alone";
  for (int child : {CTeacherManageWnd::CHILD_EXPEL, CTeacherManageWnd::CHILD_RELATION, CTeacherManageWnd::CHILD_EDIT,
                    CTeacherManageWnd::CHILD_NOTICE})
    EXPECT_FALSE(Enabled(w, child)) << child;
  EXPECT_EQ(w->FindWindowByID(CTeacherManageWnd::CHILD_RANK)->GetForeColor(), RGB565(130, 130, 130));
  // A teacher id that is neither zero nor the player's own makes the player an apprentice, who may
  // use the relation button but may not expel.
  Set("teacher", "id=20002");
  Set("teacher.notify", "1");
  EXPECT_EQ(w->GetMode(), CTeacherManageWnd::MODE_APPRENTICE);
  EXPECT_TRUE(Enabled(w, CTeacherManageWnd::CHILD_RELATION));
  EXPECT_FALSE(Enabled(w, CTeacherManageWnd::CHILD_EXPEL));
  EXPECT_EQ(w->FindWindowByID(CTeacherManageWnd::CHILD_COUNT)->GetForeColor(), RGB565(0, 255, 0));
  Click("314/9");
  EXPECT_TRUE(HasRecord("teacher", "relation"));
}

// Walks through the refusals in the order the handler tests them: mode, selection, own row, then a
// message box already open. Each step clears one obstacle, so the next message proves which test
// comes next.
TEST_F(TeacherTest, ExpelChecksInOrderThenExpelsOnTheKeptTag) {
  m_vaskel->CreateWnd(WND_MSGBOX);
  auto* w = OpenAsTeacher(0);
  ASSERT_NE(w, nullptr);
  Set("teacher", "id=20002");  // an apprentice: the mode test comes first, even on their own row
  Set("teacher.notify", "1");
  Members(w)->SetCurSel(0);
  // Apprentice mode disables this button, so it is enabled by hand to let the click reach the
  // handler's own mode test.
  w->FindWindowByID(CTeacherManageWnd::CHILD_EXPEL)->SetEnabled(1);
  Click("314/8");
  EXPECT_TRUE(HasRecord("sysmsg", "您不是师父，您不能进行逐出师门操作!"));
  Set("teacher", "id=10001");
  // The refresh also drops the selection made above, which is why the next click finds no
  // apprentice chosen.
  Set("teacher.notify", "1");
  Click("314/8");
  EXPECT_TRUE(HasRecord("sysmsg", "您还没有选择要把哪个徒弟逐出师门!"));
  Members(w)->SetCurSel(0);
  Click("314/8");
  EXPECT_TRUE(HasRecord("sysmsg", "您不能把自己逐出师门!"));
  // An open box blocks a new question, so a second confirmation cannot replace the one the player
  // is reading.
  m_vaskel->ShowWnd(WND_MSGBOX, SHOW_MODE_SHOW);
  Members(w)->SetCurSel(1);
  Click("314/8");
  EXPECT_TRUE(HasRecord("sysmsg", "请先完成当前的确认!"));
  m_vaskel->ShowWnd(WND_MSGBOX, SHOW_MODE_HIDE);
  Click("314/8");
  EXPECT_TRUE(HasRecord("msgbox", "您真的决定将[小明]逐出师门?"));
  // OK in the message box sends the expulsion with the id of the row picked when the question was
  // asked; the box is then dismissed under tag 101.
  Click("10/1");
  EXPECT_TRUE(HasRecord("teacher", "expel 20002"));
  EXPECT_TRUE(HasRecord("event", "10:13 101 0"));
}

TEST_F(TeacherTest, EditPublishOpensTheNoticeAndClosesOnlyWhenTaken) {
  auto* w = OpenAsTeacher(0);
  ASSERT_NE(w, nullptr);
  auto* notice = dynamic_cast<XEdit*>(w->FindWindowByID(CTeacherManageWnd::CHILD_NOTICE));
  // One button does both jobs: the first click opens the notice for editing and changes the
  // caption, the next one publishes.
  Click("314/10");
  EXPECT_EQ(Text(w, CTeacherManageWnd::CHILD_EDIT), "发布");
  EXPECT_TRUE(notice->IsEnabled());
  notice->SetWindowTextA("新公告");
  // The service refuses this one. The text is sent either way, but the field closes only on a
  // non-zero answer, so the player keeps what was typed.
  Set("teacher", "answer=0");
  Click("314/10");
  EXPECT_TRUE(HasRecord("teacher", "notice 新公告"));
  EXPECT_TRUE(notice->IsEnabled()) << "a refused notice stays open";
  Set("teacher", "answer=1");
  Click("314/10");
  EXPECT_EQ(Text(w, CTeacherManageWnd::CHILD_EDIT), "编辑");
  EXPECT_FALSE(notice->IsEnabled());
  // Notification 7 is passed on as event 3 to window 60.
  Set("teacher.notify", "7");
  EXPECT_TRUE(HasRecord("event", "60:3 0 0"));
}

TEST_F(TeacherTest, LeaveConfirmationCallsTheScriptOnlyWhenAccepted) {
  m_vaskel->CreateWnd(WND_MSGBOX);
  auto* w = OpenAsTeacher(0);
  ASSERT_NE(w, nullptr);
  CPendingQuestion question;
  auto ask = [&](int tag) {
    auto answer = std::make_unique<CTeacherConfirm>(w, tag);
    // Set before the answer is moved into the question, because the pointer is empty afterwards.
    // The script call below carries this id.
    answer->m_playerId = 10001;
    question.AskMessage(std::move(answer), "?", 1, 2, 0, 0, tag);
  };
  ask(TEACHER_TAG_LEAVE);
  // Declining calls no script, yet the box still gets its dismissal event with the question's tag.
  Click("10/2");
  EXPECT_TRUE(Records("script").empty());
  EXPECT_TRUE(HasRecord("event", "10:13 100 0"));
  ask(TEACHER_TAG_LEAVE);
  Click("10/1");
  EXPECT_TRUE(HasRecord("script", "Tech_LeaveTeacher?1=10001"));
  ask(55);
  Click("10/1");
  EXPECT_TRUE(Records("teacher").empty()) << "another tag only dismisses";
  EXPECT_TRUE(HasRecord("event", "10:13 55 0"));
}

TEST_F(TeacherTest, BoardOpensOnPageZeroAndShowsThePageBar) {
  auto* w = OpenBoard(0, 3);
  ASSERT_NE(w, nullptr);
  // The board asks for the first page by itself on opening. Pages count from 0 in requests and
  // from 1 in the page text.
  EXPECT_TRUE(HasRecord("teacher", "board 0 0"));
  EXPECT_TRUE(HasRecord("event", "311:301 0 0"));
  EXPECT_EQ(Entries(w)->GetCount(), 3);
  EXPECT_EQ(Text(w, CTeacherBoardWnd::CHILD_PAGE), "第 1/3 页");
  EXPECT_TRUE(Enabled(w, CTeacherBoardWnd::CHILD_NEXT));
  EXPECT_FALSE(Enabled(w, CTeacherBoardWnd::CHILD_PREV));
  EXPECT_EQ(Text(w, CTeacherBoardWnd::CHILD_ACTION), "删除信息") << "nothing selected";
  // Next asks for page 1, one more than the page shown.
  Click("312/16");
  EXPECT_TRUE(HasRecord("teacher", "board 1 0"));
  struct Case {
    int page, pages;
    const char* text;
    bool next, prev;
  } cases[] = {{2, 3, "第 3/3 页", false, true}, {0, 0, "第 1/1 页", false, false}, {5, 3, "第 3/3 页", false, true}};
  for (const Case& c : cases) {
    Set("teacher", "page=" + std::to_string(c.page) + " pages=" + std::to_string(c.pages));
    Set("teacher.notify", "6");
    EXPECT_EQ(Text(w, CTeacherBoardWnd::CHILD_PAGE), c.text) << c.page << "/" << c.pages;
    EXPECT_EQ(Enabled(w, CTeacherBoardWnd::CHILD_NEXT), c.next) << c.page << "/" << c.pages;
    EXPECT_EQ(Enabled(w, CTeacherBoardWnd::CHILD_PREV), c.prev) << c.page << "/" << c.pages;
  }
  Click("312/0");
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_TEACHER_BOARD));
  EXPECT_TRUE(HasRecord("event", "311:302 0 0"));
}

TEST_F(TeacherTest, BoardFilterKeepsOnlyOnlineOneAndSelectionPicksTheAction) {
  auto* w = OpenBoard(0, 1);
  ASSERT_NE(w, nullptr);
  // The filter button toggles: the first click leaves just the entry whose online value is 1, the
  // second brings all three back.
  Click("312/22");
  ASSERT_EQ(Entries(w)->GetCount(), 1) << "online 2 and 0 are left out";
  Click("312/22");
  ASSERT_EQ(Entries(w)->GetCount(), 3);
  Entries(w)->SetCurSel(0);
  // The selection signal is raised by hand after SetCurSel, since the caption and the notice are
  // updated by its handler.
  Entries(w)->m_sigSelChanged.emit(0);
  EXPECT_EQ(Text(w, CTeacherBoardWnd::CHILD_ACTION), "拜师");
  Click("312/17");
  EXPECT_TRUE(HasRecord("teacher", "apply 30001"));
  // Row 1 is the player's own entry, so the action turns from applying to deleting.
  Entries(w)->SetCurSel(1);
  Entries(w)->m_sigSelChanged.emit(1);
  EXPECT_EQ(Text(w, CTeacherBoardWnd::CHILD_ACTION), "删除信息");
  // Emptied so that the exact list below holds this click alone: the delete, then a fresh request
  // for the current page.
  m_host->m_trace.Clear();
  Click("312/17");
  EXPECT_EQ(Records("teacher"), (std::vector<std::string>{"delete", "board 0 0"}));
}

TEST_F(TeacherTest, BoardHeadersToggleTheirSortKeys) {
  auto* w = OpenBoard(0, 1);
  ASSERT_NE(w, nullptr);
  struct Case {
    int child;
    int keys[3];
  } cases[] = {{9, {0, 1, 0}}, {10, {0, 1, 0}}, {12, {4, 5, 4}}, {13, {6, 7, 6}}, {14, {2, 3, 2}}};
  for (const Case& c : cases)
    for (int key : c.keys) {
      // The URL is read again for each click because it carries the direction the next click asks
      // for.
      dynamic_cast<XLinkText*>(w->FindWindowByID(c.child))->m_sigLink.emit(
          dynamic_cast<XLinkText*>(w->FindWindowByID(c.child))->GetURL());
      EXPECT_EQ(w->Model().GetSortKey(), key) << "header " << c.child;
    }
  // "2" asks for the downward order, key 1, which brings level 121 to the top. The name takes the
  // first four bytes, two for each character.
  dynamic_cast<XLinkText*>(w->FindWindowByID(9))->m_sigLink.emit("2");
  EXPECT_EQ(std::string(Entries(w)->GetItemText(0)).substr(0, 4), "王五") << "descending by level";
  dynamic_cast<XLinkText*>(w->FindWindowByID(8))->m_sigLink.emit("1");
  EXPECT_EQ(w->Model().GetSortKey(), 1) << "the name column does not sort";
}

TEST_F(TeacherTest, NoticeCodesBecomeEmoticonsAndColours) {
  // The chat and colour windows are made first; the colour behind a code such as &3 is asked from
  // the colour window.
  m_vaskel->CreateWnd(WND_CHAT);
  m_vaskel->CreateWnd(WND_CHAT_COLOR);
  auto* w = OpenBoard(0, 1);
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* text;
    const char* items;
  } cases[] = {{"abc#12def&3gh", "|abc|[img]|def|gh"}, {"#0x", "|#x"},  {"#123", "|[img]|3"},
               {"#00", "|#"},                      {"&00", "|&"},   {"a&", "|a&"}};
  auto* chat = dynamic_cast<XChat*>(w->FindWindowByID(CTeacherBoardWnd::CHILD_NOTICE));
  for (const Case& c : cases) {
    chat->Clear();
    w->AppendRichNotice(c.text);
    EXPECT_EQ(NoticeItems(w), c.items) << c.text;
  }
  chat->Clear();
  w->AppendRichNotice("abc#12def&3gh");
  // Filled in by the event through its address, so the expected colour follows the colour window
  // and is not repeated here.
  uint16_t colour3 = 0;
  m_vaskel->SendEvent(WND_CHAT_COLOR, CChatColorWnd::EVENT_GET_COLOR, int(intptr_t(&colour3)), 3);
  XLine* line = chat->GetItemContainer()->GetLine(0);
  // Fatal, because items 0 and 3 are read below. The four items are "abc", the image, "def" and
  // "gh"; the colour code makes no item, it starts a new text.
  ASSERT_EQ(line->GetItemCount(), 4);
  EXPECT_EQ(dynamic_cast<XItemText*>(line->GetItem(0))->GetTextColor(), RGB565(0, 255, 0));
  EXPECT_EQ(dynamic_cast<XItemText*>(line->GetItem(3))->GetTextColor(), colour3);
  // A selected row shows its entry's notice after eight spaces.
  Entries(w)->SetCurSel(0);
  Entries(w)->m_sigSelChanged.emit(0);
  EXPECT_EQ(NoticeItems(w), "|        abc|[img]|def|gh");
}

TEST_F(TeacherTest, EachLeaveQuestionOfTheBoardCallsTheScriptWithThePlayerId) {
  m_vaskel->CreateWnd(WND_MSGBOX);
  ASSERT_NE(OpenBoard(0, 1), nullptr);
  // Asked twice before any answer: the first question takes the box and the second is held until
  // the first is answered.
  m_vaskel->SendEvent(WND_TEACHER_BOARD, CTeacherBoardWnd::EVENT_LEAVE, 0, 0);
  m_vaskel->SendEvent(WND_TEACHER_BOARD, CTeacherBoardWnd::EVENT_LEAVE, 0, 0);
  EXPECT_EQ(Records("msgbox"), (std::vector<std::string>{"您真的要解除师徒关系?", "您真的要解除师徒关系?"}));
  Click("10/1");
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_MSGBOX)) << "the second question waits behind the first";
  Click("10/1");
  EXPECT_EQ(Records("script"), (std::vector<std::string>{"Tech_LeaveTeacher?1=10001", "Tech_LeaveTeacher?1=10001"}))
      << "asking again withdraws nothing: each OK sends its own call";
}

TEST_F(TeacherTest, RecruitEditorRefusesAnEmptyTextAndPostsAnother) {
  ASSERT_NE(m_vaskel->CreateWnd(WND_RECRUIT_NOTICE), nullptr);
  m_vaskel->ShowWnd(WND_RECRUIT_NOTICE, SHOW_MODE_SHOW);
  // An empty text is refused with a message, nothing is posted and the editor stays open for
  // another try.
  Click("313/3");
  EXPECT_TRUE(HasRecord("sysmsg", "请先输入收徒信息!"));
  EXPECT_TRUE(Records("teacher").empty());
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_RECRUIT_NOTICE));
  // The colour code is posted as typed; the editor does not interpret it.
  Type("313/2", "收徒&03啦");
  Click("313/3");
  EXPECT_TRUE(HasRecord("teacher", "recruit 收徒&03啦"));
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_RECRUIT_NOTICE));
  // The window was hidden, not destroyed, so this returns the same one and the pointer stays good
  // for the rest of the test.
  XWindow* text = m_vaskel->CreateWnd(WND_RECRUIT_NOTICE)->FindWindowByID(CRecruitNoticeWnd::CHILD_TEXT);
  EXPECT_STREQ(text->GetText(), "") << "the OK hides it through the manager, which empties it";
  m_vaskel->ShowWnd(WND_RECRUIT_NOTICE, SHOW_MODE_SHOW);
  Type("313/2", "再来");
  Click("313/0");
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_RECRUIT_NOTICE));
  EXPECT_STREQ(text->GetText(), "") << "closing hides it through the manager too";
  EXPECT_EQ(Records("teacher"), (std::vector<std::string>{"recruit 收徒&03啦"})) << "closing posts nothing";
  // Put in while the editor is hidden, so that only the emptying on show can remove it.
  text->SetWindowTextA("留下的");
  m_vaskel->ShowWnd(WND_RECRUIT_NOTICE, SHOW_MODE_SHOW);
  EXPECT_STREQ(text->GetText(), "") << "emptied when shown";
}

TEST_F(TeacherTest, RecruitEditorIsNotMadeWithoutTheTeacherServiceAndSaysNothingOfIt) {
  IClickGuard* guard = m_host->m_answers.clickGuard;
  // Taking this answer away leaves the host with no teacher service to offer when the window is
  // made.
  m_host->m_answers.clickGuard = nullptr;
  const size_t logged = Records("log").size();
  XWindow* made = m_vaskel->CreateWnd(WND_RECRUIT_NOTICE);
  // Copied before the service returns, so later lines cannot count. The size is compared with the
  // earlier one because starting the module may already have logged.
  const std::vector<std::string> logs = Records("log");
  m_host->m_answers.clickGuard = guard;
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(logs.size(), logged) << "neither the editor nor the manager writes a line of it";
  EXPECT_NE(m_vaskel->CreateWnd(WND_RECRUIT_NOTICE), nullptr) << "made once the service is there";
}

TEST_F(TeacherTest, BoardAndRelationPageAreNotMadeWithoutTheTeacherServiceAndSayNothingOfIt) {
  for (int wndId : {WND_TEACHER_BOARD, WND_TEACHER_MANAGE}) {
    // Names the window id in a failure, since both windows run through the same checks.
    SCOPED_TRACE(wndId);
    IClickGuard* guard = m_host->m_answers.clickGuard;
    m_host->m_answers.clickGuard = nullptr;
    const size_t logged = Records("log").size();
    XWindow* made = m_vaskel->CreateWnd(wndId);
    const size_t after = Records("log").size();
    // Restored within the loop, so that the second creation succeeds and the next window starts
    // from a complete host.
    m_host->m_answers.clickGuard = guard;
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(after, logged) << "neither the window nor the manager writes a line of it";
    EXPECT_NE(m_vaskel->CreateWnd(wndId), nullptr) << "made once the service is there";
  }
}

TEST_F(TeacherTest, RecruitEditorPickersOpenCloseAndReopenAfterAnOutsideClose) {
  m_vaskel->CreateWnd(WND_CHAT);
  XWindow* w = m_vaskel->CreateWnd(WND_RECRUIT_NOTICE);
  ASSERT_NE(w, nullptr);
  PlaceWindow(w, 0, 0);  // the popups would lie off the screen's top-left
  m_vaskel->ShowWnd(WND_RECRUIT_NOTICE, SHOW_MODE_SHOW);
  for (int child : {CRecruitNoticeWnd::CHILD_FACE, CRecruitNoticeWnd::CHILD_COLOUR}) {
    auto* button = dynamic_cast<CButtonEx*>(w->FindWindowByID(child));
    ASSERT_NE(button, nullptr);
    // The button keeps the id of its popup in this tag; the two checks after the loop tie each
    // button to its window.
    const int popup = button->m_nTag2;
    const std::string path = "313/" + std::to_string(child);
    Click(path);
    ASSERT_TRUE(m_vaskel->IsWndVisible(popup)) << popup;
    RECT p, b;
    m_vaskel->CreateWnd(popup)->GetWindowRect(&p);
    button->GetWindowRect(&b);
    // The popup's lower right corner meets the button's upper left, with each coordinate held at 0
    // or above. With the button at 10, any popup wider than 10 would start off the screen and is
    // moved to 0.
    EXPECT_EQ(p.left, std::max<long>(b.left - (p.right - p.left), 0)) << popup;
    EXPECT_EQ(p.top, std::max<long>(b.top - (p.bottom - p.top), 0)) << popup;
    EXPECT_EQ(p.left, 0) << "the button lies at 10: its popup is pushed to the left edge " << popup;
    // On opening, the popup is handed the text field as an integer argument of event 90, so that
    // it knows which control to serve.
    EXPECT_TRUE(HasRecord("event", std::to_string(popup) + ":90 " +
                                       std::to_string(int(intptr_t(w->FindWindowByID(CRecruitNoticeWnd::CHILD_TEXT)))) +
                                       " 0"));
    Click(path);
    EXPECT_FALSE(m_vaskel->IsWndVisible(popup)) << "the second click closes " << popup;
    Click(path);
    m_vaskel->ShowWnd(popup, SHOW_MODE_HIDE);  // closed by other means
    button->OnMouseEnter();
    // The popup was closed behind the button's back, so this click must open it and not count as
    // the closing half of the toggle.
    Click(path);
    EXPECT_TRUE(m_vaskel->IsWndVisible(popup)) << "reopened " << popup;
    // Hidden again so that the second button starts with no popup open.
    m_vaskel->ShowWnd(popup, SHOW_MODE_HIDE);
  }
  EXPECT_EQ(dynamic_cast<CButtonEx*>(w->FindWindowByID(CRecruitNoticeWnd::CHILD_FACE))->m_nTag2, WND_FACE);
  EXPECT_EQ(dynamic_cast<CButtonEx*>(w->FindWindowByID(CRecruitNoticeWnd::CHILD_COLOUR))->m_nTag2, WND_CHAT_COLOR);
  // A popup the client destroyed is made again by the next click and placed at the button.
  m_vaskel->DestroyWnd(WND_FACE);
  Click("313/" + std::to_string(CRecruitNoticeWnd::CHILD_FACE));
  ASSERT_TRUE(m_vaskel->IsWndVisible(WND_FACE));
  RECT p;
  m_vaskel->CreateWnd(WND_FACE)->GetWindowRect(&p);
  EXPECT_EQ(p.left, 0);
}

}  // namespace
