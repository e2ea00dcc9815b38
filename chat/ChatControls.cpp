// The chat subsystem's own layout control: "ChatEditEx", the chat edit with item links.
#include "chat/ChatEditEx.h"
#include "controls/LayoutProps.h"
#include "core/Subsystems.h"

namespace {

XWindow* MakeChatControl(COrlithHelper* helper, XWindow* parent, IResObject* res, int id, bool* ok) {
  if (!IsLayoutType(res, "ChatEditEx")) return nullptr;
  auto* edit = new CChatEditEx();
  *ok = edit->Create(helper, parent, res, id) != 0;
  return edit;
}

}  // namespace

extern const LayoutControlMaker g_chatControlMaker = &MakeChatControl;
