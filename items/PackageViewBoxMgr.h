// The cells of the bag: the main bag's items. A left press drags, drops a held drag,
// splits a stack with Shift or links the item into the chat with Ctrl; a right press
// and release on the same cell uses the item. While the server has armed a bag
// operation, a press hands the item to it.
#pragma once

#include "controls/ItemViewBoxMgr.h"
#include "core/PendingQuestion.h"

class CPackageViewBoxMgr : public CItemViewBoxMgr {
 public:
  enum : u32 { KEYS_NONE = 0, KEYS_SPLIT = 1, KEYS_LINK = 2 };

  CPackageViewBoxMgr() = default;
  ~CPackageViewBoxMgr() override = default;

  IViewBoxItem* GetCellItem(int index) override;
  int OnCellMouseUp(u32 button, u32 keys, int x, int y, int index) override;
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;
  int HideCellTip(int index) override;  // the mouse left the cell: forgets the right press
  int GetMgrKind() override { return 0; }

  // The stack may be split (a tip says why not).
  bool CanSplit(IViewBoxItem* item);
  // No room for a split stack (a tip says so).
  bool IsBagFull();
  // The held drag may go onto a bag cell.
  bool CanDropHere();

  int GetPendingRightCell() const { return m_nPendingRight; }

 private:
  void AskSplitCount(IViewBoxItem* item);

  int m_nPendingRight = -1;
  CPendingQuestion m_splitQuestion;
  u64 m_usedItem = 0;  // the bag window reads it through the use event
};

// The input box's answer: the count moves into the first empty cell.
class CSplitCountCallback : public CAnswer {
 public:
  CSplitCountCallback(CPackageViewBoxMgr* mgr, u32 idLow, u32 idHigh) : m_pMgr(mgr), m_nLow(idLow), m_nHigh(idHigh) {}
  int OnMsgBoxResult(int wndId, int result, int text, int length) override;
  void Split(int count);

 private:
  CPackageViewBoxMgr* m_pMgr;
  u32 m_nLow;
  u32 m_nHigh;
};
