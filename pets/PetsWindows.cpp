// The war-soul and mount windows the factory makes.
#include "core/WindowIds.h"
#include "core/WndFactory.h"
#include "pets/PetBibleWnd.h"
#include "pets/PetHeHunWnd.h"
#include "pets/PetMainWnd.h"
#include "pets/PetViewWnd_Other.h"

namespace {

const WndClassRow kRows[] = {
    WndRow<CPetMainWnd>(WND_PET_MAIN),
    WndRow<CPetHeHunWnd>(WND_PET_HEHUN),
    WndRow<CPetViewWnd_Other>(WND_PETVIEW_OTHER),
    WndRow<CPetBibleWnd>(WND_PET_BIBLE),
};

}  // namespace

extern const WndClassTable g_petsWndClasses = MakeWndClassTable(kRows);
