// The attribute change popup (1000042): how up to five attributes of an item changed,
// one row "before → after" each, as the game client's event 108 gives them.
#pragma once

#include "core/EventWnd.h"

// The part of the game client's record the popup reads.
struct SAttrChangeResult {
  u8 head[136];
  u32 before[5];  // 0: no row
  u32 after[5];
};
static_assert(sizeof(SAttrChangeResult) == 176 && __builtin_offsetof(SAttrChangeResult, after) == 156,
              "attribute change record layout");

class CAttrChangeResultWnd : public CEventGeneralWnd {
 public:
  enum : int { EVENT_RESULT = 108 };
  enum : int { CHILD_CLOSE = 0, CHILD_CLOSE2 = 8, CHILD_ROW0 = 3 };
  static constexpr int kRows = 5;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

 private:
  void ShowResult(const SAttrChangeResult& record);

  XWindow* m_pRows[kRows] = {};
};
