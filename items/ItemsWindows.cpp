// The item windows the factory makes.
#include "core/WindowIds.h"
#include "core/WndFactory.h"
#include "items/PackageWnd.h"
#include "items/PickUpWnd.h"
// The equipment windows and the lock password.
#include "items/EquipmentWnd.h"
#include "items/SafeLockChangeWnd.h"
#include "items/SafeLockEnterWnd.h"
#include "items/SafeLockKeypadWnd.h"
#include "items/SafeLockSetWnd.h"
#include "items/WndEquipmentOther.h"

namespace {

const WndClassRow kRows[] = {
    WndRow<CPackageWnd>(WND_PACKAGE),
    WndRow<CPickUpWnd>(WND_PICKUP),
    // The equipment windows and the lock password.
    WndRow<CEquipmentWnd>(WND_EQUIPMENT),
    WndRow<CWndEquipment_Other>(WND_EQUIPMENT_OTHER),
    WndRow<CSafeLockSetWnd>(WND_SAFE_LOCK_SET),
    WndRow<CSafeLockKeypadWnd>(WND_SAFE_LOCK_KEYPAD),
    WndRow<CSafeLockChangeWnd>(WND_SAFE_LOCK_CHANGE),
    WndRow<CSafeLockInputWnd>(WND_SAFE_LOCK_INPUT),
    WndRow<CSafeLockEnterWnd>(WND_SAFE_LOCK_ENTER),
};

}  // namespace

extern const WndClassTable g_itemsWndClasses = MakeWndClassTable(kRows);
