/*
 * Shows text in the desktop's system tooltip, or does nothing if the window, desktop, tooltip or
 * text is missing.
 */
#include "controls/ForwardingViewBoxMgr.h"

#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

void ShowSideToolTip(XWindow* w, const char* text, int x, int y) {
  XDesktop* desktop = w ? w->GetDesktop() : nullptr;
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  if (!tip || !text) return;
  tip->SetText(text);
  tip->Show(x + 50, y);
}
