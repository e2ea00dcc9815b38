// The skill listeners' part in the module's shut-down.
#include "core/Subsystems.h"
#include "skills/NewMaxLimitListener.h"

namespace {

// The process-wide listener outlives the module's run: the host must not keep it.
void StopAfterWindows() { CNewMaxLimitListener::GetInstance().StopListenSkillUpgrade(); }

}  // namespace

extern const SSubsystemSteps g_skillsSteps = {"skills", nullptr, nullptr, StopAfterWindows, nullptr};
