/*
 * Switches pages by hiding the others, notifying the page that was in front, then raising and
 * showing the new one. The current page is held as a reference that is resolved on each use,
 * because window calls can run code that destroys pages. The buttons are held as plain pointers,
 * so a pair must be erased before its button goes.
 */
#include "core/WndTabGroup.h"

#include "core/EventWnd.h"
#include "platform/orlith/XButton.h"

CWndTabGroup::CWndTabGroup(XWindow* owner) : m_pOwner(owner), m_nOwnerID(owner ? owner->GetID() : 0) {}

CWndTabGroup::~CWndTabGroup() { Clear(); }

// The page that loses the front is told as the manager tells a hidden window.
void CWndTabGroup::HideCurrent() {
  XWindow* current = m_current.Get();
  if (IEventListener* l = current ? GetEventListener(current) : nullptr) l->OnEvent(99, 0, 0);
}

// With a button found in no pair, every paired button is enabled and every live page hidden, while
// m_current stays as it was.
void CWndTabGroup::Select(XButton* button) {
  if (!button) return;
  for (auto& [b, ref] : m_pairs) {
    XWindow* page = ref.Get();
    if (b != button) {
      b->SetEnabled(1);
      if (page) page->SetVisible(0);
      continue;
    }
    // Must run before m_current changes, since it notifies whichever page m_current names.
    HideCurrent();
    m_current = page;
    if (!page) continue;
    if (auto* main = dynamic_cast<XMainWnd*>(page)) main->BringToTopLevel();
    // Raising the page may have run the client's code, which can destroy it.
    if (!(page = ref.Get())) continue;
    page->SetVisible(1);
    if (auto* tab = dynamic_cast<CTabPageWnd*>(page)) tab->OnTabShow();
  }
}

void CWndTabGroup::HideAll() {
  for (auto& pair : m_pairs)
    if (XWindow* page = pair.second.Get()) page->SetVisible(0);
  HideCurrent();
  m_current = CWndRef();
}

void CWndTabGroup::SelectCurrent() {
  if (m_pairs.empty()) return;
  XWindow* current = m_current.Get();
  if (!current) {
    Select(m_pairs.front().first);
    return;
  }
  for (auto& pair : m_pairs) {
    if (pair.second.Get() == current) {
      Select(pair.first);
      return;
    }
  }
}

void CWndTabGroup::MovePages(int x, int y) {
  for (auto& pair : m_pairs)
    if (XWindow* page = pair.second.Get()) page->MoveWindow(x, y);
}

// Calls the first page's OnTabShow without showing the page or recording it as current here.
void CWndTabGroup::ShowFirstPage() {
  if (m_pairs.empty()) return;
  if (auto* tab = m_pairs.front().second.As<CTabPageWnd>()) tab->OnTabShow();
}

void CWndTabGroup::AddPair(XButton* button, XWindow* page) { m_pairs.emplace_back(button, CWndRef(page)); }

IWndTabGroup::PairList::iterator CWndTabGroup::ErasePair(PairList::iterator pos) { return m_pairs.erase(pos); }

void CWndTabGroup::Clear() { m_pairs.clear(); }
