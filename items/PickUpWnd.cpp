/*
 * Shows one opened loot box and moves its items to the main bag. An open event stores the
 * container and box ids and asks the manager to show the window; the show notice that follows
 * binds the container to the cells, and the hide notice unbinds it and tells the loot object. The
 * cells' manager looks after paging, right clicks and take-all, while the window turns events,
 * keys and buttons into calls on it. The ids must be stored before the window is shown, because
 * the show notice has no other source for them.
 */
#include "items/PickUpWnd.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "contract/WindowIds.h"
#include "controls/CellGrid.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButtonBase.h"
#include "controls/ViewBoxDragOperation.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/ItemsShared.h"
#include "core/Logging.h"
#include "platform/orlith/XButton.h"

namespace {

constexpr int kColumns = 3;
constexpr int kGridLeft = 32, kGridTop = 85;
constexpr int kSoundOpen = 503;
// Must equal CPickUpViewBoxMgr::GetMgrKind(), by which OnMouseDown recognises a drag that began in
// loot cells.
constexpr int kLootSource = 3;
const char kTakeAllLog[] = "快速按空格拾箱, 结果非法了,  %x   %x";

IItemContainer* PackageById(int containerId) {
  IPackageService* packages = g_pGameHost ? g_pGameHost->GetPackageService() : nullptr;
  return packages ? packages->GetPackage(u32(containerId)) : nullptr;
}

// Narrowed to 32 bits to fit the %x fields of the log line; for logging only, not to be turned
// back into a pointer.
unsigned AddressOf(const void* p) { return unsigned(reinterpret_cast<uintptr_t>(p)); }

}  // namespace

// ---- the cells -------------------------------------------------------------------------------

int CPickUpViewBoxMgr::GetCellCount() {
  if (!m_pContainer) return m_nCellCount;
  // The limit to the cells made keeps indexes inside m_cells when the container is larger: 30
  // container cells against 24 made give 24.
  return std::min(m_pContainer->GetCellCount(), int(m_cells.size()));
}

void CPickUpViewBoxMgr::UpdateCellVisibility() {
  // Cell i belongs to page i / m_nPerPage. On page 1 with n = 8, cells 6 and 7 show and 8 to 11
  // stay hidden.
  const int n = GetCellCount();
  for (size_t i = 0; i < m_cells.size(); ++i)
    m_cells[i]->SetVisible(int(i) / m_nPerPage == m_nPage && int(i) < n);
}

int CPickUpViewBoxMgr::GetPageCount() { return m_pContainer ? m_pContainer->GetCellCount() / kCellsPerPage + 1 : 1; }

void CPickUpViewBoxMgr::NextPage() {
  const int pages = GetPageCount();
  m_nPage = (m_nPage + 1 + pages) % pages;
  UpdateCellVisibility();
}

void CPickUpViewBoxMgr::PrevPage() {
  const int pages = GetPageCount();
  // Adding pages keeps the left side of % from going negative: page 0 of 3 gives (0 - 1 + 3) % 3 =
  // 2, the last page.
  m_nPage = (m_nPage - 1 + pages) % pages;
  UpdateCellVisibility();
}

void CPickUpViewBoxMgr::SetPage(int page) {
  m_nPage = page % GetPageCount();
  UpdateCellVisibility();
}

int CPickUpViewBoxMgr::GetItemCount() { return m_pContainer ? m_pContainer->GetItemCount() : 0; }

int CPickUpViewBoxMgr::OnCellMouseDown(u32 button, u32, int, int, int index) {
  IVaskel* vaskel = Manager();
  if (button == MOUSE_LEFT && vaskel && vaskel->GetCursorKind() == CURSOR_KIND_NONE) {
    BeginDrag(index);
  } else if (button == MOUSE_RIGHT) {
    IViewBoxItem* item = m_pContainer ? m_pContainer->GetItem(index) : nullptr;
    IItemContainer* bag = GetMainBag();
    if (item && bag) bag->PutItem(item, -1, item->GetCount());
  }
  if (CViewBoxButtonBase* cell = GetCell(index)) cell->ReleaseCapture();
  return 0;
}

void CPickUpViewBoxMgr::TakeAll() {
  IGameData* data = GameData();
  auto* bags = static_cast<IDataService*>(GetDataObject(data, DATA_BAGS));
  if (!bags) return;
  IItemContainer* bag = bags->GetPackage();
  IItemContainer* box = m_pContainer;
  // With a box id set, the container is looked up afresh rather than taken from m_pContainer, so a
  // container that the package service no longer knows ends here with a log line instead of being
  // used.
  if (m_nBoxId != 0) {
    box = PackageById(m_nBoxId);
    if (!box) {
      LogPrintf(HostLogger(), kTakeAllLog, 0u, AddressOf(m_pContainer));
      return;
    }
  }
  if (!box || !bag) return;
  // The host answers 0 where its take-all failed.
  if (!bag->TakeAllFrom(box)) {
    LogPrintf(HostLogger(), kTakeAllLog, AddressOf(bag), AddressOf(box));
    ShowItemTip(0, "拾取物品失败，请重试");
  }
}

// ---- the window ------------------------------------------------------------------------------

CPickUpWnd::CPickUpWnd() : m_pCells(std::make_unique<CPickUpViewBoxMgr>()) {}

// The show event ends before the cells' manager goes (and ends any drag it started).
CPickUpWnd::~CPickUpWnd() { DisableShowEvents(); }

int CPickUpWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [&](IResObject* child, int, bool* ok) -> XWindow* {
    if (!IsLayoutType(child, "ItemViewBox")) return nullptr;
    // Makes 4 * 6 = 24 cells in one go; paging only changes which six are visible.
    const int perPage = CPickUpViewBoxMgr::kCellsPerPage;
    *ok = MakeCellGrid(helper, this, child, m_pCells.get(), {kPages * perPage, perPage, kColumns, 5, kGridLeft, kGridTop});
    return *ok ? NotMade() : this;  // not null: the failure stands
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  SetWindowPos(RECT{0, 0, 210, 195});
  // The four buttons are connected where the layout has them; none is a must.
  m_pClose = Optional<XButton>(CHILD_CLOSE);
  m_pTakeAll = Optional<XButton>(CHILD_TAKE_ALL);
  m_pNext = Optional<XButton>(CHILD_NEXT);
  m_pPrev = Optional<XButton>(CHILD_PREV);
  if (m_pClose) m_pClose->m_sigClick.connect(this, [this] { HideSelf(); });
  if (m_pTakeAll) m_pTakeAll->m_sigClick.connect(this, [this] { m_pCells->TakeAll(); });
  if (m_pNext) m_pNext->m_sigClick.connect(this, [this] { m_pCells->NextPage(); });
  if (m_pPrev) m_pPrev->m_sigClick.connect(this, [this] { m_pCells->PrevPage(); });
  MoveWindow(470, 140);
  EnableShowEvents();
  return 1;
}

int CPickUpWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_CELLS_CHANGED: {
      // p1 carries the address of p2 cell indexes. An emptied or unbound box hides the window
      // instead.
      IItemContainer* box = m_pCells->GetContainer();
      if (box && box->GetItemCount() != 0) {
        const int* cells = reinterpret_cast<const int*>(intptr_t(p1));
        if (cells)
          for (int i = 0; i < p2; ++i) m_pCells->RefreshCells(cells[i]);
      } else {
        HideSelf();
      }
      break;
    }
    case EVENT_OPEN: {
      const u64* id = reinterpret_cast<const u64*>(intptr_t(p2));
      m_nContainerId = p1;
      // A null pointer gives all ones, the same no-box value that both halves start with. An id of
      // 0x100000002 splits into low 2 and high 1.
      const u64 box = id ? *id : ~u64(0);
      m_nBoxLow = u32(box);
      m_nBoxHigh = u32(box >> 32);
      if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_PICKUP, SHOW_MODE_SHOW);
      break;
    }
    case EVENT_CLOSE_BOX: {
      const u64* id = reinterpret_cast<const u64*>(intptr_t(p2));
      // A close meant for another box leaves this window alone.
      if (!id || *id != GetBoxId()) break;
      // The container stays bound and the box is not told: only the manager's hide
      // unbinds them.
      EndOwnDrag();
      SetVisible(0);
      m_nBoxLow = m_nBoxHigh = 0xFFFFFFFFu;
      break;
    }
    case EVENT_TAKE_ALL:
      m_pCells->TakeAll();
      break;
    case EVENT_TAKE_ALL_EXCEPT:
      TakeAllExcept(reinterpret_cast<const int*>(intptr_t(p1)), p2);
      break;
    case EVENT_SHOW_NOTICE:
      OnShowChanged(p1 == 1);
      break;
    default:
      break;
  }
  return 1;
}

void CPickUpWnd::OnShowChanged(bool shown) {
  CHostHelper::PlaySound(kSoundOpen);
  if (shown) {
    if (m_nContainerId == 0) return;
    IItemContainer* box = PackageById(m_nContainerId);
    if (!box) return;
    m_pCells->SetBoxId(m_nContainerId);
    // The container is set before the page, as SetPage takes its modulo from the container's cell
    // count.
    m_pCells->SetContainer(box);
    m_pCells->SetPage(0);
    m_pCells->AttachWindow(WND_PICKUP);
    m_pCells->RefreshCells(-1);
    return;
  }
  EndOwnDrag();
  // Zero means nothing was bound. The lookup by id and the call to the loot object need the stored
  // ids, so those are reset only at the end.
  if (m_nContainerId != 0) {
    m_pCells->SetContainer(nullptr);
    m_pCells->SetBoxId(0);
    if (IItemContainer* box = PackageById(m_nContainerId)) {
      box->DetachWindow(WND_PICKUP);
      if (IGameObject* object = GetObject(m_nBoxLow, m_nBoxHigh))
        if (ILootBox* loot = object->GetLootBox()) loot->OnWindowClosed();
    }
  }
  m_nBoxLow = m_nBoxHigh = 0xFFFFFFFFu;
  m_nContainerId = 0;
}

void CPickUpWnd::EndOwnDrag() {
  CViewBoxDragOperation* drag = GetHeldDrag();
  // A drag that began in another window's cells is left as it is.
  if (drag && drag->GetSourceMgr() == m_pCells.get())
    if (IVaskel* vaskel = Manager()) vaskel->ResetCursor();
}

void CPickUpWnd::TakeAllExcept(const int* types, int count) {
  if (count < 1 || !types) {
    m_pCells->TakeAll();
    return;
  }
  const std::set<int> kept(types, types + count);
  IItemContainer* box = PackageById(m_nContainerId);
  IItemContainer* bag = GetMainBag();
  bool taken = false;
  for (int i = 0, n = box ? box->GetCellCount() : 0; i < n; ++i) {
    IViewBoxItem* item = box->GetItem(i);
    if (!item || kept.count(item->GetTypeId())) continue;
    if (bag) bag->PutItem(item, -1, item->GetCount());
    taken = true;
  }
  // Nothing was picked if the box is empty, unknown or holds only kept types; the window then
  // sends itself the close event. With kept type 10 and a box of types 10 and 12, the 12 is picked
  // and the window stays open.
  if (taken) return;
  m_closedBox = GetBoxId();
  if (IVaskel* vaskel = Manager())
    vaskel->SendEvent(WND_PICKUP, EVENT_CLOSE_BOX, 0, int(reinterpret_cast<intptr_t>(&m_closedBox)));
}

BOOL CPickUpWnd::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  CViewBoxDragOperation* drag = GetHeldDrag();
  CViewBoxMgr* source = drag ? drag->GetSourceMgr() : nullptr;
  if (source && source->GetMgrKind() == kLootSource)
    if (IVaskel* vaskel = Manager()) vaskel->ResetCursor();
  return CEventGeneralWnd::OnMouseDown(button, keys, x, y);
}

BOOL CPickUpWnd::OnKeyDown(uint32_t key, uint32_t flags) {
  if (key == VK_SPACE) m_pCells->TakeAll();
  return CEventGeneralWnd::OnKeyDown(key, flags);
}
