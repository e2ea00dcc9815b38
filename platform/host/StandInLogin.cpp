/*
 * Registers a state key whose handler fills and publishes the launch info; both captured pointers
 * must outlive that handler's use.
 */
#include "platform/host/StandInLogin.h"

#include "platform/host/StandInHost.h"

void AddLoginStateKeys(CStandInHost* host, CStandInLaunchInfo* info) {
  host->AddStateKey("launch.account", [host, info](const std::string& v) {
    info->m_accountLaunch = 1;
    info->m_account = v;
    host->m_answers.launchInfo = info;
    return true;
  });
}
