// What a work-skill window holds while shown: its place as a viewer of the work skill's
// container, with an update listener on it, and a listener on the bag. The occupation,
// attribute, engraving, seal, tempering and holy-stone removal windows bind and leave
// through it, so the order of the calls to the host is one: BeginUse, AttachWindow, the
// cells on the container, the tagged listener; EndUse, DetachWindow, the cells on
// nothing, the listener gone. Each part is undone on its own; whatever is still held
// goes with the binding. A holder whose cells go before the binding does leaves from
// its own destructor (LeaveBound).
#pragma once

#include "core/HostRegistrations.h"

class CItemViewBoxMgr;

class CWorkSkillBinding {
 public:
  // Without a listener nothing is registered, whatever the tags.
  CWorkSkillBinding(IUpdateListener* listener, CItemViewBoxMgr* cells) : m_pListener(listener), m_pCells(cells) {}
  CWorkSkillBinding(const CWorkSkillBinding&) = delete;
  CWorkSkillBinding& operator=(const CWorkSkillBinding&) = delete;
  ~CWorkSkillBinding() { LeaveBound(); }

  // The view as window wndId; with a tag, the listener on the container under it. A
  // container bound before is left first, so one stays bound and one listener stays
  // registered however often the window is shown.
  void Attach(IItemContainer* container, int wndId, const char* tag);
  // The hide: runs also for a container that was never attached, and leaves a container
  // bound before as well (also when the work skill has no container now), so that
  // nothing stays bound.
  void Leave(IItemContainer* container, int wndId);
  // Attach when shown, else Leave.
  void Bind(IItemContainer* container, int wndId, bool shown, const char* tag);
  // The destroy while shown: the bound container is left as a hide leaves it.
  void LeaveBound();
  void ListenBag(bool on);
  bool IsBound() const { return m_pBound != nullptr; }

  // The update is the bag's: the window's owned counts follow it; updates of the work
  // skill's own container come as window event 0 instead.
  static bool IsBagUpdate(IUpdateEvent* e);

 private:
  void LeaveOne(IItemContainer* container, int wndId);

  IUpdateListener* m_pListener;
  CItemViewBoxMgr* m_pCells;
  IItemContainer* m_pBound = nullptr;
  int m_nBoundWnd = 0;
  CHostRegistrations m_container;
  CHostRegistrations m_bag;
};
