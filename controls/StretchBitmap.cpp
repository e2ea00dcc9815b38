/*
 * Paints a picture at the window's corner once, cut to the clip, or tiles it over the rectangle.
 */
#include "controls/StretchBitmap.h"

#include <algorithm>

#include "controls/LayoutProps.h"

int CStretchBitmap::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  if (!helper || !parent || !res) return 0;
  AttachControl(helper, this, parent, res, id);
  if (res->HasProperty("stretch")) SetStretch(res->GetPropertyInt("stretch", 0));
  return 1;
}

void CStretchBitmap::OnMouseEnter() {
  if (m_pMouseEnter) m_pMouseEnter->Invoke(this, 0, 0, nullptr);
  XWindow::OnMouseEnter();
}

void CStretchBitmap::OnEraseBkgnd(ICanvas* canvas) {
  IBitmap* image = m_pBitmap;
  if (!canvas || !image) return;
  int flags = 0;
  if (m_alpha < 256) {
    image->SetAlpha(m_alpha);
    flags = BLIT_ALPHA | (m_bMask ? BLIT_MASK : 0);
  }
  const RECT& r = m_rect;
  int w = image->GetWidth(), h = image->GetHeight();
  // Clipping moves the source offset too: with r.left 10, clip.left 30 and a 50 pixel picture,
  // drawing starts at 30 from source column 20 and is at most 30 wide.
  if (!m_nTile) {
    RECT clip;
    canvas->GetClip(&clip);
    int left = std::max(r.left, clip.left), top = std::max(r.top, clip.top);
    int right = std::min(r.right, clip.right), bottom = std::min(r.bottom, clip.bottom);
    image->Draw(canvas, left, top, std::min(right - left, w - (left - r.left)),
                std::min(bottom - top, h - (top - r.top)), left - r.left, top - r.top, flags);
    return;
  }
  // A zero size would keep the loops below from advancing.
  if (w <= 0 || h <= 0) return;
  // Tiles at the far edges are cut: 100 pixels with a 40 pixel picture give 40, 40 and 20.
  for (int y = r.top; y <= r.bottom; y += h)
    for (int x = r.left; x <= r.right; x += w)
      image->Draw(canvas, x, y, std::min(w, int(r.right - x)), std::min(h, int(r.bottom - y)), 0, 0, flags);
}
