// The eudemon depot's part in the module's shut-down.
#include "core/Subsystems.h"
#include "metasoul/EudemonSkillDepot.h"

namespace {

// The depot outlives the module's run: the host must not keep its listener.
void StopAfterWindows() { CEudemonSkillDepot::GetInstance()->StopListen(); }

}  // namespace

extern const SSubsystemSteps g_metasoulSteps = {"metasoul", nullptr, nullptr, StopAfterWindows, nullptr};
