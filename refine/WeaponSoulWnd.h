// The weapon soul work-skill window (229): the item in cell 0 picks the page (upgrade,
// activate, fuse or restore) and how many material cells show; operate sends the
// request without a body and closes. The server's result text arrives as event 1.
#pragma once

#include "controls/CraftMaterialViewBoxMgr.h"
#include "core/EventWnd.h"

class XButton;

class CWeaponSoulWnd final : public CEventGeneralWnd, public IUpdateListener {
 public:
  // Child ids; they must match client/layouts/refine53.res.
  enum : int { CHILD_CLOSE = 0, CHILD_OPERATE = 4, CHILD_CLOSE2 = 5, CHILD_TITLE = 7, CHILD_LABEL1 = 8, CHILD_LABEL2 = 9 };
  enum : int { WE_WEAPONSOUL_0 = 0, WE_WEAPONSOUL_1 = 1 };
  enum : int { kWorkSkill = 14, kResultTextAt = 5, kResultTextMax = 127 };

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent*) override {}

  int GetMode() const { return m_mode; }

 private:
  void OnShowWnd(int shown);
  void OnCellsChanged(const int* cells, int count);
  void OnResult(const void* record);
  void OnOperate();
  void ResetView();
  void ShowModePage();
  void ShowMaterialCells(int count);
  void ShowCell(int index, bool shown);

  CCraftMaterialViewBoxMgr m_cells;
  u8 m_mode = 0;
  XWindow* m_pTitle = nullptr;
  XWindow* m_pLabels[2] = {};
};
