/*
 * Ties a work skill's container to the window's cells while the window is shown and repaints
 * cells, title and proficiency when asked. A derived window calls CreateCraft first, passes its
 * events to OnCraftEvent and pairs a shown UseContainer with a hidden one. m_pBound remembers the
 * open binding, so the destructor can undo it.
 */
#include "refine/WorkSkillCraftWnd.h"

#include "controls/ViewBoxButtonBase.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "platform/orlith/XButton.h"
#include "refine/RefineWnd.h"

CWorkSkillCraftWnd::CWorkSkillCraftWnd(int cellCount) { m_cells.SetCellCount(cellCount); }

CWorkSkillCraftWnd::~CWorkSkillCraftWnd() {
  // Destroyed while shown: the container is left as a hide leaves it.
  if (m_pBound) UseCraftContainer(m_pBound, GetID(), &m_cells, false);
}

bool CWorkSkillCraftWnd::CreateCraft(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId, int closeId,
                                     int confirmId, int titleId) {
  if (!CreateWithChildren(helper, parent, res, wndId, ItemCellMaker(helper, this, &m_cells))) return false;
  m_pClose = Require<XButton>(closeId);
  m_pConfirm = Require<XButton>(confirmId);
  m_pTitle = Require<XWindow>(titleId);
  if (m_pClose) m_pClose->m_sigClick.connect(this, [this] { HideSelf(); });
  // True says only that the window and its children were made; a missing button or title does not
  // turn it false.
  return true;
}

bool CWorkSkillCraftWnd::OnCraftEvent(int eventId, int p1, int p2) {
  if (eventId == EVENT_CELLS_CHANGED) {
    RefreshListedCells(&m_cells, p1, p2);
    return true;
  }
  if (eventId != EVENT_LEVEL) return false;
  ShowLevel();
  return true;
}

IWorkSkill* CWorkSkillCraftWnd::OwnSkill() { return GameData() ? GetWorkSkill(u8(GetWorkSkillID())) : nullptr; }

void CWorkSkillCraftWnd::UseContainer(IItemContainer* container, bool shown) {
  UseCraftContainer(container, GetID(), &m_cells, shown);
  // A null container leaves m_pBound alone, so a hide that cannot name its container still leaves
  // the binding for the destructor to undo.
  if (container) m_pBound = shown ? container : nullptr;
}

void CWorkSkillCraftWnd::ClearCellImages() {
  for (int i = 0; i < m_cells.GetCellCount(); ++i)
    if (CViewBoxButtonBase* cell = m_cells.GetCell(i)) cell->ClearBitmaps();
}

void CWorkSkillCraftWnd::ShowLevel() {
  if (GameData()) ShowProficiency(m_pProficiency, GetWorkSkill(u8(GetWorkSkillID())));
}

void CWorkSkillCraftWnd::SetTitle(const void* rank) { SetWorkSkillTitle(m_pTitle, rank); }
