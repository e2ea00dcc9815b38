// The pets subsystem's part in the module's shut-down.
#include "core/Subsystems.h"
#include "pets/PetConjureAfterListener.h"
#include "pets/PetDyInfoPart.h"
#include "pets/PetReviveListener.h"
#include "pets/PetUseSkill.h"

namespace {

// The pet listeners are the program's: the host must not keep calling into a module
// that is gone, even when no re-select stopped them.
void StopAfterWindows() {
  CPetReviveListener::StopListen();
  CPetConjureAfterListener::Get().StopListen();
  CPetFrameTicker::Stop();
  CPetUseSkillExecutor::Get().Stop();
}

}  // namespace

extern const SSubsystemSteps g_petsSteps = {"pets", nullptr, nullptr, StopAfterWindows, nullptr};
