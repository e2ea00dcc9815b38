// A background image cut into nine pieces by the 40 integers of a layout's
// "paramlist": four corners drawn once, four edges and a centre repeated as tiles.
// The table control, the radio icon box and the popup menu each hold one.
#pragma once

#include <cstdint>
#include <vector>

#include "controls/LayoutProps.h"
#include "platform/assetry/Assetry.h"
#include "platform/easel/Easel.h"

class CNineGrid {
 public:
  static constexpr int kCount = 40;

  // 0, changing nothing, while the window's rectangle is empty or count is not 40.
  BOOL InitParamList(const RECT& window, const int32_t* values, int count);
  const int32_t* Values() const { return m_values; }

  // Paints the pieces of image that meet update. alpha 0 paints nothing, 1 to 255
  // blends, 256 and more copies; mask skips the image's transparent pixels.
  void Paint(ICanvas* canvas, IBitmap* image, const RECT& window, const RECT& update, int alpha, bool mask) const;

 private:
  int32_t m_values[kCount] = {};
};

// The creation step of a control with a nine-grid background: a "paramlist" of 40 or
// more values is read and handed to accept (the control's InitParamList); fewer
// leave the block at zeros. False when accept refused the values.
template <class Accept>
bool ReadParamList(IResObject* res, Accept accept) {
  int n = res ? res->GetPropertyValueCount("paramlist") : 0;
  if (n < CNineGrid::kCount) return true;
  std::vector<int32_t> values(static_cast<size_t>(n));
  int got = res->GetPropertyIntArray("paramlist", values.data(), n);
  return accept(values.data(), got) != 0;
}

// The height of the font the control draws with (its own, else the desktop's); fallback
// without one. Read once the control is attached: a control made without a parent has none.
int DrawFontHeight(XWindow* control, int fallback);

// The creation steps of a control with a nine-grid background: attached to its
// parent, then its "paramlist"; false when the control refused the values.
template <class Control>
bool AttachWithParamList(COrlithHelper* helper, Control* control, XWindow* parent, IResObject* res, int id) {
  AttachControl(helper, control, parent, res, id);
  return ReadParamList(res, [control](const int32_t* v, int n) { return control->InitParamList(v, n); });
}
