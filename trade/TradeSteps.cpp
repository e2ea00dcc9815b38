// The trade subsystem's part in the module's shut-down.
#include "core/HostPtr.h"
#include "core/Subsystems.h"
#include "trade/TradeCityData.h"

namespace {

// The catalogue outlives the windows; the host must not keep its tables registered,
// and its previews go back to the image loader.
void StopAfterWindows() { g_TradeCityData.Release(g_pGameHost ? g_pGameHost->m_pScriptFiles : nullptr); }

}  // namespace

extern const SSubsystemSteps g_tradeSteps = {"trade", nullptr, nullptr, StopAfterWindows, nullptr};
