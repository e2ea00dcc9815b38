// The windows of the social, clan and PvP subsystem the factory makes.
#include "core/WindowIds.h"
#include "core/WndFactory.h"
#include "social/PKModelWnd.h"

namespace {

const WndClassRow kRows[] = {
    // PvP
    WndRow<CPKModelWnd>(WND_PK_MODEL),
};

}  // namespace

extern const WndClassTable g_socialWndClasses = MakeWndClassTable(kRows);
