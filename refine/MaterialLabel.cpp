/*
 * Lays out and fills the text lines that show a craft's materials. The labels are made from one
 * layout child and put in their grid places; later calls only rewrite text, colour and visibility
 * on those same labels.
 */
#include "refine/MaterialLabel.h"

#include "core/HostHelpers.h"
#include "core/Utility.h"

// With two columns, label 5 of kPharmacyV2Labels goes to column 1, row 2: x 385, y 83 + 2 * 23 =
// 129. With one column x[1] is not read.
POINT SLabelGrid::Place(int i) const {
  int column = columns > 1 ? i % columns : 0;
  int row = columns > 1 ? i / columns : i;
  return POINT{x[column], ClampToInt(int64_t(y) + int64_t(rowHeight) * row)};
}

void PlaceInWindow(XWindow* child, XWindow* parent, POINT at) {
  RECT outer, own;
  parent->GetWindowRect(&outer);
  child->GetWindowRect(&own);
  child->SetWindowPos(RectAtClamped(int64_t(outer.left) + at.x, int64_t(outer.top) + at.y, int64_t(own.right) - own.left,
                                    int64_t(own.bottom) - own.top));
}

bool CreateMaterialLabels(COrlithHelper* helper, XWindow* parent, IResObject* child, int childIndex,
                          const SLabelGrid& grid, CMaterialLabel** labels) {
  if (!helper || !parent || !child) return false;
  for (int i = 0; i < grid.count; ++i) {
    // Each label is stored and added to the parent before its properties are set, so after a false
    // return labels[] also holds the one that failed.
    auto* label = new CMaterialLabel();
    labels[i] = label;
    parent->AddWindow(label);
    if (!helper->CreateStockProperty(label, child, childIndex)) return false;
    PlaceInWindow(label, parent, grid.Place(i));
  }
  return true;
}

void ShowMaterialLine(XWindow* label, const std::string& text, bool enough) {
  if (!label) return;
  label->SetWindowTextA(text.substr(0, GbkPrefixLength(text, kMaterialLineMax)).c_str());
  label->SetForeColor(enough ? WPixel(0, 255, 0) : WPixel(255, 0, 0));
  label->SetVisible(1);
}

void ShowBagCountLine(XWindow* label, unsigned materialId, int need) {
  int have = GetItemCount(int(materialId));
  ShowMaterialLine(label, StrFormat("%s  %d/%d", GetItemName(int(materialId)), have, need), have >= need);
}

void HideAll(CMaterialLabel** labels, int count) {
  for (int i = 0; i < count; ++i)
    if (labels[i]) labels[i]->SetVisible(0);
}
