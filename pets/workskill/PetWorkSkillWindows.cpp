// The war-soul work-skill windows the factory makes.
#include "contract/WindowIds.h"
#include "core/WndFactory.h"
#include "pets/workskill/NeiDanCraftWnd.h"
#include "pets/workskill/OccpPetBookComposeWnd.h"
#include "pets/workskill/PetGuiYuanWnd.h"
#include "pets/workskill/PetLearnSkillWnd.h"
#include "pets/workskill/PetNeiDanConvertWnd.h"
#include "pets/workskill/PetYinHunWnd.h"
#include "pets/workskill/SoulSkillLearnWnd.h"

namespace {

// Each row ties a window id to the class built for it. A class without a row is not made through
// this table, and a row under the wrong id would open the wrong window.
const WndClassRow kRows[] = {
    // On the work-skill base.
    WndRow<CPetGuiYuanWnd>(WND_PET_GUIYUAN),
    WndRow<CPetYinHunWnd>(WND_PET_YINHUN),
    WndRow<CPetLearnSkillWnd>(WND_PET_LEARN_SKILL),
    WndRow<CPetYinHunItemWnd>(WND_PET_YINHUN_ITEM),
    WndRow<CSoulSkillLearnWnd>(WND_SOUL_SKILL_LEARN),
    WndRow<CPetNeiDanConvertWnd>(WND_PET_NEIDAN_CONVERT),
    // With cells of their own.
    WndRow<CPetNeiDanRefineWnd>(WND_PET_NEIDAN_REFINE),
    WndRow<CPetNeiDanEvolveWnd>(WND_PET_NEIDAN_EVOLVE),
    WndRow<COccpPetBookComposeWnd>(WND_OCCP_PET_BOOK_COMPOSE),
};

}  // namespace

// A const at namespace scope is private to its file in C++, so extern is what lets other files
// link to the table.
extern const WndClassTable g_petWorkSkillWndClasses = MakeWndClassTable(kRows);
