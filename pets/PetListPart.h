// Page 4 of the war-soul window: the pet list and what acts on a pet as a whole
// (summon, recall, release, the quick-summon pet, the helper buttons), and the
// experience bonus of the selected pet's neidan. Everything goes through the host's
// pet data; the page sends no message itself.
#pragma once

#include <ctime>
#include <vector>

#include "core/PendingQuestion.h"
#include "core/Utility.h"
#include "pets/PetPageWnd.h"
#include "platform/orlith/Signal.h"

class XButton;
class XListBox;

class CPetListPart : public CPetPageWnd, public SlotHolder {
 public:
  enum : int {
    CHILD_LIST = 63,
    CHILD_SUMMON = 64,
    CHILD_RECALL = 65,
    CHILD_RELEASE = 127,
    CHILD_QUICK_LABEL = 146,
    CHILD_QUICK_SET = 147,
    CHILD_FIRST_HELPER = 165,  // six, 165 to 170
  };
  enum : int { HELPER_BUTTONS = 6, PAGE_INDEX = 4 };
  enum : int {
    EVENT_REFILL_SELECT = 1,
    EVENT_SELECT_FIRST = 2,
    EVENT_RELOAD = 3,
    EVENT_REFRESH = 4,
    EVENT_SUMMONED = 6,
    EVENT_RECALL = 7,
    EVENT_OPEN_CURRENT = 9,
    EVENT_QUICK_TOGGLE = 10,
    EVENT_RELEASED = 256,
  };
  static constexpr double kSummonThrottleSeconds = 3.0;

  explicit CPetListPart(XWindow* owner) : CPetPageWnd(owner) {}
  ~CPetListPart() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  int OnEvent(int evt, int p1, int p2) override;
  int GetPageIndex() override { return PAGE_INDEX; }

  // count x 10 percent for 1 to 5 neidan in cells 0 to 4 of the pet's equipment, else 0.
  static int ComputeExpBonus(const SGuid* key);
  void Summon(const SGuid* key);

 private:
  void RefreshList();
  void SelectRow(int row);
  void SelectCurrentPet();
  void Open();
  void Recall();
  void QuickToggle();
  void ShowQuickSummonName();
  // The row's own copy of its key, null outside the rows.
  const SGuid* RowKey(int row) const;

  void OnSelChange();
  void OnSummon();
  void OnRecall();
  void OnRelease();
  void OnQuickSummonSet();
  void OnHelper(int n);

  XListBox* m_pList = nullptr;
  XButton* m_pSummon = nullptr;
  XButton* m_pRecall = nullptr;
  XButton* m_pRelease = nullptr;
  XWindow* m_pQuickLabel = nullptr;
  XButton* m_pQuickSet = nullptr;
  std::vector<XButton*> m_helpers;
  int m_nWndId = 0;
  bool m_bReady = false;

  // The host rebuilds its key array at every GetPetKeys: rows keep copies.
  std::vector<SGuid> m_rowKeys;
  bool m_bSelected = false;
  SGuid m_selectedKey;
  int m_nSelectFirst = 1;
  time_t m_lastSummon = 0;  // calendar seconds of the last summon button press
  CPendingQuestion m_question;
};
