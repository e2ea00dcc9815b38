/*
 * Implements a multi-column list with a clickable header, sorting, check cells, row selection and
 * a scroll bar. InitParams loads the columns; after that InsertItem builds rows with one cell per
 * column, and the cell in m_nIndexColumn is the row's key for searches and for its special colour.
 * Mouse input goes through hit tests that turn a point into a row or column, or -1, and from there
 * into selection, sorting or toggling, which change the members and ask for a repaint. OnDraw
 * paints from the rows, the scroll position, the selection and the hover cell.
 */
#include "controls/ListCtrl.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "controls/LayoutProps.h"
#include "core/Utility.h"
#include "platform/orlith/Paint.h"
#include "platform/orlith/XDesktop.h"

namespace {

constexpr int kCellGap = 2;
constexpr int kImageInset = 5;
constexpr int kDefaultScrollSize = 14;
constexpr int kFallbackFontHeight = 12;

// The values are the Windows virtual-key codes for these keys.
enum : uint32_t { KEY_PRIOR = 0x21, KEY_NEXT = 0x22, KEY_END = 0x23, KEY_HOME = 0x24, KEY_UP = 0x26, KEY_DOWN = 0x28 };

bool IsImageColumn(int type) { return type == LISTCOL_STATE || type == LISTCOL_FLAG || type == LISTCOL_IMAGE; }
bool IsTextColumn(int type) { return type == LISTCOL_TEXT || type == LISTCOL_NUMBERED; }

// The right and bottom edges are outside, so two rectangles that share an edge never both claim a
// point.
bool Inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// The control's edges as its own sums of edges, margins, header and row heights use
// them: a layout may put them anywhere in the int range, and a list that far off shows
// nothing either way.
constexpr LONG kReach = LONG(1) << 28;

RECT Reachable(const RECT& r) {
  auto at = [](LONG v) { return std::clamp(v, -kReach, kReach); };
  return RECT{at(r.left), at(r.top), at(r.right), at(r.bottom)};
}

// The right edge of a column of that width from left, within limit.
int ColumnRight(int left, int width, int limit) { return int(std::min<int64_t>(int64_t(left) + width, limit)); }

// Byte-wise over the shorter text, then the shorter first: GBK sorts by its codes.
bool TextLess(const std::string& a, const std::string& b) {
  size_t n = std::min(a.size(), b.size());
  int c = memcmp(a.data(), b.data(), n);
  // "AB" sorts before "ABC" because the common part is equal, while "B" sorts after "ABC" on its
  // first byte.
  return c != 0 ? c < 0 : a.size() < b.size();
}

int LowerAscii(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// Only the letters A to Z are folded; other bytes have to match exactly. The lengths are compared
// first, so a prefix is no match.
bool SameTextNoCase(const std::string& a, const char* b) {
  size_t n = strlen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i)
    if (LowerAscii(uint8_t(a[i])) != LowerAscii(uint8_t(b[i]))) return false;
  return true;
}

}  // namespace

// The scroll bar is made in the initialiser list because the other methods use it without a null
// check. Members are initialised in the order of their declaration, so m_itemForeColor has to be
// declared before m_specItemForeColor, which copies it.
CListCtrl::CListCtrl(XWindow* parent)
    : m_pScrollBar(new XScrollBar()),
      m_sortForeColor(RGB565(255, 245, 200)),
      m_headerHoverColor(RGB565(255, 200, 255)),
      m_itemBoxColor(RGB565(145, 145, 200)),
      m_itemForeColor(RGB565(255, 255, 255)),
      m_disableItemForeColor(RGB565(200, 200, 200)),
      m_tipBgColor(RGB565(100, 100, 0)),
      m_tipBoxColor(RGB565(200, 200, 0)),
      m_specItemForeColor(m_itemForeColor) {
  if (parent) SetParent(parent);
  TakeFontHeight();
  m_pScrollBar->SetStyle(1);
  m_pScrollBar->Attach(this);
  AddWindow(m_pScrollBar);
  m_pScrollBar->SetVisible(FALSE);
  m_pScrollBar->SetScrollRange(0, 0);
  m_pScrollBar->SetScrollPos(0);
  XDesktop* desktop = GetDesktop();
  IBitmap* bar = desktop ? desktop->GetSysScrollBarBitmap() : nullptr;
  m_pScrollBar->SetSize(bar ? bar->GetHeight() : kDefaultScrollSize);
  connectTo(m_pScrollBar->m_sigPosChanged, [this](int) { InvalidRect(nullptr); });
  ComputePageCount();
}

// Frees the images InitParams loaded. Cell images given to SetItemImage are not freed here, so
// their owner has to keep them alive while the rows refer to them.
CListCtrl::~CListCtrl() {
  CImageLoader* loader = CImageLoader::GetInstance();
  loader->FreeImage(m_pHeaderImage);
  for (SListCtrlColumn& c : m_columns) loader->FreeImage(c.image);
}

int CListCtrl::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  if (!helper || !res) return 0;
  if (!AttachWithParamList(helper, this, parent, res, id)) return 0;
  // Now the control has its window's font.
  TakeFontHeight();
  return InitParams(res);
}

// Sets the header two pixels higher than the font; InitParams relies on that difference. Both
// heights feed the page count, so it is computed again at the end.
void CListCtrl::TakeFontHeight() {
  int fh = DrawFontHeight(this, kFallbackFontHeight);
  m_nItemHeight = fh;
  m_nHeaderHeight = fh + 2;
  ComputePageCount();
}

// Hands the values to m_grid, which OnEraseBkgnd uses to paint the background bitmap.
BOOL CListCtrl::InitParamList(const int32_t* values, int count) { return m_grid.InitParamList(m_rect, values, count); }

int CListCtrl::InitParams(IResObject* res) {
  if (!res) return 0;
  m_nItemHeight = res->GetPropertyInt("itemheight", 0);
  // The header height less 2 is the font height TakeFontHeight last stored, which serves as the
  // fallback when the layout gives no row height.
  if (m_nItemHeight == 0) m_nItemHeight = DrawFontHeight(this, m_nHeaderHeight - 2);
  ReadLayoutColor(res, "sortforecolor", &m_sortForeColor);
  ReadLayoutColor(res, "headerhovingcolor", &m_headerHoverColor);
  ReadLayoutColor(res, "itemboxcolor", &m_itemBoxColor);
  ReadLayoutColor(res, "itemforcolor", &m_itemForeColor);
  ReadLayoutColor(res, "disableitemforcolor", &m_disableItemForeColor);
  ReadLayoutColor(res, "tipbgcolor", &m_tipBgColor);
  ReadLayoutColor(res, "tipboxcolor", &m_tipBoxColor);
  ReadLayoutColor(res, "specItemforecolor", &m_specItemForeColor);
  m_nIndexColumn = res->GetPropertyInt("indexCol", 0);
  ComputePageCount();
  const char* header = res->GetPropertyString("headerimg");
  if (header && *header) m_pHeaderImage = CImageLoader::GetInstance()->LoadImageA(header);
  int firstText = -1;
  for (int i = 0, n = res->GetSubObjCount(); i < n; ++i) {
    IResObject* sub = res->GetSubObj(i);
    SListCtrlColumn c;
    const char* caption = sub->GetPropertyString("caption");
    c.caption = caption ? caption : "";
    c.width = sub->GetPropertyInt("colwith", 50);
    c.sortable = sub->GetPropertyInt("sortable", 0);
    c.itemType = sub->GetPropertyInt("itemtype", 0);
    c.align = sub->GetPropertyInt("aligntype", 0);
    const char* image = sub->GetPropertyString("itemImag");
    // One picture is shared by the whole column for state and flag cells. Columns of type
    // LISTCOL_IMAGE take a picture per cell instead.
    if ((c.itemType == LISTCOL_STATE || c.itemType == LISTCOL_FLAG) && image && *image)
      c.image = CImageLoader::GetInstance()->LoadImageA(image);
    // SetItemImage stores empty text and data 0, so such a column has nothing to sort by.
    if (c.itemType == LISTCOL_IMAGE) c.sortable = 0;
    if (firstText < 0 && !IsImageColumn(c.itemType)) firstText = int(m_columns.size());
    m_columns.push_back(std::move(c));
  }
  // InsertItem, FindItem and OnDraw use m_nIndexColumn as a subscript without checking it, so an
  // index that is out of range or names an image column is replaced by the first column that is
  // not one. With no such column the call fails.
  if (m_nIndexColumn < 0 || m_nIndexColumn >= GetColumnCount() ||
      IsImageColumn(m_columns[size_t(m_nIndexColumn)].itemType)) {
    if (firstText < 0) return 0;
    m_nIndexColumn = firstText;
  }
  return 1;
}

// Counts the whole rows that fit below the header, less 10 pixels of margin. A height of 200 with
// a 14-pixel header and 12-pixel rows gives 176 / 12 = 14. A row height of zero gives no rows
// instead of a division by zero.
void CListCtrl::ComputePageCount() {
  m_nPageCount =
      m_nItemHeight > 0 ? ClampToInt((int64_t(m_rect.bottom) - m_rect.top - m_nHeaderHeight - 10) / m_nItemHeight) : 0;
}

void CListCtrl::SetWindowPos(const RECT& rect) {
  XWindow::SetWindowPos(rect);
  int size = m_pScrollBar->GetSize();
  // The bar stands 3 pixels inside the right, top and bottom edges: with the right edge at 300 and
  // a size of 14 it spans 283 to 297. The sums are 64-bit because a layout can place the edges
  // near the int limits.
  const RECT bar = RectClamped(int64_t(rect.right) - 3 - size, int64_t(rect.top) + 3, int64_t(rect.right) - 3,
                               int64_t(rect.bottom) - 3);
  m_pScrollBar->SetWindowPos(bar);
  // The page count has to be new before the next line passes it to the bar.
  ComputePageCount();
  m_pScrollBar->SetVisibleCount(m_nPageCount);
  m_pScrollBar->InvalidRect(nullptr);
}

bool CListCtrl::InScrollBar(int x, int y) const {
  if (!m_pScrollBar->IsVisible()) return false;
  RECT r;
  m_pScrollBar->GetWindowRect(&r);
  return Inside(r, x, y);
}

// The width the header hit tests take off the right side: the bar and its 3-pixel margin, or
// nothing while the bar is hidden.
int CListCtrl::ScrollReserve() const { return m_pScrollBar->IsVisible() ? m_pScrollBar->GetSize() + 3 : 0; }

// ---- rows and cells --------------------------------------------------------------------------

void CListCtrl::UpdateScrollRange() {
  // The bar's range is the number of rows that don't fit: 30 rows with a page of 14 give positions
  // 0 to 16.
  int extra = GetItemCount() - m_nPageCount;
  if (extra > 0) {
    m_pScrollBar->SetVisible(TRUE);
    m_pScrollBar->SetEnabled(TRUE);
    m_pScrollBar->SetScrollRange(0, extra);
  } else {
    m_pScrollBar->SetScrollRange(0, 0);
    m_pScrollBar->SetScrollPos(0);
    m_pScrollBar->SetVisible(FALSE);
    m_pScrollBar->SetEnabled(FALSE);
  }
  // The first visible row stays within the rows there are.
  m_pScrollBar->SetScrollPos(std::clamp(GetTopIndex(), 0, std::max(extra, 0)));
  m_pScrollBar->InvalidRect(nullptr);
}

void CListCtrl::DeleteAllItems() {
  m_rows.clear();
  // The selection and hover numbers would otherwise refer to rows that are gone.
  m_nCurSel = m_nHoverRow = m_nHoverColumn = -1;
  UpdateScrollRange();
}

// Fills only the key cell; the others stay default until SetItemText, SetItemImage or SetItemState
// writes them. An index outside 0 to the row count, such as -1, appends. Null text is refused with
// 0.
int CListCtrl::InsertItem(int index, const char* text, u32 data, bool special) {
  if (!text) return 0;
  // The row gets its cell count here, so the columns have to be loaded before any row is added.
  // Drawing and sorting index each row by column number without checking its size.
  Row row(m_columns.size());
  if (!row.empty()) {
    SListCtrlCell& key = row[size_t(m_nIndexColumn)];
    key.text = text;
    key.data = data;
    key.special = special;
  }
  if (index >= 0 && index <= GetItemCount())
    m_rows.insert(m_rows.begin() + index, std::move(row));
  else
    m_rows.push_back(std::move(row));
  // While all rows fit on one page there is nothing to scroll, so the bar is left as it is.
  if (GetItemCount() > m_nPageCount) UpdateScrollRange();
  return 1;
}

bool CListCtrl::ValidCell(int row, int col) const {
  return row >= 0 && row < int(m_rows.size()) && col >= 0 && col < int(m_columns.size());
}

// Replaces the whole cell, including its special mark: writing the key cell this way returns the
// row to the normal colour. Empty text is accepted, null is not.
int CListCtrl::SetItemText(int row, int col, const char* text, u32 data) {
  if (!text || !ValidCell(row, col) || !IsTextColumn(m_columns[size_t(col)].itemType)) return 0;
  m_rows[size_t(row)][size_t(col)] = SListCtrlCell{text, data, false, nullptr};
  return 1;
}

int CListCtrl::SetItemImage(int row, int col, IBitmap* image) {
  if (!ValidCell(row, col) || m_columns[size_t(col)].itemType != LISTCOL_IMAGE) return 0;
  m_rows[size_t(row)][size_t(col)] = SListCtrlCell{"", 0, false, image};
  return 1;
}

int CListCtrl::SetItemState(int row, int col, int state) {
  if (!ValidCell(row, col)) return 0;
  int type = m_columns[size_t(col)].itemType;
  // State columns accept 0 to 3, one value for each frame of their picture, and flag columns
  // accept 0 or 1. Other column types take any number here.
  if ((type == LISTCOL_STATE && (state < 0 || state > 3)) || (type == LISTCOL_FLAG && (state < 0 || state > 1)))
    return 0;
  m_rows[size_t(row)][size_t(col)] = SListCtrlCell{"", u32(state), false, nullptr};
  return 1;
}

// Returns -1 for a row that doesn't exist. Later rows move up by one, so row numbers a caller
// holds beyond this one change meaning.
int CListCtrl::DeleteItem(int row) {
  if (row < 0 || row >= GetItemCount()) return -1;
  m_rows.erase(m_rows.begin() + row);
  // Any other selection keeps its number, even one that now lies past the last row, and
  // the scroll range stays: only DeleteAllItems resets them. Painting and the
  // selection's users bound themselves by the rows there are.
  if (m_nCurSel == row) m_nCurSel = -1;
  if (m_nHoverRow >= GetItemCount()) m_nHoverRow = -1;
  InvalidRect(nullptr);
  return 1;
}

// Compares the key cells from start onwards. To find the next match, pass the previous result plus
// one; a start past the end gives -1.
int CListCtrl::FindItemByData(int start, u32 data) {
  if (start < 0) return -1;
  for (int i = start; i < GetItemCount(); ++i)
    if (m_rows[size_t(i)][size_t(m_nIndexColumn)].data == data) return i;
  return -1;
}

int CListCtrl::FindItem(int start, const char* text) {
  if (start < 0 || !text) return -1;
  for (int i = start; i < GetItemCount(); ++i)
    if (SameTextNoCase(m_rows[size_t(i)][size_t(m_nIndexColumn)].text, text)) return i;
  return -1;
}

std::string CListCtrl::GetShownText() const {
  std::string text;
  for (size_t r = 0; r < m_rows.size(); ++r) {
    if (r) text += '\n';
    for (size_t c = 0; c < m_rows[r].size(); ++c) text += (c ? " | " : "") + m_rows[r][c].text;
  }
  return text;
}

// A column out of range, such as -1, reads the key cell. The pointer refers to the cell's own
// string and is good only until that cell is rewritten or the rows are inserted, deleted or
// sorted. A missing row gives null.
const char* CListCtrl::GetItemText(int row, int col) {
  if (row < 0 || row >= GetItemCount()) return nullptr;
  if (col < 0 || col >= GetColumnCount()) col = m_nIndexColumn;
  return m_rows[size_t(row)][size_t(col)].text.c_str();
}

u32 CListCtrl::GetItemData(int row, int col) {
  if (row < 0 || row >= GetItemCount()) return 0;
  if (col < 0 || col >= GetColumnCount()) col = m_nIndexColumn;
  return m_rows[size_t(row)][size_t(col)].data;
}

// Unlike GetItemData, this has no fallback to the key column and reports a missing cell as -1, not
// 0.
int CListCtrl::GetCellData(int row, int col) {
  return ValidCell(row, col) ? int(m_rows[size_t(row)][size_t(col)].data) : -1;
}

// ---- selection and sorting ---------------------------------------------------------------

int CListCtrl::SetCurSel(int row) {
  if (row >= GetItemCount()) return -1;
  if (row == m_nCurSel) return m_nCurSel;
  m_nCurSel = std::max(row, -1);
  InvalidRect(nullptr);
  m_sigSelChanged.emit(m_nCurSel);
  return m_nCurSel;
}

// Signals even if the row is already selected, so a repeated right click is reported again.
int CListCtrl::SelectWithPoint(int row, const POINT* pt) {
  if (row >= GetItemCount()) return -1;
  m_nCurSel = std::max(row, -1);
  InvalidRect(nullptr);
  // A handler of the first signal may change m_nCurSel; the copy makes both signals carry the same
  // row.
  int sel = m_nCurSel;
  m_sigSelChanged.emit(sel);
  // The point is packed with y in the upper 16 bits and x in the lower: (300, 20) becomes 20 *
  // 65536 + 300 = 1311020.
  m_sigRowMenu.emit(sel, pt ? int(u32(pt->y) << 16 | u32(pt->x)) : 0);
  return sel;
}

void CListCtrl::GetSortState(int* col, bool* ascending) {
  if (col) *col = m_nSortColumn;
  if (ascending) *ascending = m_nSortColumn >= 0 ? m_columns[size_t(m_nSortColumn)].ascending : false;
}

void CListCtrl::ClearHeaderMarks() {
  for (SListCtrlColumn& c : m_columns) c.hover = false;
}

// The rows keep their present order. With no sort column recorded, the next SortByColumn starts
// ascending.
void CListCtrl::ResetSort() {
  ClearHeaderMarks();
  m_nSortColumn = -1;
}

// The selection keeps its number and so marks whatever row now stands there.
void CListCtrl::Sort(int col) {
  m_nSortColumn = col;
  const SListCtrlColumn& c = m_columns[size_t(col)];
  // Columns of type LISTCOL_TEXT compare their text; the rest, LISTCOL_NUMBERED included, compare
  // the data even where they show text.
  bool text = c.itemType == LISTCOL_TEXT, up = c.ascending;
  // Row numbers are sorted instead of the rows, so each row is moved just once, when the result is
  // built.
  std::vector<size_t> order(m_rows.size());
  std::iota(order.begin(), order.end(), size_t(0));
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const SListCtrlCell& x = m_rows[a][size_t(col)];
    const SListCtrlCell& y = m_rows[b][size_t(col)];
    // Descending order swaps the operands. Negating the ascending result would call equal cells
    // "less" both ways, which std::sort does not allow. Equal cells end up in no particular order.
    bool less = up ? (text ? TextLess(x.text, y.text) : x.data < y.data)
                   : (text ? TextLess(y.text, x.text) : y.data < x.data);
    return less;
  });
  std::vector<Row> sorted;
  sorted.reserve(m_rows.size());
  for (size_t i : order) sorted.push_back(std::move(m_rows[i]));
  m_rows = std::move(sorted);
  InvalidRect(nullptr);
}

// Takes the direction from the caller, unlike SortByColumn, which flips it on a repeated click.
void CListCtrl::SortItems(int col, bool ascending) {
  if (col < 0 || col >= GetColumnCount() || !m_columns[size_t(col)].sortable) return;
  ClearHeaderMarks();
  m_columns[size_t(col)].ascending = ascending;
  Sort(col);
}

// The header click: a new column starts ascending, and a second click on the same one turns it
// descending. -1 means that no header cell was hit.
int CListCtrl::SortByColumn(int col) {
  if (col == -1) return -1;
  if (col < 0 || col >= GetColumnCount() || !m_columns[size_t(col)].sortable) return 0;
  ClearHeaderMarks();
  SListCtrlColumn& c = m_columns[size_t(col)];
  c.hover = true;
  c.ascending = col == m_nSortColumn ? !c.ascending : true;
  Sort(col);
  return 0;
}

// Returns 1 only for a sortable column, which OnMouseMove takes as the cue for the other cursor.
// The column must be -1 or valid, as HeaderFromPoint delivers it.
int CListCtrl::SetHeaderHover(int col) {
  ClearHeaderMarks();
  if (col == -1) return 0;
  if (!m_columns[size_t(col)].sortable) {
    InvalidRect(nullptr);
    return 0;
  }
  m_columns[size_t(col)].hover = true;
  return 1;
}

// States 0 and 1 are the two that ToggleCheck can flip; a state cell holding 2 or 3 does not count
// as a check cell.
int CListCtrl::IsCheckCell(int row, int col) {
  return row != -1 && col != -1 && ValidCell(row, col) && m_columns[size_t(col)].itemType == LISTCOL_STATE &&
                 m_rows[size_t(row)][size_t(col)].data < 2
             ? 1
             : 0;
}

// Works on the selected row, not on the row under the mouse: OnMouseDown selects the row and
// OnMouseUp then supplies the column.
int CListCtrl::ToggleCheck(int col) {
  if (col == -1 || m_nCurSel == -1 || !ValidCell(m_nCurSel, col) || m_columns[size_t(col)].itemType != LISTCOL_STATE)
    return -1;
  u32& data = m_rows[size_t(m_nCurSel)][size_t(col)].data;
  if (data > 1) return -1;
  data = data ? 0 : 1;
  InvalidRect(nullptr);
  return 0;
}

void CListCtrl::SetTopIndex(int top) {
  m_pScrollBar->SetScrollPos(top);
  m_pScrollBar->InvalidRect(nullptr);
}

// Scrolls as little as needed. With top 5 and a page of 10, row 20 sets the top to 11, which makes
// it the last visible row.
void CListCtrl::EnsureVisible(int row) {
  if (row < 0 || row >= GetItemCount()) return;
  // A page of 0 counts as 1, otherwise the sum below would put the top one past the row.
  const int top = GetTopIndex(), page = std::max(m_nPageCount, 1);
  if (row < top)
    SetTopIndex(row);
  else if (row >= top + page)
    SetTopIndex(row - page + 1);
}

// ---- hit testing ---------------------------------------------------------------------------

int CListCtrl::RowFromPoint(const POINT* pt) {
  if (!pt || m_nItemHeight <= 0) return -1;
  // With rows of 12 pixels, a point 26 pixels below the header lies in the third visible row, the
  // top index plus 2. Division truncates toward zero, so points just above the first row also give
  // the top row; OnMouseDown therefore tests the header first.
  int row = GetTopIndex() + (pt->y - (m_rect.top + m_nHeaderHeight)) / m_nItemHeight;
  return row < 0 || row >= GetItemCount() ? -1 : row;
}

int CListCtrl::HeaderFromPoint(const POINT* pt) {
  if (!pt) return -1;
  const RECT own = Reachable(m_rect);
  int right = own.left, limit = own.right - ScrollReserve();
  for (int i = 0; i < GetColumnCount(); ++i) {
    // With the left edge at 0 and widths of 50, the cells span 2 to 52 and 54 to 104. Once a
    // column is cut off at the limit, later ones have their right edge left of their left edge and
    // match no point.
    int left = right + kCellGap;
    right = ColumnRight(left, m_columns[size_t(i)].width, limit);
    RECT cell{left, own.top, right, AddClamped(own.top, m_nHeaderHeight)};
    if (Inside(cell, pt->x, pt->y)) return i;
  }
  return -1;
}

int CListCtrl::IsInHeader(const POINT* pt) {
  const RECT own = Reachable(m_rect);
  RECT band{own.left, own.top, own.right - ScrollReserve(), AddClamped(own.top, m_nHeaderHeight)};
  return pt && Inside(band, pt->x, pt->y) ? 1 : 0;
}

int CListCtrl::ColumnFromPoint(const POINT* pt) {
  const RECT own = Reachable(m_rect);
  if (!pt || pt->y <= AddClamped(own.top, m_nHeaderHeight)) return -1;
  int right = own.left, limit = own.right - ScrollReserve();
  for (int i = 0; i < GetColumnCount(); ++i) {
    const SListCtrlColumn& c = m_columns[size_t(i)];
    int left = right + kCellGap;
    right = ColumnRight(left, c.width, limit);
    // Text columns reach 10 pixels past their width. State pictures hold four frames side by side,
    // so one 64 pixels wide reaches 64 / 4 + 10 = 26 pixels. Columns without a picture of their
    // own get -1 and are never hit. Where two reaches overlap, the earlier column wins.
    int64_t reach = IsTextColumn(c.itemType) ? int64_t(c.width) + 10 : c.image ? c.image->GetWidth() / 4 + 10 : -1;
    if (reach >= 0 && left < pt->x && pt->x < left + reach) return i;
  }
  return -1;
}

// ---- input --------------------------------------------------------------------------------

BOOL CListCtrl::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  POINT pt{x, y};
  bool inBar = InScrollBar(x, y);
  if (Inside(m_rect, x, y)) {
    if (button == MOUSE_LEFT) {
      if (inBar) {
        m_pScrollBar->OnMouseDown(button, keys, x, y);
        return FALSE;
      }
      // A click below the last row gives row -1 and so clears the selection.
      if (IsInHeader(&pt))
        SortByColumn(HeaderFromPoint(&pt));
      else
        SetCurSel(RowFromPoint(&pt));
    } else if (button == MOUSE_RIGHT) {
      if (inBar) return FALSE;
      if (!IsInHeader(&pt)) SelectWithPoint(RowFromPoint(&pt), &pt);
    }
  }
  return XWindow::OnMouseDown(button, keys, x, y);
}

BOOL CListCtrl::OnMouseUp(uint32_t button, uint32_t keys, int x, int y) {
  POINT pt{x, y};
  if (button == MOUSE_LEFT && Inside(m_rect, x, y)) ToggleCheck(ColumnFromPoint(&pt));
  return XWindow::OnMouseUp(button, keys, x, y);
}

BOOL CListCtrl::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  XDesktop* desktop = GetDesktop();
  // While this window holds the capture, moves drag the selection; otherwise they update the hover
  // state and the cursor.
  bool captured = desktop && desktop->GetCaptureWindow() == this;
  if (!captured) {
    if (InScrollBar(pt.x, pt.y)) {
      m_pScrollBar->OnMouseMove(flags, keys, pt);
      return FALSE;
    }
    if (SetHeaderHover(HeaderFromPoint(&pt))) {
      SetCursor(1);
    } else {
      // OnDraw uses this pair to decide which cut cell shows its full text as a tip.
      m_nHoverRow = RowFromPoint(&pt);
      m_nHoverColumn = ColumnFromPoint(&pt);
      SetCursor(IsCheckCell(m_nHoverRow, m_nHoverColumn) ? 1 : 0);
    }
  } else if (flags & 1) {
    int row = RowFromPoint(&pt);
    // Only rows on the current page are taken, so dragging past an edge leaves the selection where
    // it was. A miss of -1 fails the test as well.
    if (row >= GetTopIndex() && row <= GetTopIndex() + m_nPageCount - 1) SetCurSel(row);
  }
  return XWindow::OnMouseMove(flags, keys, pt);
}

BOOL CListCtrl::OnMouseWheel(uint32_t keys, int delta, int x, int y) {
  if (!m_pScrollBar->IsVisible()) return XWindow::OnMouseWheel(keys, delta, x, y);
  for (int i = 0; i < (delta < 0 ? -delta : delta); ++i) delta < 0 ? m_pScrollBar->LineRightDown() : m_pScrollBar->LineLeftUp();
  return FALSE;
}

// Each key moves the selection first and then scrolls if the selected row has left the page.
// Handled keys return FALSE without reaching XWindow.
BOOL CListCtrl::OnKeyDown(uint32_t key, uint32_t flags) {
  int n = GetItemCount();
  switch (key) {
    case KEY_PRIOR:
      // With row 20 selected and a page of 14 this selects row 6; from row 5 it stops at 0.
      SetCurSel(std::max(0, m_nCurSel - m_nPageCount));
      if (m_nCurSel < GetTopIndex()) m_pScrollBar->PageLeftUp();
      return FALSE;
    case KEY_NEXT:
      SetCurSel(std::min(m_nCurSel + m_nPageCount, n - 1));
      if (m_nCurSel >= GetTopIndex() + m_nPageCount) m_pScrollBar->PageRightDown();
      return FALSE;
    case KEY_END:
      SetCurSel(n - 1);
      m_pScrollBar->SetScrollPos(m_pScrollBar->GetMax());
      return FALSE;
    case KEY_HOME:
      SetCurSel(0);
      m_pScrollBar->SetScrollPos(0);
      return FALSE;
    case KEY_UP:
      if (m_nCurSel > 0) SetCurSel(m_nCurSel - 1);
      if (m_nCurSel < GetTopIndex()) m_pScrollBar->LineLeftUp();
      return FALSE;
    case KEY_DOWN:
      // On the last row SetCurSel refuses the number one past the end, so the selection stays.
      SetCurSel(m_nCurSel + 1);
      if (m_nCurSel >= GetTopIndex() + m_nPageCount) m_pScrollBar->LineRightDown();
      return FALSE;
    default:
      return XWindow::OnKeyDown(key, flags);
  }
}

void CListCtrl::OnMouseEnter() {
  if (m_bEnabled) SetCursor(1);
  XWindow::OnMouseEnter();
}

void CListCtrl::OnMouseExit() {
  if (m_bEnabled) SetCursor(0);
  XWindow::OnMouseExit();
}

// ---- painting ------------------------------------------------------------------------------

bool CListCtrl::DrawCutText(ICanvas* canvas, std::string s, const RECT& r, int align, uint16_t colour) {
  ITTFont* font = GetDrawFont();
  int width = ClampToInt(int64_t(r.right) - r.left);
  if (!canvas || !font || width <= 0 || r.bottom <= r.top) return false;
  int w = font->GetTextWidth(s.c_str(), int(s.size()));
  bool cut = w > width;
  int x = r.left;
  if (cut) {
    // Characters are found from the front: a trail byte may look like a lead byte.
    auto lastCharSize = [&s]() { return s.size() - GbkPrefixLength(s, s.size() - 1); };
    while (s.size() > 2 && font->GetTextWidth(s.c_str(), int(s.size())) > width) s.resize(s.size() - lastCharSize());
    const size_t first = GbkPrefixLength(s, 1) == 1 ? 1 : 2;  // never replaced
    size_t dots = 0;
    // Replaces whole characters at the end by as many dots as they had bytes, three at most, so
    // the string gets no longer. Six ASCII letters "ABCDEF" become "ABC...", while a tail of
    // two-byte characters gives two dots, as a second one would make four.
    while (s.size() > first) {
      size_t size = lastCharSize();
      if (dots + size > 3) break;
      s.resize(s.size() - size);
      dots += size;
    }
    s.append(dots, '.');
  } else if (w != width) {
    if (align == 1)
      x = AddClamped(r.right, -int64_t(w));
    else if (align == 2)
      x = ClampToInt(r.left + (int64_t(width) - w) / 2);
  }
  canvas->DrawText(font, x, r.top, s.c_str(), int(s.size()), colour, 1, &r);
  return cut;
}

void CListCtrl::OnDraw(ICanvas* canvas, const RECT* update) {
  XWindow::OnDraw(canvas, update);
  if (!canvas || m_columns.empty()) return;
  int barWidth = m_pScrollBar->IsVisible() ? m_pScrollBar->GetSize() : 0;
  const RECT own = Reachable(m_rect);
  // The drawing area inside the margins; a visible scroll bar narrows it, so no column is laid out
  // underneath.
  RECT c{own.left + 4, own.top + 3, own.right - 3 - barWidth, own.bottom - 3};
  ITTFont* font = GetDrawFont();
  int fh = font ? font->GetHeight() : 0;
  // Header: the cut column and the last one end it.
  for (int i = 0, x = c.left; i < GetColumnCount(); ++i) {
    const SListCtrlColumn& col = m_columns[size_t(i)];
    int left = x + kCellGap, right = ColumnRight(left, col.width, c.right);
    uint16_t colour = col.hover ? m_headerHoverColor : i == m_nSortColumn ? m_sortForeColor : GetForeColor();
    DrawCutText(canvas, col.caption, RECT{left, c.top, right, AddClamped(c.top, m_nHeaderHeight)}, col.align, colour);
    if (right >= c.right) break;
    x = right;
  }
  if (m_rows.empty() || m_nItemHeight <= 0) return;
  // When all rows fit, drawing starts at row 0 whatever the scroll position says.
  int first = GetItemCount() > m_nPageCount ? GetTopIndex() : 0;
  int last = GetItemCount() > m_nPageCount ? std::min(first + m_nPageCount, GetItemCount()) : GetItemCount();
  int top = AddClamped(int64_t(c.top) + 2, m_nHeaderHeight);
  // The tip of a cut cell under the mouse goes over every row, so it is drawn last.
  const std::string* tipText = nullptr;
  int tipX = 0, tipTop = 0;
  for (int r = first; r < last; ++r, top = AddClamped(top, m_nItemHeight)) {
    const int64_t end = int64_t(top) + m_nItemHeight;
    // A row that would cross the bottom edge is left out entirely, not drawn in part.
    if (end > c.bottom) break;
    const int bottom = int(end);
    const Row& row = m_rows[size_t(r)];
    bool special = row[size_t(m_nIndexColumn)].special;
    // The special colour takes precedence over both the enabled and the disabled one, and over the
    // selection's text colour below.
    uint16_t colour = special ? m_specItemForeColor : m_bEnabled ? m_itemForeColor : m_disableItemForeColor;
    if (r == m_nCurSel) {
      uint16_t box = m_itemBoxColor;
      // Without focus each 5-6-5 channel of the box is halved: red 18, green 36, blue 25 become 9,
      // 18 and 12.
      if (!IsGlobalFocus()) box = uint16_t(((box >> 12) & 0x0F) << 11 | ((box >> 6) & 0x1F) << 5 | ((box & 0x1F) >> 1));
      canvas->FillRect(RECT{c.left, top, c.right, bottom}, box, 0, 256);
      // The complement of the full box colour contrasts with it; the dimmed box keeps the same
      // text colour.
      if (!special) colour = uint16_t(~m_itemBoxColor);
    }
    for (int i = 0, x = c.left; i < GetColumnCount(); ++i) {
      const SListCtrlColumn& col = m_columns[size_t(i)];
      const SListCtrlCell& cell = row[size_t(i)];
      int left = x + kCellGap, right = ColumnRight(left, col.width, c.right);
      if (IsTextColumn(col.itemType)) {
        bool cut =
            DrawCutText(canvas, cell.text, RECT{left, top + ((m_nItemHeight - fh) >> 1), right, bottom}, col.align, colour);
        if (cut && r == m_nHoverRow && i == m_nHoverColumn) {
          tipText = &cell.text;
          tipX = left;
          tipTop = top;
        }
      } else if (m_alpha != 0) {
        IBitmap* image = col.itemType == LISTCOL_IMAGE ? cell.image : col.image;
        int flags = 0;
        if (image && m_alpha < 256) {
          image->SetAlpha(m_alpha);
          flags = 3 | (m_bMask ? 4 : 0);
        }
        if (image && col.itemType == LISTCOL_STATE) {
          // The state picks one of four frames: in a picture 64 pixels wide each frame is 16, and
          // state 2 is copied from x = 32. The check below skips a state whose frame would start
          // past the picture.
          int fw = image->GetWidth() / 4;
          if (int64_t(fw) * cell.data < image->GetWidth())
            image->Draw(canvas, left + kImageInset, top, fw, image->GetHeight(), fw * int(cell.data), 0, flags);
        } else if (image && (col.itemType == LISTCOL_IMAGE || cell.data == 1)) {
          // A picture cell draws its own image; a flag cell draws its column's image at 1 and
          // nothing at 0.
          image->Draw(canvas, left + kImageInset, top, image->GetWidth(), image->GetHeight(), 0, 0, flags);
        }
      }
      // A column that reaches the right edge ends the row, since those after it have no room.
      if (right >= c.right) break;
      x = right;
    }
  }
  if (tipText) DrawCellTip(canvas, *tipText, tipX, tipTop);
}

// Uses the font without a check: the caller has a tip only after DrawCutText returned true, which
// requires a font.
void CListCtrl::DrawCellTip(ICanvas* canvas, const std::string& text, int x, int top) {
  ITTFont* font = GetDrawFont();
  int w = font->GetTextWidth(text.c_str(), int(text.size())), h = font->GetHeight();
  // One pixel of border on each side: text 40 wide and 12 high at (100, 50) gets a box from (99,
  // 49) to (141, 63).
  RECT box{x - 1, top - 1, x + w + 1, top + h + 1};
  canvas->FillRect(box, m_tipBgColor, 0, 256);
  canvas->DrawLine(box.left, box.top, box.right, box.top, m_tipBoxColor, 0, 256);
  canvas->DrawLine(box.left, box.top, box.left, box.bottom, m_tipBoxColor, 0, 256);
  canvas->DrawLine(box.left, box.bottom, box.right, box.bottom, m_tipBoxColor, 0, 256);
  canvas->DrawLine(box.right, box.top, box.right, box.bottom, m_tipBoxColor, 0, 256);
  canvas->DrawText(font, x, top, text.c_str(), int(text.size()), m_itemForeColor, 0, nullptr);
}

void CListCtrl::OnEraseBkgnd(ICanvas* canvas) {
  if (!canvas) return;
  if (m_pBitmap) {
    RECT clip;
    canvas->GetClip(&clip);
    m_grid.Paint(canvas, m_pBitmap, m_rect, clip, m_alpha, m_bMask);
  } else {
    XWindow::OnEraseBkgnd(canvas);  // the library's own background
  }
  if (!m_pHeaderImage || m_alpha == 0) return;
  int w = m_pHeaderImage->GetWidth(), h = m_pHeaderImage->GetHeight();
  // A picture without width would never advance the tiling loop below.
  if (w <= 0) return;
  int flags = 0;
  if (m_alpha < 256) {
    m_pHeaderImage->SetAlpha(m_alpha);
    flags = 3 | (m_bMask ? 4 : 0);
  }
  // Repeats the picture along the header and trims the last piece: a list 250 wide with a picture
  // of 100 draws 100, 100 and 50.
  for (int x = 0, total = m_rect.right - m_rect.left; x < total; x += w)
    m_pHeaderImage->Draw(canvas, m_rect.left + x, m_rect.top, std::min(w, total - x), h, 0, 0, flags);
}
