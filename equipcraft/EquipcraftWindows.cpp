// The windows of equipment crafting the factory makes.
#include "core/WindowIds.h"
#include "core/WndFactory.h"
#include "equipcraft/ComposeWnd.h"
#include "equipcraft/EpurateWnd.h"

namespace {

const WndClassRow kRows[] = {
    WndRow<CEpurateWnd>(WND_EPURATE),
    WndRow<CComposeWnd>(WND_COMPOSE),
};

}  // namespace

extern const WndClassTable g_equipcraftWndClasses = MakeWndClassTable(kRows);
