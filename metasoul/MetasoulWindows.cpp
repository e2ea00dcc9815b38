// The metasoul windows the factory makes.
#include "core/WindowIds.h"
#include "core/WndFactory.h"
#include "metasoul/MetaSoulTabWnd.h"
#include "metasoul/MetasoulWnd.h"

namespace {

const WndClassRow kRows[] = {
    WndRow<CMetasoulWnd>(WND_METASOUL),
    WndRow<CMetaSoulTabWnd>(WND_METASOUL_TAB),
};

}  // namespace

extern const WndClassTable g_metasoulWndClasses = MakeWndClassTable(kRows);
