// The skill listeners' part in the module's shut-down.
#include "core/Subsystems.h"
#include "skills/NewMaxLimitListener.h"
#include "skills/SkillUpgradeListener.h"

namespace {

// The process-wide listeners outlive the module's run: the host must not keep them.
void StopAfterWindows() {
  CNewMaxLimitListener::GetInstance().StopListenSkillUpgrade();
  CSkillUpgradeListener::GetInstance()->StopListenSkillUpgrade();
}

}  // namespace

extern const SSubsystemSteps g_skillsSteps = {"skills", nullptr, nullptr, StopAfterWindows, nullptr};
