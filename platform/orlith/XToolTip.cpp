/*
 * Sizes a box to its picture and lines of text, keeps it inside the desktop and paints it. SetText
 * and SetImage measure at once, and Show measures again before placing the box, since the position
 * is clamped by its size. It starts hidden and topmost, so it is painted after its parent's
 * ordinary children.
 */
#include "platform/orlith/XToolTip.h"

#include <algorithm>

#include "platform/orlith/Paint.h"
#include "platform/orlith/XDesktop.h"

using namespace orlith;

static const int kPadding = 4;
static const uint16_t kPlateColour = 0x0841;  // near black
static const uint16_t kFrameColour = 0x8410;  // grey
static const int kPlateAlpha = 190;

XToolTip::XToolTip() {
  m_type = WNDTYPE_TOOLTIP;
  m_bVisible = FALSE;
  m_bTopmost = TRUE;
}

void XToolTip::SetText(const char* text) {
  SetWindowTextA(text);
  Resize();
}

void XToolTip::SetImage(IBitmap* image) {
  m_pImage = image;
  Resize();
}

void XToolTip::SetColours(uint16_t text, uint16_t back) {
  m_foreColor = text;
  m_backColor = back;
  m_bDrawBack = TRUE;
}

void XToolTip::ResetColours() {
  m_foreColor = 0xFFFF;
  m_bDrawBack = FALSE;
}

void XToolTip::Resize() {
  ITTFont* font = GetDrawFont();
  int width = m_pImage ? m_pImage->GetWidth() : 0, lines = 0;
  ForEachLine(m_text, [&](int start, int n) {
    ++lines;
    if (font && n) width = std::max(width, font->GetTextWidth(m_text.c_str() + start, n));
  });
  // Empty text adds no height, whatever was counted. Two lines of a 12-pixel font, the wider 50
  // pixels, make a box 58 by 32 with the padding.
  int height = (m_text.empty() ? 0 : lines * (font ? font->GetHeight() : 0)) + (m_pImage ? m_pImage->GetHeight() : 0);
  m_rect.right = m_rect.left + width + 2 * kPadding;
  m_rect.bottom = m_rect.top + height + 2 * kPadding;
  // The rectangle was written directly, not through SetWindowPos, so the change is announced here.
  RectChanged();
}

void XToolTip::Show(int x, int y) {
  Resize();
  SetNewPos(x, y);
  SetVisible(TRUE);
  // Already a child, so this only raises it above its siblings.
  if (m_pParent) m_pParent->AddWindow(this);
}

void XToolTip::SetNewPos(int x, int y) {
  int w = GetWidth(), h = GetHeight();
  if (XDesktop* desktop = GetDesktop()) {
    RECT area;
    desktop->GetWindowRect(&area);
    // The near edge is applied last and wins: on a desktop from 0 to 800, a box 100 wide asked for
    // at 750 goes to 700, and one 900 wide starts at 0.
    x = std::max(int(area.left), std::min(x, int(area.right) - w));
    y = std::max(int(area.top), std::min(y, int(area.bottom) - h));
  }
  SetWindowPos({x, y, x + w, y + h});
}

void XToolTip::OnEraseBkgnd(ICanvas* canvas) {
  if (!canvas) return;
  // An alpha of 256 or more selects the tooltip's own translucency; a lower one set on the window
  // is used as it is.
  canvas->FillRect(m_rect, m_bDrawBack ? m_backColor : kPlateColour, BLIT_ALPHA, m_alpha < 256 ? m_alpha : kPlateAlpha);
  DrawFrame(canvas, m_rect, kFrameColour);
}

void XToolTip::OnDraw(ICanvas* canvas, const RECT* update) {
  ITTFont* font = GetDrawFont();
  if (!canvas || !font) return;
  int y = m_rect.top + kPadding;
  if (m_pImage) {
    DrawImage(canvas, m_pImage, m_rect.left + kPadding, y, 256, false);
    y += m_pImage->GetHeight();
  }
  if (m_text.empty()) return;
  ForEachLine(m_text, [&](int start, int n) {
    // An empty line draws nothing but still moves y down, matching the height Resize counted.
    if (n) canvas->DrawText(font, m_rect.left + kPadding, y, m_text.c_str() + start, n, m_foreColor, 1, update);
    y += font->GetHeight();
  });
}
