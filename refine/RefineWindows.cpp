// The windows of refining and compounding the factory makes.
#include "core/WindowIds.h"
#include "core/WndFactory.h"
#include "refine/ComposeWnd.h"
#include "refine/ComposeWndEx.h"
#include "refine/EpurateWndEx.h"
#include "refine/InlayWnd.h"
#include "refine/InlayWndEx.h"
#include "refine/PharmacyV2Wnd.h"
#include "refine/PharmacyWnd.h"
#include "refine/RefineV2Wnd.h"
#include "refine/RefineWnd.h"
#include "refine/RefineWndEx.h"
#include "refine/WorkSkillServiceMenuWnd.h"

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
    // The work-skill services between two players.
    WndRow<CComposeWndEx>(WND_COMPOSE_EX),
    WndRow<CRefineWndEx>(WND_REFINE_EX),
    WndRow<CEpurateWndEx>(WND_EPURATE_EX),
    WndRow<CInlayWndEx>(WND_INLAY_EX),
    WndRow<CWorkSkillServiceMenuWnd>(WND_WORKSKILL_SERVICE_MENU),
};

}  // namespace

extern const WndClassTable g_refineWndClasses = MakeWndClassTable(kRows);
