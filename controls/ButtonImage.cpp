/*
 * Holds one loader picture and lends its pointer to cells; Load overwrites the pointer without
 * freeing, so Release comes before another Load.
 */
#include "controls/ButtonImage.h"

#include "controls/ViewBoxButtonBase.h"
#include "platform/orlith/OrlithHelper.h"

int CButtonImage::Load(const char* path) {
  m_pImage = CImageLoader::GetInstance()->LoadImageA(path);
  return m_pImage ? 1 : 0;
}

void CButtonImage::Release() {
  if (m_pImage) CImageLoader::GetInstance()->FreeImage(m_pImage);
  // Nulling makes a second Release harmless.
  m_pImage = nullptr;
}

void CButtonImage::ApplyTo(CViewBoxButtonBase* cell) {
  if (cell) cell->SetAllBitmaps(m_pImage);
}

void CButtonImage::ClearFrom(CViewBoxButtonBase* cell) {
  if (!cell) return;
  cell->ClearBitmaps();
  cell->SetVisible(TRUE);
}
