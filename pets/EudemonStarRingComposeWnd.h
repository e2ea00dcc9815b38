// Composing eudemon star rings at the eudemon NPC (window 902): four compose cells over
// the work skill's container, the chance of each result quality from those four items,
// and a grid of the star rings somebody has composed, with their first composers.
#pragma once

#include <map>
#include <string>

#include "controls/ButtonImage.h"
#include "controls/ItemViewBoxMgr.h"
#include "core/EventWnd.h"
#include "pets/StarRingConfig.h"
#include "pets/mount/HorseViewBoxMgr.h"

class WndCAnimateX;

// One first composer as the reply carries it; both texts end inside their fields.
struct SStarRingComposer {
  u32 ringId = 0;
  std::string name;    // 32 bytes in the reply
  std::string second;  // 16 bytes in the reply
};

class CEudemonStarRingComposeWnd : public CEventGeneralWnd, public IUpdateListener, public IActionListener {
 public:
  enum : int { CHILD_CLOSE = 0, CHILD_COMPOSE = 3 };
  enum : int { EVENT_CELLS_CHANGED = 0, EVENT_COMPOSED = 10002 };
  enum : int { GRID_CELLS = 25, COMPOSE_CELLS = 4, QUALITIES = 5, FIRST_GRID_ID = 500, FIRST_COMPOSE_ID = 1000 };
  static constexpr int kWorkSkill = 63;
  static constexpr int kRecordSize = 52;
  static constexpr u16 kComposersList = 7;

  CEudemonStarRingComposeWnd() = default;
  ~CEudemonStarRingComposeWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent* e) override;
  void OnAction(IAction* action) override;
  void OnEscape() override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;

  void UpdateRates();
  void OnCompose();
  const CStarRingConfig& Table() const { return m_table; }
  const std::map<u32, SStarRingComposer>& Composers() const { return m_composers; }

 private:
  bool MakeOwnChild(COrlithHelper* helper, IResObject* sub, int index, bool* ok, XWindow** made);
  void Bind(bool show);
  void ShowGridTip(int x, int y);
  void PlayAnimations();
  void StopAnimations();

  CItemViewBoxMgr m_composeCells;
  CForwardingViewBoxMgr m_grid;
  int m_nGridGroups = 0;
  CStarRingConfig m_table;
  std::map<u32, SStarRingComposer> m_composers;
  CButtonImage m_blank;
  WndCAnimateX* m_animations[COMPOSE_CELLS] = {};
  XWindow* m_rates[QUALITIES] = {};
  bool m_bStopping = false;  // each animation's stop calls back
};
