/*
 * Runs one round of the door maze at a time, driven by server records that arrive through OnEvent.
 * A stage record shows the closed doors. The doors-open record then puts the prize behind a door
 * and starts the close countdown, whose end in OnTimer closes the doors and starts the shuffle.
 * When the shuffle reports its end, the buttons come back and the choose countdown runs until
 * OnDoorClick sends the pick. The result record counts failures and raises questions through Ask,
 * which blocks the buttons until CMazeMsgCallback answers. The items of one record are kept as the
 * prizes of the next opening, so the order of reads and writes in the handlers matters.
 */
#include "activities/MazeWnd.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "activities/BoardTaskType.h"
#include "activities/MazeDoor.h"
#include "chat/CustomMsgBox.h"
#include "contract/WindowIds.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/RelayedRecord.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XListBox.h"
#include "platform/win32/Win32.h"

namespace {

constexpr size_t kTextLimit = 255;

// The questions by parameter; the second value is whether it also has Cancel.
struct SMazeBox {
  const char* text;
  bool cancel;
};
// The index is the question's parameter, so the rows must stay in the order of the BOX_ values.
// The null row at 7 keeps rows 8 to 10 in their places, and Ask turns it away.
const SMazeBox kBoxes[CMazeWnd::kBoxCount] = {
    {"由于您上次破阵失败，您将回到第1关。不过您有3次机会花费少量游戏币回到上一关。点击确定花费1金游戏币回到上一关，点击取消回到第1关", true},
    {"由于您上次破阵失败，您将回到第1关。不过您有2次机会花费少量游戏币回到上一关。点击确定花费3金游戏币回到上一关，点击取消回到第1关", true},
    {"由于您上次破阵失败，您将回到第1关。不过您有1次机会花费少量游戏币回到上一关。点击确定花费5金游戏币回到上一关，点击取消回到第1关", true},
    {"由于您连续4次破阵失败，您将回到第1关。", false},
    {"恭喜您顺利通过前30关的考验，现在将进入拥有九锡晶元以及古神残卷的加强关挑战，请问您准备好了吗？", false},
    {"退出迷魂阵后您从第1关开始挑战，您确定要退出吗？", true},
    {"您在迷魂阵中救起一名铁甲军士兵，他为了感谢您的救命之恩送给您%d块问路石（绑）。", false},
    {nullptr, false},
    {"恭喜您通过全部的迷魂阵考验，返回第1关后您可再次开始挑战!", false},
    {"很遗憾您没有通过加强关的考验，返回第1关后您可再次开始挑战!", false},
    {"由于您上次破阵失败，您仍然将在第1关进行挑战。", false},
};

const char* const kCloseFormat = "生死门将于%d秒后关闭";
const char* const kChooseFormat = "请在%d秒内作出选择";
const char* const kItemsFormat = "第%d关可能出现的物品:";
const char* const kBonusItems = "加强关必定出现的物品:";

}  // namespace

// ---- the answers ---------------------------------------------------------------------------

int CMazeMsgCallback::OnMsgBoxResult(int, int result, int, int) {
  // The answered question is still the box's front one while it answers: the box
  // names it by its parameter.
  IVaskel* vaskel = Manager();
  XDesktop* desktop = XDesktop::GetInstance();
  if (vaskel && desktop && desktop->FindWindowByID(WND_MSGBOX)) {
    vaskel->ShowWnd(WND_MSGBOX, SHOW_MODE_SHOW);
    // Stays -1 if the box writes no parameter. That matches no question, so no script call goes
    // out.
    int p = -1;
    vaskel->SendEvent(WND_MSGBOX, CCustomMsgBox::EVENT_FRONT_TAG, int(intptr_t(&p)), 0);
    // OK on the bonus-stage and rescue questions (4 and 6) calls no script; those two only inform
    // the player.
    if (result == 1) {
      if ((p >= CMazeWnd::BOX_RETURN_FIRST && p <= CMazeWnd::BOX_FOURTH_FAILURE) || p == CMazeWnd::BOX_ALL_PASSED ||
          p == CMazeWnd::BOX_BONUS_FAILED || p == CMazeWnd::BOX_STAY_FIRST) {
        CallServerScript("KHS_MAZE_Return");
      } else if (p == CMazeWnd::BOX_EXIT) {
        CallServerScript("KHS_MAZE_Clear");
        vaskel->ShowWnd(WND_MAZE, SHOW_MODE_HIDE);
      }
    } else if (result == 0 && p >= CMazeWnd::BOX_RETURN_FIRST && p <= CMazeWnd::BOX_FOURTH_FAILURE) {
      // Cancel reaches the same script as OK but with an argument, and only for parameters 0 to 3.
      // Cancelling the exit question sends nothing.
      CallServerScript("KHS_MAZE_Return?1=1");
    }
    vaskel->ShowWnd(WND_MSGBOX, SHOW_MODE_HIDE);
  }
  // Gives back the buttons that Ask disabled. It stands outside the box test, so they return even
  // when no message box was found.
  if (vaskel) vaskel->SendEvent(WND_MAZE, WE_MAZE_200, 1, 0);
  return 1;
}

// ---- making the window ---------------------------------------------------------------------

CMazeWnd::~CMazeWnd() {
  // The door group stops its own animation, if it runs, when it goes: no tick can come
  // between the doors' release here and that.
  m_registrations.ReleaseAll();
  // The cells go before the manager that holds them.
  ReleaseChildren();
}

// Makes the children that need special classes. A null return marks a type not handled here, while
// a failure clears ok and returns this window.
XWindow* CMazeWnd::MakeOwnChild(COrlithHelper* helper, IResObject* res, int index, bool* ok) {
  if (IsLayoutType(res, "ItemViewBox")) {
    auto* cell = new CViewBoxButtonBase;
    if (!cell->Create(helper, this, res, index)) {
      cell->Release();
      *ok = false;
      return this;
    }
    m_items.AddCell(cell);
    return cell;
  }
  if (!IsLayoutType(res, "EcstasyDoor")) return nullptr;
  // All six doors come from this one child.
  for (int j = 0; j < kDoors; ++j) {
    auto* door = new CMazeDoorCell;
    // The doors take the consecutive ids index to index + 5, and a door that fails to create is
    // released before it can join the group.
    if (!door->Create(helper, this, res, index + j)) {
      door->Release();
      *ok = false;
      return this;
    }
    door->SetState(CMazeDoorCell::kStateOpen);
    // Doors stand 80 pixels apart in one row: door 0 at x 18, door 1 at 98, door 5 at 418.
    door->MoveWindow(18 + 80 * j, 92);
    m_group.AddDoor(door);
  }
  return NotMade();
}

int CMazeWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId,
                          [&](IResObject* sub, int i, bool* ok) { return MakeOwnChild(helper, sub, i, ok); }))
    return 0;
  // The lookups need the children made above. A child that is absent or of another class gives
  // null, which is why later uses test the pointer first.
  m_pExit = dynamic_cast<XButton*>(FindWindowByID(CHILD_EXIT));
  m_pStart = dynamic_cast<XButton*>(FindWindowByID(CHILD_START));
  m_pJump = dynamic_cast<XButton*>(FindWindowByID(CHILD_JUMP));
  for (int k = 0; k < kDoors; ++k) m_pDoorButtons[k] = dynamic_cast<XButton*>(FindWindowByID(CHILD_DOOR1 + k));
  m_pCountdown = FindWindowByID(CHILD_COUNTDOWN);
  m_pStones = FindWindowByID(CHILD_STONES);
  m_pItemsCaption = FindWindowByID(CHILD_ITEMS_CAPTION);
  m_pStageCaption = FindWindowByID(CHILD_STAGE_CAPTION);
  m_pLists[0] = dynamic_cast<XListBox*>(FindWindowByID(CHILD_LIST_A));
  m_pLists[1] = dynamic_cast<XListBox*>(FindWindowByID(CHILD_LIST_B));

  if (m_pExit) m_pExit->m_sigClick.connect(this, [this] { OnExitClick(); });
  // k is captured by value, so each button keeps its own number; doors are numbered from 1 towards
  // OnDoorClick and the server.
  for (int k = 0; k < kDoors; ++k)
    if (m_pDoorButtons[k]) m_pDoorButtons[k]->m_sigClick.connect(this, [this, k] { OnDoorClick(k + 1); });
  if (m_pStart) m_pStart->m_sigClick.connect(this, [] { CallServerScript("KHS_MAZE_Start"); });
  if (m_pJump) m_pJump->m_sigClick.connect(this, [] { CallServerScript("KHS_MAZE_JumpTo10"); });

  CMazeArcTable::Instance().Fill();
  // The game works on this window's own group, so its calls and the direct m_group calls in
  // OnDoorsOpen act on the same six doors.
  m_game.SetDoorGroup(&m_group);
  srand(unsigned(time(nullptr)));
  EnableShowEvents();
  return 1;
}

// ---- small steps ---------------------------------------------------------------------------

void CMazeWnd::EnableButtons(bool on) {
  const BOOL state = on ? TRUE : FALSE;
  for (XButton* b : {m_pExit, m_pStart, m_pJump})
    if (b) b->SetEnabled(state);
  for (XButton* b : m_pDoorButtons)
    if (b) b->SetEnabled(state);
}

// Raises one question and blocks the buttons until it is answered. Parameters without a text
// return before the buttons are disabled, since no answer would come to enable them again.
void CMazeWnd::Ask(int param, int count) {
  if (param < 0 || param >= kBoxCount || !kBoxes[param].text) return;
  EnableButtons(false);
  // Only the rescue text holds a %d, so count matters for it alone; the other texts are used as
  // they stand, without formatting.
  const std::string text =
      param == BOX_RESCUE ? StrFormatCut(kTextLimit, kBoxes[param].text, count) : std::string(kBoxes[param].text);
  m_questions[param].AskMessage(std::make_unique<CMazeMsgCallback>(param), text.c_str(), 1,
                                kBoxes[param].cancel ? 2 : 0, 0, 0, param);
}

// Killing the timer first makes a restart count a full second to its first tick instead of
// carrying on a running one.
void CMazeWnd::StartTimer(int timerId) {
  m_registrations.KillTimer(this, timerId);
  m_registrations.SetTimer(this, timerId, 1000, "");
}

// Brings both countdowns to rest and stops a running shuffle. m_nChoose becomes 0, not negative,
// so OnDoorClick does not refuse clicks after a reset.
void CMazeWnd::Reset() {
  m_registrations.KillTimer(this, TIMER_CLOSE);
  m_registrations.KillTimer(this, TIMER_CHOOSE);
  m_nClose = 0;
  m_nChoose = 0;
  m_group.Stop();
}

// Varies the cells so that the first item, the main prize, is not given away by its place. Items
// 7, 8, 9 come out as 7 8 9, 8 7 9 or 9 8 7, which puts 7 in cell 0, 1 or 2. The list must be
// cleared first because SetCellItem appends.
void CMazeWnd::ShowPrizes(u32 x, u32 y, u32 z) {
  const u32 orders[3][3] = {{x, y, z}, {y, x, z}, {z, y, x}};
  const u32* order = orders[CMazeArcTable::RandomInRange(0, 2)];
  m_items.ClearCells();
  for (int i = 0; i < 3; ++i) m_items.SetCellItem(order[i], i);
}

// The zero fills the third place of the order, so the cell without an icon is cell 2 in two of the
// orders and cell 0 in the third.
void CMazeWnd::ShowBonusPrizes() { ShowPrizes(kBonusPrizes[0], kBonusPrizes[1], 0); }

void CMazeWnd::SetLabel(XWindow* label, const char* text) {
  if (label) label->SetWindowTextA(text);
}

void CMazeWnd::ShowCountdown(const char* format, int seconds) {
  SetLabel(m_pCountdown, StrFormatCut(kTextLimit, format, seconds).c_str());
}

void CMazeWnd::HideCountdown() {
  if (m_pCountdown) m_pCountdown->SetVisible(FALSE);
}

// The stage caption is built from m_nStage, so callers store the record's stage before they call
// this.
void CMazeWnd::ShowCaptions(const char* itemsCaption) {
  SetLabel(m_pItemsCaption, itemsCaption);
  SetLabel(m_pStageCaption,
           m_nStage == 31 ? "现在是加强关" : StrFormatCut(kTextLimit, "现在是第%d关", m_nStage).c_str());
}

void CMazeWnd::ShowStones() { SetLabel(m_pStones, StrFormatCut(kTextLimit, "%09d", m_nStones).c_str()); }

// The controller takes the stage and draws its swaps anew.
void CMazeWnd::TakeStage() {
  m_game.SetStage(m_nStage);
  m_game.Prepare();
}

// ---- the events ----------------------------------------------------------------------------

int CMazeWnd::OnEvent(int eventId, int p1, int /*p2: no size of the records*/) {
  switch (eventId) {
    case EVENT_SHOW_NOTICE: {
      // A p1 other than 1 means the window was hidden, and the server is told to clear the maze.
      if (p1 != 1) CallServerScript("KHS_MAZE_Clear");
      XDesktop* desktop = GetDesktop();
      if (!desktop || !desktop->FindWindowByID(WND_MSGBOX)) return 0;
      // Hidden: every question of parameters 0..10 leaves the box, whoever asked it
      // (the box drops them unanswered and tells their askers).
      if (p1 != 1)
        if (IVaskel* vaskel = Manager()) {
          for (int param = 0; param < kBoxCount; ++param)
            vaskel->SendEvent(WND_MSGBOX, CCustomMsgBox::EVENT_REMOVE_TAG, param, 0);
          vaskel->ShowWnd(WND_MSGBOX, SHOW_MODE_HIDE);
        }
      // Reached on showing as well as on hiding, so a newly shown window starts with no countdown
      // and no failures.
      Reset();
      m_nFailures = 0;
      break;
    }
    case WE_MAZE_100: {
      if (!p1) break;
      // Copied because event 104 reads these numbers later: 0 is the stage, 1 to 3 the items, 4
      // the stones, 5 to 24 the values of the twenty list rows. Event 100 therefore has to come
      // before 104.
      CRelayedRecord data = BoardTaskRecordOf(p1, kRankingValues);
      for (int i = 0; i < kRankingValues; ++i) m_ranking[i] = data[i];
      break;
    }
    case WE_MAZE_104:
      if (p1) OnRankingView(p1);
      break;
    case WE_MAZE_105:
      if (p1) OnStageStart(BoardTaskRecordOf(p1, kStageValues));
      break;
    case WE_MAZE_101:
      if (p1) OnDoorsOpen(BoardTaskRecordOf(p1, kStageValues));
      break;
    case WE_MAZE_102:
      if (p1) OnResult(BoardTaskRecordOf(p1, kResultValues));
      break;
    case WE_MAZE_103:
      if (p1) Ask(BOX_RESCUE, BoardTaskRecordOf(p1, 1)[0]);
      break;
    case WE_MAZE_200:
      EnableButtons(p1 != 0);
      break;
    case WE_MAZE_201:
      OnShuffleOver();
      break;
    default:
      break;
  }
  return 1;
}

// Sets up a stage before its doors open. From stage 30 on, the cells show the fixed bonus prizes
// instead of the record's items.
void CMazeWnd::OnStageStart(const CRelayedRecord& data) {
  m_nStage = data[0];
  m_nStones = data[1];
  std::string caption;
  if (m_nStage >= 30) {
    caption = kBonusItems;
    ShowBonusPrizes();
  } else {
    if (m_nStage == 1) m_nFailures = 0;
    caption = StrFormatCut(kTextLimit, kItemsFormat, m_nStage);
    ShowPrizes(u32(data[2]), u32(data[3]), u32(data[4]));
  }
  m_nChoose = kChooseSeconds;
  ShowCaptions(caption.c_str());
  ShowStones();
  // These are the items OnDoorsOpen will place behind the doors. They come from the record even at
  // stage 30 and above, where the cells show something else.
  m_nPrize = u32(data[2]);
  m_nSecond = u32(data[3]);
  Reset();
  HideCountdown();
  TakeStage();
  m_game.ShowDoors(CMazeDoorCell::kStateClosed);
}

// Opens the doors on the prize of the current stage while the cells already announce the next one.
// With stage 4 in the record the caption names stage 5, and the record's items become m_nPrize and
// m_nSecond for the opening after this.
void CMazeWnd::OnDoorsOpen(const CRelayedRecord& data) {
  EnableButtons(false);
  m_nStage = data[0];
  // The record counts doors from 1, the group from 0.
  const int prizeDoor = data[1] - 1;
  ShowPrizes(u32(data[2]), u32(data[3]), u32(data[4]));
  std::string caption;
  if (m_nStage >= 30) {
    caption = kBonusItems;
    // Replaces the items set just above, as ShowPrizes clears the cells on each call.
    ShowBonusPrizes();
  } else {
    caption = StrFormatCut(kTextLimit, kItemsFormat, m_nStage + 1);
  }
  ShowCaptions(caption.c_str());
  TakeStage();
  Reset();

  m_group.ClearItems();
  m_group.SetDoorItem(m_nPrize, prizeDoor);
  m_group.SetPrizeItem(m_nPrize);
  m_group.SetLinks(m_game.StageInfo().Plan());
  // The prediction comes after the start door, the prize and the swap links have been given to the
  // group, because it is asked where the prize ends up.
  const int predicted = m_group.PredictPrizeDoor();
  // For kind 2 the start door is dropped: the prize is placed at its predicted door and the second
  // item at a decoy door.
  if (m_game.Kind() == 2) {
    const int decoy = m_game.PickDecoy();
    m_group.ClearItems();
    m_group.SetDoorItem(m_nPrize, predicted);
    m_group.SetDoorItem(m_nSecond, decoy);
  }
  // Only now may the new second item be stored, since the decoy above still needed the old one.
  // The same holds for m_nPrize further down.
  m_nSecond = u32(data[3]);
  m_game.ShowDoors(CMazeDoorCell::kStateOpen);

  m_nClose = kCloseSeconds;
  ShowCountdown(kCloseFormat, m_nClose);
  if (m_pCountdown) m_pCountdown->SetVisible(TRUE);
  m_nPrize = u32(data[2]);
  m_openTick = GetTickCount();
  StartTimer(TIMER_CLOSE);
}

void CMazeWnd::OnShuffleOver() {
  // Unsigned subtraction stays right when the tick count wraps: opened at 0xFFFFFF00 and over at
  // 0x100 gives 512 ms. The span includes the seconds the doors stood open.
  const uint32_t elapsed = GetTickCount() - m_openTick;
  if (m_nStage >= 0 && m_nStage <= 31) m_durations[m_nStage] = int(elapsed);
  LogPrintf(HostLogger(), "CurLevel:%d     Last:%d\n", m_nStage, int(elapsed));
  EnableButtons(true);
  // Comes after all buttons are enabled and takes back those without a door in this stage: with 4
  // doors, buttons 5 and 6 are disabled.
  for (int k = m_game.Record().doors; k < kDoors; ++k)
    if (k >= 0 && m_pDoorButtons[k]) m_pDoorButtons[k]->SetEnabled(FALSE);
  m_nChoose = kChooseSeconds;
  ShowCountdown(kChooseFormat, m_nChoose);
  if (m_pCountdown) m_pCountdown->SetVisible(TRUE);
  StartTimer(TIMER_CHOOSE);
}

void CMazeWnd::OnResult(const CRelayedRecord& data) {
  m_nStones = data[0];
  const bool success = data[1] != 0;
  ShowStones();
  // Must precede the questions below, because Ask disables the buttons again until the answer.
  EnableButtons(true);
  // A failure in the first two stages has nothing to pay back, so it returns before the failure
  // count changes.
  if (m_nStage <= 2 && !success) {
    Ask(BOX_STAY_FIRST);
    m_game.ShowDoors(CMazeDoorCell::kStateOpen);
    return;
  }
  if (!success) {
    ++m_nFailures;
    // Clearing the count here keeps both tests below from raising a second question for the same
    // failure.
    if (m_nStage == 31) {
      Ask(BOX_BONUS_FAILED);
      m_nFailures = 0;
    }
    if (m_nFailures >= 1 && m_nFailures <= 3) {
      // Failures 1, 2 and 3 give parameters 0, 1 and 2, whose texts offer 3, 2 and 1 chances. The
      // fourth gives the question without an offer and starts the count again.
      Ask(BOX_RETURN_FIRST + m_nFailures - 1);
    } else if (m_nFailures > 3) {
      Ask(BOX_FOURTH_FAILURE);
      m_nFailures = 0;
    }
  } else {
    if (m_nStage == 30) Ask(BOX_BONUS_STAGE);
    if (m_nStage == 31) Ask(BOX_ALL_PASSED);
    m_nFailures = 0;
  }
  if (m_nStage >= 16) m_game.RevealChoice(m_nChosen, success);
  m_game.ShowDoors(CMazeDoorCell::kStateOpen);
}

void CMazeWnd::OnRankingView(int block) {
  EnableButtons(false);
  m_nStage = m_ranking[0];
  m_nStones = m_ranking[4];
  m_nPrize = u32(m_ranking[1]);
  m_nSecond = u32(m_ranking[2]);
  m_nChoose = kChooseSeconds;
  SetLabel(m_pItemsCaption, StrFormatCut(kTextLimit, kItemsFormat, m_nStage).c_str());
  ShowPrizes(u32(m_ranking[1]), u32(m_ranking[2]), u32(m_ranking[3]));
  ShowStones();
  SetLabel(m_pStageCaption, StrFormatCut(kTextLimit, "现在是第%d关", m_nStage).c_str());

  // Twenty names of their fixed size, each read within its own field.
  const char* names = reinterpret_cast<const char*>(intptr_t(block)) + CRelayedRecord::kRecordOffset;
  for (int list = 0; list < 2; ++list) {
    XListBox* box = m_pLists[list];
    if (!box) continue;
    box->Clear();
    for (int row = 0; row < kRankRows; ++row) {
      // Both lists share one run of names and one of values. Row 2 of list 1 is entry 12: its name
      // starts at byte 432 and its value is m_ranking[17].
      const int at = (list * kRankRows + row) * kNameBytes;
      const std::string name = FieldText(names + at, kNameBytes);
      const int value = m_ranking[5 + list * kRankRows + row];
      box->AddItem(StrFormatCut(kTextLimit, "     %-6d%-19s%-10d", row + 1, name.c_str(), value).c_str(), u32(value));
    }
  }
  EnableButtons(true);
  Reset();
  HideCountdown();
  TakeStage();
  m_game.ShowDoors(CMazeDoorCell::kStateClosed);
}

// ---- the player ----------------------------------------------------------------------------

void CMazeWnd::OnDoorClick(int door) {
  // A click after the countdown ran out still counts: only a negative countdown stops it.
  if (m_nChoose < 0) return;
  m_registrations.KillTimer(this, TIMER_CHOOSE);
  HideCountdown();
  // Kept from 0 for RevealChoice, while the server gets the number from 1: door 3 stores 2 and
  // sends 3.
  m_nChosen = door - 1;
  CallServerScript(StrFormatCut(kTextLimit, "KHS_MAZE_Result?1=%d", door).c_str());
}

void CMazeWnd::OnExitClick() { Ask(BOX_EXIT); }

// OnDoorsOpen shows 5 at once, then the ticks count 4, 3, 2, 1. The fifth tick reaches 0, stops
// the timer, closes the doors and only then starts the shuffle.
void CMazeWnd::OnTimer(int timerId) {
  if (timerId == TIMER_CLOSE) {
    --m_nClose;
    ShowCountdown(kCloseFormat, m_nClose);
    if (m_nClose > 0) return;
    m_registrations.KillTimer(this, TIMER_CLOSE);
    HideCountdown();
    m_game.ShowDoors(CMazeDoorCell::kStateClosed);
    m_game.StartShuffle();
    return;
  }
  if (timerId != TIMER_CHOOSE) return;
  --m_nChoose;
  ShowCountdown(kChooseFormat, m_nChoose);
  // Running out of time sends nothing to the server; it only stops the timer and hides the text.
  if (m_nChoose > 0) return;
  m_registrations.KillTimer(this, TIMER_CHOOSE);
  HideCountdown();
}
