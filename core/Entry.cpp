// The module's one export.
#include <new>

#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Vaskel.h"

// *out must be null on entry, so an instance already held is not overwritten. It is set only after
// Init succeeded; when Init fails the new object is released and *out stays null.
extern "C" __attribute__((visibility("default"))) int CreateVaskelDLL(IGameHost* host, IVaskel** out) {
  if (!host || !out || *out) return 0;
  g_pGameHost = host;
  LogPrintf(&host->m_pLogger, "[Vaskel]: Start to create Vaskel …");
  CVaskel* vaskel = new (std::nothrow) CVaskel();
  if (!vaskel) {
    LogPrintf(&host->m_pLogger, "[Vaskel]: New Vaskel fail.");
    return 0;
  }
  if (!vaskel->Init(host)) {
    vaskel->Release();
    LogPrintf(&host->m_pLogger, "[Vaskel]: Init Vaskel fail.");
    return 0;
  }
  *out = vaskel;
  LogPrintf(&host->m_pLogger, "[Vaskel]: Create Vaskel end.");
  return 1;
}
