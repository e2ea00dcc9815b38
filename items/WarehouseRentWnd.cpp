/*
 * Shows two rented warehouses as two pages over one container, with the time left on each. The
 * opening event must come first: it stores the remaining seconds, finds or creates the container
 * and starts the timer, and without a container the show notice does nothing. From then on each
 * tick checks the distance to the npc, counts both times down, and locks or unlocks the
 * warehouses. Hiding unbinds the cells and stops the timer but keeps the container for the next
 * show.
 */
#include "items/WarehouseRentWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/CellGrid.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxDragOperation.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/ItemsShared.h"
#include "core/Utility.h"
#include "items/LockLabel.h"
#include "platform/orlith/XButton.h"

namespace {

constexpr int kGridColumns = 6, kGridGap = 5, kGridLeft = 31, kGridTop = 170;
constexpr int kStorableFlag = 0x80;
constexpr int kReminderDays = 10;
constexpr size_t kNoticeMax = 63;
const char kLockedRefusal[] = "很抱歉，您未开通此仓库或租赁期限已到期，请缴费开通此项服务，谢谢!";

int ShowPlainMsg(const char* text) { return ShowSystemMsg(text, int(strlen(text))); }

}  // namespace

// ---- the cells ------------------------------------------------------------------------------

void CWarehouseRentViewBoxMgr::SetLocked(int warehouse, int locked) {
  if (warehouse >= 0 && warehouse < kWarehouses) m_locked[warehouse] = locked;
}

int CWarehouseRentViewBoxMgr::IsLocked(int warehouse) const {
  // An index outside the warehouses counts as locked, so OnCellMouseDown drops nothing on a cell
  // that belongs to neither.
  return warehouse >= 0 && warehouse < kWarehouses ? m_locked[warehouse] : 1;
}

void CWarehouseRentViewBoxMgr::ShowWarehouse(int warehouse, int visible) {
  // Cells are numbered straight through the warehouses: with n cells each, warehouse 0 has 0 to
  // n-1 and warehouse 1 has n to 2n-1.
  for (int i = warehouse * kCellsEach; i < (warehouse + 1) * kCellsEach; ++i)
    if (CViewBoxButtonBase* cell = GetCell(i)) cell->SetVisible(visible);
}

int CWarehouseRentViewBoxMgr::OnCellMouseDown(u32 button, u32, int, int, int index) {
  if (button != MOUSE_LEFT) return 0;
  IVaskel* vaskel = Manager();
  ICursorOperation* op = vaskel ? vaskel->GetCursorState() : nullptr;
  const int warehouse = index / kCellsEach;
  const bool locked = IsLocked(warehouse) != 0;
  if (op && locked) ShowPlainMsg(kLockedRefusal);
  // With nothing held, a press begins a drag whether or not the warehouse is locked. DropOnCell is
  // reached only when it is unlocked and the held item has the storable flag.
  if (!op || locked) {
    BeginDrag(index);
  } else if (CViewBoxDragOperation* drag = GetHeldDrag()) {
    // Only a drag carries an item to store; another held operation is left alone.
    CViewBoxMgr* source = drag->GetSourceMgr();
    IViewBoxItem* item = source ? source->GetCellItem(drag->GetSourceIndex()) : nullptr;
    const u64 id = item ? item->GetObjectId() : ~u64(0);
    if (IGameObject* object = item ? FindObject(IdLow(id), IdHigh(id)) : nullptr) {
      if (object->TestFlag(kStorableFlag) == 0)
        ShowPlainMsg("该物品不能保存到仓库中");
      else
        DropOnCell(index);
    }
  }
  if (CViewBoxButtonBase* cell = GetCell(index)) cell->ReleaseCapture();
  return 0;
}

// ---- the window -----------------------------------------------------------------------------

CWarehouseRentWnd::CWarehouseRentWnd() : m_pCells(std::make_unique<CWarehouseRentViewBoxMgr>()) {}

CWarehouseRentWnd::~CWarehouseRentWnd() {
  // The cells let go of the container before it is released, so they are not left pointing to it.
  m_pCells->SetContainer(nullptr);
  if (m_pContainer) m_pContainer->Release();
}

SWarehouseTime CWarehouseRentWnd::SplitTime(u32 s) {
  // Whole minutes only; leftover seconds are dropped. 100000 seconds are 27 full hours, so 1 day
  // and 3 hours, and 1666 full minutes, so 46 past the hour.
  return {int(s / 3600 / 24), int((s / 3600) % 24), int((s / 60) % 60)};
}

int CWarehouseRentWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // Answers for each layout child: an ItemViewBox entry becomes the whole grid with ids from
  // CHILD_FIRST_CELL, a LockLabel is made here, and null leaves the type to the base window.
  auto own = [&](IResObject* child, int id, bool* ok) -> XWindow* {
    if (IsLayoutType(child, "ItemViewBox")) {
      *ok = MakeCellGrid(helper, this, child, m_pCells.get(),
                         {kCells, CWarehouseRentViewBoxMgr::kCellsEach, kGridColumns, kGridGap, kGridLeft, kGridTop,
                          CHILD_FIRST_CELL});
      return *ok ? NotMade() : this;  // not null: the failure stands
    }
    if (!IsLayoutType(child, "LockLabel")) return nullptr;
    auto* label = new CLockLabel;
    *ok = label->Create(helper, this, child, id) != 0;
    return label;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  m_pTitle = Require<XWindow>(CHILD_TITLE);
  m_pTime = Require<XWindow>(CHILD_TIME);
  m_pPrev = Require<XButton>(CHILD_PREV);
  m_pNext = Require<XButton>(CHILD_NEXT);
  XWindow* hidden1 = Require<XWindow>(CHILD_HIDDEN1);
  XButton* rent = Require<XButton>(CHILD_RENT);
  XWindow* hidden9 = Require<XWindow>(CHILD_HIDDEN9);
  XWindow* hidden10 = Require<XWindow>(CHILD_HIDDEN10);
  // The cells are not among the children the window needs: each is looked up where it
  // is shown or dropped on, so a layout without the cell child still makes the window.
  if (!RequiredFound()) return 0;
  m_pCells->SetCellCount(kCells);
  m_pCells->UpdateCellVisibility();
  m_pCells->RefreshCells(-1);
  close->m_sigClick.connect(this, [this] { OnClose(); });
  m_pPrev->m_sigClick.connect(this, [this] { OnPrevPage(); });
  m_pNext->m_sigClick.connect(this, [this] { OnNextPage(); });
  rent->m_sigClick.connect(this, [this] { OnRent(); });
  // Required above and then hidden: a layout without them makes Create fail.
  for (XWindow* w : {hidden1, hidden9, hidden10}) w->SetVisible(0);
  EnableShowEvents();
  return 1;
}

int CWarehouseRentWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_WAREHOUSERENT_0: {
      // p1 points to p2 cell indexes to refresh; a null list still redraws the page.
      const int* cells = reinterpret_cast<const int*>(intptr_t(p1));
      if (cells)
        for (int i = 0; i < p2; ++i) m_pCells->RefreshCells(cells[i]);
      ShowPage(m_nPage);
      break;
    }
    case WE_WAREHOUSERENT_1: {
      const u32* record = reinterpret_cast<const u32*>(intptr_t(p1));
      if (!record) return 0;
      // Words 2 and 3 hold the seconds left for the two warehouses, word 1 the package id. The
      // times and the npc are kept even when no container can be had and the event returns 0.
      m_remaining[0] = record[2];
      m_remaining[1] = record[3];
      IItemContainer* container = GetOrCreateContainer(record[1], kCells);
      if (const u64* npc = reinterpret_cast<const u64*>(intptr_t(p2))) m_nNpc = *npc;
      if (!container) return 0;
      m_pContainer = container;
      StartTimer();
      for (int w = 0; w < CWarehouseRentViewBoxMgr::kWarehouses; ++w) {
        // Only a warehouse with no time is marked here; one with time left is unlocked by the next
        // timer tick.
        if (m_remaining[w] != 0) continue;
        m_unavailable[w] = 1;
        m_pCells->SetLocked(w, 1);
      }
      // The owner is registered on what the cells show before the new container is
      // bound: the opening leaves the container's watch of the window to the show.
      container->BeginUse();
      m_pCells->AttachWindow(WND_WAREHOUSE_RENT);
      m_pCells->SetContainer(container);
      break;
    }
    case WE_WAREHOUSERENT_2:
      if (const u64* npc = reinterpret_cast<const u64*>(intptr_t(p1))) m_nNpc = *npc;
      break;
    case WE_WAREHOUSERENT_3: {
      const u8* record = reinterpret_cast<const u8*>(intptr_t(p1));
      if (!record) break;
      // The record is packed: a signed byte at offset 4, then four unaligned bytes at offset 5,
      // hence the memcpy. The range check also keeps a negative byte from indexing the array.
      const int warehouse = int8_t(record[4]);
      if (warehouse < 0 || warehouse >= CWarehouseRentViewBoxMgr::kWarehouses) break;
      // Only the number changes here; the page is drawn by the next ShowPage, such as the timer's.
      m_nPage = warehouse;
      memcpy(&m_remaining[warehouse], record + 5, sizeof(u32));
      break;
    }
    case EVENT_SHOW_NOTICE:
      if (!m_pContainer) break;
      if (p1 == 1) {
        // The owner goes on what the cells show before the container is bound again, as
        // at the opening: after a hide that is nothing, the opening attaches it anew.
        m_pContainer->BeginUse();
        m_pCells->AttachWindow(WND_WAREHOUSE_RENT);
        m_pCells->SetContainer(m_pContainer);
        ShowPage(0);
        ShowTimeNotice(m_nPage);
      } else {
        // The window is detached while the cells still show the container, and only then are they
        // unbound. m_nPage returns to 0 to match the ShowPage(0) of the next show. The countdown
        // then stands still until another opening event brings new times.
        m_pContainer->EndUse();
        m_pCells->DetachWindow(WND_WAREHOUSE_RENT);
        m_pCells->SetContainer(nullptr);
        m_nPage = 0;
        StopTimer();
      }
      break;
    default:
      break;
  }
  return 1;
}

IItemContainer* CWarehouseRentWnd::GetOrCreateContainer(u32 packageId, int cells) {
  IPackageService* packages = g_pGameHost ? g_pGameHost->GetPackageService() : nullptr;
  if (!packages) return nullptr;
  // A package that already exists is returned as it is; the cell count matters only for a new one.
  IItemContainer* found = packages->GetPackage(packageId);
  if (found) return found;
  CPackageDesc desc;
  desc.dwPackageId = packageId;
  desc.dwCellCount = u32(cells);
  desc.dwMode = 1;
  return packages->CreatePackage(&desc, sizeof desc);
}

void CWarehouseRentWnd::StartTimer() {
  // Stopping first keeps a repeated opening event from registering the timer twice.
  StopTimer();
  m_bTimer = m_registrations.SetTimer(this, kTimerId, kTickMs, "");
}

void CWarehouseRentWnd::StopTimer() {
  if (!m_bTimer) return;
  m_registrations.KillTimer(this, kTimerId);
  m_bTimer = false;
}

void CWarehouseRentWnd::OnTimer(int) {
  CheckDistance();
  for (int w = 0; w < CWarehouseRentViewBoxMgr::kWarehouses; ++w) {
    // Times are in seconds, so the countdown is true only with a one-second tick. With 1 left,
    // this tick still unlocks and leaves 0; the next one locks.
    if (m_remaining[w] > 0) {
      m_unavailable[w] = 0;
      m_pCells->SetLocked(w, 0);
      --m_remaining[w];
    } else {
      m_unavailable[w] = 1;
      m_pCells->SetLocked(w, 1);
    }
  }
  ShowPage(m_nPage);
}

void CWarehouseRentWnd::CheckDistance() {
  IGameData* data = GameData();
  const SHostPos* player = data ? data->GetPlayerPos() : nullptr;
  IGameObject* npc = FindCharacter(IdLow(m_nNpc), IdHigh(m_nNpc));
  // A vanished npc closes the window, while an unknown player position leaves it open.
  if (!npc) {
    OnClose();
    return;
  }
  if (!player) return;
  static CDistanceTable s_distances;
  const SHostPos at = npc->GetPos();
  // A distance of exactly kMaxDistance is still near enough.
  if (s_distances.GetPointDistance(player->x, player->y, at.x, at.y) > kMaxDistance) OnClose();
}

void CWarehouseRentWnd::ShowPage(int w) {
  if (w < 0 || w >= CWarehouseRentViewBoxMgr::kWarehouses) return;
  if (m_unavailable[w]) {
    m_pTime->SetForeColor(WPixel(255, 0, 0));
    m_pTime->SetWindowTextA("未获得使用权");
  } else {
    const SWarehouseTime t = SplitTime(m_remaining[w]);
    m_pTime->SetForeColor(WPixel(255, 245, 200));
    m_pTime->SetWindowTextA(StrFormat("剩余%d天%d时%d分", t.days, t.hours, t.minutes).c_str());
  }
  m_pTitle->SetWindowTextA(w == 0 ? "租用仓库一" : "租用仓库二");
  // The buttons follow m_nPage, not w, so callers have to keep the two equal.
  m_pPrev->SetEnabled(m_nPage == 0 ? FALSE : TRUE);
  m_pNext->SetEnabled(m_nPage == 1 ? FALSE : TRUE);
  m_pCells->RefreshCells(-1);
  m_pCells->ShowWarehouse(w, 1);
  m_pCells->ShowWarehouse(1 - w, 0);
}

void CWarehouseRentWnd::ShowTimeNotice(int w) {
  if (w < 0 || w >= CWarehouseRentViewBoxMgr::kWarehouses) return;
  if (m_remaining[w] == 0) {
    ShowPlainMsg("很抱歉,你未开通此仓库或租赁期限已到期,请缴费开通此项服务,谢谢!");
    return;
  }
  // Days are whole, so the reminder lasts until the eleventh day is reached: 950399 seconds are 10
  // days, 23 hours and 59 minutes and get it, 950400 are 11 days and do not.
  const SWarehouseTime t = SplitTime(m_remaining[w]);
  const std::string notice = StrFormatCut(kNoticeMax, "您当前仓库租赁权限剩余%d天%d时%d分%s", t.days, t.hours, t.minutes,
                                          t.days <= kReminderDays ? "为保障您的使用便利，请及时缴费!" : "");
  ShowPlainMsg(notice.c_str());
}

void CWarehouseRentWnd::OnPrevPage() {
  // On the first page the number stays, but the page and its notice are shown again.
  if (m_nPage > 0) --m_nPage;
  ShowPage(m_nPage);
  ShowTimeNotice(m_nPage);
}

void CWarehouseRentWnd::OnNextPage() {
  if (m_nPage < 1) ++m_nPage;
  ShowPage(m_nPage);
  ShowTimeNotice(m_nPage);
}

void CWarehouseRentWnd::OnRent() {
  // The npc is looked up at the click, and nothing is sent if it is gone. Key 350 gives
  // KHS_StorageRent_BuyDialog?1=350.
  IGameObject* npc = FindObject(IdLow(m_nNpc), IdHigh(m_nNpc));
  if (npc) CallServerScript(StrFormatCut(127, "KHS_StorageRent_BuyDialog?1=%d", npc->GetNpcKey()).c_str());
}

void CWarehouseRentWnd::OnClose() {
  // Hiding is enough here: the unbinding and the timer stop belong to the hide branch of
  // EVENT_SHOW_NOTICE.
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_WAREHOUSE_RENT, SHOW_MODE_HIDE);
}
