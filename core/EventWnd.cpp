#include "core/EventWnd.h"

#include "core/HostPtr.h"
#include "core/WndTabGroup.h"

IEventListener* GetEventListener(XWindow* window) { return dynamic_cast<IEventListener*>(window); }

void CTabPageWnd::BringToTopLevel() {
  if (!m_pTabGroup) return;
  XDesktop* desktop = GetDesktop();
  if (!desktop) return;
  if (XWindow* owner = desktop->FindWindowByID(m_pTabGroup->GetOwnerWndID())) desktop->AddWindow(owner);
  desktop->AddWindow(this);
}

void QuitGame() {
  if (g_pGameHost) PostMessageA(g_pGameHost->m_hMainWnd, WM_QUIT, 0, 0);
  PostQuitMessage(0);
}

int CQuitGameMsgBoxCallback::OnMsgBoxResult(int, int, int, int) {
  QuitGame();
  return 1;
}

int CQuitGameConfirmCallback::OnMsgBoxResult(int, int result, int, int) {
  if (result == 1) QuitGame();
  delete this;
  return 1;
}
