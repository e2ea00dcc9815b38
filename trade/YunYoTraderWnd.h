// The roaming trader (276): the goods names of its table, the chosen goods alone or as
// a pair offer with prices and stock, counted up by clicks, and the buy dialog (277)
// that pays with silver or game money through a server script.
#pragma once

#include "controls/GoodsViewBoxMgr.h"
#include "core/EventWnd.h"
#include "core/RoamTraderTable.h"

class CTraderTypeListBox;
class CViewBoxButton;
class XButton;

// What the trader window hands the buy dialog with its event 1.
struct SYunYoBuyRequest {
  i32 mode;  // 0 single goods, 1 pair offer
  i32 goodsId;
  i32 pairId;  // set by the dialog from the goods' row
  i32 count;
  i32 gameMoneyTotal;  // gold
  i32 silverTotal;
};
static_assert(sizeof(SYunYoBuyRequest) == 24, "roaming trader request layout");

// Silver is carried as this item.
constexpr int kRoamSilverItem = 51207;

class CTraderViewBoxMgr final : public CGoodsViewBoxMgr {
 public:
  // (mode, mouse button, goods id or pair id, 0)
  using CellChosen = std::function<void(int mode, u32 button, int id, int)>;
  void SetCellChosen(CellChosen fn) { m_onChosen = std::move(fn); }
  void RefreshCells(int index) override;
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;
  void SetAllMarked(int flag);

 private:
  CellChosen m_onChosen;
};

class CTraderGoodsList {
 public:
  enum : int { LABEL_FIRST = 5, LABEL_COUNT = 16, TOTAL_COUNT = 26, TOTAL_SILVER = 27, TOTAL_GAME = 28 };
  enum : int { PRICE_GAME = 0, PRICE_SILVER = 1, PRICE_VIP = 2 };

  void Init(XWindow* owner);
  int AddCell(CViewBoxButton* cell);
  void Reset();
  int ShowGoods(int goodsId, int remainingSingle, int remainingPair);
  void FillTexts(int goodsId, int remainingSingle, int remainingPair);
  void OnCellChosen(int mode, u32 button, int pairId, int);
  void AddOne();
  // The total of count units of the current goods (or its pair) by kind; -1 when there
  // is none. *over: one more unit would pass the purchase limit.
  int GetPrice(int kind, int count, int* over) const;
  int GetPairPrice(int kind, int count, int* over) const;
  void SetTotals(int silver, int game);
  void ShowError(int index);

  int GetGoodsId() const { return m_nGoods; }
  int GetMode() const { return m_nMode; }
  int GetCount() const { return m_nCount; }
  int GetPairId() const { return m_nPairId; }
  const char* GetTotalText(int index) const;
  CTraderViewBoxMgr& Cells() { return m_cells; }

 private:
  CTraderViewBoxMgr m_cells;
  int m_nGoods = 0;
  XWindow* m_labels[LABEL_COUNT] = {};
  XWindow* m_totals[3] = {};
  int m_nMode = 0;
  int m_nPairId = -1;
  int m_nCount = 0;
};

class CYunYoTraderWnd : public CEventGeneralWnd, public ITimerCallback {
 public:
  enum : int { CHILD_CLOSE = 3, CHILD_SILVER = 29, CHILD_BUY = 36, CHILD_GOLD = 38 };
  enum : int { WE_YUNYOTRADER_2 = 2, WE_YUNYOTRADER_3 = 3 };
  static constexpr int kRecordValues = 22;  // the three values start here
  static constexpr int kWalkAway = 1600;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;
  CTraderGoodsList& GoodsList() { return m_goods; }

 private:
  void __Show(bool shown);
  void OnGoodsSelected(int goodsId);
  void OnBuy();
  void RefreshMoney();

  CTraderGoodsList m_goods;
  CTraderTypeListBox* m_pList = nullptr;
  XWindow* m_pSilver = nullptr;
  XWindow* m_money[3] = {};
  SHostPos m_openPos{0, 0};
};

class CYunYoTraderBuyWnd : public CEventGeneralWnd {
 public:
  enum : int { CHILD_PAY_SILVER = 0, CHILD_CANCEL = 1, CHILD_LINE1 = 3, CHILD_PAY_GAME = 9, CHILD_LINE2 = 10,
               CHILD_SILVER_TOTAL = 12, CHILD_GOLD = 14 };
  enum : int { WE_YUNYOTRADERBUY_1 = 1 };
  enum : int { PAY_SILVER = 0, PAY_GAME_MONEY = 1 };

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  int CheckBagSpace(int goodsId, int count);
  int SendBuy(int payKind);
  int CheckPayKind(int goodsId, int payKind, int mode);
  static const SRoamMatchRow* GetPairRow(int goodsId) { return FindRoamPair(goodsId); }
  static const char* PayKindText(int payKind);
  const SYunYoBuyRequest& Request() const { return m_request; }

 private:
  void ShowRequest();
  void OnPaySilver();
  void OnPayGameMoney();
  void Close();

  CTraderViewBoxMgr m_cells;
  CViewBoxButton* m_boxes[2] = {};
  XWindow* m_pLine1 = nullptr;
  XWindow* m_pLine2 = nullptr;
  XWindow* m_pSilverTotal = nullptr;
  XButton* m_pPaySilver = nullptr;
  XButton* m_pPayGame = nullptr;
  SYunYoBuyRequest m_request{};
  XWindow* m_money[3] = {};
};
