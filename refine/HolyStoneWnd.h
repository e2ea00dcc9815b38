// The holy-stone work-skill windows: inlaying (1000008, two cells and one request) and
// composing stones of one grade into the next (1000010): the success rate by how many
// stones lie in its five cells, a preview of the result in the sixth, a warning below
// five and a refusal below three.
#pragma once

#include "controls/FixedCellViewBoxMgr.h"
#include "controls/ItemTipViewBoxMgr.h"
#include "core/EventWnd.h"
#include "core/IconResource.h"

class CHolyStoneInlayWnd final : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/refine.res.
  enum : int { CHILD_CLOSE = 4, CHILD_INLAY = 6 };
  enum : int { kWorkSkill = 57 };

  CHolyStoneInlayWnd();
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

 private:
  void OnShow(bool shown);

  CEquipOpViewBoxMgr m_cells;
};

class CGemComposeWnd;

// The gem window's cells: the result cell answers the pointer with the result's
// description.
class CGemCellMgr final : public CItemTipViewBoxMgr {
 public:
  explicit CGemCellMgr(CGemComposeWnd* owner) : m_pOwner(owner) {}
  int OnCellMouseMove(u32 button, u32 keys, int x, int y, int index) override;

 private:
  CGemComposeWnd* m_pOwner;
};

class CGemComposeWnd final : public CEventGeneralWnd {
 public:
  enum : int { kWorkSkill = 59, kStoneCells = 5, kResultCell = 5, kMixedResult = 58578 };
  enum : int { EVENT_CELLS = 0, EVENT_WARNING_ACCEPTED = 101 };

  CGemComposeWnd();
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;

  int GetGrade() const { return m_grade; }
  u32 GetResultType() const { return m_resultType; }
  // The result's description beside the point, when it lies over the result cell.
  void ShowResultTip(POINT pt);

 private:
  void OnShow(bool shown);
  void OnCellsChanged(const int* cells, int count);
  void OnCompose();
  void SendCompose();
  // The picture of an item type's icon, through a resource of its own; null without one.
  IBitmap* ResultPicture(int itemTypeId);

  CGemCellMgr m_cells;
  CIconResource m_resultIcon;  // the result cell's picture, made anew at each count
  XWindow* m_pRate = nullptr;
  int m_grade = 0;
  int m_allSame = 0;
  u32 m_resultType = 0;
  int m_stones = 0;
};
