#include "platform/orlith/XLabel.h"

#include "platform/orlith/Paint.h"

using namespace orlith;

XLabel::XLabel() { m_type = WNDTYPE_LABEL; }

BOOL XLabel::IsTransparent(POINT pt) { return m_bMouseMove || m_tooltipId || !m_tooltip.empty() ? XWindow::IsTransparent(pt) : TRUE; }

void XLabel::OnDraw(ICanvas* canvas, const RECT* update) {
  ITTFont* font = GetDrawFont();
  int height = font && font->GetHeight() > 0 ? font->GetHeight() : 12;
  int top = m_rect.top;
  ForEachLine(m_text, [&](int start, int length) {
    RECT line{m_rect.left, top, m_rect.right, top + height};
    DrawTextLine(canvas, font, m_text.c_str() + start, length, line, m_align, m_foreColor, update);
    top += height;
  });
}
