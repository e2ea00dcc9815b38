// The map windows the factory makes.
#include "core/WindowIds.h"
#include "core/WndFactory.h"
#include "maps/FamilyMapWnd.h"
#include "maps/MiniMapWnd.h"
#include "maps/WorldMapWnd.h"

namespace {

const WndClassRow kRows[] = {
    WndRow<CMiniMapWnd>(WND_MINIMAP),
    WndRow<CWorldMapWnd>(WND_WORLDMAP),
    WndRow<CFamilyMapWnd>(WND_FAMILYMAP),
};

}  // namespace

extern const WndClassTable g_mapsWndClasses = MakeWndClassTable(kRows);
