// The plain and the alpha bitmap of "Easel.dll".
#pragma once

#include "platform/easel/BitmapImpl.h"

namespace easel {

class CBitmap final : public CBitmapImpl<IBitmap> {};

class CAlphaBitmap final : public CBitmapImpl<IAlphaBitmap> {
 public:
  BOOL CreateAlpha(int width, int height) override { return Allocate(width, height, true); }
  void Blit(ICanvas* canvas, int dx, int dy, int alpha) override {
    if (canvas) canvas->DrawBitmap(dx, dy, this, nullptr, BLIT_ALPHA, alpha);
  }
};

}  // namespace easel
