/*
 * A box with an icon that a click selects, and a group that keeps at most one of its boxes
 * selected. Releasing a mouse button goes to the group's Select, which sets the state of every
 * member, and then the click signal fires. Box and group point at each other, and SetGroup is the
 * call that updates both sides; the group's Add alone leaves the box's own pointer unchanged.
 */
#include "controls/SelectGrid.h"

#include <algorithm>

#include "controls/LayoutProps.h"

CSelectGrid::CSelectGrid(XWindow* parent) : m_selectColor(RGB565(200, 200, 20)) {
  if (parent) SetParent(parent);
}

// A box that goes leaves its group, which would otherwise keep a dangling member.
CSelectGrid::~CSelectGrid() { SetGroup(nullptr); }

int CSelectGrid::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  if (!helper || !res) return 0;
  if (!AttachWithParamList(helper, this, parent, res, id)) return 0;
  return InitParams(res);
}

BOOL CSelectGrid::InitParamList(const int32_t* values, int count) { return m_grid.InitParamList(m_rect, values, count); }

int CSelectGrid::InitParams(IResObject* res) {
  if (!res) return 0;
  ReadLayoutColor(res, "SelectColor", &m_selectColor);
  return 1;
}

void CSelectGrid::SetIcon(IBitmap* icon) {
  m_pIcon = icon;
  // The 6 extra pixels are the margin of 3 on each side that OnDraw leaves; without an icon the
  // box is 30 by 30.
  int w = icon ? icon->GetWidth() + 6 : 30, h = icon ? icon->GetHeight() + 6 : 30;
  // The box is resized about its centre: left 100 and width 40 with an icon 24 wide give a width
  // of 30 and a left edge of 105.
  int left = m_rect.left + (GetWidth() - w) / 2, top = m_rect.top + (GetHeight() - h) / 2;
  SetWindowPos(RECT{left, top, left + w, top + h});
  InvalidRect(nullptr);
}

void CSelectGrid::SetGroup(CSelectGridGroup* group) {
  // Leaving comes first even when the group is the same, so setting it again moves the box to the
  // end of the list and clears it as the current one.
  if (m_pGroup) m_pGroup->Remove(this);
  m_pGroup = group;
  if (group) group->Add(this);
}

BOOL CSelectGrid::OnMouseUp(uint32_t button, uint32_t keys, int x, int y) {
  // Any button selects. The state changes before the signal, so its listeners already see the new
  // selection; a box without a group stays selected on further clicks.
  if (m_pGroup)
    m_pGroup->Select(this);
  else
    m_nState = STATE_SELECTED;
  BOOL handled = XWindow::OnMouseUp(button, keys, x, y);
  m_sigClick.emit();
  return handled;
}

void CSelectGrid::OnMouseEnter() {
  SetCursor(1);
  XWindow::OnMouseEnter();
}

void CSelectGrid::OnMouseExit() {
  SetCursor(0);
  XWindow::OnMouseExit();
}

void CSelectGrid::OnDraw(ICanvas* canvas, const RECT*) {
  if (!canvas) return;
  if (m_pIcon) {
    int flags = 0;
    if (m_alpha < 256) {
      m_pIcon->SetAlpha(m_alpha);
      flags = BLIT_ALPHA | (m_bMask ? BLIT_MASK : 0);
    }
    m_pIcon->Draw(canvas, m_rect.left + 3, m_rect.top + 3, m_pIcon->GetWidth(), m_pIcon->GetHeight(), 0, 0, flags);
  }
  if (m_nState != STATE_SELECTED) return;
  // The frame lies 2 pixels in and the icon 3, so in a box sized by SetIcon the lines run just
  // outside the picture.
  int l = m_rect.left + 2, t = m_rect.top + 2, r = m_rect.right - 2, b = m_rect.bottom - 2;
  canvas->DrawLine(l, t, r, t, m_selectColor, 0, 256);
  canvas->DrawLine(r - 1, t, r - 1, b, m_selectColor, 0, 256);
  canvas->DrawLine(l, b - 1, r, b - 1, m_selectColor, 0, 256);
  canvas->DrawLine(l, t, l, b, m_selectColor, 0, 256);
}

// Without a picture the library's own background.
void CSelectGrid::OnEraseBkgnd(ICanvas* canvas) {
  if (!m_pBitmap) return XWindow::OnEraseBkgnd(canvas);
  if (canvas) m_grid.Paint(canvas, m_pBitmap, m_rect, m_rect, m_alpha, m_bMask);
}

// The loop walks a copy because SetGroup(nullptr) calls Remove, which erases from m_boxes.
CSelectGridGroup::~CSelectGridGroup() {
  m_pCurrent = nullptr;
  // Members outliving the group must not reach back into it.
  for (CSelectGrid* box : std::vector<CSelectGrid*>(m_boxes)) box->SetGroup(nullptr);
  m_boxes.clear();
}

void CSelectGridGroup::Add(CSelectGrid* box) {
  if (box && std::find(m_boxes.begin(), m_boxes.end(), box) == m_boxes.end()) m_boxes.push_back(box);
}

void CSelectGridGroup::Remove(CSelectGrid* box) {
  auto it = std::find(m_boxes.begin(), m_boxes.end(), box);
  if (it != m_boxes.end()) m_boxes.erase(it);
  // Keeps m_pCurrent from pointing at a box that has left and may be destroyed next.
  if (m_pCurrent == box) m_pCurrent = nullptr;
}

// Null matches no member, so it clears the selection.
void CSelectGridGroup::Select(CSelectGrid* box) {
  m_pCurrent = box;
  for (CSelectGrid* b : m_boxes) b->SetState(b == box ? CSelectGrid::STATE_SELECTED : CSelectGrid::STATE_UNSELECTED);
}
