/*
 * Shows a list of captions as a menu that takes the mouse while open. Create attaches the window
 * and LoadItems fills m_items from the layout; Popup then places and shows the menu and captures
 * the mouse, so that clicks outside reach it too. OnMouseDown closes the menu before it reports
 * the chosen id through m_sigItemChosen or passes the click to the window below. Clicks and
 * hovering both rely on HitTest, which turns a point into an enabled row or -1.
 */
#include "controls/PopupMenu.h"

#include "controls/LayoutProps.h"
#include "platform/orlith/XDesktop.h"

CPopupMenu::CPopupMenu(XWindow* parent) : m_disableColor(RGB565(200, 200, 200)), m_menuBarColor(RGB565(145, 145, 200)) {
  if (parent) SetParent(parent);
  m_nItemHeight = m_nFontHeight = DrawFontHeight(this, 0);
}

int CPopupMenu::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  if (!helper || !res) return 0;
  if (!AttachWithParamList(helper, this, parent, res, id)) return 0;
  // Now the menu has its window's font.
  m_nItemHeight = m_nFontHeight = DrawFontHeight(this, 0);
  return LoadItems(res);
}

BOOL CPopupMenu::InitParamList(const int32_t* values, int count) { return m_grid.InitParamList(m_rect, values, count); }

int CPopupMenu::LoadItems(IResObject* res) {
  if (!res) return 0;
  m_nMenuWidth = res->GetPropertyInt("menuwidth", 50);
  m_nItemHeight = res->GetPropertyInt("itemheight", 0);
  if (m_nItemHeight == 0) m_nItemHeight = DrawFontHeight(this, 0);
  ReadLayoutColor(res, "disablecolor", &m_disableColor);
  ReadLayoutColor(res, "MenuBarColor", &m_menuBarColor);
  m_nMenuHeight = 0;
  for (int i = 0, n = res->GetSubObjCount(); i < n; ++i) {
    if (IResObject* sub = res->GetSubObj(i)) {
      const char* caption = sub->GetPropertyString("caption");
      // The id is the position in the layout, so after a null sub-object ids and row indexes
      // differ: with entry 1 of 3 missing, row 1 has id 2.
      m_items.push_back({i, 1, caption ? caption : ""});
    }
    m_nMenuHeight += m_nItemHeight;
  }
  m_nMenuHeight += kSpareHeight;
  SetVisible(FALSE);
  return 1;
}

CPopupMenu::SItem* CPopupMenu::Find(int id) {
  SItem* found = nullptr;
  for (SItem& item : m_items)
    if (item.id == id) found = &item;
  return found;
}

const char* CPopupMenu::GetItemText(int id) {
  SItem* item = Find(id);
  return item ? item->caption.c_str() : nullptr;
}

int CPopupMenu::IsItemEnabled(int id) {
  SItem* item = Find(id);
  return item ? item->enabled : 0;
}

void CPopupMenu::EnableItem(int id, int enabled) {
  if (SItem* item = Find(id)) item->enabled = enabled;
}

void CPopupMenu::Popup(const POINT* at) {
  if (!at) return;
  m_nHover = 0;
  SetFocus();
  SetWindowPos(RECT{at->x + 30, at->y, at->x + 30 + m_nMenuWidth, at->y + m_nMenuHeight});
  SetVisible(TRUE);
  SetCapture();
}

int CPopupMenu::HitTest(const POINT* pt) {
  if (!pt || m_nItemHeight <= 0) return -1;
  int row = (pt->y - m_rect.top) / m_nItemHeight;
  // The sign of the distance is tested on its own because division rounds towards zero: 5 pixels
  // above the top with rows of 20 would give row 0.
  if (pt->y - m_rect.top < 0 || row < 0 || row >= GetItemCount() || !m_items[size_t(row)].enabled) return -1;
  return row;
}

void CPopupMenu::SetHoverItem(int id) {
  for (size_t i = 0; i < m_items.size(); ++i)
    if (m_items[i].id == id) m_nHover = int(i);
}

void CPopupMenu::Close() {
  SetVisible(FALSE);
  ReleaseCapture();
}

static bool Inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

BOOL CPopupMenu::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  // Comes before the emit because the handler may delete the menu, after which no member may be
  // touched.
  Close();
  if (Inside(m_rect, x, y)) {
    POINT pt{x, y};
    int row = HitTest(&pt);
    if (row != -1) m_sigItemChosen.emit(m_items[size_t(row)].id);  // the owner may delete the menu
    return TRUE;
  }
  // A click outside closes the menu and is still handed to the window under it.
  if (XWindow* below = GetWindowBelowCursor(x, y, 3)) below->OnMouseDown(button, keys, x, y);
  return TRUE;
}

BOOL CPopupMenu::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  if (Inside(m_rect, pt.x, pt.y)) {
    m_nHover = HitTest(&pt);
  } else if (XWindow* below = GetWindowBelowCursor(pt.x, pt.y, 3)) {
    // If the menu itself were found here, the call would repeat without end.
    if (below != this) below->OnMouseMove(flags, keys, pt);
  }
  return TRUE;
}

BOOL CPopupMenu::OnKeyDown(uint32_t, uint32_t) {
  SetVisible(FALSE);
  return TRUE;
}

void CPopupMenu::OnKillFocus() { SetVisible(FALSE); }

// Each 5-6-5 field f of the bar colour gives ((255 - f) >> 1) in the field's width.
static uint16_t HoverTextColour(uint16_t bar) {
  // The mask keeps a result inside its field: a red field of 18 gives 237 >> 1 = 118, of which the
  // low five bits are 22. Without it green and blue would spill into the field above.
  int r = ((255 - (bar >> 11 & 0x1F)) >> 1) & 0x1F;
  int g = ((255 - (bar >> 5 & 0x3F)) >> 1) & 0x3F;
  int b = ((255 - (bar & 0x1F)) >> 1) & 0x1F;
  return uint16_t(r << 11 | g << 5 | b);
}

void CPopupMenu::OnDraw(ICanvas* canvas, const RECT* update) {
  ITTFont* font = GetDrawFont();
  if (canvas && font && !m_items.empty()) {
    RECT area{m_rect.left + 2, m_rect.top + 2, m_rect.right - 2, m_rect.bottom - 2};
    for (size_t i = 0; i < m_items.size(); ++i) {
      const SItem& item = m_items[i];
      RECT row{area.left, area.top + int(i) * m_nItemHeight, area.right, area.top + int(i + 1) * m_nItemHeight};
      uint16_t colour = GetForeColor();
      // Tested before the hover, so a disabled first row gets no bar although Popup sets m_nHover
      // to 0.
      if (!item.enabled) {
        colour = m_disableColor;
      } else if (int(i) == m_nHover) {
        canvas->FillRect(row, m_menuBarColor, 0, 255);
        colour = HoverTextColour(m_menuBarColor);
      }
      canvas->DrawText(font, area.left + 10, row.top + ((m_nItemHeight - m_nFontHeight) >> 1), item.caption.c_str(),
                       int(item.caption.size()), colour, 1, &row);
    }
  }
  XWindow::OnDraw(canvas, update);
}

// Without a picture the library's own background.
void CPopupMenu::OnEraseBkgnd(ICanvas* canvas) {
  if (!m_pBitmap) return XWindow::OnEraseBkgnd(canvas);
  // m_rect serves as both window and update, so the whole background is painted each time.
  if (canvas) m_grid.Paint(canvas, m_pBitmap, m_rect, m_rect, m_alpha, m_bMask);
}
