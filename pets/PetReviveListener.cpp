/*
 * Runs the recovery check every 500 ms while a pet is out. One static listener takes both pet
 * messages: the summoned state starts the timer, whose ticks call the revive helper, and the
 * recalled potential message or StopListen ends it.
 */
#include "pets/PetReviveListener.h"

#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "pets/PetUtility.h"

CPetReviveListener CPetReviveListener::s_instance;

void CPetReviveListener::StartListen() {
  IMsgRegistry* registry = MsgRegistry();
  if (!registry) return;
  registry->RegisterActionListener(&s_instance, PZUV_PETSTATE, kKind, GameData(), "CPetReviveListener::StartListen");
  registry->RegisterActionListener(&s_instance, PZUV_PETPOTENTIAL, kKind, GameData(),
                                   "CPetReviveListener::startlisten");
}

// Uses the same ids, kind and game data as StartListen. The timer is killed as well, or it would
// go on ticking with no message left to end it.
void CPetReviveListener::StopListen() {
  if (IMsgRegistry* registry = MsgRegistry()) {
    registry->UnregisterActionListener(&s_instance, PZUV_PETSTATE, kKind, GameData());
    registry->UnregisterActionListener(&s_instance, PZUV_PETPOTENTIAL, kKind, GameData());
  }
  if (ITimerService* timers = Timers()) timers->KillTimer(TIMER_CHECK, &s_instance);
}

// Both messages carry their state in the first byte; other states leave the timer as it is.
void CPetReviveListener::OnAction(IAction* action) {
  if (!action) return;
  const u16 id = action->GetMsgId();
  int size = 0;
  const u8* data = static_cast<const u8*>(action->GetData(&size));
  if (id == PZUV_PETSTATE) {
    if (data && data[0] == PETSTATE_SUMMONED)
      if (ITimerService* timers = Timers()) timers->SetTimer(TIMER_CHECK, this, kCheckMs, "战魂补血回复");
  } else if (id == PZUV_PETPOTENTIAL) {
    if (size != 0 && data && data[0] == PETPOTENTIAL_RECALLED)
      if (ITimerService* timers = Timers()) timers->KillTimer(TIMER_CHECK, this);
  }
}

void CPetReviveListener::OnTimer(int timerId) {
  if (timerId == TIMER_CHECK) CPetReviveHelper::Get().Execute();
}
