// The war-soul and mount windows the factory makes.
#include "core/WindowIds.h"
#include "core/WndFactory.h"
#include "pets/PetMainWnd.h"

namespace {

const WndClassRow kRows[] = {
    WndRow<CPetMainWnd>(WND_PET_MAIN),
};

}  // namespace

extern const WndClassTable g_petsWndClasses = MakeWndClassTable(kRows);
