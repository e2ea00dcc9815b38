// The windows of the main window and HUD the factory makes.
#include "core/WindowIds.h"
#include "core/WndFactory.h"
#include "hud/ExitCountdownWnd.h"
#include "hud/GraphicSettingWnd.h"
#include "hud/SoundSettingWnd.h"
#include "hud/SystemMenuWnd.h"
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
};

}  // namespace

extern const WndClassTable g_hudWndClasses = MakeWndClassTable(kRows);
