#include "controls/MultiLineButton.h"

#include <cstring>

int CMultiLineButton::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  SetParent(parent);
  helper->CreateXWindow(parent, res, id, this);
  if (parent) parent->AddWindow(this);
  SetWindowTextA("");
  SetAlign(ALIGN_CENTER);
  return 1;
}

void CMultiLineButton::AddPiece(const char* text, uint16_t colour) {
  if (!text || m_nPieces >= kMaxPieces) return;
  m_fullText += text;
  SPiece& p = m_pieces[m_nPieces++];
  p.colour = colour;
  strncpy(p.text, text, kPieceChars);
  p.text[kPieceChars] = 0;
}

void CMultiLineButton::ClearPieces() {
  for (SPiece& p : m_pieces) {
    p.text[0] = 0;
    p.colour = RGB565(255, 255, 255);
  }
  m_nPieces = 0;
  m_fullText.clear();
}

int CMultiLineButton::RowStart() {
  ITTFont* font = GetDrawFont();
  int textWidth = font ? font->GetTextWidth(m_fullText.c_str(), int(m_fullText.size())) : 0;
  int width = m_rect.right - m_rect.left;
  switch (GetAlign()) {
    case ALIGN_LEFT:
      return m_rect.left + m_nMargin;
    case ALIGN_CENTER:
      return m_rect.left + (width - textWidth) / 2;
    case ALIGN_RIGHT:
      return m_rect.left + width - textWidth - m_nMargin;
  }
  return 0;
}

void CMultiLineButton::OnDraw(ICanvas* canvas, const RECT* update) {
  ITTFont* font = GetDrawFont();
  if (m_text.empty() || !canvas || !font) return;
  int x = RowStart();
  int y = m_rect.top + (m_rect.bottom - m_rect.top - font->GetHeight()) / 2;
  for (int i = 0; i < m_nPieces; ++i) {
    const SPiece& p = m_pieces[i];
    if (!p.text[0]) continue;
    int n = int(strlen(p.text));
    canvas->DrawText(font, x, y, p.text, n, p.colour, 1, update);
    x += font->GetTextWidth(p.text, n);
  }
}
