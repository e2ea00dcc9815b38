// The in-game guide (window 224): a category list, the titles of the chosen category
// and a content pane showing the chosen article, whose links open web pages.
#pragma once

#include "core/EventWnd.h"
#include "hud/ArticleData.h"

class CArticleListBox;
class CArticleTitleListBox;
class XButton;
class XChat;

class CArticleWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/hud.res. The lists are found by type.
  enum : int { CHILD_CLOSE = 0, CHILD_SOURCE = 3, CHILD_CONTENT = 5, CHILD_BACK = 6 };

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  const CArticleData& GetData() const { return m_data; }

 private:
  void OnClose();
  void OnCategorySelected();
  void OnTitleSelected();
  void OnBack();

  CArticleData m_data;
  CArticleListBox* m_pCategories = nullptr;
  CArticleTitleListBox* m_pTitles = nullptr;
  XChat* m_pContent = nullptr;
  XButton* m_pBack = nullptr;
};
