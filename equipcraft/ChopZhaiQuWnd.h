// The official seal's inscription extraction window (1000053): the seal in cell 0,
// its five inscription slots in cells 1 to 5; the marked slot's index goes to work
// skill 84, and a successful answer closes the window.
#pragma once

#include "equipcraft/ChopCraftWnd.h"
#include "equipcraft/ChopZhaiQuViewBoxMgr.h"

class CChopZhaiQuWnd final : public CChopCraftWnd {
 public:
  enum : int { CHILD_EXTRACT = 9, CHILD_CANCEL = 10, CHILD_CLOSE = 11, CHILD_HINT0 = 12 /* 12, 13 */ };
  enum : int { WE_CHOPZHAIQU_0 = 0, WE_CHOPZHAIQU_107 = 107 };
  static constexpr int kCells = 6;
  static constexpr int kAnswerMin = 4;  // the u16 at offset 2

  CChopZhaiQuWnd();
  ~CChopZhaiQuWnd() override { LeaveContainer(); }
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  int GetWorkSkillId() override { return 84; }

  void OnExtractClick();
  void OnCloseClick();
  CChopZhaiQuViewBoxMgr& GetCells() { return m_zhaiQuCells; }

 protected:
  void OnMouseMoveAt(POINT pt) override;

 private:
  void Refresh();
  void ShowSeal();
  void ShowEmpty();
  // The seal in cell 0 when it may be worked on; else null.
  IGameObject* FindSeal();

  CChopZhaiQuViewBoxMgr m_zhaiQuCells;
  XWindow* m_pHints[2] = {};
};
