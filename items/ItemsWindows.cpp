// The item windows the factory makes.
#include "contract/WindowIds.h"
#include "core/WndFactory.h"
#include "items/AvatarWnd.h"
#include "items/AvatarWnd_Other.h"
#include "items/DropScrollWnd.h"
#include "items/EquipmentWnd.h"
#include "items/PackageWnd.h"
#include "items/PickUpWnd.h"
#include "items/SafeLockChangeWnd.h"
#include "items/SafeLockEnterWnd.h"
#include "items/SafeLockKeypadWnd.h"
#include "items/SafeLockSetWnd.h"
#include "items/SafeProtectFeeWnd.h"
#include "items/SafeProtectGoodWnd.h"
#include "items/SafeProtectInfoWnd.h"
#include "items/SafeProtectPetWnd.h"
#include "items/SafeProtectWhiteListWnd.h"
#include "items/SimpleTextWnd.h"
#include "items/WarehouseRentWnd.h"
#include "items/WndEquipmentOther.h"

namespace {

// Each row ties a window id to the class made for it, and each id constant appears once. A new
// item window needs its header included above and a row here, or this table does not offer it to
// the factory. CSafeLockInputWnd has no header of its own in the include list; it arrives through
// one of the others, so an include that looks spare may still be needed.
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
    // avatars, the rented warehouse, falling drops, the confirmation text, safe-protect
    WndRow<CDropScrollWnd>(WND_DROP_SCROLL),
    WndRow<CAvatarWnd>(WND_AVATAR),
    WndRow<CAvatarWnd_Other>(WND_AVATAR_OTHER),
    WndRow<CWarehouseRentWnd>(WND_WAREHOUSE_RENT),
    WndRow<CSimpleTextWnd>(WND_SIMPLE_TEXT),
    WndRow<CSafeProtectFeeWnd>(WND_SAFE_PROTECT_FEE),
    WndRow<CSafeProtectInfoWnd>(WND_SAFE_PROTECT_INFO),
    WndRow<CSafeProtectGoodWnd>(WND_SAFE_PROTECT_GOOD),
    WndRow<CSafeProtectPetWnd>(WND_SAFE_PROTECT_PET),
    WndRow<CSafeProtectWhiteListWnd>(WND_SAFE_PROTECT_WHITE_LIST),
};

}  // namespace

// A const object at namespace scope is private to its source file by default; extern gives the
// table the outside linkage that other sources need to refer to it.
extern const WndClassTable g_itemsWndClasses = MakeWndClassTable(kRows);
