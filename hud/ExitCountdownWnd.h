// The panel with the game logo and the seconds left before the client quits or the
// character is left (window 245). It only shows what its senders tell it.
#pragma once

#include "core/EventWnd.h"

class XLabel;

class CExitCountdownWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/hud.res.
  enum : int { CHILD_LOGO = 0, CHILD_TEXT = 1 };
  enum : int {
    EVENT_SECONDS = 0,  // p1 the whole seconds left
  };

  ~CExitCountdownWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

 private:
  XWindow* m_pLogo = nullptr;
  XWindow* m_pText = nullptr;
  IBitmap* m_pLogoImage = nullptr;  // our own reference, kept while the window lives
};
