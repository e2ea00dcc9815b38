// The mount windows the factory makes.
#include "contract/WindowIds.h"
#include "core/WndFactory.h"
#include "pets/mount/ChongsudanUseWnd.h"
#include "pets/mount/HorseCollectionWnd.h"
#include "pets/mount/HorseModelWnd.h"
#include "pets/mount/HorsePackageWnd.h"
#include "pets/mount/HorseSkillBarWnd.h"
#include "pets/mount/QichengMergeConfirmWnd.h"

namespace {

// Each row ties a window id to the class made for it, so another mount window needs its row here.
const WndClassRow kRows[] = {
    WndRow<CHorseSkillBarWnd>(WND_HORSE_SKILLBAR),
    WndRow<CHorseModelWnd>(WND_HORSE_MODEL),
    WndRow<CHorsePackageWnd>(WND_HORSE_PACKAGE),
    WndRow<CHorseCollectionWnd>(WND_HORSE_COLLECTION),
    WndRow<CQichengMergeConfirmWnd>(WND_QICHENG_MERGE_CONFIRM),
    WndRow<CChongsudanUseWnd>(WND_CHONGSUDAN_USE),
    WndRow<CQichengV2Wnd>(WND_QICHENG_V2),
};

}  // namespace

// A const at namespace scope has internal linkage by default; extern lets other source files link
// to this table.
extern const WndClassTable g_mountWndClasses = MakeWndClassTable(kRows);
