#include "social/FamilyMsgListener.h"

#include "core/HostPtr.h"

CFamilyMsgListener CFamilyMsgListener::s_instance;

void CFamilyMsgListener::Stop() {
  if (IMsgRegistry* registry = MsgRegistry()) registry->UnregisterActionListener(&s_instance, kMsgId, kKind, GameData());
  if (ITimerService* timers = Timers()) timers->KillTimer(TIMER_REFRESH, &s_instance);
}
