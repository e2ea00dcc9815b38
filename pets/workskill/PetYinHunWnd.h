// Soul guiding through work skill 25: window 248 with a main and an assist soul, and
// window 256 with a soul and the item value the game hands it. Children by id match
// client/layouts/pets/workskill.res.
#pragma once

#include "pets/workskill/PetWorkSkillWnd.h"

// The request both windows send, 40 bytes.
struct SSoulGuideRequest {
  u8 operation = 0;  // 0 with an assist soul, 1 with an item
  u8 zero[3] = {};
  u32 itemValue = 0;
  SGuid mainKey{};
  SGuid assistKey{};
};
static_assert(sizeof(SSoulGuideRequest) == 40 && __builtin_offsetof(SSoulGuideRequest, mainKey) == 8 &&
                  __builtin_offsetof(SSoulGuideRequest, assistKey) == 24,
              "soul-guide request layout");

class CPetYinHunWnd final : public CPetWorkSkillWnd {
 public:
  enum : int { CHILD_MAIN_LIST = 2, CHILD_CONFIRM = 3, CHILD_CLOSE = 4, CHILD_ASSIST_LIST = 5, CHILD_CLOSE2 = 7,
               CHILD_RATE = 11 };
  enum : int {
    WE_PETYINHUN_1 = 1,  // hide
    WE_PETYINHUN_2 = 2,  // p1: 3 bytes: assist comprehension, main cultivation, what is missing
    WE_PETYINHUN_3 = 3,  // p1: the success rate
    WE_PETYINHUN_4 = 4,  // p1: a byte that gets the main soul's cultivation
  };

  ~CPetYinHunWnd() override = default;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  u8 GetWorkSkillId() override { return 25; }
  const char* GetWndName() override { return "战魂引魂窗口"; }
  void OnShowChanged(int shown) override;
  int OnEvent(int eventId, int p1, int p2) override;

  // Only souls of codes 2 and 3 (元魂) may assist.
  static bool CanAssist(const void* record);

 private:
  void OnSelChange();
  void ShowRate(int rate);
  void OnConfirm();

  CPetKeyList m_main;
  CPetKeyList m_assist;
  XWindow* m_pRate = nullptr;
};

class CPetYinHunItemWnd final : public CPetWorkSkillWnd {
 public:
  enum : int { CHILD_LIST = 1, CHILD_CONFIRM = 2, CHILD_CLOSE = 3, CHILD_CLOSE2 = 4 };
  enum : int {
    WE_PETYINHUNITEM_1 = 1,  // hide
    WE_PETYINHUNITEM_2 = 2,  // p1: the item value
  };

  ~CPetYinHunItemWnd() override = default;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  u8 GetWorkSkillId() override { return 25; }
  const char* GetWndName() override { return "战魂引魂回调窗口"; }
  int OnEvent(int eventId, int p1, int p2) override;

 private:
  void OnConfirm();

  CPetKeyList m_pets;
  u32 m_dwItemValue = 0;
};
