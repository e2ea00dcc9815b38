// The category list of the article reader (layout type "SClistbox").
#pragma once

#include "controls/ColorListBox.h"

class CArticleData;

class CArticleListBox : public CColorListBox {
 public:
  // The row sizes ("ItemHight" as the layouts spell it) and the three colours.
  int InitParams(IResObject* res) override;

  // One row a category, its index as the row's data.
  void SetCategories(const CArticleData& data);
};
