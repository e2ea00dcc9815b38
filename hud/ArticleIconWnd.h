// The small icon that opens the in-game guide (window 225).
#pragma once

#include "core/EventWnd.h"

class CArticleIconWnd : public CEventMainWnd {
 public:
  // Child ids; they must match client/layouts/hud.res.
  enum : int { CHILD_ICON = 0 };

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL IsTransparent(POINT) override { return FALSE; }

 private:
  void OnClick();
};
