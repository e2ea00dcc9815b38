// The bases every window of the module derives from, and the listener interfaces
// windows implement. The manager reaches a window's events through IEventListener
// (contract/Vaskel.h).
#pragma once

#include <functional>
#include <typeinfo>

#include "contract/GameHost.h"
#include "core/HostPtr.h"
#include "core/HostRegistrations.h"
#include "core/PendingQuestion.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/Signal.h"

class IMouseEventHandler {
 public:
  virtual void Invoke(XWindow* sender, u32 a, u32 b, void* c) = 0;

 protected:
  ~IMouseEventHandler() = default;
};

// Window events every window may take from the manager.
enum : int {
  // Sent to a window that asked for show events, right before it is shown (p1 1) or
  // hidden (p1 0).
  EVENT_SHOW_NOTICE = 99,
};

// The modes of IVaskel::ShowWnd.
enum : int { SHOW_MODE_HIDE = 0, SHOW_MODE_SHOW = 5 };

// What every window made from a layout does alike: make itself and the layout's
// children, look its children up by id and type (the required ones fail Create), and
// ask for show events, undone when it goes. Base is the library window it is (XMainWnd, XGeneralMainWnd).
template <class Base>
class CLayoutWnd : public Base, public SlotHolder {
 public:
  ~CLayoutWnd() override = default;

 protected:
  // The window itself from res under parent, then every sub-object of res as a child
  // whose id is its index (the module's control where its type is one). False, after a
  // log line, when anything fails.
  // own, when given, is asked first for each child: a window that gives a layout type a
  // meaning of its own makes it there (null: not its type; *ok its Create's answer).
  // NotMade() is its answer for a child the window leaves out.
  using OwnChildMaker = std::function<XWindow*(IResObject* res, int id, bool* ok)>;
  static XWindow* NotMade();
  bool CreateWithChildren(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId,
                          const OwnChildMaker& own = nullptr);

  // The child of that id when it is a T; otherwise null, one log line naming the window,
  // the child and the type, and RequiredFound() false from then on.
  template <class T>
  T* Require(int childId) {
    XWindow* child = this->FindWindowByID(childId);
    T* typed = dynamic_cast<T*>(child);
    if (!typed) ReportMissingChild(childId, typeid(T), child != nullptr);
    return typed;
  }
  bool RequiredFound() const { return m_bRequiredFound; }

  // The child of that id when it is a T, else null, for a child the window does without:
  // nothing is logged and RequiredFound() is left as it is.
  template <class T>
  T* Optional(int childId) {
    return dynamic_cast<T*>(this->FindWindowByID(childId));
  }

  // The child at a layout index, and of the window type required unless that is -1;
  // otherwise null and one system-log line naming the index and sourceFile:line.
  // For the windows that check their children by index and type code.
  XWindow* FindCheckedChild(int index, int requiredType, const char* sourceFile, int line);

  // The manager sends EVENT_SHOW_NOTICE before it shows or hides this window, until the
  // window goes.
  void EnableShowEvents() { m_registrations.EnableShowEvent(this->GetID()); }
  void DisableShowEvents() { m_registrations.DisableShowEvent(this->GetID()); }
  // Hides the window through the manager, so that its show event and the lead hear it.
  void HideSelf() {
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(this->GetID(), SHOW_MODE_HIDE);
  }

  // What the window registers with the host; undone when the window goes.
  CHostRegistrations m_registrations;

 private:
  void ReportMissingChild(int childId, const std::type_info& expected, bool present);

  bool m_bRequiredFound = true;
};

extern template class CLayoutWnd<XMainWnd>;
extern template class CLayoutWnd<XGeneralMainWnd>;

// Frame-like windows.
class CEventMainWnd : public CLayoutWnd<XMainWnd>, public IEventListener {
 public:
  CEventMainWnd() = default;
  ~CEventMainWnd() override = default;
};

// Dialog-like windows (traits bit 0x200).
class CEventGeneralWnd : public CLayoutWnd<XGeneralMainWnd>, public IEventListener {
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
class CQuitGameMsgBoxCallback : public CAnswer {
 public:
  int OnMsgBoxResult(int wndId, int result, int param, int checked) override;
};

// Quits on button 1.
class CQuitGameConfirmCallback : public CAnswer {
 public:
  int OnMsgBoxResult(int wndId, int result, int param, int checked) override;
};

// Posts the quit message to the host's main window and ends the message loop.
void QuitGame();
