// The base of the equipment-occupation windows and of the artifact compose window:
// a window with a bag listener and a cell manager whose display cells describe the
// item types they stand for. The six operations below are each window's own.
#pragma once

#include "core/EventWnd.h"
#include "equipcraft/EquipOccpTipViewBoxMgr.h"

class CEquipOccpBaseWnd : public CEventGeneralWnd, public IUpdateListener {
 public:
  CEquipOccpBaseWnd() = default;
  ~CEquipOccpBaseWnd() override = default;

  virtual int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) = 0;
  virtual void OnCloseClick() = 0;
  virtual void OnConfirmClick() = 0;
  virtual void OnCancelClick() = 0;
  virtual int GetWorkSkillId() = 0;
  virtual void OnCellsChanged(const int* cells, int count) = 0;

  // The item object of that id; null for the id of no item or without the host's table.
  static IGameObject* FindItemByGuid(u32 low, u32 high);
  // The icon of an item type; null when the host makes none.
  static IBitmap* GetItemIcon(u32 itemTypeId);

 protected:
  CEquipOccpTipViewBoxMgr m_tipCells;
};
