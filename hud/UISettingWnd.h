// The interface-option dialog (window 267): names, HP bars, the extra and pet command
// bars, family names and camp labels, and the layout of the next start.
#pragma once

#include "core/EventWnd.h"

class XCheckBox;

class CUISettingWnd : public CEventGeneralWnd, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/hud.res. The resolution group is the
  // layout's last three children.
  enum : int {
    CHILD_CLOSE = 0,
    CHILD_DISP_ACTOR_NAME = 9,
    CHILD_DISP_EXTRA_SHORTCUT = 10,
    CHILD_DIS_FAMILY_NAME = 11,
    CHILD_DIS_TRAIN_LV = 12,
    CHILD_DISP_HP = 13,
    CHILD_DISP_PET_SHORTCUT = 14,
    CHILD_OK = 20,
  };
  enum : int {
    EVENT_LOAD = 1,
    EVENT_BARS_READY = 2,   // p1 1 once the shortcut bars stand
    EVENT_FAMILY_NAME = 3,  // tell the family-name switch again
  };
  // The switches, by index.
  enum : int { DISP_ACTOR_NAME, DISP_HP, DISP_EXTRA_SHORTCUT, DISP_PET_SHORTCUT, DIS_FAMILY_NAME, DIS_TRAIN_LV };

  ~CUISettingWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;

  int GetValue(int index) const { return m_values[index]; }

 private:
  void Load();
  void Save();
  void Apply();
  void ApplyExtraBar();
  bool ApplyPetBar();  // false when the resolution step is to be skipped
  void WriteClientType();
  void SendFamilyName();
  void ApplyCampLabels();

  void OnCloseClick();
  void OnOkClick();

  int m_values[6] = {};
  XCheckBox* m_boxes[6] = {};
  XCheckBox* m_pResolution = nullptr;
  int m_nBarsReady = 0;
};
