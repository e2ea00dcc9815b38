// The windows of the main window and HUD the factory makes.
#include "contract/WindowIds.h"
#include "core/WndFactory.h"
#include "hud/AchievementWnd.h"
#include "hud/ArticleIconWnd.h"
#include "hud/ArticleWnd.h"
#include "hud/ExitCountdownWnd.h"
#include "hud/ExtraShortCutWnd.h"
#include "hud/GraphicSettingWnd.h"
#include "hud/Level25ToggleWnd.h"
#include "hud/LevelItemWnd.h"
#include "hud/MainAnimBarWnd.h"
#include "hud/MainWnd.h"
#include "hud/PassportInfoWnd.h"
#include "hud/PlayerInfoWnd.h"
#include "hud/PrivilegeExpireWnd.h"
#include "hud/PrivilegeNoticeWnd.h"
#include "hud/SoundSettingWnd.h"
#include "hud/SystemMenuWnd.h"
#include "hud/TargetRimWnd.h"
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
    // the small panels: the guide, the level-25 button, mentorship, privilege notices
    WndRow<CAchievementWnd>(WND_ACHIEVEMENT),
    WndRow<CArticleIconWnd>(WND_ARTICLE_ICON),
    WndRow<CArticleWnd>(WND_ARTICLE),
    WndRow<CLevel25ToggleWnd>(WND_LEVEL25_TOGGLE),
    WndRow<CPrivilegeExpireWnd>(WND_PRIVILEGE_EXPIRE),
    WndRow<CPrivilegeNoticeWnd>(WND_PRIVILEGE_NOTICE),
    // the player and target frames
    WndRow<CTargetRimWnd>(WND_TARGETRIM),
    WndRow<CPlayerInfoWnd>(WND_PLAYERINFO),
    // the account passport
    WndRow<CPassportInfoWnd>(WND_PASSPORT),
};

}  // namespace

extern const WndClassTable g_hudWndClasses = MakeWndClassTable(kRows);
