// Page 6 of the war-soul window: the five base attributes, the free potential points
// with their plus and minus buttons, the equipment bonus beside each attribute, and
// the one request that hands the distribution to the server.
#pragma once

#include "core/HostRegistrations.h"
#include "pets/PetPageHelpers.h"
#include "pets/PetPageWnd.h"
#include "platform/orlith/Signal.h"

class XButton;

class CPetBaseInfoPart : public CPetPageWnd, public SlotHolder {
 public:
  enum : int {
    CHILD_FIRST_ATTR = 73,  // five, 73 to 77
    CHILD_FREE_POINTS = 78,
    CHILD_RESET = 79,
    CHILD_CONFIRM = 80,
    CHILD_FIRST_PLUS = 81,   // five, one per attribute label
    CHILD_FIRST_MINUS = 86,  // five
    CHILD_FIRST_BONUS = 153, // five, 153 to 157
  };
  enum : int { ATTR_LABELS = 5, PAGE_INDEX = 6, REQUEST_SIZE = 35 };
  enum : int { EVENT_REFRESH = 0, EVENT_SELECT = 100 };

  explicit CPetBaseInfoPart(XWindow* owner);
  ~CPetBaseInfoPart() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  int OnEvent(int evt, int p1, int p2) override;
  int GetPageIndex() override { return PAGE_INDEX; }

  // The record's attribute that label 73 + labelIndex shows.
  static int AttrOfLabel(const void* record, int labelIndex);
  void Refresh();
  void Show(const void* record);
  void Clear();

 protected:
  XWindow* m_attrs[ATTR_LABELS] = {};
  SGuid m_selectedKey;
  bool m_bSelected = false;

 private:
  void PetpotentualUpdate(IAction* msg);
  void ShowEquipBonus(int label, int kind);
  // The live record of the pet shown; null before a refresh found one or after Clear.
  const void* LiveRecord() const;
  int ChangeFreePoints(int delta);
  static int AddToLabel(XWindow* label, int delta);
  void OnPlus(int label);
  void OnMinus(int label);
  void OnReset();
  void OnConfirm();

  XWindow* m_pFree = nullptr;
  XWindow* m_bonus[ATTR_LABELS] = {};
  bool m_bHasRecord = false;  // a refresh found the record, which is fetched again on use
  SPetRecordCopy m_saved;
  int m_nConfirmedFree = 0;
  petpage::CActionHook<CPetBaseInfoPart> m_reply;
  CHostRegistrations m_registrations;
};
