/*
 * Turns a skill message whose kind is 0 or higher into one event for the main window, sent only
 * when Manager() gives a pointer.
 */
#include "skills/NewMaxLimitListener.h"

#include "contract/WindowIds.h"
#include "core/EventWnd.h"
#include "core/HostPtr.h"
#include "hud/MainWnd.h"

CNewMaxLimitListener& CNewMaxLimitListener::GetInstance() {
  static CNewMaxLimitListener instance;
  return instance;
}

void CNewMaxLimitListener::Refresh() {
  if (IVaskel* manager = Manager()) manager->SendEvent(WND_MAINBAR, CMainWnd::EVENT_REFRESH_ADV_BAR, 0, 0);
}

void CNewMaxLimitListener::OnAction(IAction* msg) {
  if (SkillMsgKind(msg, PZUV_SKILLV2UPGRADE) >= 0) Refresh();
}
