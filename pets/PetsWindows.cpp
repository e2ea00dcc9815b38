// The war-soul and mount windows the factory makes.
#include "core/WindowIds.h"
#include "core/WndFactory.h"
#include "pets/PetCmdWnd.h"
#include "pets/PetListShortCutWnd.h"
#include "pets/PetMainWnd.h"
#include "pets/PetSkillBarWnd.h"

namespace {

const WndClassRow kRows[] = {
    WndRow<CPetCmdWnd>(WND_PETCMD),
    WndRow<CPetMainWnd>(WND_PET_MAIN),
    WndRow<CPetSkillBarWnd>(WND_PETSKILLBAR),
    WndRow<CPetListShortCutWnd>(WND_PET_SHORTLIST),
};

}  // namespace

extern const WndClassTable g_petsWndClasses = MakeWndClassTable(kRows);
