// The category list of the trade and shop windows: pictures mark the selected row and
// the row under the mouse instead of the fill and the frame.
#pragma once

#include "controls/ListBox.h"

class CTypeListBox : public CListBox {
 public:
  ~CTypeListBox() override;
  void OnMouseExit() override;

 protected:
  void DrawSelectedRow(ICanvas* canvas, const RECT& r) override;
  void DrawHoverRow(ICanvas* canvas, RECT* r) override;

  // The font the list made for itself; given back with the list.
  void SetOwnFont(ITTFont* font);

  IBitmap* m_pSelectedImage = nullptr;
  IBitmap* m_pHoverImage = nullptr;
  ITTFont* m_pOwnFont = nullptr;
};
