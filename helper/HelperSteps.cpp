// The helper settings store's part in the module's shut-down, and its settings as the
// manager passes them on.
#include "core/Subsystems.h"
#include "helper/AutoRecoverMgr.h"
#include "helper/GameHelperConfig.h"
#include "helper/GameHelperModule.h"

namespace {

// The store, the recovery and the helper's tasks outlive the manager: neither may keep the host calling
// into it.
void StopAfterWindows() {
  CGameHelperConfig::GetInstance()->StopListen();
  CAutoRecoverMgr::GetInstance().StopTimers();
  CGameHelperModule::GetInstance().StopIfRunning();
}

}  // namespace

extern const SSubsystemSteps g_helperSteps = {"helper", nullptr, nullptr, StopAfterWindows, nullptr};

int GetHelperSettingValue(int key) { return CGameHelperConfig::GetInstance()->GetValue(key); }

void SetHelperSettingValue(int key, int value, bool keepOnServer) {
  CGameHelperConfig::GetInstance()->SetValue(key, value, keepOnServer);
}
