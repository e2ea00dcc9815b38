// The extract service window (178): the requester puts equipment with attributes or
// sockets into the seven shared cells and offers a price; the provider extracts.
#pragma once

#include "controls/FixedCellViewBoxMgr.h"
#include "refine/WorkSkillServiceWnd.h"

class XButton;

class CEpurateWndEx final : public CWorkSkillServiceWnd {
 public:
  // Child ids; they must match client/layouts/refine.res.
  enum : int {
    CHILD_TITLE = 0,
    CHILD_EXTRACT = 3,
    CHILD_CLOSE = 4,
    CHILD_PROFICIENCY_CAPTION = 6,
    CHILD_PROFICIENCY = 7,
    CHILD_PRICE = 9,  // 9, 10, 11
    CHILD_OFFER = 13,
    CHILD_CANCEL = 14,
  };
  static constexpr int kCells = 7;

  CEpurateWndEx();
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  int OnNotify(INotifyEvent* e) override;

  CEquipOpViewBoxMgr& GetCells() { return m_cells; }

 private:
  void OnShowService() override;
  void OnHideService() override;
  void OnExtract();
  void OnOfferPrice();

  XButton* m_pClose = nullptr;
  XButton* m_pExtract = nullptr;
  CEquipOpViewBoxMgr m_cells;
  XWindow* m_pTitle = nullptr;
  XButton* m_pOffer = nullptr;
  XButton* m_pCancel = nullptr;
  XWindow* m_pCaption = nullptr;
  XWindow* m_pProficiency = nullptr;
};
