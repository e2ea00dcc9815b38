#include "chat/FaceWnd.h"

#include <cstdio>

#include "chat/ChatEditEx.h"
#include "chat/FaceImageCache.h"
#include "contract/WindowIds.h"
#include "core/HostPtr.h"
#include "platform/orlith/XEdit.h"

namespace {
const int kTimerId = 1;
const char kSelection[] = "Chat\\Face\\SelBox.bmp";
}  // namespace

CFaceWnd::CFaceWnd() {
  if (CImageLoader* loader = CImageLoader::GetInstance()) m_pSelection = loader->LoadImageA(kSelection);
}

CFaceWnd::~CFaceWnd() {
  m_registrations.DisableShowEvent(WND_FACE);
  // A frame timer still running must not call into a picker that is gone.
  m_registrations.ReleaseAll();
  if (CImageLoader* loader = CImageLoader::GetInstance())
    if (m_pSelection) loader->FreeImage(m_pSelection);
}

int CFaceWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  EnableShowEvents();
  return 1;
}

int CFaceWnd::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case EVENT_SET_TARGET:
      m_pTarget = dynamic_cast<XEdit*>(reinterpret_cast<XWindow*>(intptr_t(p1)));
      break;
    case EVENT_SHOW_NOTICE:
      if (p1 == 1) {
        m_registrations.SetTimer(this, kTimerId, kFrameMs, "CFaceWnd::OnEvent");
        m_nHover = -1;
      } else {
        m_registrations.KillTimer(this, kTimerId);
      }
      break;
  }
  return 1;
}

void CFaceWnd::OnTimer(int) {
  CFaceImageCache::Tick();
  InvalidRect(nullptr);
}

void CFaceWnd::OnDraw(ICanvas* canvas, const RECT* update) {
  CEventMainWnd::OnDraw(canvas, update);
  if (!canvas) return;
  RECT rect;
  GetWindowRect(&rect);
  for (int n = 0; n < CFaceImageCache::kCount; ++n) {
    IBitmap* image = CFaceImageCache::GetImage(n);
    if (!image) continue;
    int frame = CFaceImageCache::GetFrame(n);
    RECT src{frame * 24, 0, frame * 24 + 24, 24};
    canvas->DrawBitmap(rect.left + 6 + (n % kColumns) * kCell, rect.top + 6 + (n / kColumns) * kCell, image, &src,
                       BLIT_ALPHA, 256);
  }
  if (m_nHover < 0 || m_nHover >= CFaceImageCache::kCount || !m_pSelection) return;
  int x = rect.left + (m_nHover % kColumns) * kCell, y = rect.top + (m_nHover / kColumns) * kCell;
  RECT sel{0, 0, 136, 63};
  canvas->DrawBitmap(x, y, m_pSelection, &sel, BLIT_ALPHA, 256);
  char tip[64];
  snprintf(tip, sizeof tip, "%s(#%02d)", CFaceImageCache::GetName(m_nHover), m_nHover);
  RECT clip{x + 56, y + 48, x + 56 + 83, y + 48 + 20};
  canvas->DrawText(GetDrawFont(), clip.left, clip.top, tip, -1, RGB565(0, 0, 255), 0, &clip);
}

BOOL CFaceWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  RECT rect;
  GetWindowRect(&rect);
  m_nHover = ((pt.y - rect.top) / kCell) * kColumns + (pt.x - rect.left) / kCell;
  return CEventMainWnd::OnMouseMove(flags, keys, pt);
}

BOOL CFaceWnd::OnMouseDown(uint32_t, uint32_t, int, int) {
  if (m_pTarget && XWindow::IsLive(m_pTarget) && m_nHover >= 0 && m_nHover < CFaceImageCache::kCount) {
    char code[8];
    snprintf(code, sizeof code, "#%02d", m_nHover);
    TypeCodeAtCaret(m_pTarget, code);
    m_pTarget = nullptr;
  }
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_FACE, SHOW_MODE_HIDE);
  return TRUE;
}

void CFaceWnd::OnActivate(BOOL active) {
  CEventMainWnd::OnActivate(active);
  if (!active)
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_FACE, SHOW_MODE_HIDE);
}
