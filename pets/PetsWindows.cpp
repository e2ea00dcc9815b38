// The war-soul and mount windows the factory makes.
#include "contract/WindowIds.h"
#include "core/WndFactory.h"
#include "pets/EudemonStarRingComposeWnd.h"
#include "pets/PetBibleWnd.h"
#include "pets/PetCmdWnd.h"
#include "pets/PetHeHunWnd.h"
#include "pets/PetListShortCutWnd.h"
#include "pets/PetMainWnd.h"
#include "pets/PetSkillBarWnd.h"
#include "pets/PetViewWnd_Other.h"
#include "pets/WarSoulAdvanceWnd.h"
#include "pets/WarSoulDirectionWnd.h"

namespace {

// Each row ties a window id to the class that is made for it; a new window in this group needs its
// header above and a row here.
const WndClassRow kRows[] = {
    WndRow<CPetCmdWnd>(WND_PETCMD),
    WndRow<CPetMainWnd>(WND_PET_MAIN),
    WndRow<CPetHeHunWnd>(WND_PET_HEHUN),
    WndRow<CPetViewWnd_Other>(WND_PETVIEW_OTHER),
    WndRow<CPetBibleWnd>(WND_PET_BIBLE),
    WndRow<CPetSkillBarWnd>(WND_PETSKILLBAR),
    WndRow<CPetListShortCutWnd>(WND_PET_SHORTLIST),
    WndRow<CEudemonStarRingComposeWnd>(WND_EUDEMON_STARRING_COMPOSE),
    WndRow<CWarSoulAdvanceWnd>(WND_WARSOUL_ADVANCE),
    WndRow<CWarSoulDirectionWnd>(WND_WARSOUL_DIRECTION),
};

}  // namespace

// A const at namespace scope is local to its file by default, so extern is what lets other files
// link to the table.
extern const WndClassTable g_petsWndClasses = MakeWndClassTable(kRows);
