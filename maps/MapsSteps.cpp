// The maps subsystem's part in the module's shut-down.
#include "core/Subsystems.h"
#include "maps/HotAreaTriggerMgr.h"

namespace {

// The hot-area manager that the player frame starts is the program's: its timer must not
// outlive the module, even when no re-select stopped it.
void StopAfterWindows() { CHotAreaTriggerMgr::Get().Stop(); }

}  // namespace

extern const SSubsystemSteps g_mapsSteps = {"maps", nullptr, nullptr, StopAfterWindows, nullptr};
