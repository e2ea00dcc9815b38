#include "controls/TypeListBox.h"

#include "platform/orlith/XFontCreate.h"

namespace {

// A picture whole at 5 pixels left of the row.
void DrawRowPicture(ICanvas* canvas, IBitmap* image, const RECT& r) {
  if (image) image->Draw(canvas, r.left - 5, r.top, image->GetWidth(), image->GetHeight(), 0, 0, 4);
}

}  // namespace

CTypeListBox::~CTypeListBox() {
  SetOwnFont(nullptr);
  CImageLoader::GetInstance()->FreeImage(m_pSelectedImage);
  CImageLoader::GetInstance()->FreeImage(m_pHoverImage);
}

void CTypeListBox::SetOwnFont(ITTFont* font) {
  if (m_pOwnFont) XFontCreate::ReleaseFont(m_pOwnFont);
  m_pOwnFont = font;
  SetFont(font);
}

void CTypeListBox::OnMouseExit() {
  CListBox::OnMouseExit();
  m_nHoverSlot = -1;
}

void CTypeListBox::DrawSelectedRow(ICanvas* canvas, const RECT& r) { DrawRowPicture(canvas, m_pSelectedImage, r); }

void CTypeListBox::DrawHoverRow(ICanvas* canvas, RECT* r) { DrawRowPicture(canvas, m_pHoverImage, *r); }
