// One picture that a window puts on view-box cells. It never frees the picture.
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

 private:
  IBitmap* m_pImage = nullptr;
};
