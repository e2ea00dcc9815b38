// The character screens' side of the stand-in client: model previews are recorded,
// default part models follow a fixed rule (see StandInResourceFactory.h and
// StandInGameState.h).
#pragma once

#include <string>

#include "core/GameHost.h"

// A launch information answer set by tests: whether the account launcher started the
// client, and the account it named.
class CStandInLaunchInfo final : public ILaunchInfo {
 public:
  int IsAccountLaunch() override { return m_accountLaunch; }
  const char* GetAccount() override { return m_account.c_str(); }

  int m_accountLaunch = 0;
  std::string m_account;
};
