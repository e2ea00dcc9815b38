// The clan homestead's menu (window 209): the building entries beside a preview of the
// player's character in its equipment. Every entry closes the open buildings first.
#pragma once

#include "core/EventWnd.h"

class CClanHomeSteadMenuWnd : public CEventMainWnd {
 public:
  enum : int { CHILD_FIRST_ENTRY = 0, CHILD_CLOSE = 7 };
  enum : int { WE_REFRESH_PREVIEW = 0 };
  static constexpr int kEntries = 7;
  static constexpr int kPreviewView = 0;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void SetVisible(BOOL visible) override;
  void OnPaint(ICanvas* canvas) override;

  // Hides every clan building window, in the order the homestead closes them.
  static void CloseBuildings();

 private:
  void RefreshPreview();
};
