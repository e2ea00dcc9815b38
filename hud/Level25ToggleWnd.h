// The HUD button that shows or hides window 842, a window the game client places on
// the desktop itself (window 263). A click is taken at most once in 30 seconds.
#pragma once

#include "core/EventWnd.h"

class CLevel25ToggleWnd : public CEventMainWnd {
 public:
  // Child ids; they must match client/layouts/hud.res.
  enum : int { CHILD_BUTTON = 0 };
  // The least time between two accepted clicks, in ms.
  static constexpr DWORD kClickInterval = 30000;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL IsTransparent(POINT) override { return FALSE; }

  // Forgets the last accepted click, as at start.
  static void ResetThrottle();

 private:
  void OnClick();
};
