// A page of the war-soul window: no window of its own, it finds its controls in the
// main window by id and takes the main window's events.
#pragma once

#include "contract/GameHost.h"
#include "platform/orlith/OrlithHelper.h"

class CViewBoxButton;

class CPetPageWnd {
 public:
  explicit CPetPageWnd(XWindow* owner) : m_pOwner(owner) {}
  CPetPageWnd(const CPetPageWnd&) = delete;
  CPetPageWnd& operator=(const CPetPageWnd&) = delete;

  // Called once from the main window's Create with its own arguments.
  virtual int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) = 0;
  virtual int OnEvent(int, int, int) { return 1; }
  virtual int GetPageIndex() = 0;
  // Only the skill page keeps cells.
  virtual int AddViewBox(u8, CViewBoxButton*) { return 1; }
  virtual ~CPetPageWnd() = default;

 protected:
  XWindow* m_pOwner;
};
