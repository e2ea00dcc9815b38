#include "core/WndTabGroup.h"

#include "core/EventWnd.h"
#include "platform/orlith/XButton.h"

CWndTabGroup::CWndTabGroup(XWindow* owner) : m_pOwner(owner), m_nOwnerID(owner ? owner->GetID() : 0) {}

CWndTabGroup::~CWndTabGroup() { Clear(); }

// The page that loses the front is told as the manager tells a hidden window.
void CWndTabGroup::HideCurrent() {
  if (!m_pCurrent) return;
  if (IEventListener* l = GetEventListener(m_pCurrent)) l->OnEvent(99, 0, 0);
}

void CWndTabGroup::Select(XButton* button) {
  if (!button) return;
  for (auto& [b, page] : m_pairs) {
    if (b != button) {
      b->SetEnabled(1);
      if (page) page->SetVisible(0);
      continue;
    }
    HideCurrent();
    m_pCurrent = page;
    if (!page) continue;
    if (auto* main = dynamic_cast<XMainWnd*>(page)) main->BringToTopLevel();
    page->SetVisible(1);
    if (auto* tab = dynamic_cast<CTabPageWnd*>(page)) tab->OnTabShow();
  }
}

void CWndTabGroup::HideAll() {
  for (auto& pair : m_pairs)
    if (pair.second) pair.second->SetVisible(0);
  HideCurrent();
  m_pCurrent = nullptr;
}

void CWndTabGroup::SelectCurrent() {
  if (m_pairs.empty()) return;
  if (!m_pCurrent) {
    Select(m_pairs.front().first);
    return;
  }
  for (auto& pair : m_pairs) {
    if (pair.second == m_pCurrent) {
      Select(pair.first);
      return;
    }
  }
}

void CWndTabGroup::MovePages(int x, int y) {
  for (auto& pair : m_pairs)
    if (pair.second) pair.second->MoveWindow(x, y);
}

void CWndTabGroup::ShowFirstPage() {
  if (m_pairs.empty()) return;
  if (auto* tab = dynamic_cast<CTabPageWnd*>(m_pairs.front().second)) tab->OnTabShow();
}

void CWndTabGroup::AddPair(XButton* button, XWindow* page) { m_pairs.emplace_back(button, page); }

IWndTabGroup::PairList::iterator CWndTabGroup::ErasePair(PairList::iterator pos) { return m_pairs.erase(pos); }

void CWndTabGroup::Clear() { m_pairs.clear(); }
