// The title list of the article reader (layout type "STlistbox"): laid out as the
// category list, it keeps its own copy of the titles it shows.
#pragma once

#include <vector>

#include "hud/ArticleData.h"
#include "hud/ArticleListBox.h"

class CArticleTitleListBox : public CArticleListBox {
 public:
  void SetTitles(const SArticleCategory& category);
  // The title of a row; null outside the list.
  const SArticleTitle* GetTitle(int row) const;

 private:
  std::vector<SArticleTitle> m_titles;
};
