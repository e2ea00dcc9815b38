// The result of a mount merge (window 1000064): the skill it produced, kept or
// abandoned by the player, the answer sent to the server once.
#pragma once

#include "core/EventWnd.h"
#include "pets/mount/HorseViewBoxMgr.h"

class CViewBoxButton;
class XButton;

class CQichengMergeConfirmWnd : public CEventGeneralWnd {
 public:
  enum : int { CHILD_ABANDON = 0, CHILD_KEEP = 1, CHILD_ASK_ABANDON = 2 };
  enum : int { WE_QICHENGMERGECONFIRM_100 = 100, WE_QICHENGMERGECONFIRM_1001 = 1001 };

  CQichengMergeConfirmWnd() = default;
  ~CQichengMergeConfirmWnd() override = default;

  virtual int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  virtual void OnAbandonClick();
  virtual void OnAskAbandonClick();
  virtual void OnKeepClick();
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;

  int GetSkillId() const { return m_nSkillId; }
  int GetSkillLevel() const { return m_nSkillLevel; }

 private:
  void Answer(bool keep);
  void ShowTipAt(int x, int y);

  XButton* m_pButtons[3] = {};
  XWindow* m_pControls[4] = {};  // 3, 5, 6, 7
  CViewBoxButton* m_pCell = nullptr;
  CForwardingViewBoxMgr m_cellMgr;  // tells the window of the mouse over the cell
  int m_nSkillId = 0;
  int m_nSkillLevel = 0;
  CPendingQuestion m_question;
};
