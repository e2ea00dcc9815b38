// A panel of the login stage (window 40): eight multi-line text buttons, a button
// back to the login form and one to the intro.
#pragma once

#include "core/EventWnd.h"

class CMultiLineButton;

class CLoginButtonListWnd : public CEventMainWnd {
 public:
  // Child ids; they match client/layouts/login.res.
  enum : int { CHILD_FIRST_ITEM = 5, CHILD_BACK = 13, CHILD_INTRO = 14 };
  static constexpr int kItems = 8;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int, int, int) override { return 1; }

  CMultiLineButton* GetItem(int i) const { return i >= 0 && i < kItems ? m_pItems[i] : nullptr; }

 private:
  void OnItem(int) {}

  CMultiLineButton* m_pItems[kItems] = {};
};
