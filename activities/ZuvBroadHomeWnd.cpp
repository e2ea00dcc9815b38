/*
 * Shows the bulletin board's state by routing server events into labels and two chat panes, and
 * turns button clicks into script calls or other windows. Progress, description and reward events
 * each fill their own part of the page, while ResetView returns it to the idle look using the last
 * reputation and power from the power event. The stored progress code yields both the tasks left
 * and whether a new task may start. The accepted flag is kept by the progress and description
 * events and decides how the difficulty window is opened.
 */
#include "activities/ZuvBroadHomeWnd.h"

#include "activities/BoardTaskListWnd.h"
#include "activities/BoardTaskTables.h"
#include "activities/DifficulSwitch.h"
#include "contract/WindowIds.h"
#include "controls/LayoutProps.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"

namespace {

// Indexed by the LABEL_ values, in step with the format strings below; LABEL_CATEGORY, index 4, is
// child 17. Child 16 is skipped because it is the goal pane.
const int kLabelChildren[CZuvBroadHomeWnd::LABEL_COUNT] = {12, 13, 14, 15, 17, 18, 19, 20, 21};

// Each format takes exactly one argument, and SetLabel must pass the matching kind: text for
// difficulty, category and money, an int for the rest.
const char* const BoardTaskHomeLabels[CZuvBroadHomeWnd::LABEL_COUNT] = {
    "今天您还能接受%d次澜垣城公告板任务",
    "澜垣城声望: %d",
    "封 魔 力: %d",
    "当前澜垣城公告板任务难度为: %s",
    "当前任务类型: %s",
    "任务经验: %d",
    "澜垣城声望: %d",
    "金\t钱: %s",
    "符\t玺: %d 个",
};

constexpr const char* kChatError = "CZuvBroadHomeWnd::__SetChatText add xchat err!";
constexpr int kMaxDailyTasks = 3;

// The progress record: running task type, -, reputation, sealing power, difficulty, code.
enum : int { PROGRESS_TYPE, PROGRESS_REPUTATION = 2, PROGRESS_POWER, PROGRESS_DIFFICULTY, PROGRESS_CODE, PROGRESS_COUNT };

}  // namespace

int CZuvBroadHomeWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // The list box a layout may hold belongs to the list page, not here.
  auto own = [](IResObject* sub, int, bool*) -> XWindow* {
    return IsLayoutType(sub, "MultiColorListBox") ? NotMade() : nullptr;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  struct SButton {
    int child;
    void (CZuvBroadHomeWnd::*action)();
  };
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XButton* finishDemon = Require<XButton>(CHILD_FINISH_DEMON);
  XButton* difficulty = Require<XButton>(CHILD_DIFFICULTY);
  XButton* main = Require<XButton>(CHILD_MAIN);
  XButton* finish = Require<XButton>(CHILD_FINISH);
  XButton* holyWater = Require<XButton>(CHILD_HOLY_WATER);
  XButton* holyRules = Require<XButton>(CHILD_HOLY_WATER_RULES);
  XButton* rules = Require<XButton>(CHILD_RULES);
  // All eight buttons must exist before the first connect below, since none of the pointers is
  // checked on its own.
  if (!RequiredFound()) return 0;
  // The chats and labels are written only when the layout has them.
  m_pDesc = Optional<XChat>(CHILD_DESC);
  m_pGoal = Optional<XChat>(CHILD_GOAL);
  for (int i = 0; i < LABEL_COUNT; ++i) m_pLabels[i] = Optional<XWindow>(kLabelChildren[i]);

  close->m_sigClick.connect(this, [this] { HideSelf(); });
  finishDemon->m_sigClick.connect(this, [] { CallServerScript("TYK1471_FinishiFXBJ_ClientCallback"); });
  difficulty->m_sigClick.connect(this, [this] { OnDifficulty(); });
  main->m_sigClick.connect(this, [this] { OnMain(); });
  finish->m_sigClick.connect(this, [] { CallServerScript("TYK1471_FinishiTask_ClientCallback"); });
  holyWater->m_sigClick.connect(this, [] { CallServerScript("TYK1471_ChangeHolyWarter_ClientCallback"); });
  holyRules->m_sigClick.connect(this, [] { OpenWnd(WND_HOLY_WATER_DESC); });
  rules->m_sigClick.connect(this, [] { OpenWnd(WND_BOARD_TASK_DESC); });
  EnableShowEvents();
  return 1;
}

// Block events carry their data's address in p1, and BoardTaskRecordOf is given the number of ints
// the handler needs. Unknown events are ignored, and the result is 1 in every case.
int CZuvBroadHomeWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_TASK_DESC:
      ShowDesc(p1);
      break;
    case EVENT_TASK_REWARD:
      // The leading int is the task type; the rewards follow it.
      ShowReward(BoardTaskRecordOf(p1, 1 + CBoardTaskType::kRewardCount));
      break;
    case EVENT_PROGRESS:
      ShowProgress(BoardTaskRecordOf(p1, PROGRESS_COUNT));
      break;
    case EVENT_POWER:
      // Both values are stored before ResetView, which paints them from the members. The event
      // therefore also clears any task texts on the page.
      m_nPower = p1;
      m_nReputation = p2;
      ResetView();
      break;
    case EVENT_ACCEPT_CLEARED:
      // The list page is told as well, so that both pages drop the task.
      m_nAccepted = 0;
      if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_BOARD_TASK_LIST, CBoardTaskListWnd::EVENT_FINISHED, 0, 0);
      break;
    case EVENT_SHOW_NOTICE:
      // Only a p1 of exactly 1 counts as shown. The list page is hidden, and this page starts idle
      // until further events fill it.
      if (p1 != 1) break;
      if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_BOARD_TASK_LIST, SHOW_MODE_HIDE);
      ResetView();
      break;
    default:
      break;
  }
  return 1;
}

// Formats the value by the label's kind and writes it if the layout has that label. An index out
// of range is ignored.
void CZuvBroadHomeWnd::SetLabel(int index, int value) {
  if (index < 0 || index >= LABEL_COUNT) return;
  std::string text;
  if (index == LABEL_DIFFICULTY) {
    text = StrFormat(BoardTaskHomeLabels[index], BoardTaskDifficultyName(value));
  } else if (index == LABEL_CATEGORY) {
    const BoardTaskRecord* category = CBoardTaskTable::GetInstance()->FindById(value);
    // A type missing from the table leaves the label's earlier text in place.
    if (!category) return;
    text = StrFormat(BoardTaskHomeLabels[index], category->Name);
  } else if (index == LABEL_MONEY) {
    char money[64] = {};
    // The amount is taken as unsigned, so values above the int range that arrive as negative
    // numbers print as large sums.
    FormatMoney(money, sizeof money, u32(value));
    text = StrFormat(BoardTaskHomeLabels[index], money);
  } else {
    text = StrFormat(BoardTaskHomeLabels[index], value);
  }
  if (m_pLabels[index]) m_pLabels[index]->SetWindowTextA(GbkPrefix(text, 255).c_str());
}

// The code without its last digit counts half steps, two to a task, and a task is used up at its
// first half. Codes 0 to 9 leave 3 - 1 / 2 = 3, codes 10 to 29 leave 2, codes 30 to 49 leave 1,
// and 50 leaves none.
int CZuvBroadHomeWnd::TasksLeft() const { return kMaxDailyTasks - (m_nProgressCode / 10 + 1) / 2; }

// Puts the page in its no-task look. The tasks-left label, the accepted flag and the progress code
// are not touched.
void CZuvBroadHomeWnd::ResetView() {
  // Relies on the four reward labels standing together in the enum, from LABEL_EXP to LABEL_SEAL.
  for (int i = LABEL_EXP; i <= LABEL_SEAL; ++i) SetLabel(i, 0);
  // Blanked directly, because SetLabel would write the caption too, or nothing at all for a
  // category it cannot find.
  if (m_pLabels[LABEL_CATEGORY]) m_pLabels[LABEL_CATEGORY]->SetWindowTextA("");
  if (m_pLabels[LABEL_DIFFICULTY]) m_pLabels[LABEL_DIFFICULTY]->SetWindowTextA("");
  SetLabel(LABEL_REPUTATION, m_nReputation);
  SetLabel(LABEL_POWER, m_nPower);
  if (m_pDesc) m_pDesc->Clear();
  if (m_pGoal) m_pGoal->Clear();
  AddBoardTaskLine(m_pDesc, "当前没有接受任务", GetFont(), kChatError);
}

void CZuvBroadHomeWnd::ShowProgress(const CRelayedRecord& r) {
  if (r.IsNull()) return;
  // Must come before the TasksLeft calls, which compute from this member.
  m_nProgressCode = r[PROGRESS_CODE];
  const int type = r[PROGRESS_TYPE];
  m_nAccepted = 1;
  // Type 0 means no running task: only reputation, power and tasks left are updated, and the flag
  // set just above goes back to 0.
  if (type == 0) {
    SetLabel(LABEL_REPUTATION, r[PROGRESS_REPUTATION]);
    SetLabel(LABEL_POWER, r[PROGRESS_POWER]);
    SetLabel(LABEL_LEFT, TasksLeft());
    m_nAccepted = 0;
    return;
  }
  SetLabel(LABEL_CATEGORY, type);
  SetLabel(LABEL_LEFT, TasksLeft());
  SetLabel(LABEL_REPUTATION, r[PROGRESS_REPUTATION]);
  SetLabel(LABEL_POWER, r[PROGRESS_POWER]);
  SetLabel(LABEL_DIFFICULTY, r[PROGRESS_DIFFICULTY]);
  // Passes the running task's difficulty on, so the difficulty window marks the same choice.
  if (IVaskel* vaskel = Manager())
    vaskel->SendEvent(WND_BOARD_TASK_DIFFICULTY, CDifficulSwitch::EVENT_SET_CHECKED, r[PROGRESS_DIFFICULTY], 0);
}

void CZuvBroadHomeWnd::ShowDesc(int block) {
  // A null block stands for no running task.
  const int type = BoardTaskRecordOf(block, 1)[0];
  if (type == 0) {
    m_nAccepted = 0;
    return;
  }
  m_pCurrent = m_types.Get(type);
  // Set even when the type is unknown: a nonzero type means the server has a task running, though
  // this page can only show its idle look.
  m_nAccepted = 1;
  if (!m_pCurrent) {
    ResetView();
    return;
  }
  // Clears the type object before the new record is loaded, so nothing from an earlier one shows
  // through.
  m_pCurrent->Reset();
  m_pCurrent->SetData(m_pCurrent->RecordIn(block));
  ShowBoardTaskTexts(*m_pCurrent, m_pDesc, m_pGoal, GetFont(), kChatError);
  // The pointer is set only while a block is being handled and is null between events; m_types
  // keeps the object.
  m_pCurrent = nullptr;
}

void CZuvBroadHomeWnd::ShowReward(const CRelayedRecord& r) {
  // A null record or type 0 leaves the reward labels as they are.
  if (r.IsNull() || r[0] == 0) return;
  m_pCurrent = m_types.Get(r[0]);
  if (!m_pCurrent) {
    ResetView();
    return;
  }
  m_pCurrent->Reset();
  // Skips the type int, so the first reward is at index 0 of what the type object gets.
  m_pCurrent->SetProgress(r.From(1));
  SetLabel(LABEL_EXP, m_pCurrent->GetExp());
  SetLabel(LABEL_REWARD_REPUTATION, m_pCurrent->GetReputation());
  SetLabel(LABEL_MONEY, m_pCurrent->GetMoney());
  SetLabel(LABEL_SEAL, m_pCurrent->GetSealCount());
  m_pCurrent = nullptr;
}

void CZuvBroadHomeWnd::OnDifficulty() {
  OpenBoardTaskDifficulty(m_nAccepted == 1);
}

void CZuvBroadHomeWnd::OnMain() {
  // Without the script caller the button does nothing, not even hide the window.
  if (!ScriptCaller()) return;
  IGameData* data = GameData();
  // The attribute is one below the level compared here: 39 gives 40 and passes, 38 is refused.
  // Without game data the level is 1, which is also refused.
  const int level = (data ? data->GetAttr(ATTR_LEVEL) : 0) + 1;
  char msg[256];
  if (level < kMinLevel) {
    snprintf(msg, sizeof msg, "您的等级未达到%d级!", kMinLevel);
    ShowSystemMsg(msg, sizeof msg);
    return;
  }
  // An odd last digit marks an unfinished task: code 21 is refused, code 20 goes on to the script
  // call.
  if (m_nProgressCode % 10 % 2 != 0) {
    snprintf(msg, sizeof msg, "%s", "您还有未完成伏羲宝鉴任务!");
    ShowSystemMsg(msg, sizeof msg);
    return;
  }
  CallServerScript("TYK1471_MainFunction");
  HideSelf();
}
