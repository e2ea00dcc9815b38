// The game helper's windows the factory makes.
#include "contract/WindowIds.h"
#include "core/WndFactory.h"
#include "helper/AutoRecoverWnd.h"
#include "helper/PluginMainWnd.h"
#include "helper/SanHuangRightWnd.h"

namespace {

const WndClassRow kRows[] = {
    WndRow<CAutoRecoverWnd>(WND_AUTORECOVER),
    WndRow<CSanHuangRightWnd>(WND_SANHUANG_RIGHT),
    WndRow<CPluginMainWnd>(WND_PLUGIN_MAIN),
};

}  // namespace

// A namespace-scope const has internal linkage unless declared extern, so the keyword lets code
// outside this file link to the table.
extern const WndClassTable g_helperWndClasses = MakeWndClassTable(kRows);
