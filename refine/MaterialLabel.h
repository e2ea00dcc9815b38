// The labels of a craft's material lines: one layout child of type "MaterialLabel"
// becomes a fixed number of labels, each in its place of the window's grid.
#pragma once

#include <string>

#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XLabel.h"

class CMaterialLabel final : public XLabel {};

// Label i goes to column i mod columns (x of that column) and row i div columns.
struct SLabelGrid {
  int count;
  int columns;  // 1 or 2
  int x[2];
  int y;
  int rowHeight;

  POINT Place(int i) const;
};

// The grids of the windows that make material labels.
inline constexpr SLabelGrid kRefineV2Labels = {6, 1, {310, 310}, 290, 23};
inline constexpr SLabelGrid kItemComposeLabels = {18, 2, {295, 415}, 90, 26};
inline constexpr SLabelGrid kEquipComposeLabels = {18, 2, {270, 390}, 86, 23};
inline constexpr SLabelGrid kPharmacyV2Labels = {18, 2, {270, 385}, 83, 23};

// Moves child to (at) of the parent's own coordinates, keeping its size.
void PlaceInWindow(XWindow* child, XWindow* parent, POINT at);

// grid.count labels made from the layout child into labels[], children of parent with
// the child's stock properties; false when one could not be made.
bool CreateMaterialLabels(COrlithHelper* helper, XWindow* parent, IResObject* child, int childIndex,
                          const SLabelGrid& grid, CMaterialLabel** labels);

// Material line texts and colours.
inline constexpr int kMaterialLineMax = 63;  // bytes of a line's text
// text cut to the line's bytes, the colour green when enough, red when not, shown.
void ShowMaterialLine(XWindow* label, const std::string& text, bool enough);
// "NAME  HAVE/NEED" of the bag's count against the amount.
void ShowBagCountLine(XWindow* label, unsigned materialId, int need);
void HideAll(CMaterialLabel** labels, int count);
