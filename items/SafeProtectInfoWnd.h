// The safe-protect entry page (1000048): the bonuses for safe-marked things, the
// tiers reached in green, the way to the marking and white-list pages and a web link.
#pragma once

#include "core/EventWnd.h"

class CSafeProtectInfoWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/items.res.
  enum : int {
    CHILD_CLOSE = 0,
    CHILD_GOODS = 1,
    CHILD_PETS = 2,
    CHILD_WHITE_LIST = 3,
    CHILD_BONUS14 = 4,
    CHILD_BONUS28 = 5,
    CHILD_BONUS40 = 6,
    CHILD_TEXT = 8,
    CHILD_LINK = 9,
  };
  enum : int { STATE_TIER1 = 34197, STATE_TIER2 = 34200, STATE_TIER3 = 34203 };

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

 private:
  // Hides this page, shows one page and hides the other two.
  void OpenPage(int show, int hide1, int hide2);
  void ColourBonuses();

  XWindow* m_pBonus[3] = {};
};
