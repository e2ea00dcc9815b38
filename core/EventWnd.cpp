/*
 * Builds a window together with the children of its layout, and checks those children when they
 * are looked up. CreateWithChildren has to run first, since the lookups search the children it
 * made. The rest raises a tab page over its owner and ends the game from a message box's answer.
 */
#include "core/EventWnd.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Subsystems.h"
#include "core/SysLog.h"
#include "core/WndTabGroup.h"

namespace {

// "XButton" for the type of XButton.
std::string TypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates the name with malloc, so it is freed once the string holds a copy. On
  // failure the raw type name is used, and free accepts the null.
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string readable = status == 0 && name ? name : type.name();
  free(name);
  return readable;
}

}  // namespace

template <class Base>
bool CLayoutWnd<Base>::CreateWithChildren(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId,
                                          const OwnChildMaker& own) {
  if (!helper || !res || !helper->CreateXWindow(parent, res, wndId, this)) {
    LogPrintf(HostLogger(), "[Vaskel]: window %d has no layout to be made from", wndId);
    return false;
  }
  for (int i = 0; i < res->GetSubObjCount(); ++i) {
    IResObject* sub = res->GetSubObj(i);
    bool ok = true;
    // NotMade() skips the child, and null with ok still true hands it on to CreateLayoutChild. In
    // the other cases ok alone decides whether the whole window fails.
    XWindow* child = own ? own(sub, i, &ok) : nullptr;
    if (child == NotMade()) continue;
    if (!child && ok) ok = CreateLayoutChild(helper, this, sub, i) != nullptr;
    if (!ok) {
      LogPrintf(HostLogger(), "[Vaskel]: window %d: child %d could not be made", wndId, i);
      return false;
    }
  }
  return true;
}

template <class Base>
XWindow* CLayoutWnd<Base>::NotMade() {
  static char tag;  // an address no window has
  return reinterpret_cast<XWindow*>(&tag);
}

template <class Base>
void CLayoutWnd<Base>::ReportMissingChild(int childId, const std::type_info& expected, bool present) {
  // Nothing here sets it back to true, so one look at RequiredFound() after the last Require
  // covers them all.
  m_bRequiredFound = false;
  LogPrintf(HostLogger(), "[Vaskel]: window %d: child %d %s %s", this->GetID(), childId,
            present ? "is not a" : "is missing, expected a", TypeName(expected).c_str());
}

template <class Base>
XWindow* CLayoutWnd<Base>::FindCheckedChild(int index, int requiredType, const char* sourceFile, int line) {
  XWindow* child = this->FindWindowByID(index);
  if (!child) {
    SysLog("error! window sub item point null, wndIndex(%d) may out of range, (%s,%d)", index, sourceFile, line);
    return nullptr;
  }
  if (requiredType != -1 && child->GetWindowType() != requiredType) {
    SysLog("error! window sub item type not match, req(%d), real(%d), wndIndex(%d), (%s,%d)", requiredType,
           child->GetWindowType(), index, sourceFile, line);
    return nullptr;
  }
  return child;
}

// The template bodies are visible only here: a further Base needs its own line here, or its
// windows will not link.
template class CLayoutWnd<XMainWnd>;
template class CLayoutWnd<XGeneralMainWnd>;

IEventListener* GetEventListener(XWindow* window) { return dynamic_cast<IEventListener*>(window); }

void CTabPageWnd::BringToTopLevel() {
  if (!m_pTabGroup) return;
  XDesktop* desktop = GetDesktop();
  if (!desktop) return;
  // The owner goes first; added after the page, it would cover it.
  if (XWindow* owner = desktop->FindWindowByID(m_pTabGroup->GetOwnerWndID())) desktop->AddWindow(owner);
  desktop->AddWindow(this);
}

void QuitGame() {
  if (g_pGameHost) PostMessageA(g_pGameHost->m_hMainWnd, WM_QUIT, 0, 0);
  PostQuitMessage(0);
}

int CQuitGameMsgBoxCallback::OnMsgBoxResult(int, int, int, int) {
  QuitGame();
  return 1;
}

// Other buttons leave the game running, but the answer is 1 all the same.
int CQuitGameConfirmCallback::OnMsgBoxResult(int, int result, int, int) {
  if (result == 1) QuitGame();
  return 1;
}
