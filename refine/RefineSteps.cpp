// The refining windows' part in the module's shut-down.
#include "core/HostPtr.h"
#include "core/Subsystems.h"
#include "refine/ArtifactComposeTable.h"

namespace {

// The artifact table lives as long as the module: its registration with the host's
// script-file service ends when the module goes, not when a window does.
void StopAfterWindows() {
  CArtifactComposeTable::GetInstance()->StopWatching(g_pGameHost ? g_pGameHost->m_pScriptFiles : nullptr);
}

}  // namespace

extern const SSubsystemSteps g_refineSteps = {"refine", nullptr, nullptr, StopAfterWindows, nullptr};
