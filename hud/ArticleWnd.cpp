/*
 * Runs the guide as a chain of choices: a category fills the title list, a title fills the content
 * pane, and the back button returns to the titles. The three handlers keep the title list and the
 * content pane opposite in visibility, with the back button shown only beside the content. Create
 * loads the articles and checks that every control exists before it connects a handler, so the
 * handlers use their pointers without testing them.
 */
#include "hud/ArticleWnd.h"

#include "controls/LayoutProps.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "hud/ArticleTitleListBox.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"

namespace {

// A list's selection, handed to one of the window's handlers.
class CSelectHandler final : public IListBoxClickHandler {
 public:
  // The member pointer lets one class serve both lists. The window is held as a plain pointer, so
  // the handler must not be called after the window is gone.
  CSelectHandler(CArticleWnd* wnd, void (CArticleWnd::*handler)()) : m_pWnd(wnd), m_handler(handler) {}
  void OnItemClick(CListBox*, int, const char*, u32) override { (m_pWnd->*m_handler)(); }

 private:
  CArticleWnd* m_pWnd;
  void (CArticleWnd::*m_handler)();
};

}  // namespace

int CArticleWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // Makes the two list types and notes each in its member at once. They are found by type and not
  // by id, which is why they are checked apart from the required children further down.
  auto own = [helper, this](IResObject* sub, int id, bool* ok) -> XWindow* {
    CArticleListBox* list = nullptr;
    if (IsLayoutType(sub, "SClistbox")) {
      list = m_pCategories = new CArticleListBox;
    } else if (IsLayoutType(sub, "STlistbox")) {
      list = m_pTitles = new CArticleTitleListBox;
    } else {
      return nullptr;
    }
    *ok = list->Create(helper, this, sub, id) != 0;
    return list;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  m_data.Load(res->GetSubObj(CHILD_SOURCE), GetFont());
  XButton* close = Require<XButton>(CHILD_CLOSE);
  m_pContent = Require<XChat>(CHILD_CONTENT);
  m_pBack = Require<XButton>(CHILD_BACK);
  if (!RequiredFound()) return 0;
  if (!m_pCategories || !m_pTitles) {
    LogPrintf(HostLogger(), "[Vaskel]: window %d needs a category list and a title list", wndId);
    return 0;
  }
  close->m_sigClick.connect(this, [this] { OnClose(); });
  m_pCategories->SetClickHandler(std::make_unique<CSelectHandler>(this, &CArticleWnd::OnCategorySelected));
  m_pCategories->SetCategories(m_data);
  m_pTitles->SetClickHandler(std::make_unique<CSelectHandler>(this, &CArticleWnd::OnTitleSelected));
  m_pBack->SetVisible(0);
  m_pBack->m_sigClick.connect(this, [this] { OnBack(); });
  MoveWindow(30, 100);
  SetVisible(1);
  EnableShowEvents();
  return 1;
}

int CArticleWnd::OnEvent(int, int, int) { return 1; }

void CArticleWnd::OnClose() { SetVisible(0); }

void CArticleWnd::OnCategorySelected() {
  int row = m_pCategories->GetSelIndex();
  const auto& categories = m_data.GetCategories();
  // A row of -1 or one past the loaded categories leaves the panes as they are.
  if (row < 0 || size_t(row) >= categories.size()) return;
  m_pTitles->SetTitles(categories[size_t(row)]);
  m_pTitles->SetVisible(1);
  m_pContent->SetVisible(0);
  m_pBack->SetVisible(0);
}

void CArticleWnd::OnTitleSelected() {
  const SArticleTitle* title = m_pTitles->GetTitle(m_pTitles->GetSelIndex());
  // Tested before the content is cleared, so an invalid row keeps the article on view.
  if (!title) return;
  m_pContent->Clear();
  XItemContainer* items = m_pContent->GetItemContainer();
  for (const SArticleItem& item : title->items) {
    XItemText* copy = CArticleData::CopyItem(item);
    // The copy is still ours when the container refuses it, so it is deleted here. The early
    // return also skips the switch of panes below, and the title list stays in view.
    if (!items->AddItem(copy, item.newLine ? 1 : 0, 0, 2)) {
      delete copy;
      DebugPrintf(HostLogger(), kDebugColour, "XChat::AddText, AddItem return FALSE");
      return;
    }
  }
  m_pContent->SetVisible(1);
  m_pTitles->SetVisible(0);
  m_pBack->SetVisible(1);
}

void CArticleWnd::OnBack() {
  m_pBack->SetVisible(0);
  m_pContent->SetVisible(0);
  m_pTitles->SetVisible(1);
}
