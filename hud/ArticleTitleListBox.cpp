/*
 * Lists one category's titles and finds the title behind a row; rows and m_titles are filled in
 * the same order.
 */
#include "hud/ArticleTitleListBox.h"

void CArticleTitleListBox::SetTitles(const SArticleCategory& category) {
  Clear();
  m_titles = category.titles;
  for (size_t i = 0; i < m_titles.size(); ++i) AddItem(m_titles[i].name.c_str(), u32(i));
  InvalidRect(nullptr);
}

const SArticleTitle* CArticleTitleListBox::GetTitle(int row) const {
  // The sign is tested first, because -1 cast to size_t would become a huge index.
  return row >= 0 && size_t(row) < m_titles.size() ? &m_titles[size_t(row)] : nullptr;
}
