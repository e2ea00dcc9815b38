#include "login/ModuleChildren.h"

#include "controls/ControlTypes.h"
#include "core/HostPtr.h"
#include "core/Logging.h"

bool CreateWithModuleChildren(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId, XWindow* wnd) {
  if (!helper || !res || !helper->CreateXWindow(parent, res, wndId, wnd)) {
    LogPrintf(HostLogger(), "[Vaskel]: window %d has no layout to be made from", wndId);
    return false;
  }
  for (int i = 0; i < res->GetSubObjCount(); ++i) {
    IResObject* child = res->GetSubObj(i);
    bool ok = false;
    XWindow* control = CreateModuleControl(helper, wnd, child, i, &ok);
    if (!control) ok = helper->CreateXWindow(wnd, child, i, nullptr) != nullptr;
    if (!ok) {
      LogPrintf(HostLogger(), "[Vaskel]: window %d: child %d could not be made", wndId, i);
      return false;
    }
  }
  return true;
}
