// What the two membership-privilege notices (windows 1000019 and 1000020) share: the
// greeting by the player's name, and every "Button" child closing the notice.
#pragma once

#include "core/EventWnd.h"

class CPrivilegeWnd : public CEventGeneralWnd {
 public:
  enum : int { CHILD_GREETING = 1 };

 protected:
  // The notice and its children, made hidden; false when anything is missing.
  bool CreateNotice(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  // "亲爱的%s：" with the player's name.
  void UpdateGreeting();
  void OnClose();

  XWindow* m_pGreeting = nullptr;
};
