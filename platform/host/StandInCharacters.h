// The character screens' side of the stand-in client: model previews are recorded
// (see StandInResourceFactory.h), launch information is set by tests.
#pragma once

#include <string>

#include "core/GameHost.h"

// A launch information answer set by tests: whether the account launcher started the
// client, and the account it named.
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
