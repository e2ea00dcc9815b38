#include "maps/MapWndSteps.h"

#include "core/EventWnd.h"
#include "core/HostPtr.h"

IBitmap* LoadSrcWorldImage(IResObject* res) {
  const char* path = res ? res->GetPropertyString("SrcWorldMap") : nullptr;
  return path && *path ? CImageLoader::GetInstance()->LoadImageA(path) : nullptr;
}

void FillBlackWithoutBitmap(XWindow* wnd, ICanvas* canvas) {
  if (!canvas || wnd->GetBitmap()) return;
  RECT r;
  wnd->GetWindowRect(&r);
  canvas->FillRect(r, RGB565(0, 0, 0), 0, 256);
}

void OpenMapWnd(int wndId, std::initializer_list<int> toHide) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  vaskel->CreateWnd(wndId);
  vaskel->ShowWnd(wndId, SHOW_MODE_SHOW);
  for (int id : toHide) vaskel->ShowWnd(id, SHOW_MODE_HIDE);
}
