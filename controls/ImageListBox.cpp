/*
 * Shows pictures in fixed-height rows, scrolled by the inherited bar and picked by the slot under
 * the pointer. Pictures and map ids sit in two vectors that share one index, so both must grow and
 * empty together. A slot counts from the top of the visible part; adding the scroll position turns
 * it into an index for clicks and drawing.
 */
#include "controls/ImageListBox.h"

CImageListBox::~CImageListBox() {
  FreeImages();
  if (m_pSelBoxImage) CImageLoader::GetInstance()->FreeImage(m_pSelBoxImage);
}

int CImageListBox::InitParams(IResObject* res) {
  if (!ReadRowParams(res, "ItemHight")) return 0;  // spelt so in the layouts
  if (IResObject* items = res->FindSubObj("Items")) {
    for (int i = 0; i < items->GetSubObjCount(); ++i) {
      IResObject* item = items->GetSubObj(i);
      AddImage(item->GetPropertyString("src"), item->GetPropertyInt("mapid", 0));
    }
  }
  return 1;
}

int CImageListBox::AddImage(const char* path, int mapId) {
  if (!path) return 0;
  IBitmap* image = CImageLoader::GetInstance()->LoadImageA(path);
  // A picture that fails to load takes no row, so the later ones move up.
  if (!image) return 0;
  m_images.push_back(image);
  m_mapIds.push_back(mapId);
  // Pictures that exactly fill the list need no bar, unlike text rows.
  FollowRowCount(GetImageCount(), 1);
  return 1;
}

IBitmap* CImageListBox::GetImageByMapId(int mapId) const {
  if (mapId < 0) return nullptr;
  // With duplicate map ids the first one added wins.
  for (size_t i = 0; i < m_mapIds.size(); ++i)
    if (m_mapIds[i] == mapId) return m_images[i];
  return nullptr;
}

void CImageListBox::FreeImages() {
  for (IBitmap* image : m_images) CImageLoader::GetInstance()->FreeImage(image);
  m_images.clear();
  m_mapIds.clear();
}

void CImageListBox::OnKillFocus() {
  XWindow::OnKillFocus();
  SetVisible(FALSE);
}

// The handler may destroy the list: nothing is touched after it.
BOOL CImageListBox::OnMouseDown(uint32_t button, uint32_t, int, int) {
  if (button != MOUSE_LEFT || m_nHoverSlot == -1) return FALSE;
  // Scrolled to 5 with the pointer on slot 2, the click means picture 7. The range check below
  // drops clicks on slots past the last picture.
  int index = (m_pScrollBar ? m_pScrollBar->GetScrollPos() : 0) + m_nHoverSlot;
  if (m_pImageHandler && index >= 0 && index < GetImageCount())
    m_pImageHandler->OnItemClick(this, index, m_mapIds[size_t(index)], m_images[size_t(index)]);
  return FALSE;
}

void CImageListBox::OnEraseBkgnd(ICanvas* canvas) {
  if (!canvas) return;
  canvas->FillRect(m_rect, RGB565(0, 0, 0), 3, GetAlpha());
  int top = m_pScrollBar ? m_pScrollBar->GetScrollPos() : 0;
  const int L = m_rect.left, T = m_rect.top;
  for (int i = 0; i < m_nDispCount && top + i < GetImageCount(); ++i) {
    IBitmap* image = m_images[size_t(top + i)];
    image->Draw(canvas, L, T + i * m_nItemHeight, image->GetWidth(), image->GetHeight(), 0, 0, 0);
  }
  // Drawn after the pictures, so the selection box lies over the hovered row.
  if (m_pSelBoxImage && m_nHoverSlot >= 0 && m_nHoverSlot < m_nDispCount)
    m_pSelBoxImage->Draw(canvas, L, T + m_nHoverSlot * m_nItemHeight, m_pSelBoxImage->GetWidth(),
                         m_pSelBoxImage->GetHeight(), 0, 0, 4);
}
