// The engraving attribute popup (392): the two attributes the first engraving of an
// item may give; OK reports the chosen line to the engraving window, cancel releases it.
#pragma once

#include "core/EventWnd.h"

class XListBox;

class CCraveAttrSelectWnd : public CEventGeneralWnd {
 public:
  enum : int { WE_CRAVEATTRSELECT_100 = 100 };
  enum : int { CHILD_LIST = 1, CHILD_DESC = 5, CHILD_OK = 6, CHILD_CANCEL = 7 };
  static constexpr int kChosenEvent = 100, kReleaseEvent = 107;

  // Going leaves the manager broadcasting this id's showing.
  ~CCraveAttrSelectWnd() override { m_registrations.KeepShowEvent(GetID()); }
  int Create(COrlithHelper* builder, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

 private:
  void FillList(u32 attr0, u32 attr1);
  void OnOkClick();
  void OnCancelClick();
  // The engraving window that asked: the soul-vessel one while it alone is open.
  static int AskingWnd();

  XListBox* m_pList = nullptr;
};
