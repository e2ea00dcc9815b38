/*
 * Steps a window through preloaded JPEG frames and places the top and bottom bars of the small
 * layout. Create points the loader at a folder, Load fills the frame array from it, and Step hands
 * the next frame to a window. The frames stay held here until Release, which first takes the
 * picture off the window that was stepped last.
 */
#include "login/BackgroundFrames.h"

#include <cstdio>
#include <string>

#include "core/ChildPicture.h"
#include "core/HostPtr.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XWindow.h"

bool CBackgroundFrames::Create() {
  if (!g_pGameHost) return false;
  char dir[260];
  snprintf(dir, sizeof dir, IsSmallLayout() ? "%s\\Data\\pic\\CreateActor\\CreateActorBGS"
                                            : "%s\\Data\\pic\\CreateActor\\CreateActorBG",
           g_pGameHost->m_szClientDir);
  return m_loader.Create(dir, g_pGameHost->m_pLogger) != 0;
}

void CBackgroundFrames::Load() {
  Release();
  for (int i = 0; i < kFrames; ++i) m_frames[i] = m_loader.LoadFrame(i);
}

void CBackgroundFrames::Release() {
  // The window must not keep painting a frame that is gone.
  if (m_pShownOn && XWindow::IsLive(m_pShownOn)) m_pShownOn->SetBitmap(nullptr);
  m_pShownOn = nullptr;
  for (IBitmap*& frame : m_frames) {
    if (frame) frame->Release();
    frame = nullptr;
  }
}

// Frame 0 stands for the whole set: without it neither *index nor target changes. From 9 the index
// wraps, (9 + 1) % 10 = 0. Only the latest target is remembered, so Release clears just that one
// window.
void CBackgroundFrames::Step(XWindow* target, int* index) {
  if (!m_frames[0]) return;
  *index = (*index + 1) % kFrames;
  GiveChildPicture(target, m_frames[*index]);
  m_pShownOn = target;
}

bool PlaceSmallLayoutBars(XWindow* wnd) {
  XWindow* top = wnd->FindWindowByID(1);
  XWindow* bottom = wnd->FindWindowByID(2);
  if (!top || !bottom || !g_pGameHost) return false;
  std::string dir = g_pGameHost->m_szClientDir;
  if (IBitmap* image = CImageLoader::GetInstance()->LoadImageA((dir + "\\Data\\Pic\\Login\\LOGINBAK_TOPS.bmp").c_str())) {
    top->SetBitmap(image);
    RECT r;
    top->GetWindowRect(&r);
    // The bar keeps its corner and takes the picture's size: at (10, 20) an 800 by 90 picture
    // gives the edges 10, 20, 810, 110.
    top->SetWindowPos(RECT{r.left, r.top, r.left + image->GetWidth(), r.top + image->GetHeight()});
  }
  GiveChildPicture(bottom, (dir + "\\Data\\Pic\\Login\\LOGINBAK_BOTTOMS.bmp").c_str());
  bottom->MoveWindow(0, -138);
  return true;
}
