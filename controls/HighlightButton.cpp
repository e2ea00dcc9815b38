/*
 * Keeps one extra picture next to the stock button images, loaded and released along with them.
 * Painting picks between that picture and the inherited background from the highlight flag and the
 * button state.
 */
#include "controls/HighlightButton.h"
#include "controls/LayoutProps.h"

CHighlightButton::~CHighlightButton() { CImageLoader::GetInstance()->FreeImage(m_pHighlight); }

int CHighlightButton::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  AttachControl(helper, this, parent, res, id);
  LoadAllImage();
  return m_pHighlight != nullptr;
}

BOOL CHighlightButton::LoadAllImage() {
  BOOL ok = XButton::LoadAllImage();
  CImageLoader* images = CImageLoader::GetInstance();
  // The old picture goes first, so loading again does not leak it.
  images->FreeImage(m_pHighlight);
  const char* name = m_pRes ? m_pRes->GetPropertyString("highlightimg") : nullptr;
  m_pHighlight = name ? images->LoadImageA(name) : nullptr;
  return ok;
}

void CHighlightButton::ReleaseAllImage() {
  XButton::ReleaseAllImage();
  CImageLoader::GetInstance()->FreeImage(m_pHighlight);
  m_pHighlight = nullptr;
}

void CHighlightButton::OnEraseBkgnd(ICanvas* canvas) {
  // A pressed button falls through to the inherited drawing even while highlighted.
  if (m_bHighlighted && GetState() != BUTTON_DOWN) {
    if (m_pHighlight && canvas)
      m_pHighlight->Draw(canvas, m_rect.left, m_rect.top, m_pHighlight->GetWidth(), m_pHighlight->GetHeight(), 0,
                         0, BLIT_MASK);
    return;
  }
  XWindow::OnEraseBkgnd(canvas);
}
