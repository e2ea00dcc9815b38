// The item windows the factory makes.
#include "core/WindowIds.h"
#include "core/WndFactory.h"
#include "items/AvatarWnd.h"
#include "items/AvatarWnd_Other.h"
#include "items/DropScrollWnd.h"
#include "items/PackageWnd.h"
#include "items/PickUpWnd.h"
#include "items/SafeProtectFeeWnd.h"
#include "items/SafeProtectGoodWnd.h"
#include "items/SafeProtectInfoWnd.h"
#include "items/SafeProtectPetWnd.h"
#include "items/SafeProtectWhiteListWnd.h"
#include "items/SimpleTextWnd.h"
#include "items/WarehouseRentWnd.h"

namespace {

const WndClassRow kRows[] = {
    WndRow<CPackageWnd>(WND_PACKAGE),
    WndRow<CPickUpWnd>(WND_PICKUP),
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

extern const WndClassTable g_itemsWndClasses = MakeWndClassTable(kRows);
