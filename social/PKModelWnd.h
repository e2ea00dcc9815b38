// The PK key settings (window 395): eight boxes whose ticks form a mask, kept in
// config.ini and handed to the game client when the player confirms.
#pragma once

#include "core/EventWnd.h"

class XButton;
class XCheckBox;

class CPKModelWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/social.res.
  enum : int { CHILD_OK = 4, CHILD_FIRST_BOX = 8, CHILD_CANCEL = 16 };
  static constexpr int kBoxes = 8;
  static constexpr u32 kDefaultMask = 34;  // boxes 1 and 5
  // Fired for the game client with the new mask as p1.
  enum : int { UI_PKMODEL_1 = 1 };

  CPKModelWnd();
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  u32 GetMask() const { return m_mask; }

 private:
  void ApplyMask();
  void SaveMask();
  void OnOkClick();
  void OnCancelClick();

  XButton* m_pOk = nullptr;
  XButton* m_pCancel = nullptr;
  u32 m_mask;
  XCheckBox* m_boxes[kBoxes] = {};
};
