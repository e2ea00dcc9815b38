// What a crafting window holds while shown: its place as a viewer of the work skill's
// container, with an update listener on it, and a listener on the bag. Each part is
// undone on its own; whatever is still held goes with the window.
#pragma once

#include "core/HostRegistrations.h"

class CItemViewBoxMgr;

class CWorkSkillBinding {
 public:
  CWorkSkillBinding(IUpdateListener* listener, CItemViewBoxMgr* cells) : m_pListener(listener), m_pCells(cells) {}
  CWorkSkillBinding(const CWorkSkillBinding&) = delete;
  CWorkSkillBinding& operator=(const CWorkSkillBinding&) = delete;
  ~CWorkSkillBinding() { LeaveBound(); }

  // BeginUse, AttachWindow, the cells on the container, the tagged listener.
  void Attach(IItemContainer* container, int wndId, const char* tag);
  // EndUse, DetachWindow, the cells on nothing, the container's listener gone; also
  // for a container that was never attached, as a hide does.
  void Leave(IItemContainer* container, int wndId);
  void LeaveBound();
  void ListenBag(bool on);

 private:
  IUpdateListener* m_pListener;
  CItemViewBoxMgr* m_pCells;
  IItemContainer* m_pBound = nullptr;
  int m_nBoundWnd = 0;
  CHostRegistrations m_container;
  CHostRegistrations m_bag;
};
