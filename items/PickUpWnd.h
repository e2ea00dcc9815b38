// The loot window (135): the contents of one opened loot box as pages of six cells.
// A right click takes a stack, the take-all button or Space takes everything, and a
// cell may be dragged into the bag. The game opens and closes it with window events.
#pragma once

#include <memory>

#include "controls/ItemViewBoxMgr.h"
#include "core/EventWnd.h"

class XButton;

class CPickUpViewBoxMgr : public CItemViewBoxMgr {
 public:
  static constexpr int kCellsPerPage = 6;

  CPickUpViewBoxMgr() = default;
  ~CPickUpViewBoxMgr() override = default;

  int GetCellCount() override;
  void UpdateCellVisibility() override;  // the current page only
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;
  int GetMgrKind() override { return 3; }
  virtual void TakeAll();

  int GetPageCount();
  int GetPage() const { return m_nPage; }
  void NextPage();
  void PrevPage();
  void SetPage(int page);
  void SetBoxId(int containerId) { m_nBoxId = containerId; }
  int GetItemCount();

 private:
  int m_nPage = 0;
  int m_nPerPage = kCellsPerPage;
  int m_nBoxId = 0;
};

class CPickUpWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/items.res.
  enum : int { CHILD_CLOSE = 0, CHILD_TAKE_ALL = 2, CHILD_NEXT = 3, CHILD_PREV = 4 };
  enum : int {
    EVENT_CELLS_CHANGED = 0,
    EVENT_OPEN = 3,
    EVENT_CLOSE_BOX = 4,
    EVENT_TAKE_ALL = 5,
    EVENT_TAKE_ALL_EXCEPT = 6,
  };
  static constexpr int kPages = 4;

  CPickUpWnd();
  ~CPickUpWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;

  CPickUpViewBoxMgr* GetCells() const { return m_pCells.get(); }
  u64 GetBoxId() const { return u64(m_nBoxHigh) << 32 | m_nBoxLow; }

 private:
  void OnShowChanged(bool shown);
  void EndOwnDrag();
  void TakeAllExcept(const int* types, int count);

  XButton* m_pClose = nullptr;
  XButton* m_pTakeAll = nullptr;
  XButton* m_pNext = nullptr;
  XButton* m_pPrev = nullptr;
  std::unique_ptr<CPickUpViewBoxMgr> m_pCells;
  u32 m_nBoxLow = 0xFFFFFFFFu;
  u32 m_nBoxHigh = 0xFFFFFFFFu;
  int m_nContainerId = 0;
  u64 m_closedBox = 0;  // the close event reads it through its pointer
};
