// The settings store's part in the module's start-up and shut-down.
#include "core/Subsystems.h"
#include "hud/ExitGameConfirmBox.h"
#include "hud/HudShared.h"
#include "hud/MainWnd.h"
#include "hud/UserSetting.h"
#include "hud/Weather.h"

namespace {

// Only settings that were read are written back.
bool g_loaded = false;

void Start(IGameHost*) {
  CExitGameConfirmBox::ResetLogoffSent();
  CMainWnd::ResetPkModelMade();
}

void Stop() {
  // Answers still waiting on the server would call into a module that is gone.
  CPendingAnswer::DeleteAll();
  if (!g_loaded) return;
  CUserSetting::GetInstance()->SaveGlobal();
  g_loaded = false;
}

// The weather manager is the program's: its timer must not outlive the module, even
// when no re-select stopped it.
void StopAfterWindows() { CWeatherManager::Get().DropTimer(); }

}  // namespace

extern const SSubsystemSteps g_hudSteps = {"hud", Start, Stop, StopAfterWindows, nullptr};

void LoadGlobalSettings() {
  CUserSetting::GetInstance()->LoadGlobal();
  g_loaded = true;
}

int GetFullScreenSetting() { return CUserSetting::GetInstance()->GetFullScreen(); }
