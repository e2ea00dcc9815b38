// The mount rebirth item (window 1000065): of two mounts of the bag, the player picks
// the second one's skills to inherit and the first one's skills to keep, within fixed
// limits, and the choice goes to the server as one script call.
#pragma once

#include "core/EventWnd.h"
#include "pets/mount/HorseViewBoxMgr.h"

class CViewBoxButton;
class WndCAnimateX;
class XButton;

class CChongsudanUseWnd : public CEventGeneralWnd {
 public:
  enum : int { CHILD_CLOSE = 0, CHILD_CONFIRM = 6, CHILD_CLOSE2 = 7 };
  enum : int { WE_CHONGSUDAN_1000 = 1000 };
  static constexpr int kCells = 10;  // 0 to 4 inherit, 5 to 9 keep

  CChongsudanUseWnd() = default;
  ~CChongsudanUseWnd() override = default;

  virtual int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  virtual void OnCloseClick();
  virtual void OnConfirmClick();
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;

  // Marks or unmarks cell i as the player's press would.
  void Toggle(int i);
  bool IsChosen(int i) const;
  int GetValue(int i) const { return m_values[i]; }

 private:
  bool IsCounted(int i) const;
  void ClearCells();
  void FillRow(int first, int bagCell);
  void PressAt(int x, int y);
  void ShowTipAt(int x, int y);

  XButton* m_pButtons[3] = {};
  CViewBoxButton* m_cells[kCells] = {};
  CForwardingViewBoxMgr m_cellMgr;  // tells the window of the mouse over the cells
  int m_values[kCells] = {};
  WndCAnimateX* m_lockAnimate[kCells] = {};
  int m_nKeepCell = 0;
  int m_nInheritCell = 0;
};
