// The windows of the tasks and activities the factory makes.
#include "activities/BoardTaskDsecWnd.h"
#include "activities/BoardTaskListWnd.h"
#include "activities/DailyLoginWnd.h"
#include "activities/DailyTaskWnd.h"
#include "activities/DefenceWaveWnd.h"
#include "activities/DestiniesDoorWnd.h"
#include "activities/DifficulSwitch.h"
#include "activities/DungeonStageWnd.h"
#include "activities/FeastWnd.h"
#include "activities/FishingWnd.h"
#include "activities/HolyWaterWnd.h"
#include "activities/HuaJiBaoBeiWnd.h"
#include "activities/HuntActWnd.h"
#include "activities/KunLunCiFuWnd.h"
#include "activities/MazeWnd.h"
#include "activities/NewCrossWarLotteryWnd.h"
#include "activities/PlayerLeadOptionWnd.h"
#include "activities/RichManWnd.h"
#include "activities/StatusPanelWnd.h"
#include "activities/TaiChiMirrorWnd.h"
#include "activities/TaskBannerWnd.h"
#include "activities/TreasureRaiderWnd.h"
#include "activities/WndGameHelper.h"
#include "activities/ZuvBroadHomeWnd.h"
#include "contract/WindowIds.h"
#include "core/WndFactory.h"

namespace {

// Each row binds one window id to the class that serves it, and both halves matter to callers. The
// board code sends CDifficulSwitch event numbers to WND_BOARD_TASK_DIFFICULTY, for example, so
// that id has to stay paired with CDifficulSwitch, or its events would reach a class that numbers
// them differently. A new window needs its header included above and a row here.
// CPlayerLeadBubbleWnd has no row: ShowLeadBubble creates it with new and adds it to the parent
// itself.
const WndClassRow kRows[] = {
    // the new-player lead
    WndRow<CPlayerLeadOptionWnd>(WND_LEAD_OPTION),
    // the event windows
    WndRow<CRichManWnd>(WND_RICH_MAN),
    WndRow<CTaiChiMirrorWnd>(WND_TAICHI_MIRROR),
    WndRow<CFeastWnd>(WND_FEAST),
    WndRow<CWeddingFeastWnd>(WND_WEDDING_FEAST),
    WndRow<CKunLunCiFuWnd>(WND_KUNLUN_CIFU),
    WndRow<CNewCrossWarLotteryWnd>(WND_CROSS_WAR_LOTTERY),
    WndRow<CDianShiChengJinWnd>(WND_DIANSHI_CHENGJIN),
    WndRow<CHuntActWnd>(WND_HUNT_ACT),
    WndRow<CTreasureRaiderWnd>(WND_TREASURE_RAIDER),
    WndRow<CMazeWnd>(WND_MAZE),
    WndRow<CFishingWnd>(WND_FISHING),
    WndRow<CDestiniesDoorWnd>(WND_DESTINIES_DOOR),
    WndRow<CHuaJiBaoBeiWnd>(WND_HUAJIBAOBEI),
    // the event panels
    WndRow<CDungeonStageWnd>(WND_DUNGEON_STAGE),
    WndRow<CStatusPanelWnd>(WND_STATUS_PANEL),
    WndRow<CDefenceWaveWnd>(WND_DEFENCE_WAVE),
    // the city's bulletin board
    WndRow<CBoardTaskListWnd>(WND_BOARD_TASK_LIST),
    WndRow<CDifficulSwitch>(WND_BOARD_TASK_DIFFICULTY),
    WndRow<CZuvBroadHomeWnd>(WND_BOARD_TASK_HOME),
    WndRow<CHolyWaterWnd>(WND_HOLY_WATER),
    WndRow<CHolyWaterDescWnd>(WND_HOLY_WATER_DESC),
    WndRow<CBoardTaskDsecWnd>(WND_BOARD_TASK_DESC),
    // the task windows
    WndRow<CTaskBannerWnd>(WND_TASK_BANNER),
    WndRow<CDailyTaskWnd>(WND_DAILY_TASK),
    WndRow<CWndGameHelper>(WND_GAME_HELPER),
    WndRow<CDailyLoginWnd>(WND_DAILY_LOGIN),
};

}  // namespace

// A const at namespace scope is local to its file in C++, so extern is what lets other files link
// to this table. kRows stands above it and is therefore initialised first. No row count is passed,
// so there is none to update when a row is added.
extern const WndClassTable g_activitiesWndClasses = MakeWndClassTable(kRows);
