#include "equipcraft/WorkSkillBinding.h"

#include "controls/ItemViewBoxMgr.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/MsgIds.h"

namespace {

constexpr int kKindContainer = 7;

}  // namespace

void CWorkSkillBinding::Attach(IItemContainer* container, int wndId, const char* tag) {
  if (!container) return;
  if (m_pBound && m_pBound != container) LeaveBound();
  UseCraftContainer(container, wndId, m_pCells, true);
  m_pBound = container;
  m_nBoundWnd = wndId;
  m_container.ReleaseAll();
  if (tag && m_pListener)
    m_container.AddUpdateListener(m_pListener, PZUV_PACKAGEUPDATE, kKindContainer, container, tag);
}

void CWorkSkillBinding::Leave(IItemContainer* container, int wndId) {
  if (m_pBound && m_pBound != container) LeaveBound();
  if (container) LeaveOne(container, wndId);
}

void CWorkSkillBinding::Bind(IItemContainer* container, int wndId, bool shown, const char* tag) {
  if (shown)
    Attach(container, wndId, tag);
  else
    Leave(container, wndId);
}

void CWorkSkillBinding::LeaveBound() {
  if (m_pBound) LeaveOne(m_pBound, m_nBoundWnd);
  m_container.ReleaseAll();
}

void CWorkSkillBinding::LeaveOne(IItemContainer* container, int wndId) {
  UseCraftContainer(container, wndId, m_pCells, false);
  m_container.ReleaseAll();
  if (container == m_pBound) m_pBound = nullptr;
}

void CWorkSkillBinding::ListenBag(bool on) {
  m_bag.ReleaseAll();
  IItemContainer* bag = GetMainBag();
  if (on && bag && m_pListener) m_bag.AddUpdateListener(m_pListener, PZUV_PACKAGEUPDATE, kKindContainer, bag, nullptr);
}

bool CWorkSkillBinding::IsBagUpdate(IUpdateEvent* e) {
  IItemContainer* bag = GetMainBag();
  return e && bag && e->GetSource() == bag;
}
