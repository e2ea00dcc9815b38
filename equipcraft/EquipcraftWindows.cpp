// The windows of equipment crafting the factory makes.
#include "contract/WindowIds.h"
#include "core/WndFactory.h"
#include "equipcraft/AttrChangeResultWnd.h"
#include "equipcraft/AttrExtractWnd.h"
#include "equipcraft/ChopJingLianWnd.h"
#include "equipcraft/ChopRepairWnd.h"
#include "equipcraft/ChopSkillItemMergeWnd.h"
#include "equipcraft/ChopXiangQianWnd.h"
#include "equipcraft/ChopZhaiQuWnd.h"
#include "equipcraft/ComposeWnd.h"
#include "equipcraft/CraveAttrSelectWnd.h"
#include "equipcraft/EpurateWnd.h"
#include "equipcraft/EquipCraveWnd.h"
#include "equipcraft/EquipOccpAttrSlotWnd.h"
#include "equipcraft/EquipOccpAttrWnd.h"
#include "equipcraft/EquipOccpStarWnd.h"
#include "equipcraft/EquipOccpWnd.h"
#include "equipcraft/MaterialCraftWnd.h"
#include "equipcraft/PetEquipCuiLianWnd.h"
#include "equipcraft/SoulVesselBlessWnd.h"

namespace {

// A new window class needs its include above and a row here; the array takes its length from the
// rows, so no count has to follow. Some classes also hold their number themselves: the star window
// 353, the high-star window 1000046 and the material craft window 217. An id that changes must be
// changed there too, or those windows go on binding under the old one.
const WndClassRow kRows[] = {
    WndRow<CEpurateWnd>(WND_EPURATE),
    WndRow<CComposeWnd>(WND_COMPOSE),
    WndRow<CMaterialCraftWnd>(WND_MATERIAL_CRAFT),
    WndRow<CEquipOccpWnd>(WND_EQUIP_OCCP),
    WndRow<CEquipOccpQualityWnd>(WND_EQUIP_OCCP_QUALITY),
    WndRow<CEquipOccpStarWnd>(WND_EQUIP_OCCP_STAR),
    WndRow<CEquipOccpHighStarWnd>(WND_EQUIP_OCCP_HIGH_STAR),
    WndRow<CEquipOccpAttrSlotWnd>(WND_EQUIP_OCCP_ATTR_SLOT),
    WndRow<CEquipOccpAttrAddWnd>(WND_EQUIP_OCCP_ATTR_ADD),
    WndRow<CEquipOccpAttrDelWnd>(WND_EQUIP_OCCP_ATTR_DEL),
    WndRow<CEquipOccpAttrSlotAddWnd>(WND_EQUIP_OCCP_ATTR_SLOT_ADD),
    WndRow<CEquipOccpAttrSlotDelWnd>(WND_EQUIP_OCCP_ATTR_SLOT_DEL),
    WndRow<CAttrExtractWnd>(WND_ATTR_EXTRACT),
    WndRow<CAttrChangeResultWnd>(WND_ATTR_CHANGE_RESULT),
    WndRow<CEquipCraveWnd>(WND_EQUIP_CRAVE),
    WndRow<CPetEquipCraveWnd>(WND_PET_EQUIP_CRAVE),
    WndRow<CCraveAttrSelectWnd>(WND_CRAVE_ATTR_SELECT),
    WndRow<CSoulVesselComposeWnd>(WND_SOUL_VESSEL_COMPOSE),
    WndRow<CSoulVesselBlessWnd>(WND_SOUL_VESSEL_BLESS),
    WndRow<CChopJingLianWnd>(WND_CHOP_JINGLIAN),
    WndRow<CChopXiangQianWnd>(WND_CHOP_XIANGQIAN),
    WndRow<CChopRepairWnd>(WND_CHOP_REPAIR),
    WndRow<CPetEquipCuiLianWnd>(WND_PET_EQUIP_CUILIAN),
    WndRow<CChopSkillItemMergeWnd>(WND_CHOP_SKILL_ITEM_MERGE),
    WndRow<CChopZhaiQuWnd>(WND_CHOP_ZHAIQU),
};

}  // namespace

// A const at namespace scope is private to its file unless declared extern, so without the word
// code elsewhere could not link to the table. kRows stands above it in the same file and so is
// initialised first.
extern const WndClassTable g_equipcraftWndClasses = MakeWndClassTable(kRows);
