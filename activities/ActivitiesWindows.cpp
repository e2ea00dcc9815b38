// The windows of the tasks and activities the factory makes.
#include "activities/PlayerLeadOptionWnd.h"
#include "core/WindowIds.h"
#include "core/WndFactory.h"

namespace {

const WndClassRow kRows[] = {
    // the new-player lead
    WndRow<CPlayerLeadOptionWnd>(WND_LEAD_OPTION),
};

}  // namespace

extern const WndClassTable g_activitiesWndClasses = MakeWndClassTable(kRows);
