/*
 * Makes a batch of scrolls one at a time, driven by a timer and by notices from the windows.
 * m_bReady is the gate between the two: a tick that starts a bar clears it, and NOTIFY_STEP_DONE
 * sets it for the next tick. For 2 scrolls the bars read 1/2 and 2/2, and the tick after the
 * second finds m_nStarted equal to m_nTotal and ends the batch.
 */
#include "skills/workskill/WSSComposeMgr.h"

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "skills/workskill/EmptyScrollWnd.h"

namespace {

constexpr size_t kProgressTextMax = 31;
constexpr size_t kScriptMax = 127;
constexpr int kMsgSize = 64;

}  // namespace

WSSComposeMgr::~WSSComposeMgr() {
  m_registrations.ReleaseAll();
  m_nTotal = m_nStarted = 0;
  m_nItemId = 0;
}

void WSSComposeMgr::Compose(u32 itemId, int count, int makeMs) {
  m_nItemId = itemId;
  m_nTotal = count;
  m_nMakeMs = makeMs;
  m_nStarted = 0;
  m_bReady = 1;
  m_registrations.SetTimer(this, TIMER_COMPOSE, kTickMs, "WSSComposeMgr::Compose");
}

void WSSComposeMgr::OnTimer(int timerId) {
  if (timerId != TIMER_COMPOSE || !m_bReady) return;
  if (m_nStarted >= m_nTotal) {
    // The message needs m_nItemId, which Stop sets to 0, so it comes first.
    ShowSystemMsgCut(StrFormat("恭喜您,[%s]制作完成。", GetItemName(int(m_nItemId))).c_str(), kMsgSize);
    Stop();
    m_bReady = 1;
    return;
  }
  IGameData* data = GameData();
  u64 player = data ? data->GetPlayerGuid() : ~u64(0);
  if (IsObjectDead(u32(player), u32(player >> 32))) {
    if (IVaskel* manager = Manager()) manager->ShowWnd(WND_EMPTY_SCROLL, SHOW_MODE_HIDE);
    Stop();
    return;
  }
  ++m_nStarted;
  ShowProgress(kProgressX, kProgressY, m_nMakeMs, StrFormatCut(kProgressTextMax, "制作中... %d/%d", m_nStarted, m_nTotal).c_str());
  m_bReady = 0;
}

void WSSComposeMgr::OnProgressNotify(u16 code, int, int) {
  switch (code) {
    case NOTIFY_STOP:
      Stop();
      break;
    case NOTIFY_STEP_DONE:
      SendStepDone();
      m_bReady = 1;
      break;
    case NOTIFY_INTERRUPTED:
      // Stop sets m_bReady, so the test comes before it; a clear flag means that a bar is running.
      if (GameData() && !m_bReady) ShowSystemMsg("卷轴合成被打断。", 32);
      Stop();
      break;
    default:
      break;
  }
}

void WSSComposeMgr::Stop() {
  m_registrations.KillTimer(this, TIMER_COMPOSE);
  m_nStarted = m_nTotal = 0;
  m_nItemId = 0;
  m_bReady = 1;
  // Event 7 clears the window's busy flag, without which its Compose would refuse the next batch.
  if (IVaskel* manager = Manager()) manager->SendEvent(WND_EMPTY_SCROLL, CEmptyScrollWnd::WE_EMPTYSCROLL_7, 0, 0);
  ShowProgress(kProgressX, kProgressY, 0, "");
}

void WSSComposeMgr::ShowProgress(int x, int y, int ms, const char* text) {
  IVaskel* manager = Manager();
  if (!manager) return;
  // A time of 0, as from Stop, hides the bar instead of starting one.
  if (ms <= 0) {
    manager->SendEvent(WND_EMPTY_SCROLL_PROGRESS, CEmptyScrollProgressWnd::EV_HIDE, 0, 0);
    return;
  }
  // No window takes an event before it is made; the bar has to come up.
  manager->CreateWnd(WND_EMPTY_SCROLL_PROGRESS);
  manager->SendEvent(WND_EMPTY_SCROLL_PROGRESS, CEmptyScrollProgressWnd::EV_MOVE, x, y);
  manager->SendEvent(WND_EMPTY_SCROLL_PROGRESS, CEmptyScrollProgressWnd::EV_START, ms, int(intptr_t(text)));
}

void WSSComposeMgr::SendStepDone() {
  CallServerScript(StrFormatCut(kScriptMax, "BVQ_EMPTYSCROLL_CALLBACK_0210?1=%d&2=1&3=0", int(m_nItemId)).c_str());
}
