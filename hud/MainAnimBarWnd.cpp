/*
 * Ties the inherited shortcut bar to its own stored slots, read by LoadEx2 and written by SaveEx2.
 * Entering the game and being shown both reload the slots between stopping and starting the
 * observers.
 */
#include "hud/MainAnimBarWnd.h"

#include <memory>

#include "core/HostPtr.h"
#include "hud/MainWndPartViewBoxMgr.h"

int CMainAnimBarWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  return CreateBar(helper, parent, res, wndId, std::make_unique<CMainWndPartViewBoxMgr>(), 477);
}

int CMainAnimBarWnd::LoadStored(SShortCutSlot* slots) { return CUserSetting::GetInstance()->LoadEx2(slots, nullptr); }

int CMainAnimBarWnd::SaveStored(const SShortCutSlot* slots) {
  return CUserSetting::GetInstance()->SaveEx2(slots, nullptr);
}

void CMainAnimBarWnd::AskShowEvents() {
  if (IVaskel* vaskel = Manager()) vaskel->EnableShowEvent(GetID());
}

// The page stays as it is.
void CMainAnimBarWnd::OnEnterGame() {
  StopObservers();
  LoadSlots();
  m_pMgr->RefreshCells(-1);
  StartObservers();
}

// The mark is left alone.
void CMainAnimBarWnd::OnShowNotice(bool shown) {
  StopObservers();
  if (shown) {
    LoadSlots();
    StartObservers();
  } else {
    // Hiding saves the slots and leaves the observers stopped until the next show or game entry.
    SaveSlots();
  }
}
