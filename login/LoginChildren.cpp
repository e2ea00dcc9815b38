#include "login/LoginChildren.h"

#include "controls/ControlTypes.h"
#include "core/HostPtr.h"
#include "core/Logging.h"

bool CreateLoginWindow(COrlithHelper* helper, XWindow* window, XWindow* parent, IResObject* res, int wndId,
                       const LoginChildMaker& own) {
  if (!helper || !res || !helper->CreateXWindow(parent, res, wndId, window)) {
    LogPrintf(HostLogger(), "[Vaskel]: window %d has no layout to be made from", wndId);
    return false;
  }
  for (int i = 0; i < res->GetSubObjCount(); ++i) {
    IResObject* sub = res->GetSubObj(i);
    bool ok = true;
    XWindow* child = own ? own(sub, i, &ok) : nullptr;
    if (!child) child = CreateModuleControl(helper, window, sub, i, &ok);
    if (!child) ok = helper->CreateXWindow(window, sub, i, nullptr) != nullptr;
    if (!ok) {
      LogPrintf(HostLogger(), "[Vaskel]: window %d: child %d could not be made", wndId, i);
      return false;
    }
  }
  return true;
}
