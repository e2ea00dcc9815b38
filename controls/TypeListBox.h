// The category list of the trade and shop windows: rows of (category name, flag) read
// from the zone's category script; pictures mark the selected row and the row under the
// mouse instead of the fill and the frame.
#pragma once

#include "controls/ListBox.h"

class CTypeListBox : public CListBox {
 public:
  static constexpr const char* kCategories = "Data\\Scp\\TradeCityclass.res";
  static constexpr const char* kBaseWarCategories = "Data\\Scp\\basewartradeclass.res";

  ~CTypeListBox() override;
  void OnMouseExit() override;

  int InitParams(IResObject* res) override;
  // The zone's categories in place of the rows; a missing script keeps the rows.
  void LoadCategories();
  // The row's flag, 0 past the rows.
  u32 GetItemData(int row) const { return CListBox::GetItemData(row); }

 protected:
  void DrawSelectedRow(ICanvas* canvas, const RECT& r) override;
  void DrawHoverRow(ICanvas* canvas, RECT* r) override;

  // The font the list made for itself; given back with the list.
  void SetOwnFont(ITTFont* font);
  // The base list's parameters and the two row pictures; 0 when the base refuses.
  int InitListParams(IResObject* res);
  // "宋体" at that height (the category list's own is 14), the list's own.
  void MakeOwnFont(int height = 14);

  IBitmap* m_pSelectedImage = nullptr;
  IBitmap* m_pHoverImage = nullptr;
  ITTFont* m_pOwnFont = nullptr;
};
