/*
 * Runs the board walk as a set of states, one current at a time, that answer the window's buttons
 * and timers. ChangeState leaves the old state and enters the new one; the states then send events
 * to the window and script calls to the server. A throw runs from OnStart through the dice timer
 * to the server, and GoTo later moves the piece one cell per tick and reports to a listener.
 */
#include "activities/TRStateMachine.h"

#include <memory>

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Utility.h"

namespace {

constexpr int kTimerId = 0;
constexpr size_t kMessageLimit = 127;

// Returns 0 without a window manager. An int whose address went out in p1 then keeps its starting
// value, so callers set it first.
int SendToWindow(int event, int p1 = 0) {
  IVaskel* vaskel = Manager();
  return vaskel ? vaskel->SendEvent(WND_TREASURE_RAIDER, event, p1, 0) : 0;
}

// System messages go out in a 128-byte buffer.
void ShowText(const char* text) { ShowSystemMsgCut(text, int(kMessageLimit + 1)); }

}  // namespace

// The answer of the states that do not override it: battle and secret room.
void CTRState::OnReset(int) { ShowText("您的藏宝图中还有其他打开的窗口，请关闭后再开始寻宝."); }

// ---- standing ------------------------------------------------------------------------------

void CTRStandState::Enter() {
  m_enterTime = time(nullptr);
  int onStart = 1;
  SendToWindow(WE_TREASURERAIDER_30, int(intptr_t(&onStart)));
  CallServerScript("TYK1462_ClientRequest_Stand");
  SendToWindow(WE_TREASURERAIDER_40);
}

void CTRStandState::OnStart() {
  // Pressing start again restarts the one timer.
  m_registrations.KillTimer(this, kTimerId);
  m_registrations.SetTimer(this, kTimerId, kDiceMs, "CTRStandState::Dice");
  SendToWindow(WE_TREASURERAIDER_36);
}

void CTRStandState::OnReset(int arg) {
  CallServerScript(StrFormatCut(kMessageLimit, "TYK1462_ClientRequest_ResetMap?1=%d&2=1", arg).c_str());
}

void CTRStandState::OnTimer(int timerId) {
  if (timerId != kTimerId) return;
  // Counts from Enter, not from the press: entered at second 100, the throw goes out at the first
  // tick from 103 on.
  if (time(nullptr) - m_enterTime < kWaitSeconds) return;
  CallServerScript("TYK1462_ClientRequest_DoDice");
  m_enterTime = 0;  // a later throw goes out at its first tick
  // Keeps it to one throw per press.
  m_registrations.KillTimer(this, kTimerId);
}

// ---- running -------------------------------------------------------------------------------

void CTRRuningState::Leave() { m_registrations.KillTimer(this, kTimerId); }

void CTRRuningState::GoTo(int target, ITRStepListener* listener) {
  m_nTarget = target;
  // The listener is not owned and must outlive the run.
  m_pListener = listener;
  m_registrations.SetTimer(this, kTimerId, kStepMs, "CTRRuningState::GoTo");
}

void CTRRuningState::OnReset(int) { ShowText("正在前进，即将到达寻宝地点，请稍后."); }

void CTRRuningState::OnResume() { SendToWindow(WE_TREASURERAIDER_38); }

// Asks the window for the cell at each tick instead of counting itself. With target 7 and the
// piece on 5, two ticks move it, with OnStep(5) and OnStep(6), and the third reports OnArrive(7).
void CTRRuningState::OnTimer(int timerId) {
  if (timerId != kTimerId) return;
  int cell = 0;
  SendToWindow(WE_TREASURERAIDER_37, int(intptr_t(&cell)));
  if (int64_t(m_nTarget) - cell > 0) {
    SendToWindow(WE_TREASURERAIDER_31);
    if (m_pListener) m_pListener->OnStep(cell);
    m_nLast = cell + 1;
    return;
  }
  if (m_pListener) m_pListener->OnArrive(cell);
  // Stops the timer only; this stays the current state until ChangeState is called.
  Leave();
}

// ---- battle, secret room, question ---------------------------------------------------------

int CTRBattleMsgCallback::OnMsgBoxResult(int, int result, int, int) {
  if (result == 1) CallServerScript("TYK1462_ClientRequest_BattelEnd");
  return 1;
}

void CTRBattleState::Enter() {
  m_question.AskMessage(std::make_unique<CTRBattleMsgCallback>(),
                        "此山是我开，此树是我栽。要想过此路，留下买路财。路遇山贼，看来免不了一场恶斗了。", 1, 0, 0);
}

void CTRBattleState::OnStart() { ShowText("您遇到了一群山贼，请点击“确定”战斗结束后再开始寻宝."); }

void CTRBattleState::OnResume() { SendToWindow(WE_TREASURERAIDER_32); }

void CTRSecretRoomState::Enter() { SendToWindow(WE_TREASURERAIDER_35); }

void CTRSecretRoomState::OnLeaveSecretRoom() { CallServerScript("TYK1462_ClientRequest_LeaveSecretRoom"); }

void CTRSecretRoomState::OnResume() { SendToWindow(WE_TREASURERAIDER_32); }

void CTRQuestionState::OnStart() { CallServerScript("TYK1462_ClientRequest_Question"); }

void CTRQuestionState::OnReset(int) { CallServerScript("TYK1462_ClientRequest_Question"); }

void CTRQuestionState::OnResume() { CallServerScript("TYK1462_ClientRequest_Question"); }

// ---- the machine ---------------------------------------------------------------------------

void CTRStateMachine::ChangeState(uint8_t state) {
  LogPrintf(HostLogger(), "转换状态：%d", state);
  // Leave also runs when the same state is chosen again, so a running step timer is stopped before
  // Enter.
  if (m_pCurrent) m_pCurrent->Leave();
  switch (state) {
    case STATE_STAND: m_pCurrent = &m_stand; break;
    case STATE_BATTLE: m_pCurrent = &m_battle; break;
    case STATE_RUNNING: m_pCurrent = &m_running; break;
    case STATE_SECRET_ROOM: m_pCurrent = &m_secretRoom; break;
    case STATE_QUESTION: m_pCurrent = &m_question; break;
    // An unknown number leaves no current state, so users of GetCurrentState must expect null.
    default: m_pCurrent = nullptr; break;
  }
  if (m_pCurrent) m_pCurrent->Enter();
}
