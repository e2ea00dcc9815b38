#include "pets/PetReviveListener.h"

#include "core/HostPtr.h"

CPetReviveListener CPetReviveListener::s_instance;

void CPetReviveListener::StopListen() {
  if (IMsgRegistry* registry = MsgRegistry()) {
    registry->UnregisterActionListener(&s_instance, kPetState, kKind, GameData());
    registry->UnregisterActionListener(&s_instance, kPetPotential, kKind, GameData());
  }
  if (ITimerService* timers = Timers()) timers->KillTimer(TIMER_CHECK, &s_instance);
}
