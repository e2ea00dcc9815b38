// The windows of the main window and HUD the factory makes.
#include "core/WindowIds.h"
#include "core/WndFactory.h"
#include "hud/ExitCountdownWnd.h"
#include "hud/ExtraShortCutWnd.h"
#include "hud/GraphicSettingWnd.h"
#include "hud/LevelItemWnd.h"
#include "hud/MainWnd.h"
#include "hud/MainAnimBarWnd.h"
#include "hud/SoundSettingWnd.h"
#include "hud/SystemMenuWnd.h"
#include "hud/TrickItemBarWnd.h"
#include "hud/UISettingWnd.h"
#include "hud/WndDead.h"

namespace {

const WndClassRow kRows[] = {
    // the settings dialogs
    WndRow<CGraphicSettingWnd>(WND_GRAPHIC_SETTING),
    WndRow<CUISettingWnd>(WND_UISETTING),
    WndRow<CSoundSettingWnd>(WND_SOUNDSETTING),
    // the ways out: the system menu, death and revive, the exit countdown
    WndRow<CSystemMenuWnd>(WND_SYSTEMMENU),
    WndRow<CWndDead>(WND_DEAD),
    WndRow<CExitCountdownWnd>(WND_EXITCOUNTDOWN),
    // the shortcut and item bars
    WndRow<CExtraShortCutWnd>(WND_EXTRASHORTCUT),
    WndRow<CLevelItemWnd>(WND_LEVEL_ITEM),
    WndRow<CMainAnimBarWnd>(WND_MAINANIMBAR),
    WndRow<CMainWnd>(WND_MAINBAR),
    WndRow<CTrickItemBarWnd>(WND_TRICK_ITEM_BAR),
};

}  // namespace

extern const WndClassTable g_hudWndClasses = MakeWndClassTable(kRows);
