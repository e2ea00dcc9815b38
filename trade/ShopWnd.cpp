/*
 * Runs the discount and exchange shop windows and their confirm windows. Choosing a category loads
 * goods at once or after a server reply; clicking goods sets the selection and count and asks for
 * the stock; buying passes id and count to the confirm window, whose OK sends the purchase.
 * Replies return through OnPacket, which updates the shop window and hides the confirm window. The
 * base class holds the common flow and SShopKind the differences, while the exchange classes also
 * share the global shop type, which must be set before a window is laid out or filled.
 */
#include "trade/ShopWnd.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "contract/WindowIds.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "core/ItemsShared.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"
#include "core/SysLog.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XEdit.h"
#include "platform/orlith/XFontCreate.h"
#include "trade/TradeCityWnd.h"

namespace {

constexpr int kGridColumns = 6;
constexpr int kGridGap = 7;
constexpr int kGridLeft = 175;
constexpr int kGridTop = 60;
constexpr int kResultMsgSize = 64;
constexpr int kBoughtMsgSize = 512;
constexpr int kTimeMsgSize = 128;
constexpr int kLineMax = 63;
constexpr u32 kLeftButton = 1;
constexpr int kRightStep = 10;
constexpr const char* kTimerName = "CWarehouseWnd::OnTimer";

void ShowWnd(int id, int mode) {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(id, mode);
}

int PlayerAttr(int id) {
  IGameData* data = GameData();
  return data ? data->GetAttr(id) : 0;
}

template <class T>
T Read(const u8* body, int offset) {
  // The fields sit at odd offsets such as 3 and 7, so they are copied, not read through a cast
  // pointer. Nothing checks the length here: the caller must know that the body reaches offset +
  // sizeof(T).
  T v;
  memcpy(&v, body + offset, sizeof v);
  return v;
}


void SetNumber(XWindow* w, int64_t value) { SetChildText(w, StrFormat("%d", ClampToInt(value)).c_str()); }

// 1 Monday .. 7 Sunday.
int Weekday(const tm& t) { return t.tm_wday == 0 ? 7 : t.tm_wday; }

// Converts to the time zone of the player's machine. On false, out must not be used.
bool LocalTime(u32 seconds, tm* out) {
  time_t when = time_t(seconds);
  return localtime_r(&when, out) != nullptr;
}

// The last field is the highest reply subtype that OnPacket lets through for this shop.
const SShopKind kDiscountKind = {WND_DISCOUNT_SHOP, WND_DISCOUNT_SHOP_BUY, 17, SendDiscountShopMsg,
                                 GetDiscountResultText, SHOP_SUB_TIME};
const SShopKind kExchangeKind = {WND_EXCHANGE_SHOP, WND_EXCHANGE_SHOP_BUY, 19, SendExchangeShopMsg,
                                 GetExchangeResultText, SHOP_SUB_HOLDINGS};

// These types are paid in materials: the price fields are hidden, clicks count in whole batches
// and the confirm window lists items in place of a sum.
bool HasNoPrice(int shopType) { return shopType == 3 || shopType == 6 || shopType == 12; }

}  // namespace

// ---- The shop window -------------------------------------------------------------------------

CShopWnd::~CShopWnd() { StopTimer(); }

int CShopWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!helper) return 0;
  // Called for the children of the layout. It builds the grid and the category list itself and
  // returns null for all others, leaving them to CreateWithChildren.
  auto own = [&](IResObject* sub, int, bool* ok) -> XWindow* {
    if (IsLayoutType(sub, "ItemViewBox"))
      return MakeGoodsGrid(helper, this, sub, *m_pGoods, CShopViewBoxMgr::kCells, kGridColumns, kGridGap, kGridLeft,
                          kGridTop, ok);
    if (IsLayoutType(sub, "typelistbox")) {
      CShopTypeList* list = MakeList();
      *ok = list->Create(helper, this, sub, sub->GetID()) != 0;
      // The list is remembered only if it was created, so the check further down also catches a
      // layout without one.
      if (*ok) m_pList = list;
      return list;
    }
    return nullptr;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  auto* close = Require<XButton>(CHILD_CLOSE);
  auto* buy = Require<XButton>(CHILD_BUY);
  auto* prev = Require<XButton>(CHILD_PREV);
  auto* next = Require<XButton>(CHILD_NEXT);
  m_pPage = Require<XWindow>(CHILD_PAGE);
  m_pUnitPrice = Require<XWindow>(CHILD_UNIT_PRICE);
  m_pCount = Require<XEdit>(CHILD_COUNT);
  m_pTotal = Require<XWindow>(CHILD_TOTAL);
  m_pHolding1 = Require<XWindow>(CHILD_HOLDING1);
  m_pHolding2 = Require<XWindow>(CHILD_HOLDING2);
  m_pText = Require<XWindow>(CHILD_TEXT);
  m_pStock = Require<XWindow>(CHILD_STOCK);
  // The goods cells are each looked up where they are drawn or marked: without them
  // the window is still made.
  if (!RequiredFound() || !m_pList) return 0;
  // The subclass's own setup can still refuse the window, so it runs before the handlers are
  // connected.
  if (!CreateMore()) return 0;
  m_pList->SetClickHandler(std::make_unique<CListDataHandler>([this](u32 data) { OnTypeSelected(data); }));
  // The exchange shop takes its confirm window along when closed; the discount shop leaves that
  // window open.
  close->m_sigClick.connect(this, [this] {
    if (m_kind.wndId == WND_EXCHANGE_SHOP) ShowWnd(m_kind.buyWndId, SHOW_MODE_HIDE);
    HideSelf();
  });
  buy->m_sigClick.connect(this, [this] { OnBuy(); });
  prev->m_sigClick.connect(this, [this] { OnPage(false); });
  next->m_sigClick.connect(this, [this] { OnPage(true); });
  m_pGoods->SetClickHandler([this](int, u32 button, int goodsId, int) { OnGoodsClicked(button, goodsId); });
  MoveWindow(30, 100);
  SetVisible(FALSE);
  EnableShowEvents();
  return 1;
}

int CShopWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == EVENT_NPC) {
    // OnTimer measures the player's distance from this position.
    if (auto* npc = reinterpret_cast<IGameObject*>(intptr_t(p1))) m_npcPos = npc->GetPos();
  } else if (eventId == EVENT_SHOW_NOTICE) {
    OnShown(p1 != 0);
  }
  return 1;
}

void CShopWnd::OnShown(bool shown) {
  XDesktop* desktop = GetDesktop();
  ITimeAxis* axis = desktop ? desktop->GetTimeAxis() : nullptr;
  if (!shown) {
    // Told to the hub and the clock on every hide, listening and running or not.
    m_whileShown.RemovePacketListener(this, m_kind.channel, 0);
    if (m_kind.wndId == WND_DISCOUNT_SHOP) ShowWnd(WND_TRADE_CITY_PREVIEW, SHOW_MODE_HIDE);
    if (axis) axis->KillTimer(0, this);
    // Forgotten once the timer is killed, so StopTimer has nothing left to do if the window is
    // then destroyed.
    m_pTimeAxis = nullptr;
    return;
  }
  // Virtual: the exchange shop refills its category list first. The window is brought to its
  // starting state before it begins to listen.
  Reset();
  m_whileShown.AddPacketListener(this, m_kind.channel, 0);
  // Setting it again restarts it; the clock it runs on is kept for the window's end.
  if (axis && axis->SetTimer(0, this, kTimerMs, kTimerName)) m_pTimeAxis = axis;
}

// A timer left running would call into a window that is gone.
void CShopWnd::StopTimer() {
  // The clock is known only while a timer set by OnShown is running, so this can be called at any
  // time, also twice.
  if (m_pTimeAxis) m_pTimeAxis->KillTimer(0, this);
  m_pTimeAxis = nullptr;
}

void CShopWnd::OnTimer(int timerId) {
  if (timerId != 0) return;
  // Static, so the table is built at the first tick and shared by later ticks and by both shops.
  static CDistanceTable distances;
  IGameData* data = GameData();
  const SHostPos* pos = data ? data->GetPlayerPos() : nullptr;
  // Stays open only while the distance is known and short enough. Without game data or a player
  // position the shop is hidden as well.
  if (pos && distances.GetDistance(m_npcPos.x, m_npcPos.y, pos->x, pos->y) < kWalkAwayCells) return;
  HideAll();
}

void CShopWnd::HideAll() {
  ShowWnd(m_kind.wndId, SHOW_MODE_HIDE);
  ShowWnd(m_kind.buyWndId, SHOW_MODE_HIDE);
}

// Runs at each showing and after result codes 0, 7, 8 and 9. It rewrites the holdings, lists the
// first category and drops the selection.
void CShopWnd::Reset() {
  const char* (*thousands)(int) = m_kind.wndId == WND_DISCOUNT_SHOP ? FormatThousandsDiscount : FormatThousandsExchange;
  SetChildText(m_pHolding1, thousands(PlayerAttr(ATTR_WENQIAN)));
  SetChildText(m_pHolding2, thousands(PlayerAttr(ATTR_GUANYIN)));
  SetChildText(m_pText, "");
  // The first row's goods are listed; the chosen category stays what the player chose.
  m_pGoods->LoadGoods(m_pList->GetItemCount() ? m_pList->GetItemData(0) : 0, nullptr, 0);
  // The load above changes only the id list; page, cells, label and selection have to follow, as
  // in ShowFirstPage.
  m_pGoods->SetPage(0);
  m_pGoods->RefreshPage();
  m_pList->ClearSelection();
  UpdatePageLabel();
  ClearSelection();
}

// To be called after each load or clearing of the goods. The page is set first because both the
// drawing and the label read it.
void CShopWnd::ShowFirstPage() {
  m_pGoods->SetPage(0);
  m_pGoods->RefreshPage();
  UpdatePageLabel();
  ClearSelection();
}

void CShopWnd::OnPage(bool next) {
  int old = m_pGoods->GetPage();
  if (next)
    m_pGoods->NextPage();
  else
    m_pGoods->PrevPage();
  m_pGoods->RefreshPage();
  UpdatePageLabel();
  // At the first or last page the number is clamped and does not change, so the selected goods and
  // their count survive the click.
  if (m_pGoods->GetPage() != old) ClearSelection();
}

void CShopWnd::OnGoodsClicked(u32 button, int goodsId) {
  SShopGoodsRecord record{};
  if (!FindRecord(goodsId, &record)) return;
  // The left button adds 1, any other adds 10: two left clicks and a right one on the same goods
  // give 1, 2, 12. Clicking other goods starts again from one step.
  int step = button == kLeftButton ? 1 : kRightStep;
  int64_t count = goodsId == m_nSelected ? int64_t(m_nCount) + step : step;
  m_nSelected = goodsId;
  // Only the stack size limits the count here; the limit per purchase is applied in OnBuy. The sum
  // is made in 64 bits, so it cannot overflow before the cap.
  m_nCount = int(std::min<int64_t>(count, GetItemMaxStack(record.itemId)));
  ShowPrice(GetShopUnitPrice(record), m_nCount);
  // Asks for the stock at each click. The answer comes through OnPacket and is dropped if other
  // goods have been selected by then.
  Send(MakeShopRequest(SHOP_SUB_QUERY, ShopType(), {u32(goodsId)}));
}

void CShopWnd::ShowPrice(int unit, int count) {
  SetNumber(m_pUnitPrice, unit);
  SetNumber(m_pCount, count);
  const char* (*thousands)(int) = m_kind.wndId == WND_DISCOUNT_SHOP ? FormatThousandsDiscount : FormatThousandsExchange;
  // The product is formed in 64 bits and then clamped, so a large total shows the int limit and
  // does not wrap.
  SetChildText(m_pTotal, thousands(ClampToInt(int64_t(unit) * count)));
}

void CShopWnd::UpdatePageLabel() {
  // Pages count from 0 inside and from 1 on screen: 80 goods on the first page show 1/3.
  SetChildText(m_pPage, StrFormat("%d/%d", m_pGoods->GetPage() + 1, m_pGoods->GetLastPage() + 1).c_str());
}

void CShopWnd::ClearSelection() {
  // -1 stands for no selection. OnBuy tests for it, and a late stock reply for real goods no
  // longer matches.
  m_nSelected = -1;
  m_nCount = 0;
  for (XWindow* w : {m_pUnitPrice, static_cast<XWindow*>(m_pCount), m_pTotal, m_pStock}) SetChildText(w, "0");
  m_pGoods->Select(-1);
}

void CShopWnd::OnBuy() {
  if (m_nSelected < 0) {
    ShowShopTip("请选择要购买的物品!");
    return;
  }
  if (m_nCount <= 0) {
    ShowShopTip("请决定物品的购买个数!");
    return;
  }
  SShopGoodsRecord record{};
  if (!FindRecord(m_nSelected, &record)) return;
  // With a limit of 50 and a count of 60, the player gets the tip, the count drops to 50 and the
  // purchase stops here. Buy has to be pressed again to go on with 50.
  if (m_nCount > record.maxPerPurchase) {
    ShowShopTip(StrFormatCut(kLineMax, "此物品每次只能购买%d个, 请分多次购买!", record.maxPerPurchase).c_str());
    m_nCount = record.maxPerPurchase;
    ShowPrice(GetShopUnitPrice(record), m_nCount);
    return;
  }
  if (!CheckGoods(record)) return;
  // Only the id and the count are passed on; the confirm window looks the record up itself.
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(m_kind.buyWndId, CShopBuyWnd::EVENT_GOODS, m_nSelected, m_nCount);
}

int CShopWnd::OnPacket(const u16* packet, int size) {
  // The first two bytes are the subtype, so a shorter packet cannot be read at all.
  if (!packet || size < 2) return 1;
  const u8* body = reinterpret_cast<const u8*>(packet);
  u16 sub = Read<u16>(body, 0);
  // The size must match the subtype exactly. The handlers below read fixed offsets without a check
  // of their own and rely on this line, so a new subtype needs its size in ShopReplySize.
  if (sub > m_kind.lastSubtype || size != ShopReplySize(sub)) return 1;
  switch (sub) {
    case SHOP_SUB_QUERY:
      // The stock is shown only if the reply is about the goods still selected; replies to earlier
      // clicks are ignored.
      if (int(Read<u32>(body, 3)) == m_nSelected) SetNumber(m_pStock, Read<u32>(body, 7));
      break;
    case SHOP_SUB_BUY: OnBought(body); break;
    case SHOP_SUB_RESULT: OnResult(Read<u32>(body, 3)); break;
    default: OnReply(sub, body); break;
  }
  return 1;
}

void CShopWnd::OnResult(u32 code) {
  if (const char* text = m_kind.resultText(code)) ShowSystemMsgCut(text, kResultMsgSize);
  // Codes 0, 7, 8 and 9 rebuild the whole window, 1, 4 and 6 only drop the selection, and any
  // other leaves the player's choice as it is. The confirm window is hidden in each case.
  switch (code) {
    case 0:
    case 7:
    case 8:
    case 9: Reset(); break;
    case 1:
    case 4:
    case 6: ClearSelection(); break;
    default: break;
  }
  ShowWnd(m_kind.buyWndId, SHOW_MODE_HIDE);
}

int CShopWnd::RemainingToday(const SShopGoodsRecord& record, int boughtToday) {
  // A limit of 10 with 3 bought leaves 7; with 10 or more bought it leaves 0, never a negative
  // number.
  return record.dailyLimit > boughtToday ? ClampToInt(int64_t(record.dailyLimit) - boughtToday) : 0;
}

void CShopWnd::SetHoldings(XWindow* label, int64_t value) {
  const char* (*thousands)(int) = m_kind.wndId == WND_DISCOUNT_SHOP ? FormatThousandsDiscount : FormatThousandsExchange;
  SetChildText(label, thousands(ClampToInt(value)));
}

// ---- The discount shop -----------------------------------------------------------------------

CDiscountShopWnd::CDiscountShopWnd() : CShopWnd(kDiscountKind) {
  // Create passes this grid manager on by reference, so it has to exist before Create is called.
  m_pGoods = std::make_unique<CDiscountShopViewBoxMgr>();
  // One activity, from 19:30:00 to 21:30:00.
  m_activities.push_back({19, 30, 0, 21, 30, 0});
}

int CDiscountShopWnd::CreateMore() {
  m_pCount->m_sigTextChanged.connect(this, [this](const char* text) { OnCountEdited(text); });
  return 1;
}

void CDiscountShopWnd::OnCountEdited(const char* text) {
  // atoi reads leading digits, so "12a" counts as 12 and "abc" as 0. Zero and negative counts are
  // turned down in OnBuy, and counts above the purchase limit are reduced there.
  m_nCount = text && *text ? atoi(text) : 0;
  // An emptied field sets the count to 0 but leaves the shown total alone while the player is
  // typing.
  if (!text || !*text) return;
  SShopGoodsRecord record{};
  if (m_nSelected >= 0 && FindRecord(m_nSelected, &record))
    SetChildText(m_pTotal, FormatThousandsDiscount(ClampToInt(int64_t(GetShopUnitPrice(record)) * m_nCount)));
}

void CDiscountShopWnd::OnTypeSelected(u32 category) {
  // Stored before any request goes out, because the reply handlers compare against it to tell
  // whether their answer is still wanted.
  m_nCategory = category;
  if (category == 2 || category == 4) {
    // Categories 2 and 4 depend on the server. The old goods are cleared so that an empty page
    // shows until the reply loads the new ones.
    m_pGoods->ClearGoods();
    // For category 4 the request is SHOP_SUB_RESULT, but the goods are loaded when a SHOP_SUB_TIME
    // reply arrives.
    Send(MakeShopRequest(category == 2 ? SHOP_SUB_SPECIALS : SHOP_SUB_RESULT, 0, {}));
  } else {
    m_pGoods->LoadGoods(category, nullptr, 0);
  }
  ShowFirstPage();
}

// Reads the goods id at offset 3, the number received at 7, the stock at 11 and the number bought
// today at 15. The message names the main item first and then the extra items of the record.
void CDiscountShopWnd::OnBought(const u8* body) {
  int goodsId = int(Read<u32>(body, 3));
  SShopGoodsRecord record{};
  if (!FindRecord(goodsId, &record)) return;
  int remaining = RemainingToday(record, int(Read<u32>(body, 15)));
  int n = UsedEntries(record, SShopGoodsRecord::kEntries);
  int i = 0;
  int64_t main = Read<u32>(body, 7);
  // Leading entries of the same item as the goods are added to the main number. With 2 received
  // and entries A×1, B×1, B×3 for goods A, the text says A*3 and then B*4.
  for (; i < n && record.entries[i].itemId == record.itemId; ++i) main += record.entries[i].count;
  std::string text = StrFormatCut(kBoughtMsgSize - 1, "购买成功，您获得[%s]*%d，", GetItemName(record.itemId), ClampToInt(main));
  while (i < n) {
    int item = record.entries[i].itemId;
    int64_t sum = 0;
    // Merges neighbouring entries of one item; equal items that are apart get separate parts. The
    // first entry always matches itself, so i moves on in each round and the outer loop ends.
    for (; i < n && record.entries[i].itemId == item; ++i) sum += record.entries[i].count;
    text += StrFormatCut(kBoughtMsgSize - 1, "[%s]*%d，", GetItemName(item), ClampToInt(sum));
  }
  text += StrFormatCut(kBoughtMsgSize - 1, "请打开背包查看。您今天还可以购买此物品%d件！", remaining);
  ShowSystemMsgCut(text.c_str(), kBoughtMsgSize);
  if (goodsId == m_nSelected) SetNumber(m_pStock, Read<u32>(body, 11));
  SetHoldings(m_pHolding1, PlayerAttr(ATTR_WENQIAN));
  SetHoldings(m_pHolding2, PlayerAttr(ATTR_GUANYIN));
  ShowWnd(m_kind.buyWndId, SHOW_MODE_HIDE);
}

void CDiscountShopWnd::OnReply(u16 subtype, const u8* body) {
  if (subtype == SHOP_SUB_SPECIALS) {
    // The player may have moved to another category while the reply was on its way; its goods must
    // not replace the ones now shown.
    if (m_nCategory != 2) return;
    u16 lists[5];
    // Five u16 list ids follow at offset 3. They are copied into an aligned array because
    // LoadGoods reads them as u16.
    memcpy(lists, body + 3, sizeof lists);
    m_pGoods->LoadGoods(2, lists, 5);
    ShowFirstPage();
  } else if (subtype == SHOP_SUB_TIME) {
    OnServerTime(Read<u32>(body, 3));
  }
}

void CDiscountShopWnd::OnServerTime(time_t when) {
  tm local{};
  if (!LocalTime(u32(when), &local)) return;
  // In category 2 the time only serves to announce the next activity; in category 4 it chooses the
  // goods. In other categories the reply has no effect.
  if (m_nCategory == 2 && !m_activities.empty()) {
    const SActivityTime* next = nullptr;
    // Takes the first activity whose start hour is not below the current hour, so the list has to
    // be in order of start. At 15:00 the 19:30 activity is announced for today; at 22:00 none fits
    // and the first one is announced for tomorrow.
    for (const SActivityTime& a : m_activities)
      if (a.startHour >= local.tm_hour) {
        next = &a;
        break;
      }
    const SActivityTime& a = next ? *next : m_activities.front();
    const char* format = next ? "此活动关闭中，下次开放时间为：%d时%d分%d秒—%d时%d分%d秒"
                              : "此活动关闭中，下次开放时间为：明天%d时%d分%d秒—%d时%d分%d秒";
    std::string text = FormatChecked(
        format, {a.startHour, a.startMinute, a.startSecond, a.endHour, a.endMinute, a.endSecond}, kTimeMsgSize - 1);
    ShowSystemMsgCut(text.c_str(), kTimeMsgSize);
  } else if (m_nCategory == 4) {
    int weekday = Weekday(local);
    // LoadGoods reads the weekday before it returns, so a pointer to a local is enough.
    m_pGoods->LoadGoods(4, &weekday, 1);
    ShowFirstPage();
  }
}

// ---- The exchange shop -----------------------------------------------------------------------

CExchangeShopWnd::CExchangeShopWnd() : CShopWnd(kExchangeKind) {
  m_pGoods = std::make_unique<CExchangeShopViewBoxMgr>();
}

CExchangeShopWnd::~CExchangeShopWnd() {
  // The panel lets go of the font before it is released, since the panel may outlive this
  // destructor body and must not keep a dead font.
  if (m_pPanel) m_pPanel->SetFont(nullptr);
  if (m_pPanelFont) XFontCreate::ReleaseFont(m_pPanelFont);
}

int CExchangeShopWnd::CreateMore() {
  XWindow* panel = FindWindowByID(CHILD_HOLDINGS_PANEL);
  // A missing panel gives -1, so it fails the type check below just like a panel of the wrong
  // kind, and the window is not made.
  int real = panel ? panel->GetWindowType() : -1;
  if (real != WNDTYPE_EDIT) {
    SysLog("error! window sub item type not match, req(%d), real(%d) ", WNDTYPE_EDIT, real);
    return 0;
  }
  m_pPanel = panel;
  // Owned by this window and released in its destructor.
  m_pPanelFont = XFontCreate::CreateFontA("宋体", 14, 0, 0, 0, 1, 0x80);
  m_pPanel->SetFont(m_pPanelFont);
  for (int id : {CHILD_HOLDING1, CHILD_HOLDING2, CHILD_HOLDING1_CAPTION, CHILD_HOLDING2_CAPTION}) ShowChild(id, false);
  return 1;
}

int CExchangeShopWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId != EVENT_SHOP_TYPE) return CShopWnd::OnEvent(eventId, p1, p2);
  // An invalid type leaves the window and the current type untouched. A valid one is stored first,
  // because the layout, the category list and the record lookups all read the global.
  if (IsValidExchangeShopType(p2)) {
    g_ExchangeShopType = u8(p2);
    OnShown(true);
  }
  return 1;
}

void CExchangeShopWnd::ShowChild(int id, bool shown) {
  if (XWindow* w = FindWindowByID(id)) w->SetVisible(shown ? TRUE : FALSE);
}

// Within this class the name hides the free SetChildText that takes a window pointer. A child that
// is not in the layout is skipped.
void CExchangeShopWnd::SetChildText(int id, const char* text) {
  if (XWindow* w = FindWindowByID(id)) w->SetWindowTextA(text);
}

// Hides the panel and the holdings first and then turns on what the type needs, so nothing remains
// from the type shown before.
void CExchangeShopWnd::LayOut() {
  int type = g_ExchangeShopType;
  m_pPanel->SetVisible(FALSE);
  bool priced = !HasNoPrice(type);
  for (int id : {CHILD_PRICE_CAPTION, CHILD_UNIT_PRICE, CHILD_TOTAL_CAPTION, CHILD_TOTAL}) ShowChild(id, priced);
  // Without a price the count can be changed only by clicking goods, which keeps it moving in
  // steps of a batch.
  m_pCount->SetEnabled(priced ? TRUE : FALSE);
  // A default title; most types in the switch below replace it.
  SetWindowTextA(type == 3 ? "澜垣战备辎重官" : type == 12 ? "灵珠兑换" : "大卖场");
  for (int id : {CHILD_HOLDING1, CHILD_HOLDING2, CHILD_HOLDING1_CAPTION, CHILD_HOLDING2_CAPTION}) ShowChild(id, false);
  // (title, first caption, second caption, ask for the holdings)
  auto holdings = [this](const char* title, const char* first, const char* second, bool ask) {
    SetChildText(CHILD_TOTAL_CAPTION, "总价");
    SetChildText(CHILD_HOLDING1_CAPTION, first);
    ShowChild(CHILD_HOLDING1, true);
    ShowChild(CHILD_HOLDING1_CAPTION, true);
    // Without a second caption the second pair stays hidden, as set above.
    if (second) {
      SetChildText(CHILD_HOLDING2_CAPTION, second);
      ShowChild(CHILD_HOLDING2, true);
      ShowChild(CHILD_HOLDING2_CAPTION, true);
    }
    SetWindowTextA(title);
    // Types that do not ask show the player attributes that Reset writes. For the others the first
    // label is overwritten when the server's reply arrives.
    if (ask) AskHoldings();
  };
  switch (type) {
    case 5:
    case 7:
    case 8: holdings("荣誉商店", "现有荣誉点", nullptr, true); break;
    case 9: holdings("官银商人", "现有文钱", "现有官银", false); break;
    case 10: holdings("折扣商人", "现有文钱", nullptr, false); break;
    case 11: holdings("氏族商人", "现有荣誉点", nullptr, true); break;
    case 13: holdings("赛马积分商店", "现有积分", nullptr, true); break;
    case 14:
      SetWindowTextA("徽记商店");
      for (int id : {CHILD_UNIT_PRICE, CHILD_TOTAL, CHILD_HOLDING1, CHILD_HOLDING2, CHILD_PRICE_CAPTION,
                     CHILD_TOTAL_CAPTION, CHILD_HOLDING1_CAPTION, CHILD_HOLDING2_CAPTION})
        ShowChild(id, false);
      // The amounts of this type go into the panel, which stays hidden until OnReply has text for
      // it.
      AskHoldings();
      break;
    default: break;
  }
}

void CExchangeShopWnd::OnShown(bool shown) {
  // The layout comes first; the base class then fills the labels it has arranged.
  if (shown) LayOut();
  CShopWnd::OnShown(shown);
}

void CExchangeShopWnd::Reset() {
  // The list must be filled before the base Reset, which loads the category of its first row. The
  // cast holds only while MakeList gives this window a CExchangeShopTypeList.
  static_cast<CExchangeShopTypeList*>(m_pList)->Fill(g_ExchangeShopType);
  CShopWnd::Reset();
}

void CExchangeShopWnd::HideAll() {
  ShowWnd(WND_EXCHANGE_SHOP, SHOW_MODE_HIDE);
  ShowWnd(WND_EXCHANGE_SHOP_BUY, SHOW_MODE_HIDE);
}

void CExchangeShopWnd::OnTypeSelected(u32 category) {
  m_nCategory = category;
  // Category 2 of types 7, 8 and 9 waits for the server's time; its goods are loaded in OnReply.
  // Every other category loads at once.
  if (IsExchangeWeekdayCategory(g_ExchangeShopType, category)) {
    m_pGoods->ClearGoods();
    Send(MakeShopRequest(SHOP_SUB_RESULT, g_ExchangeShopType, {}));
  } else {
    m_pGoods->LoadGoods(category, nullptr, 0);
  }
  ShowFirstPage();
}

void CExchangeShopWnd::OnGoodsClicked(u32 button, int goodsId) {
  SShopGoodsRecord record{};
  if (!FindRecord(goodsId, &record)) return;
  // Types without a price count in batches: with a batch of 5 a left click adds 5 and any other
  // button 50. Priced types add 1 or 10.
  int64_t unit = HasNoPrice(g_ExchangeShopType) ? record.batchSize : 1;
  int64_t step = button == kLeftButton ? unit : kRightStep * unit;
  int64_t count = goodsId == m_nSelected ? m_nCount + step : step;
  m_nSelected = goodsId;
  // Unlike the base version, the limit per purchase is applied at each click, followed by the
  // stack size. The smaller of the two wins.
  count = std::min<int64_t>(count, record.maxPerPurchase);
  m_nCount = ClampToInt(std::min<int64_t>(count, GetItemMaxStack(record.itemId)));
  ShowPrice(GetShopUnitPrice(record), m_nCount);
  Send(MakeShopRequest(SHOP_SUB_QUERY, g_ExchangeShopType, {u32(goodsId)}));
}

void CExchangeShopWnd::OnBought(const u8* body) {
  int goodsId = int(Read<u32>(body, 3));
  SShopGoodsRecord record{};
  if (!FindRecord(goodsId, &record)) return;
  int remaining = RemainingToday(record, int(Read<u32>(body, 15)));
  std::string text =
      StrFormatCut(kBoughtMsgSize - 1, "购买(兑换)成功，您获得[%s]*%d，请打开物品栏查看。您今天还可以购买(兑换)此物品%d件！",
                   GetItemName(record.itemId), int(Read<u32>(body, 7)), remaining);
  ShowSystemMsgCut(text.c_str(), kBoughtMsgSize);
  if (goodsId == m_nSelected) SetNumber(m_pStock, Read<u32>(body, 11));
  // The labels below are written from the player attributes at once. Where the first one shows a
  // balance kept by the server, the SHOP_SUB_HOLDINGS reply corrects it.
  AskHoldings();
  SetHoldings(m_pHolding1, PlayerAttr(ATTR_WENQIAN));
  SetHoldings(m_pHolding2, PlayerAttr(ATTR_GUANYIN));
  ShowWnd(WND_EXCHANGE_SHOP_BUY, SHOW_MODE_HIDE);
}

void CExchangeShopWnd::OnReply(u16 subtype, const u8* body) {
  int type = g_ExchangeShopType;
  if (subtype == SHOP_SUB_TIME) {
    tm local{};
    // A time reply that arrives after the player has left category 2 is dropped.
    if (m_nCategory != 2 || !LocalTime(Read<u32>(body, 3), &local)) return;
    int weekday = Weekday(local);
    m_pGoods->LoadGoods(2, &weekday, 1);
    ShowFirstPage();
  } else if (subtype == SHOP_SUB_HOLDINGS) {
    // These types have a single balance, the first number of the reply. Types that match neither
    // branch ignore it.
    if (type == 5 || type == 7 || type == 8 || type == 11 || type == 13) {
      SetHoldings(m_pHolding1, Read<u32>(body, 3));
    } else if (type == 14) {
      int v[7];
      // Seven numbers at offsets 3, 7 and so on up to 27. The first is read but not shown for this
      // type.
      for (int i = 0; i < 7; ++i) v[i] = int(Read<u32>(body, 3 + 4 * i));
      // bronze, silver, gold, honour, official silver, copper cash
      std::string text = FormatChecked(
          "现有：\r\n  青铜徽记：%d\r\n  白银徽记：%d\r\n  黄金徽记：%d\r\n\r\n  荣誉：%d\r\n  官银：%d\r\n  文钱：%d\r\n",
          {v[1], v[2], v[3], v[4], v[5], v[6]}, 511);
      m_pPanel->SetWindowTextA(text.c_str());
      // Shown only once it holds text; LayOut hides it again at the next showing.
      m_pPanel->SetVisible(TRUE);
    }
  }
}

// ---- The confirm windows ---------------------------------------------------------------------

int CShopBuyWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!helper) return 0;
  auto own = [&](IResObject* sub, int id, bool* ok) -> XWindow* {
    if (!IsLayoutType(sub, "ItemViewBox")) return nullptr;
    auto* cell = new CViewBoxButton();
    *ok = cell->Create(helper, this, sub, id) != 0;
    // Remembered only on success, so a layout without a working cell fails the check below.
    if (*ok) m_pCell = cell;
    return cell;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  m_pOK = Require<XButton>(CHILD_OK);
  m_pGoodsLine = Require<XWindow>(CHILD_GOODS);
  if (!RequiredFound() || !m_pCell) return 0;
  // OnOK disables the button after sending, so one showing sends at most one purchase. The next
  // show notice enables it again.
  m_pOK->m_sigClick.connect(this, [this] {
    if (m_pOK->IsEnabled()) OnOK();
  });
  // The cost lines are looked up where they are written; cancel is only connected.
  if (auto* cancel = Optional<XButton>(CHILD_CANCEL)) cancel->m_sigClick.connect(this, [this] { HideSelf(); });
  MoveWindow(300, 200);
  EnableShowEvents();
  return 1;
}

int CShopBuyWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == EVENT_GOODS) {
    SShopGoodsRecord record{};
    // Unknown goods or a count below 1 change nothing: the previous goods stay and the window is
    // not brought up.
    if (!FindRecord(p1, &record) || p2 <= 0) return 1;
    // Both members are set before ShowGoods, which reads the count for its texts, and OnOK later
    // sends these same two values.
    m_nGoods = p1;
    m_nCount = p2;
    ShowGoods(record);
    BringForward();
  } else if (eventId == EVENT_SHOW_NOTICE && p1) {
    m_pOK->SetEnabled(TRUE);
  }
  return 1;
}

void CShopBuyWnd::SetLine(int id, const std::string& text, bool shown) {
  XWindow* line = FindWindowByID(id);
  if (!line) return;
  line->SetWindowTextA(text.c_str());
  line->SetVisible(shown ? TRUE : FALSE);
}

void CShopBuyWnd::BringForward() {
  // Hidden and then shown, so that a confirm window already open is shown anew for the new goods.
  ShowWnd(GetID(), SHOW_MODE_HIDE);
  ShowWnd(GetID(), SHOW_MODE_SHOW);
}

void CDiscountShopBuyWnd::ShowGoods(const SShopGoodsRecord& record) {
  std::string name;
  // Goods of category 3 carry their own name and icon; all others take both from the item.
  if (record.category == 3) {
    // As the goods cells: a resource for each showing, none leaves the cell as it was.
    if (IResource* icon = CHeldIcon::Create(u32(record.iconId))) {
      m_pCell->SetAllBitmaps(icon->GetImage());
      m_icon.Hold(icon);
    }
    // The field's size is passed along, so the reading can stop at its end even if no zero closes
    // the name.
    name = FieldText(record.ownName, sizeof record.ownName);
  } else {
    m_pCell->SetIcon(2, record.itemId);
    name = GetItemName(record.itemId);
  }
  m_pGoodsLine->SetWindowTextA(StrFormatCut(kLineMax, "[%s] x %d", name.c_str(), m_nCount).c_str());
  int price = ClampToInt(int64_t(GetShopUnitPrice(record)) * m_nCount);
  // Currency 0 can be paid in either money and is the only case that shows the notice line; 1 is
  // the first money, and any other value the second.
  const char* format = record.currency == 0 ? "%d文钱/官银" : record.currency == 1 ? "%d文钱" : "%d官银";
  SetLine(CHILD_COST, FormatChecked(format, {price}, kLineMax));
  if (XWindow* notice = FindWindowByID(CHILD_NOTICE)) notice->SetVisible(record.currency == 0 ? TRUE : FALSE);
}

void CDiscountShopBuyWnd::OnOK() {
  SShopGoodsRecord record{};
  // The record is looked up again by id and the bag space is checked at the moment of buying, as
  // it may have changed while the window was open.
  if (!FindRecord(m_nGoods, &record) || !CheckDiscountBagSpace(record)) return;
  std::string body = MakeShopRequest(SHOP_SUB_BUY, 0, {u32(m_nGoods), u32(m_nCount)});
  SendDiscountShopMsg(body.data(), int(body.size()));
  // The window stays open with the button off until the reply; OnBought or OnResult in the shop
  // window then hides it.
  m_pOK->SetEnabled(FALSE);
}

void CExchangeShopBuyWnd::ShowGoods(const SShopGoodsRecord& record) {
  int type = g_ExchangeShopType;
  m_pCell->SetIcon(2, record.itemId);
  m_pGoodsLine->SetWindowTextA(StrFormatCut(kLineMax, "[%s] x %d", GetItemName(record.itemId), m_nCount).c_str());
  int64_t price = int64_t(GetShopUnitPrice(record)) * m_nCount;
  // A batch size below 1 counts as 1: the units are never divided by zero.
  int64_t batch = std::max(record.batchSize, 1);
  // Rounds up to whole batches: a count of 12 with a batch of 5 gives (12 + 4) / 5 = 3 units, so a
  // material with a count of 4 is listed as 12.
  int64_t units = (m_nCount + batch - 1) / batch;
  int materials = UsedEntries(record, SShopGoodsRecord::kMaterials);
  auto material = [&](int i) {
    const SShopGoodsEntry& e = record.entries[i];
    // The alternative item, where the entry has one, is named in place of the entry's own item.
    return StrFormatCut(kLineMax, "%s×%d", GetItemName(e.altItemId ? e.altItemId : e.itemId),
                        ClampToInt(int64_t(e.count) * units));
  };
  auto priceLine = [&](const char* format) {
    SetLine(CHILD_COST, FormatChecked(format, {ClampToInt(price)}, kLineMax));
    // Blanks and hides the remaining cost lines left from earlier goods. Cases that add lines must
    // therefore call priceLine first.
    for (int i = 1; i < kCostLines; ++i) SetLine(CHILD_COST + i, "", false);
  };
  switch (type) {
    case 3:
    case 6:
    case 12:
      // Goes through all cost lines, not just the used ones, so materials of the goods shown
      // before disappear.
      for (int i = 0; i < kCostLines; ++i) SetLine(CHILD_COST + i, i < materials ? material(i) : "", i < materials);
      break;
    case 7:
    case 8: priceLine("%d荣誉点"); break;
    case 9:
      priceLine("%d文钱/官银");
      SetLine(CHILD_COST + 1, "优先扣除官银");
      break;
    case 5:
    case 11:
      priceLine("%d荣誉点");
      // Up to three materials follow the price, on the lines just below it.
      for (int i = 0; i < 3 && i < materials; ++i) SetLine(CHILD_COST + 1 + i, material(i));
      break;
    case 10: priceLine("%d文钱"); break;
    case 13: priceLine("%d积分"); break;
    case 14: {
      static const char* const kTexts[SShopGoodsRecord::kEmblemCosts] = {"青铜徽记×%d", "白银徽记×%d", "黄金徽记×%d",
                                                                        "%d点荣誉",    "%d文钱/官银", ""};
      // Costs of zero are left out and the rest move up: with costs 5, 0, 2 and a count of 3, the
      // first line shows 15 of the first kind and the second 6 of the third.
      std::vector<std::string> lines;
      for (int i = 0; i < SShopGoodsRecord::kEmblemCosts; ++i)
        if (record.emblemCosts[i] != 0)
          lines.push_back(FormatChecked(kTexts[i], {ClampToInt(int64_t(record.emblemCosts[i]) * m_nCount)}, kLineMax));
      for (int i = 0; i < kCostLines; ++i)
        SetLine(CHILD_COST + i, i < int(lines.size()) ? lines[size_t(i)] : "", i < int(lines.size()));
      break;
    }
    default: priceLine("%d点券"); break;
  }
}

void CExchangeShopBuyWnd::OnOK() {
  SShopGoodsRecord record{};
  if (!FindRecord(m_nGoods, &record) || !CheckExchangeGoods(record)) return;
  std::string body = MakeShopRequest(SHOP_SUB_BUY, g_ExchangeShopType, {u32(m_nGoods), u32(m_nCount)});
  SendExchangeShopMsg(body.data(), int(body.size()));
  m_pOK->SetEnabled(FALSE);
  // Closes at once, without waiting for the reply; the hiding in OnBought and OnResult then finds
  // it already hidden.
  HideSelf();
}
