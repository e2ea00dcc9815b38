// The rented warehouse at an NPC (302): two warehouses of 36 cells shown a page at a
// time, each with its rental time counted down once a second; a warehouse whose time
// is out is locked. The window closes when the player walks away from the NPC.
#pragma once

#include <memory>

#include "controls/ItemViewBoxMgr.h"
#include "core/EventWnd.h"

class XButton;

class CWarehouseRentViewBoxMgr final : public CItemViewBoxMgr {
 public:
  static constexpr int kWarehouses = 2;
  static constexpr int kCellsEach = 36;

  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;

  void SetLocked(int warehouse, int locked);
  int IsLocked(int warehouse) const;
  void ShowWarehouse(int warehouse, int visible);

 private:
  int m_locked[kWarehouses] = {};
};

struct SWarehouseTime {
  int days, hours, minutes;
};

class CWarehouseRentWnd : public CEventGeneralWnd, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/items.res.
  enum : int {
    CHILD_CLOSE = 0,
    CHILD_HIDDEN1 = 1,
    CHILD_TITLE = 2,
    CHILD_TIME = 4,
    CHILD_RENT = 5,
    CHILD_PREV = 6,
    CHILD_NEXT = 7,
    CHILD_HIDDEN9 = 9,
    CHILD_HIDDEN10 = 10,
    CHILD_FIRST_CELL = 20,  // the cells made from the layout's one cell template
  };
  enum : int { WE_WAREHOUSERENT_0 = 0, WE_WAREHOUSERENT_1 = 1, WE_WAREHOUSERENT_2 = 2, WE_WAREHOUSERENT_3 = 3 };
  static constexpr int kCells = 72;
  static constexpr int kTimerId = 0;
  static constexpr int kTickMs = 1000;
  static constexpr int kMaxDistance = 9;

  CWarehouseRentWnd();
  ~CWarehouseRentWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;

  static SWarehouseTime SplitTime(u32 seconds);

  CWarehouseRentViewBoxMgr& GetCells() { return *m_pCells; }
  int GetPage() const { return m_nPage; }
  u32 GetRemaining(int warehouse) const { return m_remaining[warehouse]; }

 private:
  void OnClose();
  void OnRent();
  void OnPrevPage();
  void OnNextPage();
  IItemContainer* GetOrCreateContainer(u32 packageId, int cells);
  void StartTimer();
  void StopTimer();
  void CheckDistance();
  void ShowPage(int warehouse);
  void ShowTimeNotice(int warehouse);

  std::unique_ptr<CWarehouseRentViewBoxMgr> m_pCells;
  XWindow* m_pTitle = nullptr;
  XWindow* m_pTime = nullptr;
  XButton* m_pPrev = nullptr;
  XButton* m_pNext = nullptr;
  IItemContainer* m_pContainer = nullptr;
  int m_nPage = 0;
  int m_unavailable[CWarehouseRentViewBoxMgr::kWarehouses] = {};
  u32 m_remaining[CWarehouseRentViewBoxMgr::kWarehouses] = {};
  bool m_bTimer = false;
  u64 m_nNpc = ~u64(0);
};
