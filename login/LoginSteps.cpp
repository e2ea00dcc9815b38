// The login stage's own shut-down steps: what it left registered with the host.
#include "core/HostPtr.h"
#include "core/Subsystems.h"
#include "login/ActorSelectWnd.h"
#include "login/ReselectPreProcess.h"
#include "login/ServerList.h"
#include "login/VekAuthSignature.h"

namespace {

void StopBeforeWindows() {
  CReselectPreProcess::Stop();
  CVekAuthSignatureCleaner::GetInstance()->Stop();
  for (IAuthAccountEvent* sink : {static_cast<IAuthAccountEvent*>(&g_AuthAccountEvent),
                                  static_cast<IAuthAccountEvent*>(&g_AuthAccountVerityEvent)})
    if (IAccountAuth* auth = g_pGameHost ? g_pGameHost->GetAccountAuth() : nullptr) auth->RemoveEventSink(sink);
}

// The server list goes with the module: the host's service must not keep it.
void StopAfterWindows() {
  CServerList::ReleaseInstance();
  CActorSelectWnd::ForgetClicks();
}

}  // namespace

extern const SSubsystemSteps g_loginSteps = {"login", nullptr, StopBeforeWindows, StopAfterWindows, nullptr};
