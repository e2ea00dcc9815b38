// The helper settings store's part in the module's shut-down, and its settings as the
// manager passes them on.
#include "core/Subsystems.h"
#include "helper/GameHelperConfig.h"

namespace {

// The store outlives the manager: it must not keep the host calling into it.
void StopAfterWindows() { CGameHelperConfig::GetInstance()->StopListen(); }

}  // namespace

extern const SSubsystemSteps g_helperSteps = {"helper", nullptr, nullptr, StopAfterWindows, nullptr};

int GetHelperSettingValue(int key) { return CGameHelperConfig::GetInstance()->GetValue(key); }

void SetHelperSettingValue(int key, int value, bool keepOnServer) {
  CGameHelperConfig::GetInstance()->SetValue(key, value, keepOnServer);
}
