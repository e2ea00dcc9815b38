// The metasoul windows the factory makes.
#include "contract/WindowIds.h"
#include "core/WndFactory.h"
#include "metasoul/EudemonSkillDepotWnd.h"
#include "metasoul/EudemonSkillDiegstWnd.h"
#include "metasoul/EudemonSkillExchangeWnd.h"
#include "metasoul/EudemonSkillMergeWnd.h"
#include "metasoul/EudemonSkillResearchTabWnd.h"
#include "metasoul/EudemonSkillResearchWnd.h"
#include "metasoul/EudemonViewOtherWnd.h"
#include "metasoul/EudemonViewWnd.h"
#include "metasoul/MetaQuadWnd.h"
#include "metasoul/MetaSoulAutoFeedWnd.h"
#include "metasoul/MetaSoulClearAttrWnd.h"
#include "metasoul/MetaSoulEvolveWnd.h"
#include "metasoul/MetaSoulFeedPointWnd.h"
#include "metasoul/MetaSoulFeedWnd.h"
#include "metasoul/MetaSoulTabWnd.h"
#include "metasoul/MetaSoulUpgradeWnd.h"
#include "metasoul/MetasoulWnd.h"
#include "metasoul/WndMetaSoulEquipOther.h"

namespace {

// Each row ties a window class to the id it is made under. CMetaSoulTabWnd asks the window manager
// for its six pages by id, so the rows for the feed setting, the four point-feed pages and the
// auto-feed page must agree with its kPageIds. A new window needs its header included above as
// well as a row here, as the template names the class.
const WndClassRow kRows[] = {
    WndRow<CMetasoulWnd>(WND_METASOUL),
    WndRow<CMetaSoulFeedWnd>(WND_METASOUL_FEED),
    WndRow<CMetaSoulFeedSettingWnd>(WND_METASOUL_FEED_SETTING),
    WndRow<CMetaSoulAutoFeedWnd>(WND_METASOUL_AUTO_FEED),
    WndRow<CMetaSoulTabWnd>(WND_METASOUL_TAB),
    WndRow<CMetaSoulFeedLifeWnd>(WND_METASOUL_FEED_LIFE),
    WndRow<CMetaSoulFeedSapWnd>(WND_METASOUL_FEED_SAP),
    WndRow<CMetaSoulFeedPhysWnd>(WND_METASOUL_FEED_PHYS),
    WndRow<CMetaSoulFeedMagicWnd>(WND_METASOUL_FEED_MAGIC),
    // The metasoul's crafts, its panel and another player's.
    WndRow<CMetaSoulEvolveWnd>(WND_METASOUL_EVOLVE),
    WndRow<CMetaSoulClearAttrWnd>(WND_METASOUL_CLEAR_ATTR),
    WndRow<CMetaSoulSelectWnd>(WND_METASOUL_SELECT),
    WndRow<CMetaQuadWnd>(WND_METASOUL_QUADRANT),
    WndRow<CMetaQuadTalkWnd>(WND_METAQUAD_TALK),
    WndRow<CWndMetaSoulEquip_Other>(WND_METASOUL_EQUIP_OTHER),
    WndRow<CMetaSoulUpgradeWnd>(WND_METASOUL_UPGRADE),
    // The eudemon.
    WndRow<CEudemonViewWnd>(WND_EUDEMON_VIEW),
    WndRow<CEudemonViewWnd_Other>(WND_EUDEMON_VIEW_OTHER),
    WndRow<CEudemonSkillDiegstWnd>(WND_EUDEMON_SKILL_DIGEST),
    WndRow<CEudemonSkillDepotWnd>(WND_EUDEMON_SKILL_DEPOT),
    WndRow<CEudemonSkillMergeWnd>(WND_EUDEMON_SKILL_MERGE),
    WndRow<CEudemonSkillResearchTabWnd>(WND_EUDEMON_RESEARCH_TAB),
    WndRow<CEudemonSkillResearchWnd2>(WND_EUDEMON_RESEARCH_DEPOT),
    WndRow<CEudemonSkillResearchWnd>(WND_EUDEMON_RESEARCH),
    WndRow<CEudemonSkillExchangeWnd>(WND_EUDEMON_SKILL_EXCHANGE),
};

}  // namespace

// The extern is needed: a const at namespace scope is otherwise private to its own source file in
// C++, and the table could not be linked from elsewhere. The rows themselves can stay in the
// unnamed namespace, since other code reaches them through this table.
extern const WndClassTable g_metasoulWndClasses = MakeWndClassTable(kRows);
