// The items subsystem's part in the module's shut-down.
#include "core/Subsystems.h"
#include "items/AvatarTimeChecker.h"

namespace {

// The avatar tick outlives the windows that start it, which name their windows by id;
// the host's timer must not keep calling into a module that is going.
void StopAfterWindows() {
  CAvatarTimeChecker& checker = CAvatarTimeChecker::GetInstance();
  if (checker.IsRunning()) checker.Stop();
}

}  // namespace

extern const SSubsystemSteps g_itemsSteps = {"items", nullptr, nullptr, StopAfterWindows, nullptr};
