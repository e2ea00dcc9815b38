// The entries of "Easel.dll".
#include "platform/easel/Bitmap.h"
#include "platform/easel/Canvas.h"
#include "platform/easel/RleBitmap.h"
#include "platform/easel/StandInFont.h"

namespace {

constexpr int kVersion = 1;
constexpr int kMaxFontSize = 256;

// Shared by the bitmap entries: 1 with a new object in out, or 0 with out untouched when the
// version differs or out is null. The plain and alpha bitmaps start out empty, without pixels,
// until Create or LoadFromMemory fills them.
template <class Made, class Interface>
int Make(int version, Interface** out) {
  if (version != kVersion || !out) return 0;
  *out = new Made;
  return 1;
}

}  // namespace

int CreateIBitmap(int version, IBitmap** out, int /*reserved*/) { return Make<easel::CBitmap>(version, out); }

int CreateIAlphaBitmap(int version, IAlphaBitmap** out, int /*reserved*/) {
  return Make<easel::CAlphaBitmap>(version, out);
}

int CreateIRleBitmap(int version, IRleBitmap** out, int /*reserved*/) {
  return Make<easel::CRleBitmap>(version, out);
}

// The size is checked before the constructor, which allocates width * height pixels unchecked.
int CreateICanvas(int width, int height, ICanvas** out) {
  if (!out || !easel::SizeAllowed(width, height)) return 0;
  *out = new easel::CCanvas(width, height);
  return 1;
}

// Both measures must be from 1 to 256.
int CreateIFont(int cellWidth, int height, ITTFont** out) {
  if (!out || cellWidth < 1 || cellWidth > kMaxFontSize || height < 1 || height > kMaxFontSize) return 0;
  *out = new easel::CStandInFont(cellWidth, height);
  return 1;
}
