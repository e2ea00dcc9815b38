#include "controls/ComboBox.h"

#include "core/Utility.h"

int CComboBox::Create(COrlithHelper* widgets, XWindow* parent, IResObject* res) {
  if (!widgets || !parent || !res) return 0;
  SetParent(parent);
  widgets->CreateStockProperty(this, res, res->GetIndex());
  parent->AddWindow(this);
  for (int i = 0, n = res->GetSubObjCount(); i < n; ++i) widgets->CreateXWindow(this, res->GetSubObj(i), i, nullptr);
  m_pEdit = FindWindowByID(0);
  m_pButton = dynamic_cast<XButton*>(FindWindowByID(1));
  m_pFrame = FindWindowByID(2);
  m_pList = dynamic_cast<XListBox*>(FindWindowByID(3));
  // The layout's edges may lie anywhere in the int range: the parts are placed wide.
  const int64_t left = m_rect.left, top = m_rect.top, right = m_rect.right, bottom = m_rect.bottom;
  if (m_pButton) m_pButton->SetWindowPos(RectClamped(right - 17, top, right, top + 17));
  if (m_pEdit) m_pEdit->SetWindowPos(RectClamped(left, top, right - 20, top + 17));
  if (m_pFrame) m_pFrame->SetWindowPos(RectClamped(left, top + 17, right, bottom));
  if (m_pList) m_pList->SetWindowPos(RectClamped(left + 2, top + 19, right - 4, bottom - 4));
  m_nListHeight = ClampToInt(bottom - top);
  SetBottom(kClosedHeight);
  if (!m_pButton) return 0;
  connectTo(m_pButton->m_sigClick, [this]() { OnToggle(); });
  if (m_pList) {
    connectTo(m_pList->m_sigSelChanged, [this](int row) { OnItemChosen(row); });
    connectTo(m_pList->m_sigClick, [this]() { OnListClicked(); });
  }
  return 1;
}

// Only the bottom moves: the children keep their places.
void CComboBox::SetBottom(int height) {
  m_rect.bottom = ClampToInt(int64_t(m_rect.top) + height);
  RectChanged();
}

void CComboBox::ShowList(BOOL show) {
  if (m_pList) m_pList->SetVisible(show);
  if (m_pFrame) m_pFrame->SetVisible(show);
}

void CComboBox::OnToggle() {
  if (!m_bDropped) {
    SetBottom(m_nListHeight);
    ShowList(TRUE);
    m_bDropped = 1;
    return;
  }
  SetBottom(kClosedByClickHeight);
  m_bDropped = 0;
  ShowList(FALSE);
  if (m_pList) m_pList->SetCurSel(0);
}

void CComboBox::OnItemChosen(int row) {
  if (m_pList && m_pEdit && row >= 0 && row < m_pList->GetCount()) m_pEdit->SetWindowTextA(m_pList->GetItemText(row));
  m_sigSelChanged.emit(row);
}

// Any click in the open list closes it, also one on the row already chosen.
void CComboBox::OnListClicked() {
  if (!m_pList || !m_pList->IsVisible()) return;
  SetBottom(kClosedByClickHeight);
  SetCapture();
  ShowList(FALSE);
  m_bDropped = 0;
}

void CComboBox::SetWindowTextA(const char* text) {
  if (m_pEdit)
    m_pEdit->SetWindowTextA(text);
  else
    XWindow::SetWindowTextA(text);
}

void CComboBox::ClearItems() {
  if (m_pList) m_pList->ResetContent();
}

void CComboBox::AddString(const char* text) {
  if (m_pList) m_pList->AddString(text);
}

void CComboBox::OnActivate(BOOL active) {
  if (!active) {
    SetBottom(kClosedHeight);
    m_bDropped = 0;
    ShowList(FALSE);
    if (m_pList) m_pList->SetCurSel(-1);
  }
  XWindow::OnActivate(active);
}
