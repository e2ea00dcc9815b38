#include "trade/TradeCityConfirmWnd.h"

#include <algorithm>

#include "contract/WindowIds.h"
#include "controls/LayoutProps.h"
#include "controls/ProcessBarEx.h"
#include "controls/ViewBoxButton.h"
#include "core/ChildPicture.h"
#include "core/HostHelpers.h"
#include "core/ItemsShared.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "trade/TradeCityData.h"
#include "trade/TradeCityWnd.h"

namespace {

constexpr int kZoneCrossServer = 2;
constexpr int kCrossServerMaps[] = {382, 425, 426, 427, 428, 429, 430, 433, 434, 435, 436};

void ShowWnd(int id, int mode) {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(id, mode);
}

}  // namespace

// ---- The confirmation -------------------------------------------------------------------

int CTradeCityConfirmWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [&](IResObject* sub, int index, bool* ok) -> XWindow* {
    if (IsLayoutType(sub, "ItemViewBox")) {
      auto* cell = new CViewBoxButton();
      *ok = cell->Create(helper, this, sub, index) != 0;
      m_pCell = cell;
      return cell;
    }
    if (IsLayoutType(sub, "ProcessBarEX")) {
      auto* bar = new CProcessBarEx();
      *ok = bar->Create(helper, this, sub, index) != 0;
      bar->SetRange(0, 100);
      m_pBar = bar;
      return bar;
    }
    return nullptr;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  // Only a child that cannot be made fails the confirmation; the cell, the bar, the texts
  // and the buttons the layout leaves out are skipped.
  m_pGoods = Optional<XWindow>(CHILD_GOODS);
  m_pTotal = Optional<XWindow>(CHILD_TOTAL);
  m_pCaption = Optional<XWindow>(CHILD_CAPTION);
  m_pOK = Optional<XButton>(CHILD_OK);
  if (m_pOK) m_pOK->m_sigClick.connect(this, [this] { OnOK(); });
  if (auto* cancel = Optional<XButton>(CHILD_CANCEL)) cancel->m_sigClick.connect(this, [this] { OnCancel(); });
  MoveWindow(300, 200);
  EnableShowEvents();
  __RegisterTradeCityMsg(1, "CTradeCityConfirmWnd::__RegisterTradeCityMsg");
  return 1;
}

int CTradeCityConfirmWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == EVENT_FILL) {
    Fill(p1, p2);
  } else if (eventId == EVENT_SHOW_NOTICE && p1) {
    SetProgress(-1);
    if (m_pOK) m_pOK->SetEnabled(TRUE);
  }
  return 0;
}

void CTradeCityConfirmWnd::Fill(int goodsId, int quantity) {
  const STradeCityGoods* goods = g_TradeCityData.FindGoods(goodsId);
  if (!goods || quantity <= 0) return;
  m_nGoods = goodsId;
  m_nQuantity = quantity;
  if (m_pCell) m_pCell->SetIcon(2, goods->itemId);
  SetChildText(m_pGoods, StrFormatCut(63, "[%s] x %d", GetItemName(goods->itemId), quantity).c_str());
  SetChildText(m_pTotal, StrFormat("%d", ClampToInt(int64_t(GetDiscountedPrice(*goods)) * quantity)).c_str());
  m_nUnitPrice = goods->price;
  ShowWnd(WND_TRADE_CITY, SHOW_MODE_HIDE);
  ShowWnd(WND_TRADE_CITY_CONFIRM, SHOW_MODE_SHOW);
  SetVisible(TRUE);
}

void CTradeCityConfirmWnd::SetProgress(int n) {
  if (n < 0) {
    if (m_pBar) m_pBar->SetVisible(FALSE);
    if (m_pCaption) m_pCaption->SetVisible(FALSE);
    return;
  }
  if (m_pCaption) m_pCaption->SetVisible(TRUE);
  if (!m_pBar) return;
  m_pBar->SetVisible(TRUE);
  m_pBar->SetPos(n);
}

void CTradeCityConfirmWnd::OnOK() {
  if (!m_pOK || !m_pOK->IsEnabled()) return;
  const STradeCityGoods* goods = g_TradeCityData.FindGoods(m_nGoods);
  if (!goods || !CheckTradeCityBagSpace(goods->itemId, m_nQuantity)) return;
  STradeCityBuyReq req{};
  static_cast<STradeCityReq&>(req) = MakeTradeCityReq(TRADECITY_REQ_BUY);
  req.goodsId = u32(m_nGoods);
  req.count = u32(m_nQuantity);
  req.unitPrice = u32(m_nUnitPrice);
  g_TradeCityNetHelper.SendMsg(&req, int(sizeof req));
  if (m_pOK) m_pOK->SetEnabled(FALSE);
}

void CTradeCityConfirmWnd::OnCancel() {
  HideSelf();
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_TRADE_CITY, CTradeCityWnd::EVENT_RETURN, 0, 0);
}

void CTradeCityConfirmWnd::OnAction(IAction* msg) {
  int n = 0;
  const u8* payload = GetTradeCityPayload(msg, 1, &n);
  if (!payload) return;
  int kind = GetTradeCityReplyKind(msg);
  IVaskel* vaskel = Manager();
  if (!IsVisible() && vaskel && vaskel->IsWndVisible(WND_TRADE_CITY_OVERLAY)) {
    if (kind == TRADECITY_REPLY_RESULT) g_TradeCityResultReporter.Report(payload, n);
    return;
  }
  if (kind == TRADECITY_REPLY_RESULT) {
    g_TradeCityResultReporter.Report(payload, n);
    SetProgress(100);
    OnCancel();
  } else if (kind == TRADECITY_REPLY_CHANGED) {
    ShowTradeCityTip(kTradeCityChangedTip);
  }
}

// ---- The entry icon -------------------------------------------------------------------------

CTradeCityIconWnd::~CTradeCityIconWnd() {
  TakeChildPicture(this);
  CImageLoader::GetInstance()->FreeImage(m_pNormal);
  CImageLoader::GetInstance()->FreeImage(m_pHover);
}

int CTradeCityIconWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pNormal = CImageLoader::GetInstance()->LoadImageA("TradeCity\\SmallIcon_u.tga");
  m_pHover = CImageLoader::GetInstance()->LoadImageA("TradeCity\\SmallIcon_l.tga");
  MoveWindow(680, 520);
  EnableShowEvents();
  if (!g_pGameHost || g_pGameHost->GetClientType() != 1) MoveWindow(90, 168);
  return 1;
}

int CTradeCityIconWnd::OnEvent(int eventId, int, int) {
  if (eventId == EVENT_SHOW_NOTICE) GiveChildPicture(this, m_pNormal);
  return 0;
}

void CTradeCityIconWnd::OnMouseEnter() { GiveChildPicture(this, m_pHover); }

void CTradeCityIconWnd::OnMouseExit() { GiveChildPicture(this, m_pNormal); }

BOOL CTradeCityIconWnd::OnMouseDown(uint32_t, uint32_t, int, int) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return TRUE;
  if (vaskel->IsWndVisible(WND_TRADE_CITY_CONFIRM)) {
    ShowTradeCityTip("请先关闭, 商城确定窗口!");
    return TRUE;
  }
  IGameData* data = GameData();
  if (g_pGameHost->GetZoneKind() == kZoneCrossServer && data &&
      std::find(std::begin(kCrossServerMaps), std::end(kCrossServerMaps), data->GetMapId()) != std::end(kCrossServerMaps)) {
    ShowTradeCityTip("跨服战场不能使用商城！");
    return TRUE;
  }
  vaskel->ShowWnd(WND_TRADE_CITY, vaskel->IsWndVisible(WND_TRADE_CITY) ? SHOW_MODE_HIDE : SHOW_MODE_SHOW);
  return TRUE;
}
