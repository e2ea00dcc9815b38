/*
 * Ties a window's cells and update listener to one container at a time and undoes it. Attach
 * records the container, window id and tag state, and LeaveBound uses those to undo that same
 * binding. LeaveOne is the common way out for Leave and LeaveBound, while ForgetBound unregisters
 * the listener and drops the record without touching the cells.
 */
#include "equipcraft/WorkSkillBinding.h"

#include "controls/ItemViewBoxMgr.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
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
  // Kept for LeaveBound and ForgetBound, which are given no tag to go by.
  m_bTagged = tag != nullptr;
  IMsgRegistry* registry = MsgRegistry();
  if (tag && m_pListener && registry)
    registry->RegisterUpdateListener(m_pListener, PZUV_PACKAGEUPDATE, kKindContainer, container, tag);
}

void CWorkSkillBinding::Leave(IItemContainer* container, int wndId, bool listens) {
  if (!container) return;
  // With another container still bound, both are left: the recorded one under its own id, then the
  // one passed in.
  if (m_pBound && m_pBound != container) LeaveBound();
  LeaveOne(container, wndId, listens);
}

void CWorkSkillBinding::Bind(IItemContainer* container, int wndId, bool shown, const char* tag) {
  if (shown)
    Attach(container, wndId, tag);
  else
    Leave(container, wndId, tag != nullptr);
}

void CWorkSkillBinding::LeaveBound() {
  if (m_pBound) LeaveOne(m_pBound, m_nBoundWnd, m_bTagged);
}

void CWorkSkillBinding::ForgetBound() {
  IMsgRegistry* registry = MsgRegistry();
  if (m_pBound && m_bTagged && m_pListener && registry)
    registry->UnregisterUpdateListener(m_pListener, PZUV_PACKAGEUPDATE, kKindContainer, m_pBound);
  m_pBound = nullptr;
}

void CWorkSkillBinding::LeaveOne(IItemContainer* container, int wndId, bool listens) {
  UseCraftContainer(container, wndId, m_pCells, false);
  IMsgRegistry* registry = MsgRegistry();
  if (listens && m_pListener && registry) registry->UnregisterUpdateListener(m_pListener, PZUV_PACKAGEUPDATE, kKindContainer, container);
  // Leaving some other container must not wipe the record of the bound one.
  if (container == m_pBound) m_pBound = nullptr;
}

void CWorkSkillBinding::ListenBag(bool on) {
  IItemContainer* bag = GetMainBag();
  IMsgRegistry* registry = MsgRegistry();
  // Set before the early return, so it holds what was asked for even when nothing could be
  // registered.
  m_bBagListened = on;
  if (!bag || !registry || !m_pListener) return;
  if (on)
    registry->RegisterUpdateListener(m_pListener, PZUV_PACKAGEUPDATE, kKindContainer, bag, nullptr);
  else
    registry->UnregisterUpdateListener(m_pListener, PZUV_PACKAGEUPDATE, kKindContainer, bag);
}

bool CWorkSkillBinding::IsBagUpdate(IUpdateEvent* e) {
  IItemContainer* bag = GetMainBag();
  return e && bag && e->GetSource() == bag;
}
