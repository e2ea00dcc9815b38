// The task tables, the daily task window's walking links and refresh walk, the activity
// guide's boxes and hundred-level-zone mode, the sign-in calendar's month and stages and
// the prize cells' tips, made from the shipped layouts over tables written here.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "activities/DailyLoginTables.h"
#include "activities/DailyLoginWnd.h"
#include "activities/DailyTaskWnd.h"
#include "activities/TaskLines.h"
#include "activities/TaskTables.h"
#include "activities/WndGameHelper.h"
#include "controls/AnimateX.h"
#include "controls/ButtonEx.h"
#include "controls/ViewBoxButtonBase.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XListBox.h"
#include "platform/orlith/XStaticBitmap.h"
#include "tests/support/ModuleFixture.h"

namespace {

// Notes the two numbers of an event in the order of arrival and leaves the pointer argument out.
class CFired : public IWndListener {
 public:
  void OnWndEvent(int p1, int p2, int*) override { m_events.push_back({p1, p2}); }
  std::vector<std::pair<int, int>> m_events;
};

class TaskWindowsTest : public ModuleTest {
 protected:
  // Gives null both if no window is made and if it is of another class. The check inside is not
  // fatal, so callers that use the pointer assert it themselves.
  template <class W>
  W* Make(int id) {
    auto* w = dynamic_cast<W*>(m_vaskel->CreateWnd(id));
    EXPECT_NE(w, nullptr) << "window " << id << " is made from the shipped layout";
    return w;
  }
  // A missing list gives no rows, the same as an empty one, so a test that compares against
  // nothing should know that the list exists.
  std::vector<std::string> Rows(const std::string& path) {
    std::vector<std::string> rows;
    auto* list = dynamic_cast<XListBox*>(At(path));
    for (int i = 0; list && i < list->GetCount(); ++i) rows.push_back(list->GetItemText(i));
    return rows;
  }
};

// One task line in the resource's own syntax, to be placed inside a Task block.
std::string Line(const char* text) { return std::string("  Line 0 \"\" {\n    TaskDesc = \"") + text + "\"\n  }\n"; }

// ---- tables ------------------------------------------------------------------------------

TEST_F(TaskWindowsTest, TaskInfoOffersBothLevelBoundsLeavesHiddenRowsOutAndKeeps256Lines) {
  std::string manyLines;
  // 300 lines go in, 44 more than the table keeps.
  for (int j = 0; j < 300; ++j) manyLines += Line("x");
  // Task 1 spans levels 1 to 99 and would turn up in every case below if its Hide were ignored.
  // Tasks 0 and 2 meet at 20 and 21 without a gap or an overlap.
  WriteWorkFile("Data/scp/TaskInfo.res", "resscript \"tnzo\"\n"
                                         "Task 0 \"\" {\n  Lv_Min = 10\n  Lv_Max = 20\n  TaskName = \"A\"\n" +
                                             manyLines +
                                             "}\n"
                                             "Task 1 \"\" {\n  Hide = 1\n  Lv_Min = 1\n  Lv_Max = 99\n}\n"
                                             "Task 2 \"\" {\n  Lv_Min = 21\n  Lv_Max = 30\n  TaskName = \"B\"\n}\n");
  ASSERT_EQ(Start(), 1);
  CTaskInfoTable* table = CTaskInfoTable::GetInstance();
  ASSERT_EQ(table->Parse(), 1);
  const struct {
    int level;
    std::vector<int> indices;
  } cases[] = {{9, {}}, {10, {0}}, {20, {0}}, {21, {2}}, {31, {}}};
  for (const auto& c : cases) {
    // The table is asked with a level that counts from 0, so 19 stands for level 20 and must still
    // find task 0, whose upper bound is 20.
    const int level0 = c.level - 1;
    std::vector<int> got;
    for (const STaskInfo* task : table->GetTasksForLevel(&level0)) got.push_back(task->index);
    EXPECT_EQ(got, c.indices) << "level " << c.level;
  }
  EXPECT_EQ(table->Find(1), nullptr) << "a hidden row is left out";
  // The count stops at the limit and the parse still succeeds: lines past it are dropped without
  // an error.
  EXPECT_EQ(table->GetLineCount(0), 256);
}

TEST_F(TaskWindowsTest, DailyTaskWeekdaysAndARepeatedIdEndingTheParse) {
  // Row 3 repeats ID 5 and stops the reading there, so 5, 6 and 7 are kept and row 4 with ID 8 is
  // never reached.
  WriteWorkFile("Data/scp/DailyTask.res", "resscript \"tnzo\"\n"
                                          "T 0 \"\" {\n  ID = 5\n  OnWeekDay = 0, 6\n}\n"
                                          "T 1 \"\" {\n  ID = 6\n}\n"
                                          "T 2 \"\" {\n  ID = 7\n  OnWeekDay = 9\n}\n"
                                          "T 3 \"\" {\n  ID = 5\n}\n"
                                          "T 4 \"\" {\n  ID = 8\n}\n");
  ASSERT_EQ(Start(), 1);
  CDailyTaskTable* table = CDailyTaskTable::GetInstance();
  EXPECT_EQ(table->Parse(), 0) << "a repeated ID ends the parse";
  ASSERT_EQ(table->GetMap().size(), 3u) << "the rows read before it stay, none after";
  // One flag for each day from 0 to 6; days 0 and 6 set the first and the last.
  const std::vector<int> weekend{1, 0, 0, 0, 0, 0, 1};
  EXPECT_EQ(std::vector<int>(table->Find(5)->weekdays, table->Find(5)->weekdays + 7), weekend);
  // A row without OnWeekDay is marked by -1 in the first place, and the other six stay 0.
  const std::vector<int> everyDay{-1, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::vector<int>(table->Find(6)->weekdays, table->Find(6)->weekdays + 7), everyDay);
  // All zeros is a different thing from the -1 mark: this row named a day, though none that
  // counts, so it does not become an everyday row.
  const std::vector<int> none(7, 0);
  EXPECT_EQ(std::vector<int>(table->Find(7)->weekdays, table->Find(7)->weekdays + 7), none)
      << "days outside 0 to 6 are ignored";
  EXPECT_EQ(table->Find(8), nullptr);
}

// ---- the daily task window -------------------------------------------------------------

TEST_F(TaskWindowsTest, TimerWalkStopsAtTheFirstRowOutsideTheCountableIds) {
  // The row with ID 0 stands first, ahead of the one row that has a count to refresh, so the order
  // of the two is the point of the test.
  WriteWorkFile("Data/scp/DailyTask.res",
                "resscript \"tnzo\"\n"
                "T 0 \"\" {\n  ID = 0\n  Name = \"Zero\"\n  Type = 1\n  Lv_Max = 99\n  SM_Min = -1\n  SM_Max = 9\n}\n"
                "T 1 \"\" {\n  ID = 11\n  Name = \"Grain\"\n  Type = 1\n  CanDoTimes = 3\n  Lv_Max = 99\n"
                "  SM_Min = -1\n  SM_Max = 9\n}\n");
  ASSERT_EQ(Start(), 1);
  Set("player.level", "30");
  ASSERT_NE(Make<CDailyTaskWnd>(390), nullptr);
  m_vaskel->ShowWnd(390, 5);
  // The count is shown for the row that has CanDoTimes, here 3; the row without it is the bare
  // name.
  EXPECT_EQ(Rows("390/5"), (std::vector<std::string>{"Zero", "Grain            0/3"}));
  // Changed after the show has filled the list, so the timer's walk is what could bring the new
  // list into the rows.
  Set("tasklist", "0000000000000000000000000000020000");
  // One period of the check timer, so exactly one walk is made.
  m_host->m_timers.Advance(2000);
  EXPECT_EQ(Rows("390/5")[1], "Grain            0/3") << "the walk ended at ID 0, before the countable row";
}

// A show only starts the check timer; a hide kills it, running or not.
TEST_F(TaskWindowsTest, DailyTaskTimerIsStartedByTheShowAndKilledByEveryHide) {
  ASSERT_EQ(Start(), 1);
  ASSERT_NE(Make<CDailyTaskWnd>(390), nullptr);
  // Drops what making the window has traced, so the show alone is judged.
  m_host->m_trace.Clear();
  m_vaskel->ShowWnd(390, 5);
  EXPECT_EQ(Records("timer"), std::vector<std::string>{"set 0 2000 定时检查"});
  m_host->m_trace.Clear();
  m_vaskel->ShowWnd(390, 0);
  EXPECT_EQ(Records("timer"), std::vector<std::string>{"kill 0 2000 定时检查"});
}

TEST_F(TaskWindowsTest, WalkingLinksFireTheWalkOrExplainWhyNot) {
  ASSERT_EQ(Start(), 1);
  // Control 6 of window 174 is told the two coordinates, and control 7 the target's id with 0.
  CFired walk, target;
  m_vaskel->AddListener(174, 6, &walk);
  m_vaskel->AddListener(174, 7, &target);
  Set("player.map", "301");
  // A link reads as target, map, x and y, parted by commas or by blanks. Target 0 sends no target
  // event. Map 0 gives the message about missing position data, and a map outside the group of 301
  // the one about the wrong map.
  const struct {
    const char* poi;
    std::vector<std::pair<int, int>> walk, target;
    const char* message;
  } cases[] = {
      {"(0,8,120,45)", {{120, 45}}, {}, nullptr},          // map 8 is in the group of 301
      {"(2001 301 7 9)", {{7, 9}}, {{2001, 0}}, nullptr},  // the target too
      {"(2001,0,7,9)", {}, {}, "对不起，获取目标位置信息出错."},
      {"(2001,20,7,9)", {}, {}, "对不起，只有到目标地图才可以进行寻路."},
  };
  for (const auto& c : cases) {
    walk.m_events.clear();
    target.m_events.clear();
    // Messages pile up over the cases, so one more than this number is expected where a message is
    // due, and no more where none is.
    size_t messages = Records("sysmsg").size();
    CTaskLinkItem link;
    link.SetLinkText(c.poi);
    link.Emit();
    EXPECT_EQ(walk.m_events, c.walk) << c.poi;
    EXPECT_EQ(target.m_events, c.target) << c.poi;
    std::vector<std::string> sysmsg = Records("sysmsg");
    ASSERT_EQ(sysmsg.size(), messages + (c.message ? 1 : 0)) << c.poi;
    if (c.message) {
      EXPECT_EQ(sysmsg.back(), c.message);
    }
  }
  // Both listeners are locals of this test while the window manager lives on, so they are taken
  // out before they go.
  m_vaskel->RemoveListener(174, 6, &walk);
  m_vaskel->RemoveListener(174, 7, &target);
}

// Each of these windows moves itself by an offset from where its layout puts it.
TEST_F(TaskWindowsTest, WindowsMoveByTheirOffsetFromTheLayout) {
  // head is the exact beginning of the window's layout block, used as the text to replace; dx and
  // dy are the offsets expected on top of it.
  struct Case {
    int id;
    const char* head;
    int dx, dy;
  } const cases[] = {
      {260, "260 \"TaskBanner\" {\n  rect = 0, 0,", 300, 150},
      {390, "390 \"DailyTask\" {\n  rect = 0, 0,", 200, 120},
      {1000047, "1000047 \"GameHelper\" {\n  rect = 0, 0,", 50, 50},
      {1000060, "1000060 \"DailyLogin\" {\n  rect = 0, 0,", 245, 120},
      {389, "389 \"KunLunCiFu\" {\n  rect = 0, 0,", 100, 100},
      {1000054, "1000054 \"NewCrossWarLottery\" {\n  rect = 0, 0,", 50, 50},
  };
  for (const Case& c : cases) {
    // Cuts the last 5 characters, the two zeros with their commas and blank, and puts 7 and 11
    // there. With the layout away from 0, 0 a window that sets a fixed place is told from one that
    // adds: window 260 must land at 307, 161.
    std::string head = c.head;
    EditLayout(head, head.substr(0, head.size() - 5) + "7, 11,");
  }
  ASSERT_EQ(Start(), 1);
  for (const Case& c : cases) {
    XWindow* w = m_vaskel->CreateWnd(c.id);
    ASSERT_NE(w, nullptr) << c.id;
    RECT r;
    w->GetWindowRect(&r);
    EXPECT_EQ(r.left, 7 + c.dx) << c.id;
    EXPECT_EQ(r.top, 11 + c.dy) << c.id;
  }
}

// ---- the activity guide ------------------------------------------------------------------

TEST_F(TaskWindowsTest, GuideCentresEachBoxOnItsThresholdOfTheScale) {
  ASSERT_EQ(Start(), 1);
  ASSERT_NE(Make<CWndGameHelper>(1000047), nullptr);
  RECT wnd, box;
  At("1000047")->GetWindowRect(&wnd);
  At("1000047/12")->GetWindowRect(&box);  // the third box: threshold 60 of 120
  // 60 is half of 120, and 317 is where that point of the scale lies within the window. Half the
  // box's width is taken off because the check is made on its left edge.
  EXPECT_EQ(box.left - wnd.left, 317 - (box.right - box.left) / 2);
}

// A show only starts the one-shot refresh; timer 0 is killed as the guide goes, whether
// or not a refresh is pending.
TEST_F(TaskWindowsTest, TheGuideStartsItsRefreshOnShowAndKillsItAsItGoes) {
  ASSERT_EQ(Start(), 1);
  ASSERT_NE(Make<CWndGameHelper>(1000047), nullptr);
  m_host->m_trace.Clear();
  m_vaskel->ShowWnd(1000047, 5);
  EXPECT_EQ(Records("timer"), std::vector<std::string>{"set 0 1 CWndGameHelper::OnTimer0"});
  // Lets the one-shot refresh fire, so that no timer is pending when the window is destroyed; the
  // kill is expected all the same.
  m_host->m_timers.Advance(1);
  m_host->m_trace.Clear();
  m_vaskel->DestroyWnd(1000047);
  EXPECT_EQ(Records("timer"), std::vector<std::string>{"kill 0"});
}

// Without the host's timer service the guide's events do nothing: a show asks the server
// for nothing and starts nothing, and a boss status is not taken.
TEST_F(TaskWindowsTest, TheGuideWithoutATimerServiceTakesNoEvent) {
  ASSERT_EQ(Start(), 1);
  Set("player.level", "30");
  ASSERT_NE(Make<CWndGameHelper>(1000047), nullptr);
  // Kept aside, because the service is put back before the checks and the second half of the test
  // needs it.
  ITimerService* timers = m_host->m_pTimers;
  m_host->m_pTimers = nullptr;
  m_host->m_trace.Clear();
  m_vaskel->ShowWnd(1000047, 5);
  // Copied out while the service is missing, so that later records cannot mix with them.
  const std::vector<std::string> scripts = Records("script");
  const std::vector<std::string> timerRecords = Records("timer");
  Click("1000047/7");
  const int32_t status[2] = {101, 0};
  // The size goes in the first parameter and the address in the second; the array is a local that
  // outlives the call.
  m_vaskel->SendEvent(1000047, 101, int(sizeof status), int(intptr_t(status)));
  bool killing = false;
  for (const std::string& row : Rows("1000047/3")) killing |= row.find("击杀中") != std::string::npos;
  m_host->m_pTimers = timers;
  EXPECT_TRUE(scripts.empty());
  EXPECT_TRUE(timerRecords.empty());
  EXPECT_FALSE(killing) << "the boss status was not taken";

  // With the service the same show asks for the tasks and the boss status.
  m_vaskel->ShowWnd(1000047, 0);
  m_host->m_trace.Clear();
  m_vaskel->ShowWnd(1000047, 5);
  EXPECT_EQ(Records("script"), (std::vector<std::string>{"RefreshDailyTask", "TJ_GameHelper_BossStatus"}));
}

TEST_F(TaskWindowsTest, GuideListsWeekdayRowsOnlyOnTheirDay) {
  ASSERT_EQ(Start(), 1);
  Set("player.level", "30");
  ASSERT_NE(Make<CWndGameHelper>(1000047), nullptr);
  // Both times are noon in UTC, so a local zone less than 12 hours away does not move them to
  // another weekday.
  const struct {
    const char* calendar;
    bool saturdayRow;
  } cases[] = {{"1767441600", true}, {"1767355200", false}};  // Saturday and Friday 3 and 2 January 2026
  for (const auto& c : cases) {
    Set("calendar", c.calendar);
    m_vaskel->ShowWnd(1000047, 5);
    Click("1000047/6");
    std::vector<std::string> rows = Rows("1000047/3");
    bool listed = false;
    // A match at position 0 means that the row begins with the name, whatever columns follow it.
    for (const std::string& row : rows) listed |= row.rfind("门派竞技", 0) == 0;
    EXPECT_EQ(listed, c.saturdayRow) << c.calendar;
    // The everyday row stands last on both days, which also shows that the list was filled on the
    // day without the Saturday row. The size test keeps the index valid.
    EXPECT_TRUE(rows.size() >= 2 && rows[rows.size() - 1].rfind("答题竞赛", 0) == 0) << "every day";
    // Hidden again, so that the next round's show builds the list for the new date.
    m_vaskel->ShowWnd(1000047, 0);
  }
}

TEST_F(TaskWindowsTest, HundredLevelZoneHidesTheBossTabAndFixesTheThresholds) {
  ASSERT_EQ(Start(), 1);
  // Set before the window is made and shown, so that it finds the zone's mode from the start.
  Set("zone.hundred", "1");
  Set("player.level", "30");
  ASSERT_NE(Make<CWndGameHelper>(1000047), nullptr);
  m_vaskel->ShowWnd(1000047, 5);
  EXPECT_FALSE(At("1000047/7")->IsVisible());
  EXPECT_STREQ(At("1000047/17")->GetText(), "10");
  EXPECT_STREQ(At("1000047/22")->GetText(), "120");
  const std::vector<std::string> tasks = Rows("1000047/3");
  auto* bossTab = dynamic_cast<XButton*>(At("1000047/7"));
  ASSERT_NE(bossTab, nullptr);
  // The tab is hidden, so its click signal is raised directly; this reaches the handler, which
  // must itself refuse in this mode.
  bossTab->m_sigClick.emit();
  EXPECT_EQ(Rows("1000047/3"), tasks) << "the boss tab does nothing";
  EXPECT_TRUE(bossTab->IsEnabled());
}

// ---- the sign-in calendar ----------------------------------------------------------------

class DailyLoginTest : public TaskWindowsTest {
 protected:
  // The module is started here, so a test that needs its own prize table writes the file
  // afterwards and loads it again.
  void SetUp() override {
    TaskWindowsTest::SetUp();
    ASSERT_EQ(Start(), 1);
    m_pWnd = Make<CDailyLoginWnd>(1000060);
    ASSERT_NE(m_pWnd, nullptr);
  }
  // 12:00 UTC of the date, with the signed days (1-based) and taken prizes.
  void View(int year, int month, int day, std::vector<int> signedDays, uint32_t taken = 0) {
    tm t = {};
    // The fields of tm count years from 1900 and months from 0, and timegm reads them as UTC
    // whatever the zone of the machine.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    DailyLoginViewRecord rec{uint32_t(timegm(&t)), 0, 0, taken};
    // Day d is bit d - 1: days 10 and 15 set bits 9 and 14, which gives 0x4200. A day must lie
    // between 1 and 31.
    for (int d : signedDays) rec.signedDays |= 1u << (d - 1);
    // 16 is the record's size, four words of 4 bytes. The record is a local, so it can be read
    // only while the event is handled.
    m_vaskel->SendEvent(1000060, CDailyLoginWnd::EVENT_VIEW, 16, int(intptr_t(&rec)));
  }
  POINT Cell(int i) {
    RECT wnd, r;
    m_pWnd->GetWindowRect(&wnd);
    m_pWnd->GetDayButton(i)->GetWindowRect(&r);
    // Turns pixels back into column and row: the grid starts at 195, 74 and its cells are 46 by 51
    // apart. A button 471 from the window's left edge is in column (471 - 195) / 46 = 6.
    return {(r.left - wnd.left - 195) / 46, (r.top - wnd.top - 74) / 51};
  }
  CDailyLoginWnd* m_pWnd = nullptr;
};

TEST_F(DailyLoginTest, ATableLoadedAgainIsNotDetachedFirst) {
  // The fixture has already started the module, so the records after this belong to the second
  // load. One load and no detach before it is the whole expected trace.
  m_host->m_trace.Clear();
  CDailyLoginPrizeTable* table = CDailyLoginPrizeTable::GetInstance();
  EXPECT_NE(table->Load(), 0);
  EXPECT_EQ(Records("scriptfile"), (std::vector<std::string>{std::string("load ") + table->GetFileName()}));
  EXPECT_EQ(table->OnFileUpdate(nullptr, nullptr, table->GetFileName()), 0) << "the second operation takes nothing";
}

TEST_F(DailyLoginTest, MonthLengthsHideTheDaysPastTheEnd) {
  // All four months go through the same window, so days hidden by February have to come back for
  // January. 2028 is a leap year and ends on day 29.
  const struct {
    int year, month, days;
  } cases[] = {{2026, 4, 30}, {2026, 2, 28}, {2028, 2, 29}, {2026, 1, 31}};
  for (const auto& c : cases) {
    View(c.year, c.month, 1, {});
    for (int i = 0; i < 31; ++i) {
      // i counts from 0, so day 30 is i = 29 and April hides i = 30 alone.
      const bool shown = i < c.days;
      EXPECT_EQ(bool(m_pWnd->GetDayButton(i)->IsVisible()), shown) << c.year << "-" << c.month << " day " << i + 1;
      EXPECT_EQ(bool(m_pWnd->GetCell(i)->IsVisible()), shown);
      if (!shown) {
        EXPECT_FALSE(m_pWnd->GetMask(i)->IsVisible());
        EXPECT_FALSE(m_pWnd->GetStamp(i)->IsVisible());
        EXPECT_EQ(m_pWnd->GetDayButton(i)->m_nTag2, 0) << "its prize key is cleared";
      }
    }
  }
}

TEST_F(DailyLoginTest, SaturdayFirstPutsDayOneInTheLastColumn) {
  View(2026, 8, 3, {});  // 1 August 2026 is a Saturday
  // The week starts with Sunday in column 0. Day 1 fills the last place of the first row, and day
  // 2 already opens the second row.
  EXPECT_EQ(Cell(0).x, 6);
  EXPECT_EQ(Cell(0).y, 0);
  EXPECT_EQ(Cell(1).x, 0);
  EXPECT_EQ(Cell(1).y, 1);
}

TEST_F(DailyLoginTest, PastAndTodaySignedDaysShowTheirStateAndAnswerClicks) {
  Set("player.level", "30");
  // Today is the 15th, and the days 10 and 15 are signed, so one signed day is past and one is
  // today.
  View(2026, 4, 15, {10, 15});
  // Buttons count from 0: day 10 is button 9, and day 15 is button 14.
  CButtonEx* past = m_pWnd->GetDayButton(9);
  CButtonEx* today = m_pWnd->GetDayButton(14);
  EXPECT_EQ(past->m_nTag1, CDailyLoginWnd::DAY_PAST);
  EXPECT_TRUE(m_pWnd->GetStamp(9)->IsVisible());
  EXPECT_TRUE(m_pWnd->GetMask(9)->IsVisible());
  EXPECT_EQ(today->m_nTag1, CDailyLoginWnd::DAY_SIGNED);
  EXPECT_FALSE(m_pWnd->GetTodayMark()->IsVisible()) << "no mark on a signed today";
  EXPECT_STREQ(At("1000060/5")->GetText(), "本月累计签到次数: 2") << "a past signed day counts";
  // Both clicks are refused with a message of their own, and the check on the scripts shows that
  // nothing is sent to the server for either.
  m_pWnd->OnDayClick(9);
  m_pWnd->OnDayClick(14);
  EXPECT_EQ(Records("sysmsg"), (std::vector<std::string>{"签到时间已经过了，只能签今天的哦！",
                                                         "您已经签到过了，不能重复签哦！"}));
  EXPECT_TRUE(Records("script").empty());
  // The last button is 30, so 31 is the first index out of range and is answered with 0.
  EXPECT_EQ(m_pWnd->OnDayClick(31), 0);
}

TEST_F(DailyLoginTest, TheLowerIdOfTwoRowsForOneDayIsUsed) {
  // Both rows are for stage 1 and day 1. The one with ID 7 stands first in the file, so neither
  // the first row nor the higher ID may win.
  WriteWorkFile("Data/scp/DailyLoginPrize.cse", "7,1,1,0,seven\n3,1,1,0,three\n");
  CDailyLoginPrizeTable* table = CDailyLoginPrizeTable::GetInstance();
  ASSERT_EQ(table->Load(), 1);
  ASSERT_NE(table->FindByStageDay(1, 1), nullptr);
  EXPECT_EQ(table->FindByStageDay(1, 1)->ID, 3);
  EXPECT_EQ(table->FindByStageDay(1, 2), nullptr);
}

TEST_F(DailyLoginTest, StageBandsOfLevelAndAdvancement) {
  // Each band is tried at its edges. An advancement above 0 decides before the level does: level
  // 50 alone would be stage 1, but with 45 it is stage 3. Beyond 120 without advancement, and
  // beyond 100 with it, there is no stage and the answer is 0.
  const struct {
    int level, advance, stage;
  } cases[] = {{110, 0, 1}, {111, 0, 2}, {120, 0, 2}, {121, 0, 0}, {50, 45, 3},
               {50, 46, 4}, {50, 80, 4}, {50, 81, 5}, {50, 100, 5}, {50, 101, 0}};
  for (const auto& c : cases) {
    Set("player.level", std::to_string(c.level));
    Set("attr.60", std::to_string(c.advance));
    EXPECT_EQ(GetDailyLoginStage(), c.stage) << "level " << c.level << " advancement " << c.advance;
  }
}

// ---- prize cells -------------------------------------------------------------------------

TEST_F(DailyLoginTest, PrizeTipsReadTheListInCallOrderAndTheCellsTakeNoClicks) {
  Set("item", "60001 \"圣灵之水\" 2 1");
  Set("item", "60002 \"回春丹\" 2 1 icon=3002");
  Set("icon", "3002");
  CMazeViewBoxMgr& cells = m_pWnd->GetCellMgr();
  // SetCellItem adds to the list of prizes, so the entries left from the window's own fill are
  // removed first.
  cells.ClearCells();
  // Cell 1 is filled before cell 0, so the order of calls and the order of cells differ. Tips go
  // by the first: entry 0 is item 60001, though it sits in cell 1.
  cells.SetCellItem(60001, 1);
  cells.SetCellItem(60002, 0);
  EXPECT_NE(std::string(cells.GetCellTipText(0)).find("圣灵之水"), std::string::npos)
      << "entry 0 is the item given first, for cell 1";
  EXPECT_NE(std::string(cells.GetCellTipText(1)).find("回春丹"), std::string::npos);
  EXPECT_STREQ(cells.GetCellTipText(2), "") << "past the list";
  // Cell 0 has the icon of item 60002 now, which makes the null after the next call a real change.
  ASSERT_NE(m_pWnd->GetCell(0)->GetBitmapUp(), nullptr);
  cells.SetCellItem(69999, 0);
  EXPECT_EQ(m_pWnd->GetCell(0)->GetBitmapUp(), nullptr) << "an item without a record has no icon to show";

  // Growth items (main type 1, sub type 15) describe themselves as prizes.
  Set("item", "60003 \"灵兽蛋\" 1 15 desc=\"孵化后获得灵兽\"");
  cells.ClearCells();
  cells.SetCellItem(60003, 0);
  const std::string growth = cells.GetCellTipText(0);
  EXPECT_NE(growth.find("灵兽蛋"), std::string::npos) << growth;
  EXPECT_NE(growth.find("孵化后获得灵兽"), std::string::npos) << growth;

  // Emptied once more, so that the list holds the single entry 0 that the check below expects.
  cells.ClearCells();
  cells.SetCellItem(0, 0);
  EXPECT_EQ(m_pWnd->GetCell(0)->GetBitmapUp(), nullptr) << "item 0 shows no picture";
  EXPECT_EQ(cells.GetPrizes(), std::vector<u32>{0}) << "but makes entry 0";
  // A press on a cell is answered with 0, so prize cells are there to look at and not to be picked
  // up from.
  EXPECT_EQ(cells.OnCellMouseDown(1, 0, 0, 0, 0), 0);
}

}  // namespace
