// The bulletin board's two rule windows: a close button and one chat that gets a fixed
// run of coloured text fragments when the window is made. CBoardTaskDsecWnd (296)
// explains the board tasks, CHolyWaterDescWnd (295) the holy water exchange.
#pragma once

#include "core/EventWnd.h"

// One fragment: its text, colour and whether it starts a new line.
struct SRuleFragment {
  const char* text;
  u8 r, g, b;
  bool newLine;
};

class CBoardTaskRuleWnd : public CEventGeneralWnd {
 public:
  enum : int { CHILD_CLOSE = 0 };
  int OnEvent(int, int, int) override { return 1; }

 protected:
  // who names the window in the log line of a refused fragment.
  int CreateRuleWnd(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId, int chatChild,
                    const SRuleFragment* fragments, int count, const char* who);
};

class CBoardTaskDsecWnd : public CBoardTaskRuleWnd {
 public:
  // Child ids; they must match client/layouts/activities.res.
  enum : int { CHILD_CHAT = 2 };
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
};

class CHolyWaterDescWnd : public CBoardTaskRuleWnd {
 public:
  enum : int { CHILD_CHAT = 4 };
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
};
