// The tooltip builders' part in the module's start-up and shut-down.
#include "core/Subsystems.h"
#include "itemdesc/ToolTipBuilderHub.h"

namespace {

void Start(IGameHost*) { CToolTipBuilderHub::Create(); }

void Stop() { CToolTipBuilderHub::Destroy(); }

}  // namespace

extern const SSubsystemSteps g_itemdescSteps = {"itemdesc", Start, Stop, nullptr, nullptr};
