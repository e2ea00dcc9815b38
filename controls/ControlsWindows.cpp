// The windows of the controls the factory makes.
#include "contract/WindowIds.h"
#include "controls/ProcessBarWnd.h"
#include "core/WndFactory.h"

namespace {

const WndClassRow kRows[] = {
    // timed progress windows: the host's (137) and the server-driven one that moves (138)
    WndRow<CProcessBarWnd>(WND_PROCESS_BAR),
    WndRow<CProcessBarMoveWnd>(WND_PROCESS_BAR_MOVE),
};

}  // namespace

extern const WndClassTable g_controlsWndClasses = MakeWndClassTable(kRows);
