// The metasoul windows the factory makes.
#include "core/WindowIds.h"
#include "core/WndFactory.h"
#include "metasoul/MetaSoulAutoFeedWnd.h"
#include "metasoul/MetaSoulFeedPointWnd.h"
#include "metasoul/MetaSoulFeedWnd.h"
#include "metasoul/MetaSoulTabWnd.h"
#include "metasoul/MetasoulWnd.h"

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
};

}  // namespace

extern const WndClassTable g_metasoulWndClasses = MakeWndClassTable(kRows);
