// What a work-skill window holds while shown: its place as a viewer of the work skill's
// container, with an update listener on it, and a listener on the bag. The occupation,
// attribute, engraving, seal, tempering and holy-stone removal windows bind and leave
// through it, so the calls to the host are one: BeginUse, AttachWindow, the cells on the
// container, the tagged listener; EndUse, DetachWindow, the cells on nothing, the
// listener unregistered. Each show and each hide makes its calls, as often as it comes.
// A window destroyed while shown first leaves the container as a hide does (LeaveBound,
// called by each window's destructor before its own steps); the binding, as it goes,
// takes back whatever listener would still call into the window.
#pragma once

#include "contract/GameHost.h"

class CItemViewBoxMgr;

class CWorkSkillBinding {
 public:
  // Without a listener nothing is registered, whatever the tags.
  CWorkSkillBinding(IUpdateListener* listener, CItemViewBoxMgr* cells) : m_pListener(listener), m_pCells(cells) {}
  CWorkSkillBinding(const CWorkSkillBinding&) = delete;
  CWorkSkillBinding& operator=(const CWorkSkillBinding&) = delete;
  ~CWorkSkillBinding() {
    ForgetBound();
    if (m_bBagListened) ListenBag(false);
  }

  // The view as window wndId; with a tag, the listener on the container under it. A
  // container bound before under another pointer is left first.
  void Attach(IItemContainer* container, int wndId, const char* tag);
  // The hide of the work skill's container: runs also for a container that was never
  // attached (a hide of a hidden window unbinds again), and leaves a container bound
  // before under another pointer as well. Without a container nothing is unbound; a
  // window that does not listen unregisters nothing.
  void Leave(IItemContainer* container, int wndId, bool listens = true);
  // Attach when shown, else Leave; the window listens when it has a tag.
  void Bind(IItemContainer* container, int wndId, bool shown, const char* tag);
  // The destroy while bound: the bound container is left as a hide leaves it.
  void LeaveBound();
  // The container's listener of a window destroyed while bound, and nothing else.
  void ForgetBound();
  void ListenBag(bool on);
  bool IsBound() const { return m_pBound != nullptr; }

  // The update is the bag's: the window's owned counts follow it; updates of the work
  // skill's own container come as window event 0 instead.
  static bool IsBagUpdate(IUpdateEvent* e);

 private:
  void LeaveOne(IItemContainer* container, int wndId, bool listens);

  IUpdateListener* m_pListener;
  CItemViewBoxMgr* m_pCells;
  IItemContainer* m_pBound = nullptr;
  int m_nBoundWnd = 0;
  bool m_bTagged = false;  // the bound container has the listener registered
  bool m_bBagListened = false;
};
