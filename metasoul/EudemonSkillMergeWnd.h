// Merging eudemon skill items (window 906, work skill 62): a main cell and 18 merge
// cells over the work skill's container beside the 36 cells of the skill depot; the
// merge needs the NPC, available tacit value, a main item and one to merge.
#pragma once

#include "controls/ButtonImage.h"
#include "controls/ItemViewBoxMgr.h"
#include "core/EventWnd.h"
#include "metasoul/EudemonHelpers.h"

class WndCAnimateX;

class CEudemonSkillMergeWnd : public CEventGeneralWnd, public IUpdateListener {
 public:
  // Child ids; they match client/layouts/metasoul.res.
  enum : int { CHILD_CLOSE = 1, CHILD_TACIT = 5, CHILD_MERGE = 7, CHILD_CLOSE_2 = 8 };
  enum : int { MERGE_CELLS = 19, STORE_CELLS = 36, EFFECTS = 18, FIRST_CELL_ID = 500, FIRST_EFFECT_ID = 1500 };
  enum : int { EVENT_CELLS_CHANGED = 0, EVENT_CELL_OPENED = 10000, EVENT_NOTE_CELLS = 10001, EVENT_MERGED = 10002 };
  static constexpr int kWorkSkill = 62;
  static constexpr int kRecordSize = 156;

  CEudemonSkillMergeWnd() = default;
  ~CEudemonSkillMergeWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent* e) override;
  void OnEscape() override;
  void OnMerge();

 private:
  bool MakeCells(COrlithHelper* helper, IResObject* sub);
  void MakeEffects(COrlithHelper* helper, IResObject* sub);
  void OnShown();
  void OnHidden();
  void BindMergeSkill(bool on);
  void ShowAvailableTacit(IGameData* source);
  void PlayMergeEffects();
  void OnEffectStopped();

  CItemViewBoxMgr m_mergeCells;
  CItemViewBoxMgr m_storeCells;
  CButtonImage m_blank;
  CActorUpdateSource m_actor;
  XWindow* m_pTacit = nullptr;
  bool m_noted[EFFECTS] = {};
  WndCAnimateX* m_effects[EFFECTS] = {};
  bool m_bStopping = false;
};
