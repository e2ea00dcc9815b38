#include "login/ReselectPreProcess.h"

#include "contract/WindowIds.h"
#include "core/EventWnd.h"
#include "core/HostPtr.h"
#include "hud/Weather.h"
#include "maps/HotAreaTriggerMgr.h"

namespace {

// What the windows of the world are told as the character leaves it.
constexpr int kProgressBarStop = 3;  // window 138
constexpr int kRightsWnd = 310, kRightsLeave = 201;

}  // namespace

CReselectPreProcess CReselectPreProcess::s_instance;

void CReselectPreProcess::Start() {
  if (IMsgRegistry* registry = MsgRegistry())
    registry->RegisterActionListener(&s_instance, kLeaveWorld, kKind, nullptr, "CReselectPreProcess::Start");
}

void CReselectPreProcess::Stop() {
  if (IMsgRegistry* registry = MsgRegistry()) registry->UnregisterActionListener(&s_instance, kLeaveWorld, kKind, nullptr);
}

void CReselectPreProcess::OnAction(IAction*) {
  Stop();
  // Reset stops the weather and also its end timer, which would outlive the world.
  CWeatherManager::Get().Reset();
  CHotAreaTriggerMgr::Get().Stop();
  if (IVaskel* vaskel = Manager()) {
    vaskel->SendEvent(WND_PROCESS_BAR_MOVE, kProgressBarStop, 0, 0);
    vaskel->SendEvent(kRightsWnd, kRightsLeave, 1, 0);
  }
}
