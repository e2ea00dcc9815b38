/*
 * Runs the roaming trader's window and its buy dialog on two shared tables, one of single goods
 * and one of pairs. Choosing goods in the list asks the server for them, and its answer comes back
 * as an event that fills the cells and labels. Clicks on a cell raise the quantity, and the buy
 * button sends a request to the dialog, which takes the trader's place on screen. The dialog
 * checks money, bag space and the accepted currency before it calls the server script. The
 * trader's Create loads the tables, so it has to run before either window looks anything up.
 */
#include "trade/YunYoTraderWnd.h"

#include "trade/ShopData.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/LayoutProps.h"
#include "controls/TraderTypeListBox.h"
#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "trade/BagSpace.h"

namespace {

constexpr int kTimerMs = 50;
constexpr int kMsgSize = 64;
constexpr size_t kLabelMax = 255;
constexpr size_t kScriptMax = 127;
constexpr size_t kLineMax = 63;
// Prices and totals in game money are in gold, the player's money attribute is in copper; this
// factor stands between them in the dialog.
constexpr int kCopperPerGold = 10000;
constexpr const char* kRequestList = "T1488YK_RequestList_ClientCallback?1=%d";

void ShowWnd(int id, int mode) {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(id, mode);
}

void SetText(XWindow* w, const std::string& text) {
  if (w) w->SetWindowTextA(text.c_str());
}

IVipService* Vip() {
  IGameData* data = GameData();
  return data ? static_cast<IVipService*>(data->GetService(DATA_VIP)) : nullptr;
}

// The label's decimal value, clamped to the int range.
int LabelValue(XWindow* w) { return w ? ClampToInt(strtoll(w->GetText(), nullptr, 10)) : 0; }

// The text of the discount: one silver counts as ten points.
// The pair's line ends in a blank.
std::string Discount(int64_t silver, int64_t list, bool pair) {
  // A list price of 0 would divide by zero and counts as no discount. With silver 30 and list 500,
  // q is 0.6, so the text reads 6.00 and the saving is 500 - 300 = 200 points.
  float q = list == 0 ? 1.0f : float(double(silver) * 10.0 / double(list));
  int saving = ClampToInt(list - silver * 10);
  return pair ? StrFormatCut(kLabelMax, "%1.2f折(为您节省%d点券) ", double(q * 10), saving)
              : StrFormatCut(kLabelMax, "%1.2f折(为您节省%d点券)", double(q * 10), saving);
}

}  // namespace

// ---- The cells -------------------------------------------------------------------------------

void CTraderViewBoxMgr::RefreshCells(int index) {
  for (CViewBoxButtonBase* cell : m_cells) cell->SetAllBitmaps(nullptr);
  int first = index == -1 ? 0 : index;
  // Minus one means the whole grid. The sum is made in 64 bits, so the largest index cannot
  // overflow.
  int end = index == -1 ? int(m_cells.size()) : ClampToInt(int64_t(index) + 1);
  for (int i = std::max(first, 0); i < end && i < int(m_cells.size()); ++i) {
    CViewBoxButtonBase* cell = m_cells[size_t(i)];
    // Id 0 marks an empty entry. Cells without an entry or past the goods count are hidden, which
    // is how goods without a pair show a single cell.
    int item = i < GetGoodsCount() ? GetGoods(i).itemTypeId : 0;
    if (item == 0) {
      cell->SetVisible(FALSE);
      continue;
    }
    cell->SetAllBitmaps(GetItemIconOrDefault(item));
    cell->SetVisible(TRUE);
  }
}

// The list holds base pointers, and marking belongs to CViewBoxButton; cells of another kind are
// passed over.
void CTraderViewBoxMgr::SetAllMarked(int flag) {
  for (CViewBoxButtonBase* cell : m_cells)
    if (auto* b = dynamic_cast<CViewBoxButton*>(cell)) b->SetMarked(flag);
}

int CTraderViewBoxMgr::OnCellMouseDown(u32 button, u32, int, int, int index) {
  if (index < 0 || index >= GetGoodsCount()) return 1;
  // Cell 0 is the single goods, cells 1 and 2 are the pair and are marked together: a click on
  // cell 2 unmarks 0 and marks 1 and 2.
  for (int i = 0; i < int(m_cells.size()); ++i)
    if (auto* b = dynamic_cast<CViewBoxButton*>(m_cells[size_t(i)])) b->SetMarked(i == 0 ? index == 0 : index != 0 && i < 3);
  if (!m_onChosen) return 1;
  if (index == 0) {
    m_onChosen(0, button, GetGoods(0).itemTypeId, 0);
  } else if (GetGoodsCount() > 1) {
    // The pair's id is col[8] in the row of the pair's first item, so that item needs a row of its
    // own. Without one the cells are marked but nothing is chosen.
    if (const SRoamTraderRow* row = g_RoamTraderTable.Find(GetGoods(1).itemTypeId))
      m_onChosen(1, button, row->col[8], 0);
  }
  return 1;
}

// ---- The goods list --------------------------------------------------------------------------

void CTraderGoodsList::Init(XWindow* owner) {
  // A label the layout lacks stays null, which SetText accepts.
  for (int i = 0; i < LABEL_COUNT; ++i) m_labels[i] = owner->FindWindowByID(LABEL_FIRST + i);
  for (int i = 0; i < 3; ++i) m_totals[i] = owner->FindWindowByID(TOTAL_COUNT + i);
  // The callback keeps this object's address, so the list must not be copied or moved after Init.
  m_cells.SetCellChosen([this](int mode, u32 button, int id, int) { OnCellChosen(mode, button, id, 0); });
}

int CTraderGoodsList::AddCell(CViewBoxButton* cell) {
  if (!cell) return 0;
  m_cells.AddCell(cell);
  return 1;
}

void CTraderGoodsList::Reset() {
  for (XWindow* label : m_labels) SetText(label, "");
  // Mode -1 is nothing chosen, and AddOne refuses it until a cell is clicked. m_nGoods is left as
  // it was.
  m_nMode = -1;
  m_nPairId = -1;
  // Cleared before SetTotals, which prints m_nCount itself.
  m_nCount = 0;
  SetTotals(0, 0);
  m_cells.SetAllMarked(0);
}

// Unknown goods leave the list reset and give 0.
int CTraderGoodsList::ShowGoods(int goodsId, int remainingSingle, int remainingPair) {
  Reset();
  const SRoamTraderRow* row = g_RoamTraderTable.Find(goodsId);
  if (!row) return 0;
  m_nGoods = goodsId;
  // Slot 0 is the goods, slots 1 and 2 the pair's two items. Without a pair row they stay at id 0,
  // and RefreshCells hides their cells.
  SGoodsEntry entries[3] = {{goodsId, 1}, {0, 0}, {0, 0}};
  if (const SRoamMatchRow* pair = g_RoamMatchMapTable.Find(row->col[8])) {
    entries[1] = {pair->col[1], 1};
    entries[2] = {pair->col[4], 1};
  }
  // SetGoods comes first because RefreshCells reads the entries back. Fewer than three cells could
  // not take the three entries.
  if (m_cells.GetCellsAdded() >= 3) m_cells.SetGoods(entries);
  m_cells.RefreshCells(-1);
  FillTexts(goodsId, remainingSingle, remainingPair);
  return 1;
}

// Labels 5 to 12 describe the goods alone, 13 to 20 the pair. Without a pair the second group
// stays blank from Reset. The game money price appears for the column values 1 and 2, and
// CheckPayKind takes 2 as accepting either currency.
void CTraderGoodsList::FillTexts(int goodsId, int r1, int r2) {
  const SRoamTraderRow* row = g_RoamTraderTable.Find(goodsId);
  if (!row) return;
  const i32* c = row->col;
  auto set = [this](int id, const std::string& text) { SetText(m_labels[id - LABEL_FIRST], text); };
  set(5, StrFormatCut(kLabelMax, "名称:%s", GetItemName(goodsId)));
  set(6, StrFormatCut(kLabelMax, "个数:%d", c[1]));
  set(7, StrFormatCut(kLabelMax, "原价:%d点券", c[2]));
  set(8, StrFormatCut(kLabelMax, "银两特价:%d银两(价值%d点券)", c[3], ClampToInt(int64_t(c[3]) * 10)));
  set(9, Discount(c[3], c[2], false));
  set(10, StrFormatCut(kLabelMax, "  VIP 价:%d银两", c[5]));
  set(11, c[9] == 1 || c[9] == 2 ? StrFormatCut(kLabelMax, "游戏币价:%d金", c[4]) : std::string());
  set(12, StrFormatCut(kLabelMax, "剩余商品:%d", r1));
  const SRoamMatchRow* pair = g_RoamMatchMapTable.Find(c[8]);
  if (!pair) return;
  const i32* p = pair->col;
  // Both items' list prices are added in 64 bits, so the sum cannot overflow before it is clamped
  // for display.
  int64_t list = int64_t(p[3]) + p[6];
  // Copied, so the second GetItemName call below cannot disturb it.
  std::string first = GetItemName(p[1]);
  set(13, StrFormatCut(kLabelMax, "名称:%s + %s ", first.c_str(), GetItemName(p[4])));
  set(14, StrFormatCut(kLabelMax, "个数:%d + %d", p[2], p[5]));
  set(15, StrFormatCut(kLabelMax, "原价:%d点券", ClampToInt(list)));
  set(16, StrFormatCut(kLabelMax, "银两特价:%d银两(价值%d点券)", p[7], ClampToInt(int64_t(p[7]) * 10)));
  set(17, Discount(p[7], list, true));
  set(18, StrFormatCut(kLabelMax, "  VIP 价:%d银两", p[9]));
  set(19, p[12] == 1 || p[12] == 2 ? StrFormatCut(kLabelMax, "游戏币价:%d金", p[8]) : std::string());
  set(20, StrFormatCut(kLabelMax, "剩余商品:%d", r2));
}

void CTraderGoodsList::OnCellChosen(int mode, u32, int pairId, int) {
  // Switching between single goods and pair starts counting afresh, so a total never mixes the
  // two. The click that switches already counts as one.
  if (mode != m_nMode) {
    m_nCount = 0;
    SetTotals(0, 0);
  }
  m_nMode = mode;
  if (mode == 1) m_nPairId = pairId;
  AddOne();
}

// Adds one to the quantity if the limit allows. Both prices are asked for the new quantity while
// m_nCount still holds the old one, because the limit test adds one to m_nCount by itself.
void CTraderGoodsList::AddOne() {
  if (m_nMode != 0 && m_nMode != 1) return;
  auto price = [this](int kind, int count, int* over) {
    return m_nMode == 0 ? GetPrice(kind, count, over) : GetPairPrice(kind, count, over);
  };
  int over = 0;
  int game = price(PRICE_GAME, m_nCount + 1, &over);
  if (over) {
    ShowError(0);
    return;
  }
  IVipService* vip = Vip();
  // Without the VIP service the silver price cannot be chosen, so the quantity stays unchanged.
  if (!vip) return;
  int ignored = 0;
  // With 2 already chosen, no VIP and col[3] = 30, the new total is 3 * 30 = 90.
  int silver = price(vip->IsVip() ? PRICE_VIP : PRICE_SILVER, m_nCount + 1, &ignored);
  ++m_nCount;
  SetTotals(silver, game);
}

int CTraderGoodsList::GetPrice(int kind, int count, int* over) const {
  // Indexed by kind: game money in col[4], silver in col[3], VIP silver in col[5]. Kind 3 passes
  // the range test to report the limit, and its price is -1, so this table is not read past its
  // end.
  static const int kColumns[3] = {4, 3, 5};
  const SRoamTraderRow* row = g_RoamTraderTable.Find(m_nGoods);
  // Returns before *over is written, so the caller has to set it beforehand, as AddOne does.
  if (kind < 0 || kind > 3 || !row) return -1;
  *over = int64_t(m_nCount) + 1 > row->col[10] ? 1 : 0;
  return kind == 3 ? -1 : ClampToInt(int64_t(count) * row->col[kColumns[kind]]);
}

int CTraderGoodsList::GetPairPrice(int kind, int count, int* over) const {
  // The same order of kinds as in GetPrice, in the pair table's columns; the limit there is
  // col[13] instead of col[10].
  static const int kColumns[3] = {8, 7, 9};
  const SRoamMatchRow* pair = FindRoamPair(m_nGoods);
  if (kind < 0 || kind > 3 || !pair) return -1;
  *over = int64_t(m_nCount) + 1 > pair->col[13] ? 1 : 0;
  return kind == 3 ? -1 : ClampToInt(int64_t(count) * pair->col[kColumns[kind]]);
}

void CTraderGoodsList::SetTotals(int silver, int game) {
  SetText(m_totals[0], StrFormat("%d", m_nCount));
  SetText(m_totals[1], StrFormat("%d", silver));
  SetText(m_totals[2], StrFormat("%d", game));
}

void CTraderGoodsList::ShowError(int index) {
  static const char* const kErrors[3] = {"对不起，您不能超过购买的上限。", "对不起，您的银两不足。",
                                         "对不起，您的游戏币不足。"};
  if (index >= 0 && index < 3) ShowSystemMsgCut(kErrors[index], kMsgSize);
}

// The low byte of the index counts, so -1 becomes 255 and gives "0", as does a label that is
// missing.
const char* CTraderGoodsList::GetTotalText(int index) const {
  int i = index & 0xFF;
  return i < 3 && m_totals[i] ? m_totals[i]->GetText() : "0";
}

// ---- The trader window -----------------------------------------------------------------------

int CYunYoTraderWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!helper) return 0;
  auto own = [&](IResObject* sub, int id, bool* ok) -> XWindow* {
    if (IsLayoutType(sub, "typelistbox")) {
      auto* list = new CTraderTypeListBox();
      *ok = list->Create(helper, this, sub, id) != 0;
      if (*ok) m_pList = list;
      return list;
    }
    if (IsLayoutType(sub, "ItemViewBox")) {
      // Cells count in layout order, and that order gives them their meaning: the first is the
      // goods, the next two the pair.
      auto* cell = new CViewBoxButton();
      *ok = cell->Create(helper, this, sub, id) != 0 && m_goods.AddCell(cell);
      return cell;
    }
    return nullptr;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  // The buttons and labels are found, not required: only a child that cannot be made fails.
  m_pSilver = Optional<XWindow>(CHILD_SILVER);
  for (int i = 0; i < 3; ++i) m_money[i] = Optional<XWindow>(CHILD_GOLD + i);
  if (m_pList)
    m_pList->SetClickHandler(std::make_unique<CListDataHandler>([this](u32 id) { OnGoodsSelected(int(id)); }));
  // The dialog is made here and kept hidden, so that OnBuy has a window to send its request to.
  if (IVaskel* vaskel = Manager()) {
    vaskel->CreateWnd(WND_YUNYO_TRADER_BUY);
    vaskel->ShowWnd(WND_YUNYO_TRADER_BUY, SHOW_MODE_HIDE);
  }
  SetTopmost(TRUE);
  // Looks the labels up by id, so it has to follow CreateWithChildren.
  m_goods.Init(this);
  IScriptFileService* files = g_pGameHost ? g_pGameHost->m_pScriptFiles : nullptr;
  g_RoamTraderTable.Load(files);
  g_RoamMatchMapTable.Load(files);
  if (auto* close = Optional<XButton>(CHILD_CLOSE)) close->m_sigClick.connect(this, [this] { HideSelf(); });
  if (auto* buy = Optional<XButton>(CHILD_BUY)) buy->m_sigClick.connect(this, [this] { OnBuy(); });
  EnableShowEvents();
  return 1;
}

int CYunYoTraderWnd::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case WE_YUNYOTRADER_2: {
      const u8* record = reinterpret_cast<const u8*>(intptr_t(p1));
      if (!record) break;
      i32 v[3];
      // The record holds three integers in a row: goods id, remaining single goods, remaining
      // pairs. Copying them asks nothing of the address's alignment.
      memcpy(v, record + kRecordValues, sizeof v);
      m_goods.ShowGoods(v[0], v[1], v[2]);
      break;
    }
    case WE_YUNYOTRADER_3: RefreshMoney(); break;
    case EVENT_SHOW_NOTICE: __Show(p1 != 0); break;
    default: break;
  }
  return 1;
}

void CYunYoTraderWnd::__Show(bool shown) {
  // The timer serves to notice the player leaving, so it runs while the window is shown.
  if (!shown) {
    m_registrations.KillTimer(this, 0);
  } else {
    m_registrations.SetTimer(this, 0, kTimerMs, "CYunYoTraderWnd::__Show");
    IGameData* data = GameData();
    // The place where the window opened is what OnTimer compares with later.
    if (const SHostPos* pos = data ? data->GetPlayerPos() : nullptr) m_openPos = *pos;
    if (m_pList) m_pList->Refill();
    // Asks for the first goods in the list at once, so the window fills without a click. The id is
    // 0 when the list is empty or missing.
    int first = m_pList && m_pList->GetItemCount() ? int(m_pList->GetItemData(0)) : 0;
    CallServerScript(StrFormatCut(kScriptMax, kRequestList, first).c_str());
    m_goods.Reset();
    ShowWnd(WND_YUNYO_TRADER_BUY, SHOW_MODE_HIDE);
  }
  RefreshMoney();
}

void CYunYoTraderWnd::OnTimer(int timerId) {
  if (timerId != 0) return;
  IGameData* data = GameData();
  const SHostPos* pos = data ? data->GetPlayerPos() : nullptr;
  // An unknown position leaves the window open.
  if (!pos) return;
  // The squared distances from the map origin are compared, not the distance walked.
  double now = double(pos->x) * pos->x + double(pos->y) * pos->y;
  double then = double(m_openPos.x) * m_openPos.x + double(m_openPos.y) * m_openPos.y;
  // Opened at (100, 100) the square sum is 20000; at (103, 104) it is 21425, so 1425 is compared
  // with the limit. The products are made in double, which keeps large coordinates from
  // overflowing an int.
  if (std::fabs(std::trunc(now - then)) > kWalkAway) HideSelf();
}

// Clears the old goods and quantity at once. The new texts appear when the server answers with
// WE_YUNYOTRADER_2.
void CYunYoTraderWnd::OnGoodsSelected(int goodsId) {
  m_goods.Reset();
  if (g_RoamTraderTable.Find(goodsId)) CallServerScript(StrFormatCut(kScriptMax, kRequestList, goodsId).c_str());
}

void CYunYoTraderWnd::OnBuy() {
  if (m_goods.GetCount() < 1) {
    ShowSystemMsgCut("您的购买数量不能为0!", kMsgSize);
    return;
  }
  // The totals are read back from the labels, so their text has to stay a plain number. The pair
  // id is left 0 here and filled in by ShowRequest. The request lives on this stack frame, which
  // is why the receiver copies it during the event.
  SYunYoBuyRequest request{m_goods.GetMode(), m_goods.GetGoodsId(), 0, m_goods.GetCount(),
                           LabelValue(FindWindowByID(CTraderGoodsList::TOTAL_GAME)),
                           LabelValue(FindWindowByID(CTraderGoodsList::TOTAL_SILVER))};
  if (IVaskel* vaskel = Manager())
    vaskel->SendEvent(WND_YUNYO_TRADER_BUY, CYunYoTraderBuyWnd::WE_YUNYOTRADERBUY_1, int(intptr_t(&request)), 0);
}

void CYunYoTraderWnd::RefreshMoney() {
  // Silver is an item in the bag and is counted as one, while game money is an attribute of the
  // player.
  SetText(m_pSilver, StrFormat("%d", GetItemCount(kRoamSilverItem)));
  IGameData* data = GameData();
  SetMoneyTexts(m_money, u32(data ? data->GetAttr(ATTR_MONEY) : 0));
}

// ---- The buy dialog --------------------------------------------------------------------------

int CYunYoTraderBuyWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!helper) return 0;
  auto own = [&](IResObject* sub, int id, bool* ok) -> XWindow* {
    // This control is left out on purpose: NotMade() is returned without clearing *ok.
    if (IsLayoutType(sub, "ProcessBarEX")) return NotMade();
    // The goods' box is the "ItemViewBox" child and its pair's the "ItemViewBox2" one,
    // wherever the layout puts them; both are cells in the layout's order.
    const int box = IsLayoutType(sub, "ItemViewBox") ? 0 : IsLayoutType(sub, "ItemViewBox2") ? 1 : -1;
    if (box < 0) return nullptr;
    auto* cell = new CViewBoxButton();
    *ok = cell->Create(helper, this, sub, id) != 0;
    if (*ok) {
      m_cells.AddCell(cell);
      // The first box of a kind is kept; a further one still joins the cells.
      if (!m_boxes[box]) m_boxes[box] = cell;
    }
    return cell;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  // The two item boxes are drawn into on every request; the labels and buttons are found,
  // not required.
  if (!m_boxes[0] || !m_boxes[1]) return 0;
  m_pLine1 = Optional<XWindow>(CHILD_LINE1);
  m_pLine2 = Optional<XWindow>(CHILD_LINE2);
  m_pSilverTotal = Optional<XWindow>(CHILD_SILVER_TOTAL);
  m_pPaySilver = Optional<XButton>(CHILD_PAY_SILVER);
  m_pPayGame = Optional<XButton>(CHILD_PAY_GAME);
  for (int i = 0; i < 3; ++i) m_money[i] = Optional<XWindow>(CHILD_GOLD + i);
  if (m_pPaySilver) m_pPaySilver->m_sigClick.connect(this, [this] { OnPaySilver(); });
  if (m_pPayGame) m_pPayGame->m_sigClick.connect(this, [this] { OnPayGameMoney(); });
  if (auto* cancel = Optional<XButton>(CHILD_CANCEL)) cancel->m_sigClick.connect(this, [this] { Close(); });
  MoveWindow(300, 200);
  EnableShowEvents();
  return 1;
}

int CYunYoTraderBuyWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == WE_YUNYOTRADERBUY_1) {
    if (const void* request = reinterpret_cast<const void*>(intptr_t(p1))) {
      // The sender's request ends with its call, so the dialog keeps its own copy for the pay
      // buttons.
      memcpy(&m_request, request, sizeof m_request);
      ShowRequest();
    }
  } else if (eventId == EVENT_SHOW_NOTICE && p1) {
    if (m_pPaySilver) m_pPaySilver->SetEnabled(TRUE);
  }
  return 1;
}

void CYunYoTraderBuyWnd::ShowRequest() {
  SYunYoBuyRequest& r = m_request;
  r.pairId = -1;
  SGoodsEntry entries[2] = {{r.goodsId, 1}, {0, 0}};
  // Mode -1 means nothing was chosen in the trader window.
  if (r.mode == -1) {
    HideSelf();
    return;
  }
  const SRoamTraderRow* row = g_RoamTraderTable.Find(r.goodsId);
  // Stays -1 for goods without a row. SendBuy later sends this id for a pair.
  if (row) r.pairId = row->col[8];
  m_boxes[0]->SetIcon(2, r.goodsId);
  if (r.mode == 0) {
    m_boxes[1]->SetVisible(FALSE);
    if (row) {
      // The row's col[1] is the number of items in one purchase: 5 in the row and a count of 3
      // show as x 15.
      SetText(m_pLine1, StrFormatCut(kLineMax, "[%s] x %d", GetItemName(r.goodsId), ClampToInt(int64_t(row->col[1]) * r.count)));
      SetText(m_pLine2, "");
    }
  } else if (r.mode == 1) {
    // In pair mode the goods themselves are the first item and pair col[4] the second, with their
    // amounts in col[2] and col[5].
    m_boxes[1]->SetVisible(TRUE);
    if (const SRoamMatchRow* pair = g_RoamMatchMapTable.Find(r.pairId)) {
      entries[1] = {pair->col[4], 1};
      m_boxes[1]->SetIcon(2, pair->col[4]);
      SetText(m_pLine2, StrFormatCut(kLineMax, "[%s] x %d", GetItemName(pair->col[4]), ClampToInt(int64_t(pair->col[5]) * r.count)));
      SetText(m_pLine1, StrFormatCut(kLineMax, "[%s] x %d", GetItemName(r.goodsId), ClampToInt(int64_t(pair->col[2]) * r.count)));
    }
  }
  if (m_cells.GetCellsAdded() >= 2) m_cells.SetGoods(entries);
  // Gold becomes copper in 64 bits and is cut to the unsigned range: 500000 gold would be
  // 5000000000 and shows as 4294967295.
  SetMoneyTexts(m_money, u32(std::clamp<int64_t>(int64_t(r.gameMoneyTotal) * kCopperPerGold, 0, UINT32_MAX)));
  SetText(m_pSilverTotal, StrFormat("%d", r.silverTotal));
  ShowWnd(GetID(), SHOW_MODE_SHOW);
  ShowWnd(WND_YUNYO_TRADER, SHOW_MODE_HIDE);
}

// The amount needed is worked out again from the table and the present VIP status, not taken from
// the total that was shown.
void CYunYoTraderBuyWnd::OnPaySilver() {
  if (!m_pPaySilver || !m_pPaySilver->IsEnabled()) return;
  const SRoamTraderRow* row = g_RoamTraderTable.Find(m_request.goodsId);
  if (!row) return;
  int silver = GetItemCount(kRoamSilverItem);
  IVipService* vip = Vip();
  bool isVip = vip && vip->IsVip();
  // Stays 0 for an unknown mode or a missing pair. Such a request passes the silver test, but
  // CheckBagSpace refuses the missing pair and CheckPayKind the unknown mode.
  int64_t need = 0;
  if (m_request.mode == 1) {
    if (const SRoamMatchRow* pair = GetPairRow(m_request.goodsId))
      need = int64_t(m_request.count) * (isVip ? pair->col[9] : pair->col[7]);
  } else if (m_request.mode == 0) {
    need = int64_t(m_request.count) * (isVip ? row->col[5] : row->col[3]);
  }
  if (silver < need) {
    ShowSystemMsgCut("您身上的银两不足，您可在道具商城用点券换购银两.", 48);
    return;
  }
  // The bag is checked before the script call goes out, and the dialog closes if the call was
  // made. After a refusal it stays open.
  if (CheckBagSpace(m_request.goodsId, m_request.count) && SendBuy(PAY_SILVER)) Close();
}

void CYunYoTraderBuyWnd::OnPayGameMoney() {
  IGameData* data = GameData();
  int64_t money = data ? data->GetAttr(ATTR_MONEY) : 0;
  // The request's total is in gold, the attribute in copper. The product is made in 64 bits.
  if (int64_t(m_request.gameMoneyTotal) * kCopperPerGold <= money) {
    if (CheckBagSpace(m_request.goodsId, m_request.count) && SendBuy(PAY_GAME_MONEY)) Close();
  } else {
    ShowSystemMsgCut("你身上的金钱不够。", kMsgSize);
  }
}

// Gives 1 if the purchase fits the free slots, 0 if not or if a row, a pair or a stack size is
// missing.
int CYunYoTraderBuyWnd::CheckBagSpace(int goodsId, int count) {
  const int stack = CheckedItemStack(goodsId, ShowShopTip);
  if (!stack) return 0;
  const SRoamTraderRow* row = g_RoamTraderTable.Find(goodsId);
  if (!row) return 0;
  int64_t need = BagSlotsFor(int64_t(count) * row->col[1], stack);
  if (m_request.mode == 1) {
    const SRoamMatchRow* pair = GetPairRow(goodsId);
    if (!pair) return 0;
    const int stack2 = CheckedItemStack(pair->col[4], ShowShopTip);
    if (!stack2) return 0;
    // Replaces the first figure instead of adding to it, since a pair has its own amount of the
    // goods in col[2]. The second item has its own stack size, so its slots are counted apart.
    need = BagSlotsFor(int64_t(count) * pair->col[2], stack) + BagSlotsFor(int64_t(count) * pair->col[5], stack2);
  }
  return CheckFreeBagSlots(need, ShowShopTip) ? 1 : 0;
}

// Single goods go out by goods id, pairs by pair id, through different scripts. CheckPayKind has
// refused other modes, so the else branch is pairs alone.
int CYunYoTraderBuyWnd::SendBuy(int payKind) {
  if (!CheckPayKind(m_request.goodsId, payKind, m_request.mode)) return 0;
  if (m_request.mode == 0)
    CallServerScript(StrFormatCut(kScriptMax, "T1488YK_BuySingle_ClientCallback?1=%d&2=%d&3=%d", m_request.goodsId,
                                  m_request.count, payKind).c_str());
  else
    CallServerScript(StrFormatCut(kScriptMax, "T1488YK_BuyAssociate_ClientCallback?1=%d&2=%d&3=%d", m_request.pairId,
                                  m_request.count, payKind).c_str());
  return 1;
}

// The accepted currency is col[9] for single goods and col[12] for a pair; 2 accepts either,
// another value must equal payKind. A wrong currency shows a message, while a missing row or an
// unknown mode gives 0 silently.
int CYunYoTraderBuyWnd::CheckPayKind(int goodsId, int payKind, int mode) {
  const SRoamTraderRow* row = g_RoamTraderTable.Find(goodsId);
  if (!row || (mode != 0 && mode != 1)) return 0;
  std::string text;
  if (mode == 0) {
    if (row->col[9] == 2 || row->col[9] == payKind) return 1;
    text = StrFormatCut(kMsgSize - 1, "[%s]不支持%s。", GetItemName(goodsId), PayKindText(payKind));
  } else {
    const SRoamMatchRow* pair = g_RoamMatchMapTable.Find(row->col[8]);
    if (!pair) return 0;
    if (pair->col[12] == 2 || pair->col[12] == payKind) return 1;
    std::string second = GetItemName(pair->col[4]);
    text = StrFormatCut(kMsgSize - 1, "[%s + %s]不支持%s。", second.c_str(), GetItemName(goodsId), PayKindText(payKind));
  }
  ShowSystemMsgCut(text.c_str(), kMsgSize);
  return 0;
}

const char* CYunYoTraderBuyWnd::PayKindText(int payKind) {
  switch (payKind) {
    case PAY_SILVER: return "银两支付,请用游戏币支付";
    case PAY_GAME_MONEY: return "游戏币支付,请用银两\t支付";
    default: return "";
  }
}

// Cancelling and a purchase that was sent both end here, and the trader window that ShowRequest
// hid comes back.
void CYunYoTraderBuyWnd::Close() {
  HideSelf();
  ShowWnd(WND_YUNYO_TRADER, SHOW_MODE_SHOW);
}
