// The refine window (147) of the refine work skill: the equipment dropped into its one
// interactive cell, the materials of the next refine level with the bag's counts, the
// chance word and the proficiency; the refine request, also repeated automatically up
// to a target level with a pause after every result.
#pragma once

#include "controls/FixedCellViewBoxMgr.h"
#include "core/EventWnd.h"
#include "refine/AutoRefine.h"
#include "refine/RefineMaterialLines.h"

class XButton;
class XCheckBox;
class XEdit;

class CRefineWnd : public CEventGeneralWnd, public IUpdateListener, public ITimerCallback, public SRefineChildIds {
 public:
  // Child ids beyond the service twin's; they must match client/layouts/refine.res.
  enum : int { CHILD_STOP = 48, CHILD_AUTO = 51, CHILD_TARGET = 52 };
  enum : int { EVENT_CELLS_CHANGED = 0, EVENT_RESULT = 95, EVENT_LEVEL = 98 };
  static constexpr int kCells = 7;  // the equipment, then the six material icons

  CRefineWnd();
  ~CRefineWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent* e) override;
  void OnTimer(int timerId) override;

  // In this order; the grandmaster and fee variants override some of them.
  virtual void __OnShow(int show);
  virtual void OnCellsChanged(const int* cells, int count);
  virtual void OnRefine();
  virtual void ShowLevel();
  virtual void AutoRefineStep();
  virtual int GetWorkSkillID() { return 5; }
  virtual void SetTitle(const void* info);

  // The lines of a refine recipe (count at byte 4, {material, amount} from byte 8);
  // null clears them.
  void ShowMaterials(const void* def);
  void ClearMaterials();
  CRefineViewBoxMgr& GetCells() { return m_cells; }

 protected:
  void OnResult();
  void OnStop();
  int GetOption() const;
  bool ShouldContinueAutoRefine() { return m_auto.ShouldContinue(FindEquipment()); }
  // The equipment of the work skill's cell 0 when its object is usable; else null.
  IGameObject* FindEquipment();
  bool HasAutoRefine() const { return m_auto.Present(); }

  XButton* m_pClose = nullptr;
  CRefineViewBoxMgr m_cells;
  CRefineMaterialLines m_lines;
  XWindow* m_pTitle = nullptr;
  XWindow* m_pProficiency = nullptr;
  XWindow* m_pChance = nullptr;
  XCheckBox* m_pOption1 = nullptr;
  XCheckBox* m_pOption2 = nullptr;
  SAutoRefine m_auto;  // the refine and stop buttons, the automatic box and target
  CHostRegistrations m_registrations;
};

// The work skill's proficiency into the label: "已达最高" at the top, else "%d/%d".
void ShowProficiency(XWindow* label, IWorkSkill* skill);
// Whether a layout child is an item cell ("ItemViewBox"), made as one and added to
// cells; null when it is not one, *ok false when it could not be made. A craft cell
// marks the cells an item may go to; a base cell (baseCell) draws the drop highlight
// and the red and dark tints instead.
XWindow* MakeItemCell(COrlithHelper* helper, XWindow* parent, IResObject* child, int id, CViewBoxMgr* cells, bool* ok,
                      bool baseCell = false);
// The child maker of a window whose "ItemViewBox" children are the cells it adds.
std::function<XWindow*(IResObject*, int, bool*)> ItemCellMaker(COrlithHelper* helper, XWindow* parent,
                                                               CViewBoxMgr* cells, bool baseCell = false);
