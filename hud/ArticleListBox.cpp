/*
 * Takes the list's row sizes and colours from the layout and fills its rows from the loaded
 * categories.
 */
#include "hud/ArticleListBox.h"

#include "controls/LayoutProps.h"
#include "hud/ArticleData.h"

int CArticleListBox::InitParams(IResObject* res) {
  if (!ReadRowParams(res, "ItemHight")) return 0;
  uint16_t colour;
  // The colours are optional, and one that is missing leaves its present value; only unreadable
  // row sizes make the call fail.
  if (ReadLayoutColor(res, "color", &colour)) SetForeColor(colour);  // the rows' text
  if (ReadLayoutColor(res, "SelectedBGColor", &colour)) m_selectedBgColor.value = colour;
  if (ReadLayoutColor(res, "MouseOverRectColor", &colour)) m_mouseOverRectColor.value = colour;
  return 1;
}

void CArticleListBox::SetCategories(const CArticleData& data) {
  Clear();
  const auto& categories = data.GetCategories();
  for (size_t i = 0; i < categories.size(); ++i) AddItem(categories[i].name.c_str(), u32(i));
  InvalidRect(nullptr);
}
