#include "platform/orlith/XWindow.h"

XGeneralMainWnd::XGeneralMainWnd() {
  m_traits |= WNDTRAIT_GENERALMAINWND;
  m_type = WNDTYPE_GENERALMAINWND;
}

XGeneralMainWnd::~XGeneralMainWnd() = default;

void XGeneralMainWnd::SetBorderAlpha(int alpha) { m_borderAlpha = alpha < 0 ? 0 : alpha > 256 ? 256 : alpha; }

int XGeneralMainWnd::GetBorderAlpha() { return m_borderAlpha; }

void XGeneralMainWnd::GetGraphicsPos(POINT* pt) {
  if (pt) *pt = {m_rect.left, m_rect.top};
}

BOOL XGeneralMainWnd::InitParamList(const int32_t* values, int count) {
  if (!values || count < 40) return FALSE;
  m_paramList.assign(values, values + count);
  return TRUE;
}

void XGeneralMainWnd::OnEraseBkgnd(ICanvas* canvas) { PaintBackground(canvas, m_alpha * m_borderAlpha / 256); }
