// The board's windows as the game drives them: the home page's labels, refusals and
// calls, the list's lines, stars and calls, the difficulty selector and the rule
// texts. Records come as relayed blocks; the home page reads them whatever the event's
// second value.
#include <climits>

#include "activities/BoardTaskListWnd.h"
#include "activities/DifficulSwitch.h"
#include "activities/ZuvBroadHomeWnd.h"
#include "controls/MultiColorListBox.h"
#include "core/Utility.h"
#include "tests/activities/BoardTaskTestSupport.h"

namespace {

// These numbers serve three ways: as arguments to CreateWnd and SendEvent, as the first part of
// click paths such as "292/26" (child 26 of the home page), and as the prefix of event records
// such as "291:3 3 0" (event 3 sent to the selector with values 3 and 0).
enum : int { HOME = 292, LIST = 290, DIFFICULTY = 291 };

// Builds the home page on top of the list. The list has to be created first because it loads the
// tables that the home page's texts are drawn from.
class BoardHomeTest : public BoardTaskTest {
 protected:
  void SetUp() override {
    BoardTaskTest::SetUp();
    ASSERT_NE(m_vaskel->CreateWnd(LIST), nullptr) << "the list loads the board's tables";
    m_home = dynamic_cast<CZuvBroadHomeWnd*>(m_vaskel->CreateWnd(HOME));
    ASSERT_NE(m_home, nullptr);
    m_vaskel->ShowWnd(HOME, 5);
  }
  // The progress record: running type, -, reputation, sealing power, difficulty, code.
  void Progress(int type, int reputation, int power, int difficulty, int code) {
    SendBlock(HOME, CZuvBroadHomeWnd::EVENT_PROGRESS, SBlock({type, 0, reputation, power, difficulty, code}));
  }

  // Set once in SetUp and only looked through afterwards. The tests never delete it.
  CZuvBroadHomeWnd* m_home = nullptr;
};

TEST_F(BoardHomeTest, TasksLeftFollowTheProgressCode) {
  // Indexed by the code divided by ten: code 0 leaves 3 tasks, 10 and 20 leave 2, 30 and 40 leave
  // 1, 50 and 60 leave none.
  const int want[] = {3, 2, 2, 1, 1, 0, 0};
  for (int i = 0; i <= 6; ++i) {
    Progress(0, 0, 0, 0, i * 10);
    EXPECT_EQ(Text(HOME, 12), StrFormat("今天您还能接受%d次澜垣城公告板任务", want[i])) << "code " << i * 10;
  }
}

TEST_F(BoardHomeTest, MainButtonRefusesUnderLevelFortyAndWithTheDemonTaskOpen) {
  // 39 is the last level that is refused. Mark sets the point from which New returns records, so
  // each comparison below sees just what happened after it.
  Set("player.level", "39");
  Mark();
  Click("292/26");
  EXPECT_EQ(New("sysmsg"), (std::vector<std::string>{"您的等级未达到40级!"}));
  Set("player.level", "45");
  // Code 31 still counts as one task left, as 30 does, but the odd one marks the demon task as
  // open, which is what the main button refuses on.
  Progress(0, 0, 0, 0, 31);
  EXPECT_EQ(Text(HOME, 12), "今天您还能接受1次澜垣城公告板任务");
  Mark();
  Click("292/26");
  EXPECT_EQ(New("sysmsg"), (std::vector<std::string>{"您还有未完成伏羲宝鉴任务!"}));
  EXPECT_TRUE(New("script").empty());
  EXPECT_TRUE(m_home->IsVisible());
  // Moving on to code 40 ends the open state while the count stays at one task. No Mark comes in
  // between, so the single script record below also shows that the refused click sent nothing.
  Progress(0, 0, 0, 0, 40);
  Click("292/26");
  EXPECT_EQ(New("script"), (std::vector<std::string>{"TYK1471_MainFunction"}));
  EXPECT_FALSE(m_home->IsVisible());
}

TEST_F(BoardHomeTest, ProgressOfNoTaskChangesOnlyTheCountsAndTellsNoOne) {
  // A record with a running type fills the type and difficulty labels, passes difficulty 3 on to
  // the selector as event 3 and marks a task as accepted.
  Progress(1, 100, 50, 3, 0);
  EXPECT_EQ(Text(HOME, 17), "当前任务类型: 斩妖除魔");
  EXPECT_EQ(Text(HOME, 15), "当前澜垣城公告板任务难度为: 困难");
  EXPECT_TRUE(HasRecord("event", "291:3 3 0"));
  EXPECT_EQ(m_home->IsAccepted(), 1);
  Mark();
  // Type 0 means no task. Its difficulty 2 differs from the 3 shown before, so label 15 keeping
  // its old text proves that the field is skipped, while reputation, power and the count are still
  // taken.
  Progress(0, 120, 80, 2, 10);
  EXPECT_EQ(Text(HOME, 13), "澜垣城声望: 120");
  EXPECT_EQ(Text(HOME, 14), "封 魔 力: 80");
  EXPECT_EQ(Text(HOME, 12), "今天您还能接受2次澜垣城公告板任务");
  EXPECT_EQ(Text(HOME, 17), "当前任务类型: 斩妖除魔") << "labels 3 and 4 stay";
  EXPECT_EQ(Text(HOME, 15), "当前澜垣城公告板任务难度为: 困难");
  EXPECT_TRUE(New("event").empty());
  EXPECT_EQ(m_home->IsAccepted(), 0);
}

TEST_F(BoardHomeTest, ProgressBlocksAreReadWhateverTheSecondValueAndANullOneNotAtAll) {
  Progress(0, 7, 7, 0, 0);
  // The second value is non-zero on purpose: a null address alone must stop the read, so the 7
  // written just before has to survive.
  m_vaskel->SendEvent(HOME, CZuvBroadHomeWnd::EVENT_PROGRESS, 0, 46);
  EXPECT_EQ(Text(HOME, 13), "澜垣城声望: 7") << "no block";
  // Six values, with the reputation in third place and the code in sixth. Checking both 9 and 50
  // shows that the record is read through to its last field.
  SBlock block({0, 0, 9, 9, 0, 50});
  // One byte short, zero, negative and huge: none of them may shorten or refuse the read. The
  // reputation is put back to 7 in each round, so a 9 left over from the round before can't pass
  // the check.
  for (int p2 : {block.Size() - 1, 0, -1, INT_MAX}) {
    Progress(0, 7, 7, 0, 0);
    m_vaskel->SendEvent(HOME, CZuvBroadHomeWnd::EVENT_PROGRESS, block.Addr(), p2);
    EXPECT_EQ(Text(HOME, 13), "澜垣城声望: 9") << "p2 " << p2;
    EXPECT_EQ(m_home->GetProgressCode(), 50) << "p2 " << p2;
  }
  // The first six values form the record and the two 77s lie past its end. A read that took the
  // last value of the block as the code would give 77 instead of 60.
  SBlock longBlock({0, 0, 9, 9, 0, 60, 77, 77});
  SendBlock(HOME, CZuvBroadHomeWnd::EVENT_PROGRESS, longBlock);
  EXPECT_EQ(m_home->GetProgressCode(), 60) << "what follows the record is not read";
}

TEST_F(BoardHomeTest, TaskTextsFillTheChatsAndTheRewardsTheLabels) {
  // A type 8 record gives its own length, here 10 values. Two triples follow, map 7 at (10,20) and
  // map 8 at (30,40), then the progress 1 of 2. Map 8 has no name in the tables, so its line uses
  // the fallback text instead of being left out.
  SendBlock(HOME, CZuvBroadHomeWnd::EVENT_TASK_DESC, SBlock({8, 10, 7, 10, 20, 8, 30, 40, 1, 2}));
  EXPECT_EQ(Lines(HOME, 16), (std::vector<std::string>{"到澜垣城(10,20)", "到无效地图名(30,40)", "[1/2]"}));
  EXPECT_EQ(Lines(HOME, 6), (std::vector<std::string>{"巡澜垣城(10,20)"}));
  // A type 1 record holds the target 5001, the 10 needed and the 3 done. Chat 6 gets the goal and
  // chat 16 the progress, and both lose the lines of the previous record.
  SendBlock(HOME, CZuvBroadHomeWnd::EVENT_TASK_DESC, SBlock({1, 5001, 10, 3}));
  EXPECT_EQ(Lines(HOME, 6), (std::vector<std::string>{"杀10只狼王"}));
  EXPECT_EQ(Lines(HOME, 16), (std::vector<std::string>{"3/10只狼王"}));
  EXPECT_EQ(m_home->IsAccepted(), 1);

  // The order is type, experience, money, seals, reputation, difficulty. Money splits by hundreds:
  // 123456 / 10000 is 12 gold, the remaining 3456 / 100 is 34 silver, and 56 copper are left.
  SendBlock(HOME, CZuvBroadHomeWnd::EVENT_TASK_REWARD, SBlock({1, 5000, 123456, 2, 30, 4}));
  EXPECT_EQ(Text(HOME, 18), "任务经验: 5000");
  EXPECT_EQ(Text(HOME, 19), "澜垣城声望: 30");
  EXPECT_EQ(Text(HOME, 20), "金\t钱: 12金 34银 56铜");
  EXPECT_EQ(Text(HOME, 21), "符\t玺: 2 个");
  EXPECT_TRUE(HasRecord("event", "291:4 4 0"));

  // The wolf record above left a task accepted, and the reward did not change that, so the
  // difficulty button must refuse.
  Mark();
  Click("292/25");
  EXPECT_EQ(New("sysmsg"), (std::vector<std::string>{"你有未完成的公告板任务，不能再选择难度！"}));
  // A null description clears the accepted state, unlike a null progress or reward block, which
  // the home page ignores. Only after this does the same button open the selector.
  m_vaskel->SendEvent(HOME, CZuvBroadHomeWnd::EVENT_TASK_DESC, 0, 0);
  EXPECT_EQ(m_home->IsAccepted(), 0) << "a null block is a record of no task";
  Click("292/25");
  EXPECT_EQ(m_vaskel->IsWndVisible(DIFFICULTY), 1);
}

TEST_F(BoardHomeTest, LinesAChatRefusesAreLoggedAndDropped) {
  // With room for one line, the first of the three goal lines fits and the other two are refused.
  // Each refusal logs once, hence the two equal log records. Chat 6 keeps its own capacity and is
  // filled as usual.
  dynamic_cast<XChat*>(At("292/16"))->GetItemContainer()->SetCapacity(1);
  Mark();
  SendBlock(HOME, CZuvBroadHomeWnd::EVENT_TASK_DESC, SBlock({8, 10, 7, 10, 20, 8, 30, 40, 1, 2}));
  EXPECT_EQ(Lines(HOME, 16), (std::vector<std::string>{"到澜垣城(10,20)"}));
  EXPECT_EQ(New("log"), (std::vector<std::string>(2, "CZuvBroadHomeWnd::__SetChatText add xchat err!")));
  EXPECT_EQ(Lines(HOME, 6), (std::vector<std::string>{"巡澜垣城(10,20)"})) << "the other chat goes on";
}

TEST_F(BoardHomeTest, TextAndRewardRecordsAreReadAsTheirTypeLaysThemOutWhateverTheSecondValue) {
  // The same ten values as in the chat test, sent with a second value of 0. The length has to come
  // from the record's own count of 10.
  SBlock positions({8, 10, 7, 10, 20, 8, 30, 40, 1, 2});
  m_vaskel->SendEvent(HOME, CZuvBroadHomeWnd::EVENT_TASK_DESC, positions.Addr(), 0);
  EXPECT_EQ(Lines(HOME, 16), (std::vector<std::string>{"到澜垣城(10,20)", "到无效地图名(30,40)", "[1/2]"}))
      << "type 8 is as long as its own count says";
  SBlock wolves({1, 5001, 10, 3});
  m_vaskel->SendEvent(HOME, CZuvBroadHomeWnd::EVENT_TASK_DESC, wolves.Addr(), 1);
  EXPECT_EQ(Lines(HOME, 6), (std::vector<std::string>{"杀10只狼王"}));
  Mark();
  // The second value is -1 here. The exact comparison of new events also shows that the home page
  // tells the selector once, through event 4, and does not send event 3 for a reward.
  SBlock reward({1, 5000, 1, 2, 30, 4});
  m_vaskel->SendEvent(HOME, CZuvBroadHomeWnd::EVENT_TASK_REWARD, reward.Addr(), -1);
  EXPECT_EQ(Text(HOME, 18), "任务经验: 5000");
  EXPECT_EQ(Text(HOME, 19), "澜垣城声望: 30");
  EXPECT_EQ(New("event"), (std::vector<std::string>{"291:4 4 0"}));
  Mark();
  // Label 18 keeps the 5000 from the record before, and no difficulty goes to the selector.
  m_vaskel->SendEvent(HOME, CZuvBroadHomeWnd::EVENT_TASK_REWARD, 0, 46);
  EXPECT_EQ(Text(HOME, 18), "任务经验: 5000") << "a null reward block changes nothing";
  EXPECT_TRUE(New("event").empty());
}

TEST_F(BoardHomeTest, ShowingResetsTheViewAndHidesTheList) {
  // This event gives the power first and the reputation second, the reverse of the progress
  // record: 66 ends in label 14 and 77 in label 13.
  m_vaskel->SendEvent(HOME, CZuvBroadHomeWnd::EVENT_POWER, 66, 77);
  SendBlock(HOME, CZuvBroadHomeWnd::EVENT_TASK_DESC, SBlock({1, 5001, 10, 3}));
  // The list is shown so that its disappearance can be observed, and the wolf text above gives the
  // reset something to wipe.
  m_vaskel->ShowWnd(LIST, 5);
  m_vaskel->SendEvent(HOME, EVENT_SHOW_NOTICE, 0, 0);
  EXPECT_EQ(Lines(HOME, 6), (std::vector<std::string>{"杀10只狼王"})) << "a hidden notice changes nothing";
  EXPECT_EQ(m_vaskel->IsWndVisible(LIST), 1);
  // A first value of 1 means shown and triggers the reset, while the 0 before it left everything
  // alone. Task texts, type and money are cleared, but reputation and power keep the values from
  // the power event.
  m_vaskel->SendEvent(HOME, EVENT_SHOW_NOTICE, 1, 0);
  EXPECT_EQ(m_vaskel->IsWndVisible(LIST), 0);
  EXPECT_EQ(Lines(HOME, 6), (std::vector<std::string>{"当前没有接受任务"}));
  EXPECT_TRUE(Lines(HOME, 16).empty());
  EXPECT_EQ(Text(HOME, 13), "澜垣城声望: 77");
  EXPECT_EQ(Text(HOME, 14), "封 魔 力: 66");
  EXPECT_EQ(Text(HOME, 20), "金\t钱: 0金 0银 0铜");
  EXPECT_EQ(Text(HOME, 17), "");
}

TEST_F(BoardHomeTest, ButtonsSendTheBoardsCallsAndOpenTheRules) {
  // The records are compared as a whole list, so the buttons must send exactly these three calls,
  // in click order, and nothing besides.
  Mark();
  Click("292/24");
  Click("292/27");
  Click("292/28");
  EXPECT_EQ(New("script"), (std::vector<std::string>{"TYK1471_FinishiFXBJ_ClientCallback",
                                                     "TYK1471_FinishiTask_ClientCallback",
                                                     "TYK1471_ChangeHolyWarter_ClientCallback"}));
  Click("292/29");
  EXPECT_EQ(m_vaskel->IsWndVisible(295), 1);
  Click("292/30");
  EXPECT_EQ(m_vaskel->IsWndVisible(296), 1);
  // The home page does not handle this by itself alone: it passes the news on to the list as event
  // 8.
  m_vaskel->SendEvent(HOME, CZuvBroadHomeWnd::EVENT_ACCEPT_CLEARED, 0, 0);
  EXPECT_TRUE(HasRecord("event", "290:8 0 0"));
}

TEST_F(BoardHomeTest, WithoutTheScriptCallerTheScriptButtonsDoNothing) {
  // Level 45 with code 31 would normally bring up the demon task refusal. That no message appears
  // shows that the script caller is tested before any refusal.
  Set("player.level", "45");
  Progress(0, 0, 0, 0, 31);
  m_host->m_answers.scriptCaller = nullptr;
  Mark();
  for (const char* button : {"292/24", "292/26", "292/27", "292/28"}) Click(button);
  EXPECT_TRUE(New("sysmsg").empty()) << "not even the main button's refusal";
  // Code 30 removes the refusal, so this click would call the script and hide the page if a caller
  // were there.
  Progress(0, 0, 0, 0, 30);
  Click("292/26");
  // The caller is put back before the checks and before the last click, which proves that the same
  // state works once a caller exists.
  m_host->m_answers.scriptCaller = &m_host->m_scriptCaller;
  EXPECT_TRUE(New("script").empty());
  EXPECT_TRUE(m_home->IsVisible()) << "nor the main button's hide";
  Click("292/26");
  EXPECT_EQ(New("script"), (std::vector<std::string>{"TYK1471_MainFunction"}));
  EXPECT_FALSE(m_home->IsVisible());
}

using BoardHomeLayoutTest = BoardTaskTest;

// Only the buttons are called through unguarded: a layout without the chats or a label
// still makes the window, which writes what it has; one without a button makes none.
TEST_F(BoardHomeLayoutTest, OnlyTheButtonsAreRequired) {
  // A list box child is not made, so these children are absent.
  RestartBoard({{"XChat 6 \"Desc\" {\n    rect = 20, 150", "MultiColorListBox 6 \"Desc\" {\n    rect = 20, 150"},
                {"XChat 16 \"Goal\"", "MultiColorListBox 16 \"Goal\""},
                {"XLabel 12 \"Left\"", "MultiColorListBox 12 \"Left\""}});
  // The restart begins with a new module, so the list has to be created again before the home
  // page, as in the other fixture's SetUp.
  ASSERT_NE(m_vaskel->CreateWnd(LIST), nullptr);
  XWindow* home = m_vaskel->CreateWnd(HOME);
  ASSERT_NE(home, nullptr) << "the chats and label 12 are optional";
  EXPECT_EQ(home->FindWindowByID(6), nullptr);
  // These calls write to chats 6 and 16 and label 12, which are absent here. Each write has to
  // skip its missing child and still reach labels 13 and 14.
  m_vaskel->ShowWnd(HOME, 5);
  m_vaskel->SendEvent(HOME, CZuvBroadHomeWnd::EVENT_POWER, 66, 77);
  SendBlock(HOME, CZuvBroadHomeWnd::EVENT_TASK_DESC, SBlock({1, 5001, 10, 3}));
  SendBlock(HOME, CZuvBroadHomeWnd::EVENT_PROGRESS, SBlock({0, 0, 12, 34, 0, 10}));
  EXPECT_EQ(Text(HOME, 13), "澜垣城声望: 12");
  EXPECT_EQ(Text(HOME, 14), "封 魔 力: 34");

  // Child 24 still exists but as a label, so the window must check the type of the child and not
  // just whether the id is found.
  RestartBoard({{"XButton 24 \"FinishDemon\"", "XLabel 24 \"FinishDemon\""}});
  ASSERT_NE(m_vaskel->CreateWnd(LIST), nullptr);
  EXPECT_EQ(m_vaskel->CreateWnd(HOME), nullptr) << "button 24 is required";
}

// Gives the tests the list window and its box of lines, child 5. The window is shown because the
// tests click on lines by screen position.
class BoardListTest : public BoardTaskTest {
 protected:
  void SetUp() override {
    BoardTaskTest::SetUp();
    m_list = dynamic_cast<CBoardTaskListWnd*>(m_vaskel->CreateWnd(LIST));
    ASSERT_NE(m_list, nullptr);
    m_box = dynamic_cast<CMultiColorListBox*>(m_list->FindWindowByID(5));
    ASSERT_NE(m_box, nullptr);
    m_vaskel->ShowWnd(LIST, 5);
  }
  // Looks the item up anew on each call, so a check after an event sees the current text and
  // colour. It gives null when the item is not a text item.
  XItemText* Cell(int line, int column) { return dynamic_cast<XItemText*>(m_box->GetLineItem(line, column)); }
  void ClickLine(int line) {
    RECT r;
    m_box->GetWindowRect(&r);
    ClickAt(r.left + 40, r.top + 20 * line + 10);
  }

  CBoardTaskListWnd* m_list = nullptr;
  CMultiColorListBox* m_box = nullptr;
};

TEST_F(BoardListTest, OneLinePerCategoryInFileOrder) {
  ASSERT_EQ(m_box->GetRowCount(), 8) << "the repeated line of category 4 too";
  ASSERT_NE(Cell(0, 0), nullptr);
  // Widths are counted in bytes, two for each Chinese character or star: 8 bytes of name and 4
  // spaces make 12. The description column is 36 bytes wide and the star column 12, so an empty
  // star cell is 12 spaces.
  EXPECT_EQ(std::string(Cell(0, 0)->GetText()), "斩妖除魔    ") << "left-aligned in 12 bytes";
  EXPECT_EQ(std::string(Cell(0, 1)->GetText()), "消灭妖魔" + std::string(28, ' '));
  EXPECT_EQ(std::string(Cell(0, 2)->GetText()), std::string(12, ' '));
  EXPECT_EQ(Cell(0, 2)->GetTextColor(), uint16_t(WPixel(10, 100, 100)));
  ASSERT_EQ(m_list->GetGroupBox().GetLines().size(), 8u);
  EXPECT_EQ(m_list->GetGroupBox().GetLines()[3].category, 5);
}

TEST_F(BoardListTest, StarsAndDifficultyFromEventOne) {
  // n = 7: difficulty 3, pairs (4, 3) and (9, 5), unfinished 0.
  SendBlock(LIST, CBoardTaskListWnd::EVENT_STARS, SBlock({7, 3, 4, 3, 9, 5, 0}));
  EXPECT_EQ(Text(LIST, 13), "任务难度: 困难");
  EXPECT_EQ(std::string(Cell(0, 2)->GetText()), "★★★      ") << "category 4 lives on line 0";
  // The colour follows the number of stars: blue for three here, and red for five in a later test.
  EXPECT_EQ(Cell(0, 2)->GetTextColor(), uint16_t(WPixel(0, 0, 255)));
  EXPECT_EQ(m_list->IsUnfinished(), 0);

  // The count includes itself, so 3 covers the count, the difficulty and the flag. With no pairs
  // in the record, the stars drawn earlier remain.
  SendBlock(LIST, CBoardTaskListWnd::EVENT_STARS, SBlock({3, 2, 1}));
  EXPECT_EQ(Text(LIST, 13), "任务难度: 一般");
  EXPECT_EQ(m_list->IsUnfinished(), 1) << "n = 3: no pairs, then the flag";
  EXPECT_EQ(std::string(Cell(0, 2)->GetText()), "★★★      ");
  Mark();
  Click("290/24");
  EXPECT_EQ(New("sysmsg"), (std::vector<std::string>{"你有未完成的公告板任务，不能再选择难度！"}));

  // Finishing clears the unfinished flag and sets the selector back to difficulty 1 through event
  // 3, after which the difficulty button works again.
  SendBlock(LIST, CBoardTaskListWnd::EVENT_FINISHED, SBlock({}));
  EXPECT_TRUE(HasRecord("event", "291:3 1 0"));
  EXPECT_EQ(m_list->IsUnfinished(), 0);
  Click("290/24");
  EXPECT_EQ(m_vaskel->IsWndVisible(DIFFICULTY), 1);
}

TEST_F(BoardListTest, RecordsAreReadAsLongAsTheirLayoutSaysWhateverTheSecondValue) {
  // n = 5: difficulty 2, pair (2, 5), unfinished 1; what follows n's values is not read.
  SBlock stars({5, 2, 2, 5, 1, 3, 4});
  for (int p2 : {0, 1, -1, INT_MAX}) {
    // Clears the flag before each round, so the 1 checked below has to come from the record just
    // sent.
    m_vaskel->SendEvent(LIST, CBoardTaskListWnd::EVENT_FINISHED, 0, 0);
    m_vaskel->SendEvent(LIST, CBoardTaskListWnd::EVENT_STARS, stars.Addr(), p2);
    EXPECT_EQ(Text(LIST, 13), "任务难度: 一般") << "p2 " << p2;
    EXPECT_EQ(std::string(Cell(1, 2)->GetText()), "★★★★★  ") << "p2 " << p2;
    EXPECT_EQ(Cell(1, 2)->GetTextColor(), uint16_t(WPixel(255, 0, 0))) << "p2 " << p2;
    EXPECT_EQ(std::string(Cell(2, 2)->GetText()), std::string(12, ' ')) << "p2 " << p2;
    EXPECT_EQ(m_list->IsUnfinished(), 1) << "p2 " << p2;
  }
  // n below 3 still holds the difficulty and the flag.
  for (int n : {2, 0, -7, INT_MIN}) {
    m_vaskel->SendEvent(LIST, CBoardTaskListWnd::EVENT_FINISHED, 0, 0);
    // The difficulty is taken from index 1 and the flag from index 2, even when the count is too
    // small to cover them or is negative.
    SBlock shortN({n, 3, 1});
    m_vaskel->SendEvent(LIST, CBoardTaskListWnd::EVENT_STARS, shortN.Addr(), 0);
    EXPECT_EQ(Text(LIST, 13), "任务难度: 困难") << "n " << n;
    EXPECT_EQ(m_list->IsUnfinished(), 1) << "n " << n;
  }
  m_vaskel->SendEvent(LIST, CBoardTaskListWnd::EVENT_STARS, 0, 46);
  EXPECT_EQ(Text(LIST, 13), "任务难度: 困难") << "no block, nothing read";

  // Selects a category first, so the texts arrive at a list that already has a chosen line.
  ClickLine(0);
  SBlock wolves({1, 5001, 10, 3});
  m_vaskel->SendEvent(LIST, CBoardTaskListWnd::EVENT_TASK_DESC, wolves.Addr(), 0);
  EXPECT_EQ(Lines(LIST, 6), (std::vector<std::string>{"杀10只狼王"}));
  EXPECT_EQ(Lines(LIST, 16), (std::vector<std::string>{"3/10只狼王"}));
  SBlock positions({8, 10, 7, 10, 20, 8, 30, 40, 1, 2});
  m_vaskel->SendEvent(LIST, CBoardTaskListWnd::EVENT_TASK_DESC, positions.Addr(), 2);
  EXPECT_EQ(Lines(LIST, 16), (std::vector<std::string>{"到澜垣城(10,20)", "到无效地图名(30,40)", "[1/2]"}))
      << "type 8 is as long as its own count says, p2 taken for a category or not";
  EXPECT_EQ(Lines(LIST, 6), (std::vector<std::string>{"巡澜垣城(10,20)"}));

  Mark();
  // The order is the same as in the home page's reward. The list tells the selector twice, by
  // event 4 and then event 3, where the home page sends event 4 alone.
  SBlock reward({5, 900, 10203, 1, 15, 2});
  m_vaskel->SendEvent(LIST, CBoardTaskListWnd::EVENT_TASK_REWARD, reward.Addr(), 0);
  EXPECT_EQ(Text(LIST, 18), "人物经验: 900");
  EXPECT_EQ(Text(LIST, 19), "澜垣城声望: 15");
  EXPECT_EQ(Text(LIST, 13), "任务难度: 一般");
  EXPECT_EQ(New("event"), (std::vector<std::string>{"291:4 2 0", "291:3 2 0"}));
}

TEST_F(BoardListTest, ACountPastWhatARecordMayHoldStopsThere) {
  // n far past the values a record may hold: the pair ending on the last of them is read,
  // the one after it is not, nor the flag n places in, though the block goes on.
  std::vector<int32_t> values(kMaxBoardRecordValues + 2, 0);
  values[0] = 0x7FFFFFFF;
  values[1] = 4;
  values[kMaxBoardRecordValues - 2] = 5;  // category 5, 4 stars: line 3
  values[kMaxBoardRecordValues - 1] = 4;
  values[kMaxBoardRecordValues] = 3;  // category 3, 5 stars: line 2
  values[kMaxBoardRecordValues + 1] = 5;
  SBlock block({});
  // The block is first made with no values and then enlarged by hand to the header plus all the
  // values. The address may be taken only after this, because resizing can move the bytes.
  block.bytes.resize(CRelayedRecord::kRecordOffset + values.size() * 4);
  memcpy(&block.bytes[CRelayedRecord::kRecordOffset], values.data(), values.size() * 4);
  m_vaskel->SendEvent(LIST, CBoardTaskListWnd::EVENT_STARS, block.Addr(), block.Size());
  EXPECT_EQ(Text(LIST, 13), "任务难度: 团队");
  EXPECT_EQ(std::string(Cell(3, 2)->GetText()), "★★★★    ");
  // Category 3 would have five stars here if the pair past the limit were read. The flag likewise
  // stays 0, since its place n - 1 lies far beyond the limit.
  EXPECT_EQ(std::string(Cell(2, 2)->GetText()), std::string(12, ' '));
  EXPECT_EQ(m_list->IsUnfinished(), 0);
}

TEST_F(BoardListTest, ClickAskAndAcceptCarryTheChosenDifficulty) {
  // The selector must exist before the event is sent, as the list takes the chosen difficulty from
  // it.
  m_vaskel->CreateWnd(DIFFICULTY);
  m_vaskel->SendEvent(DIFFICULTY, CDifficulSwitch::EVENT_SET_CHECKED, 3, 0);
  Mark();
  ClickLine(2);
  EXPECT_EQ(m_list->GetGroupBox().GetSelectedType(), 3);
  // The new question uses the 4 given with this event, while the selector itself still holds 3.
  // The accept call that follows therefore sends 3: it asks the selector and does not reuse the
  // last question's value.
  m_vaskel->SendEvent(LIST, CBoardTaskListWnd::EVENT_DIFFICULTY_CHANGED, 0, 4);
  Click("290/22");
  EXPECT_EQ(New("script"), (std::vector<std::string>{"TYK1471_CheckTaskDesc_ClientCallback?1=3&2=3",
                                                     "TYK1471_CheckTaskDesc_ClientCallback?1=3&2=4",
                                                     "TYK1471_AcceptTask_ClientCallback?1=3&2=3"}));
  // A difficulty the server set outside 1..4 travels as it came.
  m_vaskel->SendEvent(DIFFICULTY, CDifficulSwitch::EVENT_SET, 7, 0);
  Mark();
  Click("290/22");
  EXPECT_EQ(New("script"), (std::vector<std::string>{"TYK1471_AcceptTask_ClientCallback?1=3&2=7"}));
  Mark();
  Click("290/23");
  EXPECT_EQ(New("script"), (std::vector<std::string>{"TYK1471_ReturnToHome"}));
  EXPECT_FALSE(m_list->IsVisible());
}

TEST_F(BoardListTest, TaskTextsAcceptStateAndRewards) {
  ClickLine(0);
  // Type 7 is the item version of the same four-value layout: item 601, 5 needed, 2 found.
  SendBlock(LIST, CBoardTaskListWnd::EVENT_TASK_DESC, SBlock({7, 601, 5, 2}));
  EXPECT_EQ(Lines(LIST, 6), (std::vector<std::string>{"找5件狼牙"}));
  EXPECT_EQ(Lines(LIST, 16), (std::vector<std::string>{"2/5件狼牙"}));

  // Without a block the second value is read as the accepted category: 3 names that task in chat
  // 16, and 0 says that none is accepted. Chat 6 still describes the line selected by the click.
  m_vaskel->SendEvent(LIST, CBoardTaskListWnd::EVENT_TASK_DESC, 0, 3);
  EXPECT_EQ(Lines(LIST, 6), (std::vector<std::string>{"妖魔横行"})) << "the selected category's description";
  EXPECT_EQ(Lines(LIST, 16), (std::vector<std::string>{"您已经接了捉拿要犯任务!"}));
  m_vaskel->SendEvent(LIST, CBoardTaskListWnd::EVENT_TASK_DESC, 0, 0);
  EXPECT_EQ(Lines(LIST, 16), (std::vector<std::string>{"你还没有接任务!"}));

  // 10203 splits into 1 gold, 2 silver and 3 copper, by the same hundreds as on the home page.
  SendBlock(LIST, CBoardTaskListWnd::EVENT_TASK_REWARD, SBlock({5, 900, 10203, 1, 15, 2}));
  EXPECT_EQ(Text(LIST, 18), "人物经验: 900");
  EXPECT_EQ(Text(LIST, 19), "澜垣城声望: 15");
  EXPECT_EQ(Text(LIST, 20), "金钱: 1金 2银 3铜");
  EXPECT_EQ(Text(LIST, 21), "符玺: 1个");
  EXPECT_EQ(Text(LIST, 13), "任务难度: 一般");
  EXPECT_TRUE(HasRecord("event", "291:4 2 0"));
  EXPECT_TRUE(HasRecord("event", "291:3 2 0"));

  // In the list a null reward is a reset that clears the texts and zeroes the rewards. The home
  // page leaves its labels alone in the same case.
  m_vaskel->SendEvent(LIST, CBoardTaskListWnd::EVENT_TASK_REWARD, 0, 0);
  EXPECT_EQ(Lines(LIST, 6), (std::vector<std::string>{"当前没有接受任务"}));
  EXPECT_EQ(Text(LIST, 18), "人物经验: 0");
  EXPECT_EQ(Text(LIST, 13), "任务难度: 一般") << "label 0 keeps the difficulty";
  SendBlock(LIST, CBoardTaskListWnd::EVENT_TASK_DESC, SBlock({1, 5001, 10, 3}));
  // Text is put in first, then the window is hidden and shown again, so the empty chats can only
  // come from the showing.
  m_vaskel->ShowWnd(LIST, 0);
  m_vaskel->ShowWnd(LIST, 5);
  EXPECT_EQ(Lines(LIST, 6), (std::vector<std::string>{"当前没有接受任务"}));
  EXPECT_TRUE(Lines(LIST, 16).empty());
}

class DifficultyTest : public BoardTaskTest {
 protected:
  void SetUp() override {
    BoardTaskTest::SetUp();
    m_wnd = dynamic_cast<CDifficulSwitch*>(m_vaskel->CreateWnd(DIFFICULTY));
    ASSERT_NE(m_wnd, nullptr);
    m_vaskel->ShowWnd(DIFFICULTY, 5);
  }
  // Gives the selector's place in whole steps, counted from the right edge of the previous button:
  // 0 for difficulty 1 up to 3 for difficulty 4. The division drops any remainder, so a shift of
  // less than one step goes unnoticed.
  int SelectorLeftStep() {
    RECT sel, prev;
    m_wnd->FindWindowByID(CDifficulSwitch::CHILD_SELECTOR)->GetWindowRect(&sel);
    m_wnd->FindWindowByID(CDifficulSwitch::CHILD_PREVIOUS)->GetWindowRect(&prev);
    return (sel.left - prev.right) / m_wnd->GetStep();
  }
  CDifficulSwitch* m_wnd = nullptr;
};

TEST_F(DifficultyTest, LabelsSpreadOverTheTrackAndTheSelectorStopsAtTheEnds) {
  // The track is 240 pixels wide and is shared by four difficulties, which gives steps of 60.
  // Labels 9 and 11 are two steps apart.
  EXPECT_EQ(m_wnd->GetStep(), 240 >> 2);
  RECT first, third;
  m_wnd->FindWindowByID(9)->GetWindowRect(&first);
  m_wnd->FindWindowByID(11)->GetWindowRect(&third);
  EXPECT_EQ(third.left - first.left, 2 * 60);
  // The selector already stands at 1, so a step back must change neither the value nor the place.
  Click("291/6");
  EXPECT_EQ(m_wnd->GetDifficulty(), 1);
  EXPECT_EQ(SelectorLeftStep(), 0);
  // Three clicks lead from 1 to 4, and the last two have to be absorbed at the end of the track.
  for (int i = 0; i < 5; ++i) Click("291/7");
  EXPECT_EQ(m_wnd->GetDifficulty(), 4);
  EXPECT_EQ(SelectorLeftStep(), 3);
  Click("291/6");
  EXPECT_EQ(SelectorLeftStep(), 2);
}

TEST_F(DifficultyTest, EventThreeSetsOnlyOneToFourAndEventFourAnyValue) {
  // 0 and 5 are the nearest values outside the range. Each is dropped and the starting difficulty
  // of 1 stays.
  for (int p1 : {0, 5, -1}) {
    m_vaskel->SendEvent(DIFFICULTY, CDifficulSwitch::EVENT_SET_CHECKED, p1, 0);
    EXPECT_EQ(m_wnd->GetDifficulty(), 1) << p1;
  }
  for (int p1 : {0, 7, -1, INT_MAX, INT_MIN}) {
    m_vaskel->SendEvent(DIFFICULTY, CDifficulSwitch::EVENT_SET, p1, 0);
    int held = 1;
    // The event writes through an address that travels as an int, so the variable's address has to
    // fit into one. The variable starts at 1, which none of the tried values equals, so a missing
    // write would be noticed.
    m_vaskel->SendEvent(DIFFICULTY, CDifficulSwitch::EVENT_GET, int(intptr_t(&held)), 0);
    EXPECT_EQ(held, p1) << "event 4 takes the server's value as it is";
    EXPECT_EQ(SelectorLeftStep(), 0) << "a value without a place leaves the selector";
  }
  // The loop ended with INT_MIN held, so the difficulty is set to 1 first to give the next move a
  // known start.
  m_vaskel->SendEvent(DIFFICULTY, CDifficulSwitch::EVENT_SET, 1, 0);
  m_vaskel->SendEvent(DIFFICULTY, CDifficulSwitch::EVENT_SET_CHECKED, 2, 0);
  EXPECT_EQ(SelectorLeftStep(), 1) << "one step right of the first place";
  m_vaskel->SendEvent(DIFFICULTY, CDifficulSwitch::EVENT_SET, 4, 0);
  int out = 0;
  m_vaskel->SendEvent(DIFFICULTY, CDifficulSwitch::EVENT_GET, int(intptr_t(&out)), 0);
  EXPECT_EQ(out, 4);
  // The event still counts as handled and returns 1 when it is given no address to write to.
  EXPECT_EQ(m_vaskel->SendEvent(DIFFICULTY, CDifficulSwitch::EVENT_GET, 0, 0), 1) << "no address: nothing written";
  m_vaskel->SendEvent(DIFFICULTY, CDifficulSwitch::EVENT_RESET, 0, 0);
  EXPECT_EQ(m_wnd->GetDifficulty(), 1);
  EXPECT_EQ(SelectorLeftStep(), 0);
}

TEST_F(DifficultyTest, ConfirmTellsTheListAndHides) {
  // The selector moves to 3 before Mark, so the confirm click alone accounts for the message and
  // the event. The list receives the difficulty as the second value of event 10, with 0 as the
  // first.
  m_vaskel->SendEvent(DIFFICULTY, CDifficulSwitch::EVENT_SET_CHECKED, 3, 0);
  Mark();
  Click("291/16");
  EXPECT_EQ(New("sysmsg"), (std::vector<std::string>{"成功修改当前难度为: 困难"}));
  EXPECT_EQ(New("event"), (std::vector<std::string>{"290:10 0 3"}));
  EXPECT_FALSE(m_wnd->IsVisible());
  EXPECT_EQ(Lines(DIFFICULTY, 14).size(), 1u) << "the layout's chat text";
}

TEST_F(BoardTaskTest, RuleWindowsShowTheirFragments) {
  std::vector<std::string> board = Lines(296, 2);
  ASSERT_EQ(board.size(), 3u);
  // rfind with start 0 matches at the very beginning or not at all, so this is a test of the
  // line's prefix, including its four leading spaces.
  EXPECT_EQ(board[2].rfind("    当然任务本身也是有难度的。我们允许您在\"公告板任务难度选择\"一栏内", 0), 0u);
  EXPECT_NE(board[2].find("简单、一般、困难、团队四个任务难度等级"), std::string::npos);
  auto* chat = dynamic_cast<XChat*>(At("296/2"));
  XLine* line = chat->GetItemContainer()->GetLine(2);
  ASSERT_EQ(line->GetItemCount(), 13);
  // White text stands at the even places and the highlighted words at the odd ones. The line is
  // therefore made of 13 separate items, and a merge of neighbours would break the count above.
  const uint16_t colours[] = {WPixel(255, 255, 255), WPixel(153, 102, 0), WPixel(255, 255, 255),
                              WPixel(0, 255, 51),    WPixel(255, 255, 255), WPixel(0, 0, 255),
                              WPixel(255, 255, 255), WPixel(255, 0, 204), WPixel(255, 255, 255),
                              WPixel(0, 0, 255),     WPixel(255, 255, 255), WPixel(255, 0, 204),
                              WPixel(255, 255, 255)};
  for (int i = 0; i < 13; ++i)
    EXPECT_EQ(dynamic_cast<XItemText*>(line->GetItem(i))->GetTextColor(), colours[i]) << "fragment " << i + 3;

  std::vector<std::string> holy = Lines(295, 4);
  ASSERT_EQ(holy.size(), 5u);
  EXPECT_EQ(holy[1], "     ");
  EXPECT_EQ(holy[3], "     ");
  EXPECT_EQ(holy[4], "    目前开放圣灵之水功能的内容有：悬赏任务，女娲副本，魔族急袭。");
  m_vaskel->ShowWnd(295, 5);
  // Child 0 of the rule window is its close button.
  Click("295/0");
  EXPECT_EQ(m_vaskel->IsWndVisible(295), 0);
}

}  // namespace
