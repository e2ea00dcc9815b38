// The item windows the factory makes.
#include "core/WindowIds.h"
#include "core/WndFactory.h"
#include "items/PackageWnd.h"
#include "items/PickUpWnd.h"

namespace {

const WndClassRow kRows[] = {
    WndRow<CPackageWnd>(WND_PACKAGE),
    WndRow<CPickUpWnd>(WND_PICKUP),
};

}  // namespace

extern const WndClassTable g_itemsWndClasses = MakeWndClassTable(kRows);
