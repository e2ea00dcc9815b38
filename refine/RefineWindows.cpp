// The windows of refining and compounding the factory makes.
#include "contract/WindowIds.h"
#include "core/WndFactory.h"
#include "refine/8LHechengWnd.h"
#include "refine/ArtifactEquipComposeWnd.h"
#include "refine/ComposeWnd.h"
#include "refine/ComposeWndEx.h"
#include "refine/EpurateWndEx.h"
#include "refine/FuWenWnd.h"
#include "refine/GrandmasterComposeWnd.h"
#include "refine/GrandmasterInlayWnd.h"
#include "refine/GrandmasterRefineWnd.h"
#include "refine/HolyStoneWnd.h"
#include "refine/InlayWnd.h"
#include "refine/InlayWndEx.h"
#include "refine/PharmacyV2Wnd.h"
#include "refine/PharmacyWnd.h"
#include "refine/RefineV2Wnd.h"
#include "refine/RefineWnd.h"
#include "refine/RefineWndEx.h"
#include "refine/RuneStoneComposeWnd.h"
#include "refine/RuneStoneSkillWnd.h"
#include "refine/TianYuanRefineWnd.h"
#include "refine/WeaponSoulAttrWnd.h"
#include "refine/WeaponSoulWnd.h"
#include "refine/WorkSkillServiceMenuWnd.h"

namespace {

// Each row ties a window id to the class made for it, and no id constant or class is listed twice.
// Many names differ by a digit or a suffix: C8L_RefineWnd, C8L_RefineWnd2 and C8L_RefineWnd3 have
// an id each, and WND_REFINE, WND_REFINE_V2 and WND_REFINE_EX lead to three unrelated classes. A
// swapped pair would still compile and open the wrong window, so compare both halves of a row when
// editing it. A new window needs its header included above, because the row names the class as a
// template argument, and one row in this array.
const WndClassRow kRows[] = {
    WndRow<CRefineWnd>(WND_REFINE),
    WndRow<CInlayWnd>(WND_INLAY),
    WndRow<CItemComposeWnd>(WND_ITEM_COMPOSE),
    WndRow<CEquipComposeWnd>(WND_EQUIP_COMPOSE),
    WndRow<CPharmacyWnd>(WND_PHARMACY),
    WndRow<CPharmacyV2Wnd>(WND_PHARMACY_V2),
    WndRow<CPrescriptionCraftWnd>(WND_PRESCRIPTION_CRAFT),
    WndRow<CRefineV2Wnd>(WND_REFINE_V2),
    // Rune stones, artifacts and the grandmaster and fee windows.
    WndRow<C8LHechengWnd>(WND_8L_HECHENG),
    WndRow<CRuneStoneSkillWnd>(WND_RUNE_STONE_SKILL),
    WndRow<CRuneStoneSkillWnd2>(WND_RUNE_STONE_SKILL2),
    WndRow<CRuneStoneClearWnd2>(WND_RUNE_STONE_CLEAR2),
    WndRow<CRuneStoneComposeWnd>(WND_RUNE_STONE_COMPOSE),
    WndRow<CRuneStoneClearWnd>(WND_RUNE_STONE_CLEAR),
    WndRow<C8L_RefineWnd>(WND_8L_REFINE),
    WndRow<C8L_ComposeWnd>(WND_8L_COMPOSE),
    WndRow<C8L_InlayWnd2>(WND_8L_INLAY2),
    WndRow<C8L_EpurateWnd>(WND_8L_EPURATE),
    WndRow<C8L_RuneComposeWnd>(WND_8L_RUNE_COMPOSE),
    WndRow<C8L_RefineWnd2>(WND_8L_REFINE2),
    WndRow<C8L_InlayWnd>(WND_8L_INLAY),
    WndRow<C8L_ComposeWnd2>(WND_8L_COMPOSE2),
    WndRow<C8L_RuneStoneWnd>(WND_8L_RUNE_STONE),
    WndRow<CArtifactEquipComposeWnd>(WND_ARTIFACT_EQUIP_COMPOSE),
    WndRow<C8L_RefineWnd3>(WND_8L_REFINE3),
    WndRow<C8L_InlayWnd3>(WND_8L_INLAY3),
    // The work-skill services between two players.
    WndRow<CComposeWndEx>(WND_COMPOSE_EX),
    WndRow<CRefineWndEx>(WND_REFINE_EX),
    WndRow<CEpurateWndEx>(WND_EPURATE_EX),
    WndRow<CInlayWndEx>(WND_INLAY_EX),
    WndRow<CWorkSkillServiceMenuWnd>(WND_WORKSKILL_SERVICE_MENU),
    // The weapon-soul windows.
    WndRow<CWeaponSoulWnd>(WND_WEAPON_SOUL),
    WndRow<CWeaponSoulClearAttrWnd>(WND_WEAPON_SOUL_CLEAR_ATTR),
    WndRow<CHolyWeaponSoulAttrUpWnd>(WND_HOLY_WEAPON_SOUL_ATTR_UP),
    WndRow<CHolyWeaponSoulWnd>(WND_HOLY_WEAPON_SOUL),
    WndRow<CHolyWeaponSoulComposeWnd>(WND_HOLY_WEAPON_SOUL_COMPOSE),
    WndRow<CHolyStoneInlayWnd>(WND_HOLY_STONE_INLAY),
    WndRow<CGemComposeWnd>(WND_GEM_COMPOSE),
    // The rune work skills and the Tianyuan refine.
    WndRow<CFuWenWnd>(WND_FU_WEN),
    WndRow<CFuWenWnd2>(WND_FU_WEN2),
    WndRow<CFuWenWnd3>(WND_FU_WEN3),
    WndRow<CTianYuanRefineWnd>(WND_TIAN_YUAN_REFINE),
};

}  // namespace

// A const object at namespace scope is private to its file unless declared extern, so dropping the
// word would hide the table from the linker. The rows are passed as a whole array with no count
// written by hand, so adding a row needs no change here. They have static lifetime and stay valid
// as long as the table does.
extern const WndClassTable g_refineWndClasses = MakeWndClassTable(kRows);
