/*
 * Start hooks one static listener to the message registry and the timer service, and Stop undoes
 * both with the same keys. In between, a family message or a timer tick ends in the same event to
 * the settings window. Each host service is looked up at the moment of use and skipped when null.
 */
#include "social/FamilyMsgListener.h"

#include "contract/WindowIds.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "hud/UISettingWnd.h"

CFamilyMsgListener CFamilyMsgListener::s_instance;

namespace {

void RefreshFamilyDisplay() {
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_UISETTING, CUISettingWnd::EVENT_FAMILY_NAME, 0, 0);
}

}  // namespace

void CFamilyMsgListener::Start() {
  if (IMsgRegistry* registry = MsgRegistry())
    registry->RegisterActionListener(&s_instance, kMsgId, kKind, GameData(), "CFamilyMsgListener::Start action");
  if (ITimerService* timers = Timers())
    timers->SetTimer(TIMER_REFRESH, &s_instance, kRefreshMs, "CFamilyMsgListener::Start");
}

void CFamilyMsgListener::Stop() {
  if (IMsgRegistry* registry = MsgRegistry()) registry->UnregisterActionListener(&s_instance, kMsgId, kKind, GameData());
  if (ITimerService* timers = Timers()) timers->KillTimer(TIMER_REFRESH, &s_instance);
}

void CFamilyMsgListener::OnAction(IAction* action) {
  int size = 0;
  const void* data = action ? action->GetData(&size) : nullptr;
  if (size < 1 || !data) {
    LogPrintf(HostLogger(), "CPartFamilyMgr::OnAction 收到不完整消息,长度(%d)", size);
    return;
  }
  // Only the first byte is looked at, so a message of one byte is complete; types other than 0 and
  // 3 change nothing.
  u8 type = *static_cast<const u8*>(data);
  if (type == 0 || type == 3) RefreshFamilyDisplay();
}

void CFamilyMsgListener::OnTimer(int timerId) {
  if (timerId == TIMER_REFRESH) RefreshFamilyDisplay();
}
