/*
 * Runs the mall window with its goods grid, and the preview window beside it. A category fills the
 * grid with goods ids, a click on a cell selects goods or raises the quantity, and OnBuy checks
 * the choice before handing it to the confirmation window, so no purchase is sent from here. The
 * selected id and the quantity are the state that clicks, typed text and price replies share; a
 * new category or page clears them. Each click also sends the goods to the preview, which shows
 * either a pet model or a picture.
 */
#include "trade/TradeCityWnd.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "contract/WindowIds.h"
#include "controls/CellGrid.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/ChildPicture.h"
#include "core/HostHelpers.h"
#include "core/ItemsShared.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XEdit.h"
#include "platform/orlith/XToolTip.h"
#include "platform/win32/Win32.h"
#include "trade/BagSpace.h"
#include "trade/TradeCityConfirmWnd.h"
#include "trade/TradeCityData.h"

namespace {

constexpr int kGridColumns = 6;
constexpr int kGridGap = 5;
constexpr int kGridLeft = 188;
constexpr int kGridTop = 60;
constexpr int kLevelAttr = 4;

IResourceFactory* ResFactory() { return g_pGameHost ? g_pGameHost->m_pResFactory : nullptr; }

IScriptFileService* ScriptFiles() { return g_pGameHost ? g_pGameHost->m_pScriptFiles : nullptr; }

int ZoneKind() { return g_pGameHost ? g_pGameHost->GetZoneKind() : 0; }

void ShowWnd(int id, int mode) {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(id, mode);
}

}  // namespace

// ---- The goods grid ----------------------------------------------------------------------------

void CTradeCityGoodsViewBoxMgr::SetCategory(u32 flag) {
  // Only the list of ids changes here. The page and the cells still belong to the old list until
  // the caller runs SetPage and RefreshPage.
  m_goods.clear();
  g_TradeCityData.CollectByCategory(m_goods, flag);
}

void CTradeCityGoodsViewBoxMgr::SetPage(int page) {
  int old = m_nPage;
  // The lower bound is applied last, so the page cannot go below 0 whatever GetLastPage gives for
  // an empty list.
  m_nPage = std::max(std::min(page, GetLastPage()), 0);
  // Marks belong to cells, not goods, and would point at other goods after a page change. A call
  // that stays on the same page keeps the mark, which is why callers that replace the list also
  // call MarkCell(-1).
  if (m_nPage != old) MarkCell(-1);
}

void CTradeCityGoodsViewBoxMgr::RefreshPage() {
  int cells = GetCellCount();
  int first = m_nPage * cells;
  if (first < 0) {
    ShowTradeCityTip("物品分页出错!");
    return;
  }
  // With 20 cells and 47 goods, for example, page 2 starts at 40 and shows 7; cells 7 to 19 are
  // emptied. A start past the end makes shown negative, which empties each cell, as does an id the
  // catalogue no longer has.
  int shown = std::min(int(m_goods.size()) - first, cells);
  for (int i = 0; i < cells; ++i) {
    CViewBoxButtonBase* cell = GetCell(i);
    if (!cell) continue;
    const STradeCityGoods* goods = i < shown ? g_TradeCityData.FindGoods(int(m_goods[size_t(first + i)])) : nullptr;
    if (goods)
      cell->SetIcon(2, goods->itemId);
    else
      cell->ShowItem(nullptr);
  }
}

void CTradeCityGoodsViewBoxMgr::MarkCell(int index) {
  for (int i = 0; i < GetCellsAdded(); ++i)
    if (auto* cell = dynamic_cast<CViewBoxButton*>(GetCell(i))) cell->SetMarked(i == index ? 1 : 0);
}

const char* CTradeCityGoodsViewBoxMgr::GetCellTipText(int index) {
  // The position is counted with kCells while RefreshPage uses GetCellCount. Both must be the same
  // number, or a cell would describe other goods than it shows. A negative index wraps here but is
  // refused by the next test.
  size_t at = size_t(m_nPage * kCells + index);
  const STradeCityGoods* goods = index >= 0 && at < m_goods.size() ? g_TradeCityData.FindGoods(int(m_goods[at])) : nullptr;
  if (!goods) return "";
  m_builder.SetGoods(*goods);
  return m_builder.BuildGoodsTip();
}

int CTradeCityGoodsViewBoxMgr::OnCellMouseDown(u32 button, u32, int, int, int index) {
  size_t at = size_t(m_nPage * kCells + index);
  if (index < 0 || at >= m_goods.size()) return 0;
  int goodsId = int(m_goods[at]);
  MarkCell(index);
  if (m_onClick) m_onClick(button, goodsId);
  // The preview hears of each valid click, whichever button was used and whether or not a click
  // handler is set.
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_TRADE_CITY_PREVIEW, CTradeCityPreviewWnd::EVENT_PREVIEW, goodsId, 0);
  return 0;
}

void CTradeCityGoodsViewBoxMgr::ShowGoodsTip(const STradeCityGoods& goods) {
  // The desktop is reached through the first cell, so without cells there is no tip.
  XDesktop* desktop = GetCellsAdded() ? GetCell(0)->GetDesktop() : nullptr;
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  if (!tip) return;
  m_builder.SetGoods(goods);
  tip->SetText(m_builder.BuildGoodsTip());
  POINT pt{};
  GetCursorPos(&pt);
  tip->Show(pt.x + 32, pt.y + 32);
}

// ---- The mall window ---------------------------------------------------------------------------

XWindow* MakeGoodsGrid(COrlithHelper* helper, XWindow* parent, IResObject* res, CItemViewBoxMgr& cells, int count,
                       int columns, int gap, int left, int top, bool* ok) {
  *ok = MakeCellGrid(helper, parent, res, &cells, {count, count, columns, gap, left, top},
                     []() -> CViewBoxButtonBase* { return new CViewBoxButton(); });
  // Without the count and the visibility update, cells that were made would not be shown.
  if (*ok) {
    cells.SetCellCount(count);  // the cells show what the count lets them
    cells.UpdateCellVisibility();
  }
  return parent;  // not null: the cells stand for the template, or the failure does
}

// A null result with *ok untouched means that the type is not one of the mall's own. The list is
// returned even when its creation failed, with *ok carrying the failure, and m_pList is set only
// on success.
XWindow* CTradeCityWnd::MakeOwnChild(COrlithHelper* helper, IResObject* res, bool* ok) {
  if (IsLayoutType(res, "ItemViewBox"))
    return MakeGoodsGrid(helper, this, res, m_grid, CTradeCityGoodsViewBoxMgr::kCells, kGridColumns, kGridGap, kGridLeft,
                        kGridTop, ok);
  if (IsLayoutType(res, "typelistbox")) {
    auto* list = new CTypeListBox();
    *ok = list->Create(helper, this, res, res->GetID()) != 0;
    if (*ok) m_pList = list;
    return list;
  }
  return nullptr;
}

int CTradeCityWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [&](IResObject* sub, int, bool* ok) { return MakeOwnChild(helper, sub, ok); };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  // Only a child that cannot be made fails the mall: the buttons, texts and goods cells
  // the layout leaves out are skipped.
  m_pUnitPrice = Optional<XWindow>(CHILD_UNIT_PRICE);
  m_pQuantity = Optional<XEdit>(CHILD_QUANTITY);
  m_pPage = Optional<XWindow>(CHILD_PAGE);
  m_pBalance = Optional<XWindow>(CHILD_BALANCE);
  m_pTotal = Optional<XWindow>(CHILD_TOTAL);
  if (m_pList)
    m_pList->SetClickHandler(std::make_unique<CListDataHandler>([this](u32 flag) { OnCategory(flag); }));
  if (auto* close = Optional<XButton>(CHILD_CLOSE)) close->m_sigClick.connect(this, [] { ShowWnd(WND_TRADE_CITY, SHOW_MODE_HIDE); });
  if (auto* withdraw = Optional<XButton>(CHILD_WITHDRAW)) withdraw->m_sigClick.connect(this, [] {
    IVaskel* vaskel = Manager();
    if (vaskel) vaskel->ShowWnd(WND_TRADE_CITY_WITHDRAW, vaskel->IsWndVisible(WND_TRADE_CITY_WITHDRAW) ? SHOW_MODE_HIDE : SHOW_MODE_SHOW);
  });
  if (auto* buy = Optional<XButton>(CHILD_BUY)) buy->m_sigClick.connect(this, [this] { OnBuy(); });
  if (auto* prev = Optional<XButton>(CHILD_PREV)) prev->m_sigClick.connect(this, [this] { OnPageButton(false); });
  if (auto* next = Optional<XButton>(CHILD_NEXT)) next->m_sigClick.connect(this, [this] { OnPageButton(true); });
  m_grid.SetClickHandler([this](u32 button, int goodsId) { OnGoodsClick(button, goodsId); });
  if (m_pQuantity) m_pQuantity->m_sigTextChanged.connect(this, [this](const char* text) { OnQuantityText(text); });
  MoveWindow(30, 100);
  SetVisible(FALSE);
  EnableShowEvents();
  m_nZoneKind = ZoneKind();
  // The zone was noted just before, so __OnShow loads the catalogue again only after the zone has
  // changed. A failed load fails the whole window.
  if (!g_TradeCityData.LoadScript(ScriptFiles())) return 0;
  if (IVaskel* vaskel = Manager()) {
    vaskel->CreateWnd(WND_TRADE_CITY_WITHDRAW);
    vaskel->ShowWnd(WND_TRADE_CITY_WITHDRAW, SHOW_MODE_HIDE);
  }
  return 1;
}

int CTradeCityWnd::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case EVENT_RETURN:
      __RegisterTradeCityMsg(1);
      ShowWnd(WND_TRADE_CITY, SHOW_MODE_SHOW);
      break;
    // Sent by the withdrawal window after mall points were taken out, with the new balance in p1.
    case EVENT_BALANCE:
      SetChildText(m_pBalance, g_TradeCityNetHelper.FormatMoney(p1));
      break;
    case EVENT_SHOW_NOTICE:
      if (p1 == 1) {
        __OnShow();
      } else {
        __RegisterTradeCityMsg(0);
        ShowWnd(WND_TRADE_CITY_PREVIEW, SHOW_MODE_HIDE);
      }
      break;
    default:
      break;
  }
  return 0;
}

void CTradeCityWnd::__OnShow() {
  int zone = ZoneKind();
  if (zone != m_nZoneKind) {
    if (m_pList) m_pList->LoadCategories();
    if (!g_TradeCityData.LoadScript(ScriptFiles())) return;
    // The zone is stored only after a successful load. A failed one ends the show without a
    // request or registration, and the next show tries again.
    m_nZoneKind = zone;
  }
  g_TradeCityNetHelper.SendRequest(TRADECITY_REQ_POINTS);
  __RegisterTradeCityMsg(1);
  // The window opens on the first category; without a list the flag is 0.
  u32 flag = m_pList ? m_pList->GetItemData(0) : 0;
  m_grid.SetCategory(flag);
  m_grid.SetPage(0);
  m_grid.RefreshPage();
  m_grid.MarkCell(-1);
  ShowPageLabel();
  ClearSelection();
}

void CTradeCityWnd::ClearSelection() {
  // -1 means that nothing is selected, as OnBuy tests. It is set before the texts because
  // OnQuantityText works out a total for whatever goods m_nSelected names.
  m_nSelected = -1;
  m_nQuantity = 0;
  SetChildText(m_pUnitPrice, "0");
  SetChildText(m_pQuantity, "0");
  SetChildText(m_pTotal, "0");
}

void CTradeCityWnd::ShowPageLabel() {
  SetChildText(m_pPage, StrFormat("%d/%d", m_grid.GetPage() + 1, m_grid.GetLastPage() + 1).c_str());
}

void CTradeCityWnd::OnCategory(u32 flag) {
  m_grid.SetCategory(flag);
  m_grid.SetPage(0);
  m_grid.RefreshPage();
  ShowPageLabel();
  ClearSelection();
  m_grid.MarkCell(-1);
}

void CTradeCityWnd::OnPageButton(bool next) {
  int old = m_grid.GetPage();
  next ? m_grid.NextPage() : m_grid.PrevPage();
  m_grid.RefreshPage();
  ShowPageLabel();
  // At the first or last page the button changes nothing, so the selection and its quantity stay.
  if (m_grid.GetPage() != old) ClearSelection();
}

void CTradeCityWnd::ShowPrice(int unit, int quantity) {
  SetChildText(m_pUnitPrice, StrFormat("%d", unit).c_str());
  SetChildText(m_pQuantity, StrFormat("%d", quantity).c_str());
  // The product is formed in 64 bits and then held to the int range: 300000 times 9999 is
  // 2999700000, which an int cannot hold.
  SetChildText(m_pTotal, g_TradeCityNetHelper.FormatMoney(ClampToInt(int64_t(unit) * quantity)));
}

void CTradeCityWnd::OnGoodsClick(u32 button, int goodsId) {
  const STradeCityGoods* goods = g_TradeCityData.FindGoods(goodsId);
  if (!goods) return;
  // The left button adds 1 and any other button 10. Two left clicks and a right click on the same
  // goods give 12, or 10 if the stack is 10; other goods start again from the step.
  int step = button == MOUSE_LEFT ? 1 : 10;
  // The quantity may have been typed: added wide, then held to the stack.
  int64_t quantity = goodsId == m_nSelected ? int64_t(m_nQuantity) + step : step;
  m_nSelected = goodsId;
  m_nQuantity = int(std::min<int64_t>(quantity, GetItemMaxStack(goods->itemId)));
  if (goods->priceMayChange) {
    u32 now = GetTickCount();
    // One time stamp serves all goods, so a second changeable item clicked within kPriceQueryMs
    // shows the price already known. 0 means that no query was sent yet. The unsigned difference
    // stays right when the tick count wraps: 16 - 4294967280 gives 32.
    if (m_dwLastPriceQuery == 0 || now - m_dwLastPriceQuery >= u32(kPriceQueryMs)) {
      m_dwLastPriceQuery = now;
      STradeCityPriceReq req{};
      static_cast<STradeCityReq&>(req) = MakeTradeCityReq(TRADECITY_REQ_PRICE);
      req.goodsId = u32(goodsId);
      g_TradeCityNetHelper.SendMsg(&req, int(sizeof req));
      // The price and the new quantity are not shown yet; the price reply in OnAction does that.
      return;
    }
  }
  ShowPrice(GetDiscountedPrice(*goods), m_nQuantity);
}

void CTradeCityWnd::OnQuantityText(const char* text) {
  // atoi stops at the first character that is no digit, so "12a" counts as 12 and "abc" as 0.
  // Neither the stack nor a lower bound is applied here; OnBuy checks both.
  m_nQuantity = text && *text ? atoi(text) : 0;
  if (const STradeCityGoods* goods = g_TradeCityData.FindGoods(m_nSelected))
    SetChildText(m_pTotal, StrFormat("%d", ClampToInt(int64_t(GetDiscountedPrice(*goods)) * m_nQuantity)).c_str());
}

// The bag must hold quantity items of that stack size; false after the tip.
bool CheckTradeCityBagSpace(int itemId, int quantity) { return CheckItemBagSpace(itemId, quantity, ShowTradeCityTip); }

void CTradeCityWnd::OnBuy() {
  if (m_nSelected == -1) return ShowTradeCityTip("请选择要购买的物品!");
  if (m_nQuantity < 1) return ShowTradeCityTip("请决定物品的购买个数!");
  const STradeCityGoods* goods = g_TradeCityData.FindGoods(m_nSelected);
  if (!goods) return;
  int stack = GetItemMaxStack(goods->itemId);
  // Typed quantities can exceed the stack. With a stack of 99, a typed 500 becomes 99 in the
  // window and the purchase stops, so the player sees the new total before pressing again.
  if (stack < m_nQuantity) {
    ShowTradeCityTip(StrFormatCut(127, "此物品每次只能购买%d个, 请分多次购买!", stack).c_str());
    m_nQuantity = stack;
    ShowPrice(GetDiscountedPrice(*goods), m_nQuantity);
    return;
  }
  IGameData* data = GameData();
  // The same rule as the purchase line of the tip: an attribute of 29 is enough for level 30.
  // Without game data the purchase is refused with the same text.
  if (!data || int64_t(data->GetAttr(kLevelAttr)) + 1 < goods->purchaseLevel)
    return ShowTradeCityTip("您的等级还没有达到该物品的购买要求!");
  if (!CheckTradeCityBagSpace(goods->itemId, m_nQuantity)) return;
  // Goods id and quantity travel as the two event parameters, and the selection here stays as it
  // is.
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_TRADE_CITY_CONFIRM, 1, m_nSelected, m_nQuantity);
}

void CTradeCityWnd::OnAction(IAction* msg) {
  int n = 0;
  const u8* p = GetTradeCityPayload(msg, 1, &n);
  switch (GetTradeCityReplyKind(msg)) {
    case TRADECITY_REPLY_CHANGED:
      ShowTradeCityTip(kTradeCityChangedTip);
      break;
    case TRADECITY_REPLY_POINTS:
      SetChildText(m_pBalance, g_TradeCityNetHelper.FormatMoney(ReadPayload<i32>(p, 8)));
      break;
    case TRADECITY_REPLY_PRICE: {
      int goodsId = int(ReadPayload<u32>(p, 8));
      // A price for goods that are no longer selected is dropped without being stored, so it
      // cannot overwrite the texts of the current choice. FindGoods is not tested afterwards: the
      // code counts on SetPrice succeeding only for an id in the catalogue.
      if (goodsId != m_nSelected || !g_TradeCityData.SetPrice(goodsId, ReadPayload<i32>(p, 12))) break;
      const STradeCityGoods* goods = g_TradeCityData.FindGoods(goodsId);
      ShowPrice(GetDiscountedPrice(*goods), m_nQuantity);
      m_grid.ShowGoodsTip(*goods);
      break;
    }
    default:
      break;
  }
  (void)n;
}

// ---- The preview ----------------------------------------------------------------------------

CTradeCityPreviewWnd::~CTradeCityPreviewWnd() {
  // The picture comes from g_TradeCityData and not from this window, so it is taken off the child
  // before the child goes.
  if (m_pImage) TakeChildPicture(m_pImage);
}

int CTradeCityPreviewWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  if (auto* close = Optional<XButton>(CHILD_CLOSE)) close->m_sigClick.connect(this, [this] { HideSelf(); });
  m_pImage = Optional<XWindow>(CHILD_IMAGE);
  MoveWindow(506, 98);
  EnableShowEvents();
  return 1;
}

int CTradeCityPreviewWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == EVENT_PREVIEW) {
    Preview(p1);
  } else if (eventId == EVENT_SHOW_NOTICE && p1 == 0) {
    TakeChildPicture(m_pImage);
    if (IResourceFactory* f = ResFactory()) f->ResetPetModel(kPetChannel);
  }
  return 0;
}

// Kind 1 shows a pet model, kind 2 a picture; other kinds and unknown goods hide the window. Each
// branch removes what the other may have left, because the model and the picture share the window.
void CTradeCityPreviewWnd::Preview(int goodsId) {
  const STradeCityGoods* goods = g_TradeCityData.FindGoods(goodsId);
  IResourceFactory* factory = ResFactory();
  if (goods && goods->previewKind == 1) {
    if (factory) {
      factory->ResetPetModel(kPetChannel);
      factory->SetPetModel(goods->previewId, kPetChannel);
      factory->SetPetModelDirection(0, kPetChannel);
    }
    ShowWnd(GetID(), SHOW_MODE_SHOW);
    TakeChildPicture(m_pImage);
    if (m_pImage) m_pImage->SetVisible(FALSE);
  } else if (goods && goods->previewKind == 2) {
    IBitmap* image = g_TradeCityData.GetPreviewImage(goodsId);
    // Without an image the window keeps its current state, including whatever it showed before.
    if (!image) return;
    if (m_pImage) m_pImage->SetVisible(TRUE);
    // OnPaint renders the pet channel for a picture as well, so the channel has to be emptied or
    // the last model would be drawn with it.
    if (factory) factory->ResetPetModel(kPetChannel);
    GiveChildPicture(m_pImage, image);
    ShowWnd(GetID(), SHOW_MODE_SHOW);
  } else {
    HideSelf();
  }
}

void CTradeCityPreviewWnd::OnPaint(ICanvas* canvas) {
  // The window is painted first so that the model lies on top of it.
  CEventGeneralWnd::OnPaint(canvas);
  if (!IsVisible()) return;
  IResourceFactory* factory = ResFactory();
  if (!factory || !canvas) return;
  RECT r{};
  GetWindowRect(&r);
  // The anchor follows the window: at its starting place (506, 98) the model is drawn at (644,
  // 324).
  POINT at{r.left + 138, r.top + 226};
  factory->RenderPetModel(canvas, &at, 0, kPetChannel);
}
