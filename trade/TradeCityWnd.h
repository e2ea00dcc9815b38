// Window 220, the mall: goods by category on pages of a 6 by 6 grid, each goods'
// description as its cell's tooltip, a quantity and the buy button that hands over to
// the confirmation window 222. Window 270 previews the clicked goods.
#pragma once

#include <functional>
#include <vector>

#include "controls/ItemViewBoxMgr.h"
#include "controls/TypeListBox.h"
#include "core/EventWnd.h"
#include "trade/TradeCityNet.h"
#include "trade/TradeCityToolTipBuilder.h"

class XEdit;

// count marked-border cells from one layout object in a grid (controls/CellGrid.h), told
// to cells as its cell count; *ok false when one fails.
XWindow* MakeGoodsGrid(COrlithHelper* helper, XWindow* parent, IResObject* res, CItemViewBoxMgr& cells, int count,
                       int columns, int gap, int left, int top, bool* ok);

// Keeps the goods as one flat list and shows 36 of them at a time. The page number alone decides
// which entries the cells stand for, so whatever changes m_goods or m_nPage has to bring the cells
// up to date as well.
class CTradeCityGoodsViewBoxMgr final : public CItemViewBoxMgr {
 public:
  static constexpr int kCells = 36;
  // (mouse button, goods id)
  using ClickHandler = std::function<void(u32 button, int goodsId)>;

  // Replaces the former handler. Until this is called m_onClick is empty, and calling an empty
  // std::function throws, so a click has to test it first.
  void SetClickHandler(ClickHandler handler) { m_onClick = std::move(handler); }
  void SetCategory(u32 flag);
  void SetPage(int page);
  void NextPage() { SetPage(m_nPage + 1); }
  void PrevPage() { SetPage(m_nPage - 1); }
  int GetPage() const { return m_nPage; }
  // Pages count from 0, so this is the last page's number and not the number of pages: 80 goods
  // give 80 / 36 = 2, pages 0 to 2 holding 36, 36 and 8.
  int GetLastPage() const { return int(m_goods.size()) / kCells; }
  int GetGoodsCount() const { return int(m_goods.size()); }
  void RefreshPage();
  void MarkCell(int index);
  void ShowGoodsTip(const STradeCityGoods& goods);

  const char* GetCellTipText(int index) override;
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;

 private:
  std::vector<u32> m_goods;
  int m_nPage = 0;
  CTradeCityToolTipBuilder m_builder;
  ClickHandler m_onClick;
};

class CTradeCityWnd : public CEventGeneralWnd, public CTradeCityMsgListener {
 public:
  // Child ids count per window: CTradeCityPreviewWnd uses 0 and 2 again for its own children, and
  // its event 1 is a different event from EVENT_RETURN.
  enum : int {
    CHILD_CLOSE = 0,
    CHILD_WITHDRAW = 1,
    CHILD_BUY = 2,
    CHILD_UNIT_PRICE = 8,
    CHILD_QUANTITY = 10,
    CHILD_PREV = 11,
    CHILD_NEXT = 12,
    CHILD_PAGE = 13,
    CHILD_BALANCE = 15,
    CHILD_TOTAL = 17,
  };
  enum : int { EVENT_RETURN = 1, EVENT_BALANCE = 2 };
  static constexpr int kPriceQueryMs = 1001;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnAction(IAction* msg) override;

  // Hands out the window's own grid, so the reference ends with the window.
  CTradeCityGoodsViewBoxMgr& Grid() { return m_grid; }
  int GetSelectedGoods() const { return m_nSelected; }
  int GetQuantity() const { return m_nQuantity; }

 private:
  XWindow* MakeOwnChild(COrlithHelper* helper, IResObject* res, bool* ok);
  void __OnShow();
  void OnCategory(u32 flag);
  void OnPageButton(bool next);
  void OnGoodsClick(u32 button, int goodsId);
  void OnQuantityText(const char* text);
  void OnBuy();
  void ShowPrice(int unit, int quantity);
  void ClearSelection();
  void ShowPageLabel();

  // Held by value: it is destroyed before the CEventGeneralWnd base is.
  CTradeCityGoodsViewBoxMgr m_grid;
  // Plain pointers, from here to m_pTotal, that the class does not delete itself. They are null
  // until set.
  CTypeListBox* m_pList = nullptr;
  XWindow* m_pUnitPrice = nullptr;
  XEdit* m_pQuantity = nullptr;
  XWindow* m_pPage = nullptr;
  XWindow* m_pBalance = nullptr;
  XWindow* m_pTotal = nullptr;
  // Minus one stands for no goods selected.
  int m_nSelected = -1;
  int m_nQuantity = 0;
  u32 m_dwLastPriceQuery = 0;
  int m_nZoneKind = 0;
};

class CTradeCityPreviewWnd : public CEventGeneralWnd {
 public:
  enum : int { CHILD_CLOSE = 0, CHILD_IMAGE = 2 };
  enum : int { EVENT_PREVIEW = 1 };
  static constexpr int kPetChannel = 3;

  ~CTradeCityPreviewWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnPaint(ICanvas* canvas) override;

 private:
  void Preview(int goodsId);
  XWindow* m_pImage = nullptr;
};
