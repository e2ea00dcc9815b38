/*
 * Ties a one-cell item slot to a work skill's container for as long as the window is shown. A show
 * notice runs Bind, which attaches the container, fills the cells and registers for updates; a
 * hide notice undoes this. Changes arrive as a cell event or as a bag update, and both end in the
 * derived class's Refresh. The derived window must create its cells through CreateSlot before it
 * is shown.
 */
#include "items/SafeProtectSlotWnd.h"

#include "controls/FixedCellViewBoxMgr.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"

bool CSafeProtectSlotWnd::CreateSlot(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // Null means the child is no slot cell and nothing was made for it; a cell joins m_cells only
  // once its creation has succeeded.
  auto own = [&](IResObject* child, int id, bool* ok) -> XWindow* {
    if (!IsLayoutType(child, "ItemViewBox")) return nullptr;
    auto* cell = new CViewBoxButton;
    *ok = cell->Create(helper, this, child, id) != 0;
    if (!*ok) {
      delete cell;
      return this;  // not null: the failure stands
    }
    m_cells.AddCell(cell);
    return cell;
  };
  return CreateWithChildren(helper, parent, res, wndId, own);
}

// Before the show event goes with the base: the bag listener is told first.
CSafeProtectSlotWnd::~CSafeProtectSlotWnd() { UnregisterBag(); }

IWorkSkill* CSafeProtectSlotWnd::Skill() const { return GetWorkSkillByType(u8(m_nWorkSkill)); }

IItemContainer* CSafeProtectSlotWnd::SlotContainer() const {
  IWorkSkill* skill = Skill();
  return skill ? skill->GetContainer() : nullptr;
}

IViewBoxItem* CSafeProtectSlotWnd::SlotItem() const {
  IItemContainer* container = SlotContainer();
  return container ? container->GetItem(0) : nullptr;
}

int CSafeProtectSlotWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == WE_SLOT_CELLS_CHANGED) {
    // Here p1 carries the address of the cell list and p2 its length; the derived Refresh checks
    // for a null list.
    Refresh(reinterpret_cast<const int*>(intptr_t(p1)), p2);
  } else if (eventId == EVENT_SHOW_NOTICE) {
    // Binding comes first, so OnShowChanged runs with the container already attached or released.
    Bind(p1 == 1);
    OnShowChanged(p1 == 1);
  }
  return 0;
}

void CSafeProtectSlotWnd::OnUpdate(IUpdateEvent* e) {
  IItemContainer* bag = GetMainBag();
  // Updates of the slot's own container are registered for as well, but any source other than the
  // main bag is dropped here.
  if (!e || !bag || e->GetSource() != bag) return;
  const int first = 0;
  Refresh(&first, 1);
}

void CSafeProtectSlotWnd::Bind(bool shown) {
  IItemContainer* container = SlotContainer();
  if (shown) {
    if (container) {
      container->BeginUse();
      container->AttachWindow(GetID());
      // The container has to be set before RefreshCells, which draws from it.
      m_cells.SetContainer(container);
      m_cells.RefreshCells(-1);
      m_registrations.AddUpdateListener(this, PZUV_CONTAINER_UPDATE, CONTAINER_UPDATE_KIND, container,
                                        "CSafeProtectGoodWnd");
    }
    // Independent of the container: the bag is listened to even when the work skill has none.
    if (IItemContainer* bag = GetMainBag())
      m_registrations.AddUpdateListener(this, PZUV_CONTAINER_UPDATE, CONTAINER_UPDATE_KIND, bag, nullptr);
    return;
  }
  // EndUse and DetachWindow answer the BeginUse and AttachWindow made on showing. If the container
  // is gone by now these steps are skipped, yet the bag listener is still removed below.
  if (container) {
    container->EndUse();
    container->DetachWindow(GetID());
    m_cells.SetContainer(nullptr);
    m_registrations.UnregisterUpdateListener(this, PZUV_CONTAINER_UPDATE, CONTAINER_UPDATE_KIND, container);
  }
  UnregisterBag();
}

void CSafeProtectSlotWnd::UnregisterBag() {
  if (IItemContainer* bag = GetMainBag())
    m_registrations.UnregisterUpdateListener(this, PZUV_CONTAINER_UPDATE, CONTAINER_UPDATE_KIND, bag);
}
