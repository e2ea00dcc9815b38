// The war-soul shortcut bar: shown while the war soul is out, filed under "ex2".
#pragma once

#include "hud/ExtraShortCutWnd.h"

class CMainAnimBarWnd final : public CExtraShortCutWnd {
 public:
  CMainAnimBarWnd() { m_bWithdrawShowEvent = false; }
  // The layout is filed on hide only; the shut-down lets the observers go.
  ~CMainAnimBarWnd() override { ShutDown(false); }

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);

 protected:
  int LoadStored(SShortCutSlot* slots) override;
  int SaveStored(const SShortCutSlot* slots) override;
  // Asked of the manager directly: this bar's destruction leaves them on its list.
  void AskShowEvents() override;
  void OnEnterGame() override;
  void OnShowNotice(bool shown) override;
};
