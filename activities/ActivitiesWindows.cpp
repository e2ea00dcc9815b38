// The windows of the tasks and activities the factory makes.
#include "activities/PlayerLeadOptionWnd.h"
#include "core/WndFactory.h"

namespace {

const WndClassRow kRows[] = {
    // the new-player lead
    {1000012, &MakeWnd<CPlayerLeadOptionWnd>},
};

}  // namespace

extern const WndClassTable g_activitiesWndClasses = MakeWndClassTable(kRows);
