// The windows of refining and compounding the factory makes.
#include "core/WindowIds.h"
#include "core/WndFactory.h"
#include "refine/ComposeWnd.h"
#include "refine/InlayWnd.h"
#include "refine/PharmacyV2Wnd.h"
#include "refine/PharmacyWnd.h"
#include "refine/RefineV2Wnd.h"
#include "refine/RefineWnd.h"

namespace {

const WndClassRow kRows[] = {
    WndRow<CRefineWnd>(WND_REFINE),
    WndRow<CInlayWnd>(WND_INLAY),
    WndRow<CItemComposeWnd>(WND_ITEM_COMPOSE),
    WndRow<CEquipComposeWnd>(WND_EQUIP_COMPOSE),
    WndRow<CPharmacyWnd>(WND_PHARMACY),
    WndRow<CPharmacyV2Wnd>(WND_PHARMACY_V2),
    WndRow<CPrescriptionCraftWnd>(WND_PRESCRIPTION_CRAFT),
    WndRow<CRefineV2Wnd>(WND_REFINE_V2),
};

}  // namespace

extern const WndClassTable g_refineWndClasses = MakeWndClassTable(kRows);
