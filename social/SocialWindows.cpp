// The windows of the social, clan and PvP subsystem the factory makes.
#include "contract/WindowIds.h"
#include "core/WndFactory.h"
#include "social/BattleTeamChatWnd.h"
#include "social/BattleTeamDialogs.h"
#include "social/BattleTeamWnd.h"
#include "social/CSWarFightScheduleWnd.h"
#include "social/CityWarResultWnds.h"
#include "social/ClanDonateWnd.h"
#include "social/ClanGoodsWnd.h"
#include "social/ClanHomeSteadMenuWnd.h"
#include "social/ClanLogWnd.h"
#include "social/ClanPalaceWnd.h"
#include "social/ClanResourceWnd.h"
#include "social/ClanSkillHouseWnd.h"
#include "social/ClanSkillWnd.h"
#include "social/ClanTaskCenterWnd.h"
#include "social/ClanTotemWnd.h"
#include "social/FamilyNameWnd.h"
#include "social/NationWarInfoWnd.h"
#include "social/OfficialEffectWnd.h"
#include "social/PKModelWnd.h"
#include "social/PlayerQueryListWnd.h"
#include "social/PowerPointWnd.h"
#include "social/RankListWnd.h"
#include "social/RecruitNoticeWnd.h"
#include "social/TeacherBoardWnd.h"
#include "social/TeacherManageWnd.h"
#include "social/TimeRankListWnd.h"
#include "social/WarFieldWnd.h"
#include "social/WarReportWnds.h"
#include "social/WeddingEffectWnd.h"

namespace {

// Each row ties a window class, given as the template argument, to the id given as the function
// argument. The two are written separately, so they have to be matched by hand:
// WND_BATTLE_TEAM_ICON, for one, goes with CRadioIconSelectWnd, which the id does not suggest. No
// id and no class stands here twice, and a new row should keep it so. The rows are grouped by
// subject. The array takes its length from the initialiser, so a new window needs its header among
// the includes and a row here, but no count to update.
const WndClassRow kRows[] = {
    // family and wedding
    WndRow<CFamilyNameWnd>(WND_FAMILY_NAME),
    WndRow<CWeddingEffectWnd>(WND_WEDDING_EFFECT),
    // the battle team
    WndRow<CBattleTeamWnd>(WND_BATTLE_TEAM),
    WndRow<CBattleTeamChatWnd>(WND_BATTLE_TEAM_CHAT),
    WndRow<CBattleTeamInviteWnd>(WND_BATTLE_TEAM_INVITE),
    WndRow<CRadioIconSelectWnd>(WND_BATTLE_TEAM_ICON),
    WndRow<CBattleTeamPositionWnd>(WND_BATTLE_TEAM_POSITION),
    // teacher and apprentice
    WndRow<CTeacherBoardWnd>(WND_TEACHER_BOARD),
    WndRow<CRecruitNoticeWnd>(WND_RECRUIT_NOTICE),
    WndRow<CTeacherManageWnd>(WND_TEACHER_MANAGE),
    // the clan homestead and its buildings
    WndRow<CClanHomeSteadMenuWnd>(WND_CLAN_HOMESTEAD),
    WndRow<CClanSkillWnd>(WND_CLAN_SKILL),
    WndRow<CClanTotemWnd>(WND_CLAN_TOTEM),
    WndRow<CClanLogWnd>(WND_CLAN_LOG),
    WndRow<CClanPalaceWnd>(WND_CLAN_PALACE),
    WndRow<CClanResourceWnd>(WND_CLAN_RESOURCE),
    WndRow<CClanDonateWnd>(WND_CLAN_DONATE),
    WndRow<CClanSkillHouseWnd>(WND_CLAN_SKILL_HOUSE),
    WndRow<CClanGoodsWnd>(WND_CLAN_GOODS),
    WndRow<CClanTaskCenterWnd>(WND_CLAN_TASK_CENTER),
    // rankings
    WndRow<CTimeRankListWnd>(WND_TIME_RANK_LIST),
    WndRow<CPlayerQueryListWnd>(WND_PLAYER_QUERY_LIST),
    WndRow<CRankListWnd>(WND_RANK_LIST),
    // PvP
    WndRow<CPKModelWnd>(WND_PK_MODEL),
    WndRow<COfficialEffectWnd>(WND_OFFICIAL_EFFECT),
    // wars
    WndRow<CWarFieldWnd>(WND_WARFIELD),
    WndRow<CPowerPointWnd>(WND_POWERPOINT),
    WndRow<CWarReportForecastWnd>(WND_WAR_REPORT_FORECAST),
    WndRow<CWarReportForecastSureWnd>(WND_WAR_REPORT_FORECAST_SURE),
    WndRow<CWarReportResultWnd>(WND_WAR_REPORT_RESULT),
    WndRow<CCSWarFightScheduleWnd>(WND_CS_WAR_SCHEDULE),
    WndRow<CCityWarResultWnd>(WND_CITY_WAR_RESULT),
    WndRow<CClanCityWarResultWnd>(WND_CLAN_CITY_WAR_RESULT),
    WndRow<CNationWarInfoWnd>(WND_NATION_WAR_INFO),
};

}  // namespace

// The name through which other source files reach these rows, since kRows sits in an unnamed
// namespace and is visible in this file only. A const object at namespace scope has internal
// linkage unless declared otherwise; the extern gives this one external linkage although it is a
// definition with an initialiser. It stands below kRows because it is built from that array.
extern const WndClassTable g_socialWndClasses = MakeWndClassTable(kRows);
