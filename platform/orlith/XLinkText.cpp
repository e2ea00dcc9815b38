#include "platform/orlith/XLinkText.h"

#include "platform/orlith/Paint.h"

using namespace orlith;

XLinkText::XLinkText()
    : m_notVisitedColor(RGB565(0, 0, 255)),
      m_visitedColor(RGB565(128, 0, 128)),
      m_rollOverColor(RGB565(255, 0, 0)),
      m_curColor(m_notVisitedColor) {
  m_type = WNDTYPE_LINKTEXT;
  m_align = ALIGN_LEFT;
}

void XLinkText::ReadLayout(IResObject* res) {
  if (!res) return;
  if (const char* url = res->GetPropertyString("url")) SetURL(url);
  SetNotVisitedColor(LayoutColor(res, "notvisitedcolor", m_notVisitedColor));
  SetVisitedColor(LayoutColor(res, "visitedcolor", m_visitedColor));
  SetRollOverColor(LayoutColor(res, "rollovercolor", m_rollOverColor));
}

void XLinkText::SetNotVisitedColor(uint16_t c) {
  m_notVisitedColor = c;
  if (!m_bVisited && m_state != BUTTON_HOVER) m_curColor = c;
}

void XLinkText::SetVisitedColor(uint16_t c) {
  m_visitedColor = c;
  if (m_bVisited && m_state != BUTTON_HOVER) m_curColor = c;
}

void XLinkText::OnMouseEnter() {
  XButton::OnMouseEnter();
  m_curColor = m_rollOverColor;
}

void XLinkText::OnMouseExit() {
  XButton::OnMouseExit();
  m_curColor = RestColor();
}

void XLinkText::OnClicked() {
  m_bVisited = TRUE;
  m_sigLink.emit(m_url.c_str());
}

// A link has no plate: only the back colour or image it was given.
void XLinkText::OnEraseBkgnd(ICanvas* canvas) { XWindow::OnEraseBkgnd(canvas); }

void XLinkText::OnDraw(ICanvas* canvas, const RECT* update) {
  DrawTextLine(canvas, GetDrawFont(), m_text.c_str(), int(m_text.size()), m_rect, m_align, m_curColor, update);
}
