// The windows of the main window and the HUD the factory makes.
#include "core/WindowIds.h"
#include "core/WndFactory.h"
#include "hud/ExtraShortCutWnd.h"
#include "hud/LevelItemWnd.h"
#include "hud/MainAnimBarWnd.h"
#include "hud/TrickItemBarWnd.h"

namespace {

const WndClassRow kRows[] = {
    WndRow<CExtraShortCutWnd>(WND_EXTRA_SHORTCUT),
    WndRow<CLevelItemWnd>(WND_LEVEL_ITEM),
    WndRow<CMainAnimBarWnd>(WND_MAIN_ANIM_BAR),
    WndRow<CTrickItemBarWnd>(WND_TRICK_ITEM_BAR),
};

}  // namespace

extern const WndClassTable g_hudWndClasses = MakeWndClassTable(kRows);
