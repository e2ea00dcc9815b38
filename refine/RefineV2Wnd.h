// The second refine window (218) of work skill 12: the equipment in its main cell, up
// to six material lines with the bag's counts, one option, and the refine request, also
// repeated automatically up to a target level with a pause after every result.
#pragma once

#include "controls/CraftMaterialViewBoxMgr.h"
#include "core/CraftRecords.h"
#include "core/EventWnd.h"
#include "refine/AutoRefine.h"
#include "refine/MaterialLabel.h"

class XButton;
class XCheckBox;
class XEdit;

class CRefineV2Wnd : public CEventGeneralWnd, public IUpdateListener, public ITimerCallback {
 public:
  enum : int {
    CHILD_CLOSE = 0,
    CHILD_REFINE = 5,
    CHILD_CLOSE2 = 6,
    CHILD_OPTION = 7,
    CHILD_AUTO = 8,
    CHILD_TARGET = 9,
    CHILD_STOP = 10,
  };
  enum : int { EVENT_CELLS_CHANGED = 0, EVENT_RESULT = 95 };
  enum : int { EVENT_FAMILYMAP_CLOSED = 2 };  // to window 236
  static constexpr int kLabels = 6;

  // Going leaves the manager broadcasting this id's showing.
  ~CRefineV2Wnd() override { m_registrations.KeepShowEvent(GetID()); }
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent*) override { ShowMaterials(); }
  void OnTimer(int timerId) override;

  virtual void AutoRefineStep();

  CMaterialLabel* GetLabel(int i) const { return i >= 0 && i < kLabels ? m_pLabels[i] : nullptr; }

 private:
  void OnShow(int show);
  void OnClose();
  void OnRefine();
  void OnResult();
  void OnStop();
  void ShowMaterials();
  u32 GetOption() const;
  IGameObject* FindEquipment();
  bool ShouldContinueAutoRefine() { return m_auto.ShouldContinue(FindEquipment()); }
  bool HasAutoRefine() const { return m_auto.Present(); }

  CCraftMaterialViewBoxMgr m_cells;
  CBagUpdateListener m_bag{this};  // the bag's listener while shown
  CMaterialLabel* m_pLabels[kLabels] = {};
  XCheckBox* m_pOption = nullptr;
  SAutoRefine m_auto;  // the refine and stop buttons, the automatic box and target
};
