// How the client was started: by the publisher's account launcher, which logs in by
// itself with the account it names, or by the player (ILaunchInfo).
#pragma once

#include "contract/GameHost.h"

// Whether the host says the client was started by the account launcher; a host without
// launch information counts as not.
inline int IsAccountLaunch(IGameHost* host) {
  ILaunchInfo* info = host ? host->GetLaunchInfo() : nullptr;
  return info && info->IsAccountLaunch();
}
