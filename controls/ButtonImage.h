// One picture that a window puts on view-box cells. The cells keep no reference of
// their own: the owner gives the picture back (Release) when it goes.
#pragma once

#include "platform/easel/Easel.h"

class CViewBoxButtonBase;

class CButtonImage final {
 public:
  int Load(const char* path);
  void ApplyTo(CViewBoxButtonBase* cell);
  // The cell loses its pictures and shows.
  void ClearFrom(CViewBoxButtonBase* cell);
  IBitmap* GetImage() const { return m_pImage; }
  // Gives the picture back to the image loader.
  void Release();

 private:
  IBitmap* m_pImage = nullptr;
};
