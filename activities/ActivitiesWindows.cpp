// The windows of the tasks and activities the factory makes.
#include "activities/FeastWnd.h"
#include "activities/PlayerLeadOptionWnd.h"
#include "activities/RichManWnd.h"
#include "activities/TaiChiMirrorWnd.h"
#include "core/WindowIds.h"
#include "core/WndFactory.h"

namespace {

const WndClassRow kRows[] = {
    // the new-player lead
    WndRow<CPlayerLeadOptionWnd>(WND_LEAD_OPTION),
    // the event windows
    WndRow<CRichManWnd>(WND_RICH_MAN),
    WndRow<CTaiChiMirrorWnd>(WND_TAICHI_MIRROR),
    WndRow<CFeastWnd>(WND_FEAST),
    WndRow<CWeddingFeastWnd>(WND_WEDDING_FEAST),
};

}  // namespace

extern const WndClassTable g_activitiesWndClasses = MakeWndClassTable(kRows);
