/*
 * Builds state icons, fills bars and places the system tooltip for the frames that share these
 * helpers. No state is kept here, so a call works only on the control, bar or path it is given.
 */
#include "hud/ActorFrameParts.h"

#include "controls/LayoutProps.h"
#include "controls/ProcessBarEx.h"
#include "controls/StateIconBitmap.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

XWindow* MakeFrameStateIcon(COrlithHelper* helper, XWindow* frame, IResObject* res, int id, bool* ok,
                            XStateIconBitmap* icon) {
  // An icon passed in belongs to this call, so one that meets another layout type is deleted here;
  // deleting null does nothing.
  if (!IsLayoutType(res, "StateBitmap")) {
    delete icon;
    return nullptr;
  }
  if (!icon) icon = new XStateIconBitmap;
  *ok = icon->Create(helper, frame, res, id) != 0;
  // The icon is returned even when its creation failed; the caller learns of that from ok alone.
  return icon;
}

void SetBarValues(CProcessBarEx* bar, int pos, int max) {
  if (!bar) return;
  bar->SetRange(0, max);
  bar->SetPos(pos);
}

void EmptyBar(CProcessBarEx* bar) { SetBarValues(bar, 0, 0); }

void ShowSysTipAt(XWindow* control, const char* text) {
  XDesktop* desktop = control ? control->GetDesktop() : nullptr;
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  if (!tip) return;
  RECT r;
  control->GetWindowRect(&r);
  tip->SetText(text);
  tip->Show(r.right, r.top);
}

IBitmap* LoadFrameImage(const char* path) {
  CImageLoader* loader = CImageLoader::GetInstance();
  return loader ? loader->LoadImageA(path) : nullptr;
}
