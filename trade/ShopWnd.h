// The NPC shops: the discount shop (306, confirm 307, channel 17) and the exchange shop
// (378, confirm 379, channel 19). One code serves both; what differs is in SShopKind
// and in the few hooks the exchange shop overrides.
#pragma once

#include <memory>

#include "core/EventWnd.h"
#include "platform/orlith/TimeAxis.h"
#include "trade/ShopLists.h"

class CViewBoxButton;
class XButton;
class XEdit;
struct ITTFont;

struct SShopKind {
  int wndId;
  int buyWndId;
  int channel;
  int (*send)(const void* body, int len);
  const char* (*resultText)(u32 code);
  int lastSubtype;  // the replies the shop takes: 0..lastSubtype
};

class CShopWnd : public CEventGeneralWnd, public IPacketListener, public ITimerCallback {
 public:
  enum : int {
    CHILD_CLOSE = 0,
    CHILD_BUY = 1,
    CHILD_PRICE_CAPTION = 6,
    CHILD_UNIT_PRICE = 7,
    CHILD_COUNT = 9,
    CHILD_PREV = 10,
    CHILD_NEXT = 11,
    CHILD_PAGE = 12,
    CHILD_HOLDING1_CAPTION = 13,
    CHILD_HOLDING1 = 14,
    CHILD_TOTAL_CAPTION = 15,
    CHILD_TOTAL = 16,
    CHILD_TEXT = 19,
    CHILD_STOCK = 22,
    CHILD_HOLDING2_CAPTION = 23,
    CHILD_HOLDING2 = 24,
    CHILD_HOLDINGS_PANEL = 26,
  };
  enum : int { EVENT_NPC = 0 };
  static constexpr int kWalkAwayCells = 14;
  static constexpr int kTimerMs = 1000;

  explicit CShopWnd(const SShopKind& kind) : m_kind(kind) {}
  ~CShopWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  int OnPacket(const u16* body, int size) override;
  void OnTimer(int timerId) override;

  int GetSelected() const { return m_nSelected; }
  int GetCount() const { return m_nCount; }
  CShopViewBoxMgr& Goods() { return *m_pGoods; }

 protected:
  virtual CShopTypeList* MakeList() = 0;
  virtual bool FindRecord(int goodsId, SShopGoodsRecord* out) = 0;
  virtual bool CheckGoods(const SShopGoodsRecord& record) = 0;
  virtual int CreateMore() { return 1; }
  virtual void OnShown(bool shown);
  virtual void Reset();
  virtual void OnTypeSelected(u32 category) = 0;
  virtual void OnGoodsClicked(u32 button, int goodsId);
  virtual void OnBought(const u8* body) = 0;
  virtual void OnReply(u16 subtype, const u8* body) = 0;
  virtual void HideAll();
  void Send(const std::string& body) { m_kind.send(body.data(), int(body.size())); }
  virtual u8 ShopType() const { return 0; }

  void ShowPrice(int unit, int count);
  void UpdatePageLabel();
  void ClearSelection();
  void ShowFirstPage();
  void SetHoldings(XWindow* label, int64_t value);
  void OnResult(u32 code);
  // Today's remaining purchases of the goods.
  static int RemainingToday(const SShopGoodsRecord& record, int boughtToday);

  const SShopKind m_kind;
  std::unique_ptr<CShopViewBoxMgr> m_pGoods;
  CShopTypeList* m_pList = nullptr;
  XWindow* m_pPage = nullptr;
  XWindow* m_pUnitPrice = nullptr;
  XEdit* m_pCount = nullptr;
  XWindow* m_pTotal = nullptr;
  XWindow* m_pHolding1 = nullptr;
  XWindow* m_pHolding2 = nullptr;
  XWindow* m_pText = nullptr;
  XWindow* m_pStock = nullptr;
  int m_nSelected = -1;
  int m_nCount = 0;
  u32 m_nCategory = 0;
  SHostPos m_npcPos{0, 0};

 private:
  void OnBuy();
  void OnPage(bool next);
  void StopTimer();

  CHostRegistrations m_whileShown;
  ITimeAxis* m_pTimeAxis = nullptr;
};

class CDiscountShopWnd final : public CShopWnd {
 public:
  // Today's specials open at this time of day.
  struct SActivityTime {
    int startHour, startMinute, startSecond, endHour, endMinute, endSecond;
  };
  CDiscountShopWnd();

 protected:
  CShopTypeList* MakeList() override { return new CDiscountShopTypeList(); }
  bool FindRecord(int goodsId, SShopGoodsRecord* out) override { return GetDiscountGoods(goodsId, out); }
  bool CheckGoods(const SShopGoodsRecord& record) override { return CheckDiscountBagSpace(record); }
  int CreateMore() override;
  void OnTypeSelected(u32 category) override;
  void OnBought(const u8* body) override;
  void OnReply(u16 subtype, const u8* body) override;

 private:
  void OnCountEdited(const char* text);
  void OnServerTime(time_t when);

  std::vector<SActivityTime> m_activities;
};

class CExchangeShopWnd final : public CShopWnd {
 public:
  enum : int { EVENT_SHOP_TYPE = 101 };
  CExchangeShopWnd();
  ~CExchangeShopWnd() override;
  int OnEvent(int eventId, int p1, int p2) override;

 protected:
  CShopTypeList* MakeList() override { return new CExchangeShopTypeList(); }
  bool FindRecord(int goodsId, SShopGoodsRecord* out) override {
    return GetExchangeGoods(goodsId, g_ExchangeShopType, out);
  }
  bool CheckGoods(const SShopGoodsRecord& record) override { return CheckExchangeGoods(record); }
  int CreateMore() override;
  void OnShown(bool shown) override;
  void Reset() override;
  void OnTypeSelected(u32 category) override;
  void OnGoodsClicked(u32 button, int goodsId) override;
  void OnBought(const u8* body) override;
  void OnReply(u16 subtype, const u8* body) override;
  void HideAll() override;
  u8 ShopType() const override { return g_ExchangeShopType; }

 private:
  void LayOut();
  void AskHoldings() { Send(MakeShopRequest(SHOP_SUB_TIME, g_ExchangeShopType, {})); }
  void ShowChild(int id, bool shown);
  void SetChildText(int id, const char* text);

  XWindow* m_pPanel = nullptr;
  ITTFont* m_pPanelFont = nullptr;
};

// The confirm windows 307 and 379.
class CShopBuyWnd : public CEventGeneralWnd {
 public:
  enum : int { CHILD_OK = 0, CHILD_CANCEL = 1, CHILD_GOODS = 3, CHILD_COST = 5, CHILD_NOTICE = 6 };
  enum : int { EVENT_GOODS = 1 };
  static constexpr int kCostLines = 6;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

 protected:
  virtual bool FindRecord(int goodsId, SShopGoodsRecord* out) = 0;
  virtual void ShowGoods(const SShopGoodsRecord& record) = 0;
  virtual void OnOK() = 0;
  void SetLine(int id, const std::string& text, bool shown = true);
  void BringForward();

  CViewBoxButton* m_pCell = nullptr;
  XWindow* m_pGoodsLine = nullptr;
  XButton* m_pOK = nullptr;
  int m_nGoods = 0;
  int m_nCount = 0;
};

class CDiscountShopBuyWnd final : public CShopBuyWnd {
 protected:
  bool FindRecord(int goodsId, SShopGoodsRecord* out) override { return GetDiscountGoods(goodsId, out); }
  void ShowGoods(const SShopGoodsRecord& record) override;
  void OnOK() override;

 private:
  CHeldIcon m_icon;  // the own icon of goods that are no item
};

class CExchangeShopBuyWnd final : public CShopBuyWnd {
 protected:
  bool FindRecord(int goodsId, SShopGoodsRecord* out) override {
    return GetExchangeGoods(goodsId, g_ExchangeShopType, out);
  }
  void ShowGoods(const SShopGoodsRecord& record) override;
  void OnOK() override;
};
