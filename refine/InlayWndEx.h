// The inlay service window (179): the requester puts equipment and a gem into the two
// shared cells and chooses to inlay it or to remove the last inlaid gem; the provider
// has a button for each.
#pragma once

#include "controls/FixedCellViewBoxMgr.h"
#include "core/PendingQuestion.h"
#include "refine/WorkSkillServiceWnd.h"

class XButton;
class XCheckBox;
class CInlayWndEx;

// The requester's answer to the remove confirmation, held by the window.
class CRemoveGemConfirm final : public CAnswer {
 public:
  // service: the window's service when it asked; price: the price read then.
  CRemoveGemConfirm(CInlayWndEx* wnd, u32 service, u32 price) : m_pWnd(wnd), m_service(service), m_price(price) {}
  int OnMsgBoxResult(int wndId, int result, int param, int checked) override;

 private:
  CInlayWndEx* m_pWnd;
  u32 m_service;
  u32 m_price;
};

class CInlayWndEx final : public CWorkSkillServiceWnd {
 public:
  // Child ids; they must match client/layouts/refine.res.
  enum : int {
    CHILD_TITLE = 0,
    CHILD_CLOSE = 5,
    CHILD_PROVIDER = 8,
    CHILD_PROFICIENCY = 9,
    CHILD_PRICE = 11,  // 11, 12, 13
    CHILD_OFFER = 15,
    CHILD_CANCEL = 16,
    CHILD_INLAY = 18,
    CHILD_REMOVE = 19,
    CHILD_INLAY_CAPTION = 20,
    CHILD_REMOVE_CAPTION = 21,
    CHILD_CHOOSE_INLAY = 22,
    CHILD_CHOOSE_REMOVE = 23,
  };
  // The operation word sent with the offer and the perform.
  enum : u32 { OP_INLAY = 1, OP_REMOVE = 2 };
  static constexpr int kCells = 2;

  CInlayWndEx();
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  int OnNotify(INotifyEvent* e) override;

  CEquipOpViewBoxMgr& GetCells() { return m_cells; }
  u32 GetOperation() const { return m_bRemove ? OP_REMOVE : OP_INLAY; }
  void OnRemoveAnswer(int result, u32 service, u32 price);

 private:
  void OnShowService() override;
  void OnHideService() override;
  void OnPriceArrived(int p1, int p2);
  void OnPriceWithdrawn();
  void Choose(bool remove);
  void OnOfferPrice();
  void Offer(u32 price, u32 operation);
  void Perform(u32 operation, XButton* pressed);

  XButton* m_pClose = nullptr;
  XButton* m_pInlay = nullptr;
  CEquipOpViewBoxMgr m_cells;
  XWindow* m_pTitle = nullptr;
  XButton* m_pRemove = nullptr;
  XWindow* m_pProvider = nullptr;
  XWindow* m_pProficiency = nullptr;
  XButton* m_pOffer = nullptr;
  XButton* m_pCancel = nullptr;
  bool m_bRemove = false;
  XWindow* m_pCaptions[2] = {};
  XCheckBox* m_pChooseInlay = nullptr;
  XCheckBox* m_pChooseRemove = nullptr;
  u32 m_service = 0;  // counts the services ended, so that a late answer knows its own
  CPendingQuestion m_removeQuestion;
};
