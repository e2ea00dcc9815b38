/*
 * Shows the cells of work skill 11 and sends one of two operations to it. A show binds the skill's
 * container to the cells, and a hide releases it and empties them; m_pBound remembers the
 * container in between, so that the destructor can release it if the window goes while shown. The
 * close button only asks the manager to hide the window; the clearing is done in OnShowWnd.
 */
#include "equipcraft/MaterialCraftWnd.h"

#include "controls/ViewBoxButtonBase.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "platform/orlith/XButton.h"
#include "refine/RefineWnd.h"

CMaterialCraftWnd::~CMaterialCraftWnd() {
  // Going leaves the manager broadcasting this id's showing.
  m_registrations.KeepShowEvent(kOwnId);
  // Destroyed while shown: the container is left as a hide leaves it.
  if (m_pBound) UseCraftContainer(m_pBound, kOwnId, &m_cells, false);
}

int CMaterialCraftWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [&](IResObject* child, int id, bool* ok) { return MakeItemCell(helper, this, child, id, &m_cells, ok); };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XButton* first = Require<XButton>(CHILD_FIRST);
  XButton* second = Require<XButton>(CHILD_SECOND);
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [] {
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(kOwnId, SHOW_MODE_HIDE);
  });
  first->m_sigClick.connect(this, [this] { SendOperation(1); });
  second->m_sigClick.connect(this, [this] { SendOperation(2); });
  m_registrations.EnableShowEvent(kOwnId);
  return 1;
}

int CMaterialCraftWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == 0) {
    const int* cells = reinterpret_cast<const int*>(intptr_t(p1));
    // A null list is skipped whatever the count says.
    for (int k = 0; cells && k < p2; ++k) m_cells.RefreshCells(cells[k]);
  } else if (eventId == EVENT_SHOW_NOTICE) {
    OnShowWnd(p1 != 0);
  }
  return 1;
}

void CMaterialCraftWnd::OnShowWnd(bool shown) {
  IWorkSkill* skill = GameData() ? GetWorkSkill(kWorkSkill) : nullptr;
  IItemContainer* container = skill ? skill->GetContainer() : nullptr;
  // Without a container nothing is done, not even the clearing on a hide.
  if (!container) return;
  UseCraftContainer(container, kOwnId, &m_cells, shown);
  m_pBound = shown ? container : nullptr;
  if (shown) return;
  // Every cell made, not the unbound manager's count (0 without a container).
  for (int i = 0; i < m_cells.GetCellsAdded(); ++i) {
    if (CViewBoxButtonBase* cell = m_cells.GetCell(i)) {
      cell->ClearBitmaps();
      cell->SetCountText("");
    }
  }
}

void CMaterialCraftWnd::SendOperation(u32 op) {
  // The operation goes as four bytes straight to Request, with no Control call before it.
  if (IWorkSkill* skill = GameData() ? GetWorkSkill(kWorkSkill) : nullptr) skill->Request(&op, sizeof op);
}
