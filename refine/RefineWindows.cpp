// The windows of refining and compounding the factory makes.
#include "core/WindowIds.h"
#include "core/WndFactory.h"
#include "refine/ComposeWnd.h"
#include "refine/InlayWnd.h"
#include "refine/RefineWnd.h"

namespace {

const WndClassRow kRows[] = {
    WndRow<CRefineWnd>(WND_REFINE),
    WndRow<CInlayWnd>(WND_INLAY),
    WndRow<CItemComposeWnd>(WND_ITEM_COMPOSE),
    WndRow<CEquipComposeWnd>(WND_EQUIP_COMPOSE),
};

}  // namespace

extern const WndClassTable g_refineWndClasses = MakeWndClassTable(kRows);
