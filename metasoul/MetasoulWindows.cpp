// The metasoul windows the factory makes.
#include "core/WindowIds.h"
#include "core/WndFactory.h"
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
    WndRow<CMetaSoulEvolveWnd>(WND_METASOUL_EVOLVE),
    WndRow<CMetaSoulClearAttrWnd>(WND_METASOUL_CLEAR_ATTR),
    WndRow<CMetaSoulSelectWnd>(WND_METASOUL_SELECT),
    WndRow<CMetaQuadWnd>(WND_METASOUL_QUADRANT),
    WndRow<CMetaQuadTalkWnd>(WND_METAQUAD_TALK),
    WndRow<CWndMetaSoulEquip_Other>(WND_METASOUL_EQUIP_OTHER),
    WndRow<CMetaSoulUpgradeWnd>(WND_METASOUL_UPGRADE),
};

}  // namespace

extern const WndClassTable g_metasoulWndClasses = MakeWndClassTable(kRows);
