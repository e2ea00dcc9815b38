// A drop-down list of pictures, each standing for a map: the rows of a CListBox with
// pictures in place of texts, no selected row, and hidden again when it loses the focus.
#pragma once

#include <vector>

#include "controls/ListBox.h"

class CImageListBox;

class IImageListClickHandler {
 public:
  virtual ~IImageListClickHandler() = default;
  virtual void OnItemClick(CImageListBox* list, int index, int mapId, IBitmap* image) = 0;
};

class CImageListBox : public CListBox {
 public:
  CImageListBox() = default;
  ~CImageListBox() override;

  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  void OnEraseBkgnd(ICanvas* canvas) override;
  void OnKillFocus() override;

  // "ItemWidth", "ItemHight" and "ItemDispCount", "SelBoxBitmap", then one picture for
  // each sub-object of "Items" ("src", "mapid").
  int InitParams(IResObject* res) override;

  int AddImage(const char* path, int mapId);
  IBitmap* GetImageByMapId(int mapId) const;
  void FreeImages();
  int GetImageCount() const { return int(m_images.size()); }
  void SetImageClickHandler(std::unique_ptr<IImageListClickHandler> h) { m_pImageHandler = std::move(h); }

 private:
  std::vector<IBitmap*> m_images;
  std::vector<int> m_mapIds;
  std::unique_ptr<IImageListClickHandler> m_pImageHandler;
};
