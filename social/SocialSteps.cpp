// The social subsystem's part in the module's shut-down.
#include "core/Subsystems.h"
#include "social/FamilyMsgListener.h"

namespace {

// The family listener is the program's: the host must not keep calling into a module
// that is gone, even when no re-select stopped it.
void StopAfterWindows() { CFamilyMsgListener::Stop(); }

}  // namespace

extern const SSubsystemSteps g_socialSteps = {"social", nullptr, nullptr, StopAfterWindows, nullptr};
