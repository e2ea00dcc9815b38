// The doors of the maze of doors: a door holds one prize cell and, over it, a label
// showing the closed or out-of-play picture. Layout types "EcstasyDoor" and "DoorLabel".
#pragma once

#include "activities/MazeViewBoxMgr.h"
#include "controls/LabelEx.h"
#include "platform/orlith/XWindow.h"

class COrlithHelper;
struct IResObject;

class CDoorLabel : public CLabelEx {
 public:
  enum { kOpen = 0, kClosed = 1, kOutOfPlay = 2 };
  ~CDoorLabel() override = default;

  // Other kinds keep the current picture.
  void SetDoorPicture(int kind);
  // The green frame, then the picture.
  void OnEraseBkgnd(ICanvas* canvas) override;
};

class CMazeDoorCell : public XWindow {
 public:
  enum { kStateOpen = 0, kStateClosed = 1, kStateOutOfPlay = 2 };
  CMazeDoorCell() = default;
  ~CMazeDoorCell() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
  // 0 shows the item, 1 and 2 cover it with their picture; others are only kept.
  void SetState(int state);
  int GetState() const { return m_nState; }
  void SetItem(u32 itemId);
  u32 GetItem() const { return m_nItem; }
  void ClearItem();

  CDoorLabel* Label() { return m_pLabel; }
  CMazeViewBoxMgr& Cells() { return m_cells; }

 private:
  int m_nState = kStateOutOfPlay;
  CDoorLabel* m_pLabel = nullptr;
  u32 m_nItem = 0;
  CMazeViewBoxMgr m_cells;
};
