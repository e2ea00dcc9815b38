// The first step of a war soul's advancement (window 1000026): the player picks a war
// soul, sees its level, soul stage, diet, carry level, attack kind and model, and hands
// it to the direction window when the checks pass.
#pragma once

#include <array>
#include <vector>

#include "controls/ControlHandler.h"
#include "core/EventWnd.h"
#include "core/PetRecord.h"
#include "pets/WarSoulAdvanceShared.h"

class CStretchBitmap;
class XButton;
class XListBox;

class CWarSoulAdvanceWnd : public CEventGeneralWnd {
 public:
  enum : int {
    CHILD_REQUIREMENT = 8,
    CHILD_SOUL_STAGE = 9,
    CHILD_NUMBER = 10,
    CHILD_DIET = 11,
    CHILD_CARRY = 12,
    CHILD_ADVANCE = 13,
    CHILD_CLOSE = 14,
    CHILD_CLOSE2 = 15,
    CHILD_LIST = 16,
    CHILD_BIBLE = 17,
    CHILD_LEVEL = 18,
    CHILD_PICTURE = 19,
  };
  enum : int { EVENT_DIRECTION_RECORD = 1000 };  // of window 1000027
  static constexpr int kModelX = 235, kModelY = 286;

  CWarSoulAdvanceWnd() = default;
  ~CWarSoulAdvanceWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnPaint(ICanvas* canvas) override;

  virtual void OnClose() { HideSelf(); }
  virtual void OnAdvance();
  virtual void OnBible();

  void RefreshList();
  void OnSelChange();

 private:
  const SGuid* RowKey(int row) const;
  void ShowDetails(const void* record, const SSoulAdvanceDef* def);
  void HideDetails();
  void ShowAttackTip(XWindow*, u32, u32, void*);
  void Refuse(const char* text);

  XWindow* m_labels[19] = {};  // by child id
  XListBox* m_pList = nullptr;
  CStretchBitmap* m_pPicture = nullptr;
  HandlerSlot m_pEnter;
  CWarSoulPictures m_pictures;
  std::vector<SGuid> m_rowKeys;
  // The selected war soul's record, copied: the host may reuse its own.
  std::array<u8, PET_RECORD_SIZE> m_record{};
  bool m_bSelected = false;
  bool m_bShowsAdvanced = false;
};
