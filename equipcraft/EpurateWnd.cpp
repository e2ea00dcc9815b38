#include "equipcraft/EpurateWnd.h"

#include <cstdint>

#include "controls/ViewBoxButtonBase.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "platform/orlith/XButton.h"
#include "refine/RefineWnd.h"

CEpurateWnd::CEpurateWnd() { m_cells.SetCellCount(kCells); }

CEpurateWnd::~CEpurateWnd() {
  // Destroyed while shown: the container is left as a hide leaves it.
  if (m_pBound) UseCraftContainer(m_pBound, GetID(), &m_cells, false);
}

int CEpurateWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [&](IResObject* child, int id, bool* ok) { return MakeItemCell(helper, this, child, id, &m_cells, ok); };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  m_pClose = Require<XButton>(CHILD_CLOSE);
  m_pConfirm = Require<XButton>(CHILD_CONFIRM);
  m_pTitle = Require<XWindow>(CHILD_TITLE);
  m_pProficiency = Require<XWindow>(CHILD_PROFICIENCY);
  if (!RequiredFound()) return 0;
  m_pClose->m_sigClick.connect(this, [this] { HideSelf(); });
  m_pConfirm->m_sigClick.connect(this, [this] { SendRequest(); });
  EnableShowEvents();
  return 1;
}

int CEpurateWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_CELLS_CHANGED:
      RefreshListedCells(&m_cells, p1, p2);
      break;
    case EVENT_LEVEL:
      RefreshProficiency();
      break;
    case EVENT_SHOW_NOTICE:
      OnShowWnd(p1 == 1);
      break;
    default:
      break;
  }
  return 0;
}

void CEpurateWnd::OnShowWnd(bool shown) {
  if (!ClientHelper()) return;
  IWorkSkill* skill = GameData() ? GetWorkSkill(u8(GetWorkSkillId())) : nullptr;
  IItemContainer* container = skill ? skill->GetContainer() : nullptr;
  if (container && shown) RefreshProficiency();
  UseCraftContainer(container, GetID(), &m_cells, shown);
  if (container) m_pBound = shown ? container : nullptr;
  if (container && shown) ShowRankTitle(WorkSkillRank(skill));
  if (shown) return;
  for (int i = 0; i < m_cells.GetCellCount(); ++i)
    if (CViewBoxButtonBase* cell = m_cells.GetCell(i)) cell->ClearBitmaps();
}

void CEpurateWnd::SendRequest() {
  if (IWorkSkill* skill = GameData() ? GetWorkSkill(u8(GetWorkSkillId())) : nullptr) skill->Request(nullptr, 0);
}

void CEpurateWnd::RefreshProficiency() {
  if (GameData()) ShowProficiency(m_pProficiency, GetWorkSkill(u8(GetWorkSkillId())));
}

void CEpurateWnd::ShowRankTitle(const void* rank) { SetWorkSkillTitle(m_pTitle, rank); }
