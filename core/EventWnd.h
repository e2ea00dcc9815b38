// The bases every window of the module derives from, and the listener interfaces
// windows implement. The manager reaches a window's events through IEventListener.
#pragma once

#include "core/GameHost.h"
#include "platform/orlith/OrlithHelper.h"

// A window event: p1 and p2 are two values, or p1 points to a block of p2 bytes.
class IEventListener {
 public:
  virtual int OnEvent(int eventId, int p1, int p2) = 0;

 protected:
  ~IEventListener() = default;
};

class IMouseEventHandler {
 public:
  virtual void Invoke(XWindow* sender, u32 a, u32 b, void* c) = 0;

 protected:
  ~IMouseEventHandler() = default;
};

// Frame-like windows.
class CEventMainWnd : public XMainWnd, public IEventListener {
 public:
  CEventMainWnd() = default;
  ~CEventMainWnd() override = default;
};

// Dialog-like windows (traits bit 0x200).
class CEventGeneralWnd : public XGeneralMainWnd, public IEventListener {
 public:
  CEventGeneralWnd() = default;
  ~CEventGeneralWnd() override = default;
};

class IWndTabGroup;

// A page of a tab group.
class CTabPageWnd : public CEventGeneralWnd {
 public:
  CTabPageWnd() = default;
  ~CTabPageWnd() override = default;

  virtual void OnTabShow() = 0;  // the page's own refresh, right after the group showed it
  virtual void SetTabGroup(IWndTabGroup* group) { m_pTabGroup = group; }
  // Raises the owner, then the page above it; a page without a group stays where it is.
  void BringToTopLevel() override;

  IWndTabGroup* GetTabGroup() const { return m_pTabGroup; }

 protected:
  IWndTabGroup* m_pTabGroup = nullptr;
};

// The event entry of a window, found by a checked cast: a window without one
// (window 1000012) takes no events.
IEventListener* GetEventListener(XWindow* window);

// Quits the game whatever the answer; not deleted by the box.
class CQuitGameMsgBoxCallback : public IMsgBoxCallback {
 public:
  virtual ~CQuitGameMsgBoxCallback() = default;
  int OnMsgBoxResult(int wndId, int result, int param, int checked) override;
};

// Quits on button 1; made with new for one question, it deletes itself after the answer.
class CQuitGameConfirmCallback : public IMsgBoxCallback {
 public:
  virtual ~CQuitGameConfirmCallback() = default;
  int OnMsgBoxResult(int wndId, int result, int param, int checked) override;
};

// Posts the quit message to the host's main window and ends the message loop.
void QuitGame();
