// Window 222 confirms a purchase the mall window checked, sends it and reports the
// server's answer; window 221 is the entry icon that opens and closes the mall.
#pragma once

#include "core/EventWnd.h"
#include "trade/TradeCityNet.h"

class CViewBoxButton;
class CProcessBarEx;
class XButton;

// The bag holds quantity items of the item's stack size; false after its tip.
bool CheckTradeCityBagSpace(int itemId, int quantity);

class CTradeCityConfirmWnd : public CEventGeneralWnd, public CTradeCityMsgListener {
 public:
  enum : int { CHILD_OK = 0, CHILD_CANCEL = 1, CHILD_GOODS = 3, CHILD_TOTAL = 5, CHILD_CAPTION = 6 };
  enum : int { EVENT_FILL = 1 };

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnAction(IAction* msg) override;
  void SetProgress(int n);

 private:
  void Fill(int goodsId, int quantity);
  void OnOK();
  void OnCancel();

  CViewBoxButton* m_pCell = nullptr;
  CProcessBarEx* m_pBar = nullptr;
  XButton* m_pOK = nullptr;
  XWindow* m_pGoods = nullptr;
  XWindow* m_pTotal = nullptr;
  XWindow* m_pCaption = nullptr;
  int m_nGoods = 0;
  int m_nQuantity = 0;
  int m_nUnitPrice = 0;
};

class CTradeCityIconWnd : public CEventMainWnd {
 public:
  ~CTradeCityIconWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL IsTransparent(POINT) override { return FALSE; }
  BOOL LoadAllImage() override { return TRUE; }
  void ReleaseAllImage() override {}
  void OnMouseEnter() override;
  void OnMouseExit() override;
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;

 private:
  IBitmap* m_pNormal = nullptr;
  IBitmap* m_pHover = nullptr;
};
