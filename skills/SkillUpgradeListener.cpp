/*
 * Turns a skill-upgrade message into window work: a changed skill may reset the bars and camp
 * views, and two other kinds show or hide the extra bar. OnAction reads the kind from the message
 * and picks the case; it keeps no state between messages. The bars react only while a listener is
 * registered.
 */
#include "skills/SkillUpgradeListener.h"

#include "contract/WindowIds.h"
#include "core/EventWnd.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "hud/ExtraShortCutWnd.h"
#include "hud/MainWnd.h"
#include "skills/JobSkillWnd.h"
#include "skills/NewMaxLimitWnd.h"

namespace {

enum : int { KIND_CHANGED = 0, KIND_SOUL_OUT = 2, KIND_SOUL_BACK = 3 };

// While the player has no camp, a changed skill clears the bars and empties the camp views.
constexpr SWndEvent kChangedEvents[] = {
    {WND_MAINBAR, CMainWnd::EVENT_REMOVE_FLAGGED},
    {WND_EXTRASHORTCUT, CExtraShortCutWnd::EVENT_REMOVE_FLAGGED},
    {WND_MAINANIMBAR, CExtraShortCutWnd::EVENT_REMOVE_FLAGGED},
    {WND_JOB_SKILL, CJobSkillWnd::WE_JOBSKILL_4},
    {WND_NEW_MAX_LIMIT, CNewMaxLimitWnd::WE_NEWMAXLIMIT_0},
};

// Without cultivation data the camp is unknown, and the answer is false, so nothing gets cleared
// on a guess.
bool HasNoCamp() {
  auto* camp = static_cast<ICultivationData*>(GetDataObject(GameData(), DATA_CULTIVATION));
  return camp && camp->GetCamp() == 0;
}

}  // namespace

CSkillUpgradeListener* CSkillUpgradeListener::GetInstance() {
  static CSkillUpgradeListener instance;
  return &instance;
}

void CSkillUpgradeListener::OnAction(IAction* msg) {
  int kind = SkillMsgKind(msg, PZUV_SKILLV2UPGRADE);
  IVaskel* manager = Manager();
  if (kind < 0 || !manager) return;
  switch (kind) {
    case KIND_CHANGED:
      if (!HasNoCamp()) return;
      SendWndEvents(kChangedEvents);
      return;
    case KIND_SOUL_OUT:
      // The bar is created first so that ShowWnd has a window to show.
      manager->CreateWnd(WND_MAINANIMBAR);
      manager->ShowWnd(WND_MAINANIMBAR, SHOW_MODE_SHOW);
      return;
    case KIND_SOUL_BACK:
      // The shape-shift windows go together with the bar; KIND_SOUL_OUT does not bring them back.
      for (int id : {WND_MAINANIMBAR, WND_SHAPESHIFT_EVEN, WND_SHAPESHIFT_ODD}) manager->ShowWnd(id, SHOW_MODE_HIDE);
      return;
    default:
      return;
  }
}
