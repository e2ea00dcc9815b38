// The windows of equipment crafting the factory makes.
#include "core/WindowIds.h"
#include "core/WndFactory.h"
#include "equipcraft/ComposeWnd.h"
#include "equipcraft/EpurateWnd.h"
#include "equipcraft/EquipOccpStarWnd.h"
#include "equipcraft/EquipOccpWnd.h"
#include "equipcraft/MaterialCraftWnd.h"

namespace {

const WndClassRow kRows[] = {
    WndRow<CEpurateWnd>(WND_EPURATE),
    WndRow<CComposeWnd>(WND_COMPOSE),
    WndRow<CMaterialCraftWnd>(WND_MATERIAL_CRAFT),
    WndRow<CEquipOccpWnd>(WND_EQUIP_OCCP),
    WndRow<CEquipOccpQualityWnd>(WND_EQUIP_OCCP_QUALITY),
    WndRow<CEquipOccpStarWnd>(WND_EQUIP_OCCP_STAR),
    WndRow<CEquipOccpHighStarWnd>(WND_EQUIP_OCCP_HIGH_STAR),
};

}  // namespace

extern const WndClassTable g_equipcraftWndClasses = MakeWndClassTable(kRows);
