// The trade subsystem's part in the module's shut-down.
#include "core/HostPtr.h"
#include "core/RoamTraderTable.h"
#include "core/Subsystems.h"
#include "trade/TradeCityData.h"

namespace {

// The catalogue outlives the windows; the host must not keep its tables registered,
// and its previews go back to the image loader.
void StopAfterWindows() {
  IScriptFileService* files = g_pGameHost ? g_pGameHost->m_pScriptFiles : nullptr;
  g_TradeCityData.Release(files);
  g_RoamTraderTable.StopWatching(files);
  g_RoamMatchMapTable.StopWatching(files);
}

}  // namespace

extern const SSubsystemSteps g_tradeSteps = {"trade", nullptr, nullptr, StopAfterWindows, nullptr};
