// The skill listeners' part in the module's shut-down.
#include "core/HostPtr.h"
#include "core/Subsystems.h"
#include "skills/NewMaxLimitListener.h"
#include "skills/SkillUpgradeListener.h"
#include "skills/workskill/BlankScrollTable.h"

namespace {

// The process-wide listeners outlive the module's run: the host must not keep them.
void StopAfterWindows() {
  CNewMaxLimitListener::GetInstance().StopListenSkillUpgrade();
  CSkillUpgradeListener::GetInstance()->StopListenSkillUpgrade();
  CBlankScrollTable::GetInstance()->StopWatching(g_pGameHost ? g_pGameHost->m_pScriptFiles : nullptr);
}

}  // namespace

extern const SSubsystemSteps g_skillsSteps = {"skills", nullptr, nullptr, StopAfterWindows, nullptr};
