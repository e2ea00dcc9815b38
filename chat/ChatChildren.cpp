/*
 * Builds a window first and then its children from one layout resource, since the children are
 * attached to that window. The first failure is logged and ends the build with false; children
 * already made are not taken down here.
 */
#include "chat/ChatChildren.h"

#include "chat/ChatEditEx.h"
#include "controls/ControlTypes.h"
#include "controls/LayoutProps.h"
#include "core/HostPtr.h"
#include "core/Logging.h"

namespace {

bool CreateChild(COrlithHelper* helper, XWindow* self, IResObject* child, int id) {
  if (!child) return false;
  if (IsLayoutType(child, "ChatEditEx")) {
    auto* edit = new CChatEditEx();
    return edit->Create(helper, self, child, id) != 0;
  }
  bool ok = false;
  // The return value says the type was handled, ok whether making it worked, so a failed control
  // is not tried again as a library window.
  if (CreateModuleControl(helper, self, child, id, &ok)) return ok;
  return helper->CreateXWindow(self, child, id, nullptr) != nullptr;
}

}  // namespace

bool CreateChatChildren(XWindow* self, COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!helper || !res || !helper->CreateXWindow(parent, res, wndId, self)) {
    LogPrintf(HostLogger(), "[Vaskel]: window %d has no layout to be made from", wndId);
    return false;
  }
  // A child's position in the layout becomes its id, so reordering the layout renumbers the
  // controls.
  for (int i = 0; i < res->GetSubObjCount(); ++i) {
    if (!CreateChild(helper, self, res->GetSubObj(i), i)) {
      LogPrintf(HostLogger(), "[Vaskel]: window %d: child %d could not be made", wndId, i);
      return false;
    }
  }
  return true;
}
