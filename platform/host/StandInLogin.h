// What the login road reads of the stand-in host: how the client was started.
#pragma once

#include <string>

#include "core/LaunchInfo.h"

class CStandInHost;

// Started by the account launcher with m_account, while m_accountLaunch is set.
class CStandInLaunchInfo final : public ILaunchInfo {
 public:
  int IsAccountLaunch() override { return m_accountLaunch; }
  const char* GetAccount() override { return m_account.c_str(); }
  const void* GetTicket(int, int* size) override {
    if (size) *size = 0;
    return nullptr;
  }

  int m_accountLaunch = 0;
  std::string m_account;
};

// `set launch.account NAME`: the client was started by the account launcher with that
// account (the host then has launch information; without the key it has none).
void AddLoginStateKeys(CStandInHost* host, CStandInLaunchInfo* info);
