// The refine service window (177): the provider refines the requester's equipment
// with the provider's own refine work skill. The window shows the refine skill's own
// container where the client's player has the skill; a requester without it gets a
// one-cell service container. The requester runs the refine checks before an offer.
#pragma once

#include "controls/FixedCellViewBoxMgr.h"
#include "refine/RefineMaterialLines.h"
#include "refine/WorkSkillServiceWnd.h"

class XButton;
class XCheckBox;

class CRefineWndEx final : public CWorkSkillServiceWnd, public SRefineChildIds {
 public:
  // Going leaves the manager broadcasting this id's showing.
  ~CRefineWndEx() override { m_registrations.KeepShowEvent(GetID()); }

  // Child ids beyond the refine window's; they must match client/layouts/refine.res.
  enum : int {
    CHILD_PROVIDER = 37,
    CHILD_PRICE = 43,  // 43, 44, 45
    CHILD_OFFER = 47,
    CHILD_CANCEL = 48,
  };
  enum : int { EVENT_OPTION = 20 };
  enum : int { OPTION_NONE = 0, OPTION_HEAVEN_STONE = 1, OPTION_CRESCENT_STONE = 2 };
  static constexpr int kCells = 7;  // the equipment, then six material icons

  CRefineWndEx();
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  int OnNotify(INotifyEvent* e) override;
  void OnUpdate(IUpdateEvent* e) override;
  virtual int GetWorkSkillId() { return SKILL_REFINE; }

  CRefineViewBoxMgr& GetCells() { return m_cells; }

 private:
  void OnShowService() override;
  void OnHideService() override;
  void OnCellsChanged(const int* cells, int count);
  void ShowMaterials(const void* recipe);
  void ClearMaterials();
  void OnOption(XCheckBox* other);
  void OnOptionRecord(const SWorkSkillOptionRecord* record);
  int GetOption() const;
  void OnOfferPrice();
  // The checks of an offer; each refusal but the silent ones posts its message.
  bool RefineChecks();
  void OnRefine();
  IWorkSkill* OwnRefineSkill();

  CRefineViewBoxMgr m_cells;
  XWindow* m_pTitle = nullptr;
  XButton* m_pClose = nullptr;
  CRefineMaterialLines m_lines;
  XButton* m_pRefine = nullptr;
  XWindow* m_pProvider = nullptr;
  XWindow* m_pProficiency = nullptr;
  XButton* m_pOffer = nullptr;
  XButton* m_pCancel = nullptr;
  XWindow* m_pChance = nullptr;
  XCheckBox* m_pOption1 = nullptr;
  XCheckBox* m_pOption2 = nullptr;
};
