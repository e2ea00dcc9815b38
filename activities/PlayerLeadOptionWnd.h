// The lead option window (1000012), shown once to a new character: its check box
// switches the new-player lead off, and its OK button also tells the game client
// where the character's first destination lies. The one factory window without an
// event entry: it takes no window events.
#pragma once

#include "core/EventWnd.h"

class XButton;
class XCheckBox;

class CPlayerLeadOptionWnd : public CLayoutWnd<XGeneralMainWnd> {
 public:
  // Child ids; they must match client/layouts/activities.res.
  enum : int { CHILD_CHECK = 1, CHILD_OK = 2 };

  CPlayerLeadOptionWnd() = default;
  ~CPlayerLeadOptionWnd() override = default;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);

  BOOL IsTransparent() override { return FALSE; }
  void OnEraseBkgnd(ICanvas* canvas) override;

  int GetHeldState() const { return m_nChecked; }

 private:
  void OnOK();
  void OnCheck(int state);

  XButton* m_pOK = nullptr;
  XCheckBox* m_pCheck = nullptr;
  int m_nChecked = 0;
};
