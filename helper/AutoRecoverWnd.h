// The automatic recovery's settings (195): the HP and MP potions and the recovery item
// with their thresholds, recovery by percentage or HP points, the strong recovery and
// the war soul's recovery item. OK stores them and hands them to the recovery.
#pragma once

#include "core/EventWnd.h"

class CButtonEx;
class XCheckBox;
class XListBox;

class CAutoRecoverWnd : public CEventGeneralWnd {
 public:
  enum : int {
    CHILD_HP_TEXT = 3,
    CHILD_HP_BUTTON = 4,
    CHILD_HP_PERCENT = 6,
    CHILD_MP_TEXT = 9,
    CHILD_MP_BUTTON = 10,
    CHILD_MP_PERCENT = 12,
    CHILD_OK = 14,
    CHILD_RECOVER_TEXT = 18,
    CHILD_RECOVER_BUTTON = 19,
    CHILD_BY_PERCENT = 20,
    CHILD_RECOVER_PERCENT = 21,
    CHILD_RECOVER_LIST = 23,
    CHILD_MP_LIST = 24,
    CHILD_HP_LIST = 25,
    CHILD_PET_TEXT = 27,
    CHILD_PET_BUTTON = 28,
    CHILD_PET_PERCENT = 30,
    CHILD_PET_LIST = 32,
    CHILD_RIGHT = 33,
    CHILD_BY_POINTS = 34,
    CHILD_POINTS = 35,
    CHILD_STRONG = 37,
    CHILD_STRONG_PERCENT = 38,
  };
  enum : int { WE_AUTORECOVER_LOAD = 1, WE_AUTORECOVER_RETURN = 2 };

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;

 private:
  // The settings record the store, the recovery and the controls share.
  struct SSettings {
    u32 hpItem, mpItem;
    int hpPercent, mpPercent;
    u32 recoverItem;
    int recoverPercent, strongOn, strongPercent;
    int point, mode;
  };
  struct SChoice {
    XListBox* list;
    XWindow* text;
    u32* item;
  };

  void FillItemList(XListBox* list, int kind);
  void Choose(const SChoice& c, int index);
  void OnButtonEnter(CButtonEx* button);
  void OnRightButton();
  void OnOk();
  void LoadSettings();
  void ApplySettings(const SSettings& s);
  void ShowSettings(const SSettings& s);
  void LoadPetSettings();
  void ApplyPet(u32 item, int percent);

  SChoice m_hp{}, m_mp{}, m_recover{}, m_pet{};
  CButtonEx* m_pHpButton = nullptr;
  CButtonEx* m_pMpButton = nullptr;
  CButtonEx* m_pRecoverButton = nullptr;
  XWindow* m_pHpPercent = nullptr;
  XWindow* m_pMpPercent = nullptr;
  XWindow* m_pRecoverPercent = nullptr;
  XWindow* m_pPoints = nullptr;
  XWindow* m_pStrongPercent = nullptr;
  XWindow* m_pPetPercent = nullptr;
  XCheckBox* m_pByPercent = nullptr;
  XCheckBox* m_pByPoints = nullptr;
  XCheckBox* m_pStrong = nullptr;
  u32 m_hpItem = 0xFFFFFFFFu;
  u32 m_mpItem = 0xFFFFFFFFu;
  u32 m_recoverItem = 0xFFFFFFFFu;
  u32 m_petItem = 0xFFFFFFFFu;
};
