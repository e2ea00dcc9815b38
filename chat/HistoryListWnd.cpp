#include "chat/HistoryListWnd.h"

#include <algorithm>

#include "contract/WindowIds.h"
#include "core/HostPtr.h"

int CHistoryListWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_nMaxItems = res->GetPropertyInt("max_item", 8);
  // A layout without room for a row keeps the usual eight, instead of a division by zero.
  if (m_nMaxItems < 1) m_nMaxItems = 8;
  m_bFilterDuplicate = res->GetPropertyInt("FilterDuplicate", 0);
  m_nRowHeight = GetHeight() / m_nMaxItems;
  m_nWndId = wndId;
  EnableShowEvents();
  if (!IsSmallLayout()) MoveWindow(0, 166);
  return 1;
}

int CHistoryListWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_SET_TARGET:
      m_pTarget = reinterpret_cast<XWindow*>(intptr_t(p1));
      break;
    case EVENT_ADD_ENTRY:
      AddEntry(reinterpret_cast<const char*>(intptr_t(p1)));
      break;
    case EVENT_GET_ENTRY: {
      auto* out = reinterpret_cast<const char**>(intptr_t(p2));
      if (!out) break;
      int n = int(m_entries.size());
      *out = n == 0 ? nullptr : m_entries[((p1 % n) + n) % n].c_str();
      break;
    }
    case EVENT_SHOW_NOTICE:
      if (p1 == 1) m_nHover = -1;
      break;
  }
  return 1;
}

void CHistoryListWnd::AddEntry(const char* text) {
  if (!text || !*text) return;
  if (m_bFilterDuplicate && std::find(m_entries.begin(), m_entries.end(), text) != m_entries.end()) return;
  m_entries.emplace_back(text);
  if (int(m_entries.size()) > m_nMaxItems) m_entries.erase(m_entries.begin());
}

void CHistoryListWnd::OnDraw(ICanvas* canvas, const RECT* update) {
  CEventMainWnd::OnDraw(canvas, update);
  if (!canvas) return;
  RECT rect;
  GetWindowRect(&rect);
  for (int i = 0; i < int(m_entries.size()); ++i) {
    RECT row{rect.left, rect.top + i * m_nRowHeight, rect.right, rect.top + (i + 1) * m_nRowHeight};
    uint16_t colour = i == m_nHover ? RGB565(255, 0, 0) : RGB565(0, 255, 0);
    canvas->DrawText(GetFont(), row.left + 4, row.top + 2, m_entries[i].c_str(), -1, colour, 1, &row);
  }
}

BOOL CHistoryListWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  RECT rect;
  GetWindowRect(&rect);
  m_nHover = m_nRowHeight > 0 ? (pt.y - rect.top) / m_nRowHeight : -1;
  return CEventMainWnd::OnMouseMove(flags, keys, pt);
}

BOOL CHistoryListWnd::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  if (!m_pTarget || m_nHover < 0) return CEventMainWnd::OnMouseDown(button, keys, x, y);
  if (m_nHover < int(m_entries.size())) {
    m_pTarget->SetWindowTextA(m_entries[m_nHover].c_str());
    m_pTarget = nullptr;
  }
  SetVisible(0);
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_CHAT, EVENT_CHAT_ENTRY_PICKED, 0, 0);
  return TRUE;
}

void CHistoryListWnd::OnActivate(BOOL active) {
  CEventMainWnd::OnActivate(active);
  if (!active)
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(m_nWndId, SHOW_MODE_HIDE);
}
