/*
 * Cycles background pictures behind a scrolling strip for as long as the window is shown. Create
 * finds the strip and turns on show notices, and those drive everything else: showing loads the
 * pictures, starts the timer and scrolls the strip, hiding undoes all of it. The timer moves a
 * file-wide index on and repaints. Esc and the right button both go through Close.
 */
#include "login/CreatorWnd.h"

#include <cstdio>

#include "contract/WindowIds.h"
#include "controls/ScrollBitmap.h"
#include "core/HostPtr.h"
#include "core/Logging.h"

namespace {

constexpr int kPictureTimer = 0;

void PictureName(char* out, int size, int i) { snprintf(out, size_t(size), "Cast\\BG\\ZN%04d.jpg", i); }

// The picture on screen, kept across shows.
int g_pictureIndex = 0;

}  // namespace

CCreatorWnd::~CCreatorWnd() {
  m_registrations.DisableShowEvent(WND_CREDITS);
  SetBitmap(nullptr);
  FreePictures();
}

int CCreatorWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  // The strip is found by its type, not by a child id, and the first match ends the search. OnShow
  // and OnHide use m_pStrip unchecked, so Create fails without one, before show notices are
  // enabled.
  for (int i = 0; i < GetChildCount() && !m_pStrip; ++i) m_pStrip = dynamic_cast<XScrollBitmap*>(GetChild(i));
  if (!m_pStrip) {
    LogPrintf(HostLogger(), "[Vaskel]: window %d has no SCROLLBITMAP child", wndId);
    return 0;
  }
  SetVisible(0);
  EnableShowEvents();
  return 1;
}

int CCreatorWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == EVENT_SHOW_NOTICE) {
    if (p1 == 1)
      OnShow();
    else
      OnHide();
  }
  return 1;
}

int CCreatorWnd::CountPictures() const {
  int n = 0;
  for (IBitmap* p : m_pictures) n += p != nullptr;
  return n;
}

void CCreatorWnd::OnShow() {
  FreePictures();
  CImageLoader* images = CImageLoader::GetInstance();
  for (int i = 0; i < kPictures; ++i) {
    char name[255];
    PictureName(name, sizeof name, i);
    m_pictures[i] = images->LoadImageA(name);
  }
  ShowPicture(0);
  SetActive();
  m_registrations.SetTimer(this, kPictureTimer, kPictureMs, "CCreatorWnd::__OnShow");
  m_pStrip->ResetScroll();
  m_pStrip->StartScroll();
}

// The window holds a reference of its own to the picture it shows.
void CCreatorWnd::ShowPicture(int i) {
  char name[255];
  PictureName(name, sizeof name, i);
  // Loading by name again obtains the window's reference; m_pictures[i] only tells whether the
  // file loaded at show time. A picture that failed then leaves the background empty for its turn.
  SetBitmap(m_pictures[i] ? CImageLoader::GetInstance()->LoadImageA(name) : nullptr);
}

void CCreatorWnd::OnHide() {
  SetBitmap(nullptr);
  m_registrations.KillTimer(this, kPictureTimer);
  FreePictures();
  m_pStrip->StopScroll();
}

// Each slot is nulled after it is freed, so OnShow, OnHide and the destructor can all call this
// without freeing a picture twice.
void CCreatorWnd::FreePictures() {
  for (IBitmap*& p : m_pictures) {
    CImageLoader::GetInstance()->FreeImage(p);
    p = nullptr;
  }
}

void CCreatorWnd::OnTimer(int timerId) {
  if (timerId != kPictureTimer) return;
  // Runs from 0 to 11 and wraps, (11 + 1) % 12 = 0; at 200 ms a picture one round takes 2.4
  // seconds.
  g_pictureIndex = (g_pictureIndex + 1) % kPictures;
  ShowPicture(g_pictureIndex);
  InvalidRect(nullptr);
}

// Runs the hide work directly, while the window is still visible, and hides it afterwards.
void CCreatorWnd::Close() {
  OnEvent(EVENT_SHOW_NOTICE, 0, 0);
  SetVisible(0);
}

BOOL CCreatorWnd::OnKeyDown(uint32_t key, uint32_t flags) {
  if (key == VK_ESCAPE) Close();
  return XMainWnd::OnKeyDown(key, flags);
}

BOOL CCreatorWnd::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  if (button == MOUSE_RIGHT) Close();
  return XMainWnd::OnMouseDown(button, keys, x, y);
}
