#include "equipcraft/WorkSkillBinding.h"

#include "controls/ItemViewBoxMgr.h"
#include "core/HostHelpers.h"
#include "core/MsgIds.h"

namespace {

constexpr int kKindContainer = 7;

}  // namespace

void CWorkSkillBinding::Attach(IItemContainer* container, int wndId, const char* tag) {
  if (m_pBound && m_pBound != container) LeaveBound();
  container->BeginUse();
  container->AttachWindow(wndId);
  m_pCells->SetContainer(container);
  m_pBound = container;
  m_nBoundWnd = wndId;
  m_container.ReleaseAll();
  m_container.AddUpdateListener(m_pListener, PZUV_PACKAGEUPDATE, kKindContainer, container, tag);
}

void CWorkSkillBinding::Leave(IItemContainer* container, int wndId) {
  container->EndUse();
  container->DetachWindow(wndId);
  m_pCells->SetContainer(nullptr);
  m_container.ReleaseAll();
  if (container == m_pBound) m_pBound = nullptr;
}

void CWorkSkillBinding::LeaveBound() {
  if (m_pBound) Leave(m_pBound, m_nBoundWnd);
  m_container.ReleaseAll();
}

void CWorkSkillBinding::ListenBag(bool on) {
  m_bag.ReleaseAll();
  IItemContainer* bag = GetMainBag();
  if (on && bag) m_bag.AddUpdateListener(m_pListener, PZUV_PACKAGEUPDATE, kKindContainer, bag, nullptr);
}
