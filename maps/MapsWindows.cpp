// The map windows the factory makes.
#include "contract/WindowIds.h"
#include "core/WndFactory.h"
#include "maps/BigWorldMapWnd.h"
#include "maps/FamilyMapWnd.h"
#include "maps/MiniMapWnd.h"
#include "maps/PowerMapWnd.h"
#include "maps/WorldMapWnd.h"

namespace {

// Each row ties a window id to the class made for it, so a new map window needs a row here to be
// in the exported table.
const WndClassRow kRows[] = {
    WndRow<CMiniMapWnd>(WND_MINIMAP),
    WndRow<CWorldMapWnd>(WND_WORLDMAP),
    WndRow<CFamilyMapWnd>(WND_FAMILYMAP),
    WndRow<CPowerMapWnd>(WND_POWERMAP),
    WndRow<CBigWorldMapWnd>(WND_BIGWORLDMAP),
};

}  // namespace

extern const WndClassTable g_mapsWndClasses = MakeWndClassTable(kRows);
