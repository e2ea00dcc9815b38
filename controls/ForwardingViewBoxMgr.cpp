#include "controls/ForwardingViewBoxMgr.h"

#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

void ShowSideToolTip(XWindow* w, const std::string& text, int x, int y, bool* shown) {
  XDesktop* desktop = w ? w->GetDesktop() : nullptr;
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  if (!tip) return;
  if (!text.empty()) {
    tip->SetText(text.c_str());
    tip->Show(x + 50, y);
    *shown = true;
  } else if (*shown) {
    tip->Hide();
    *shown = false;
  }
}
