// Another player's eudemon (900): the star ring and seven skills that player wears,
// asked of the server once a player is named and drawn when the answer comes; the
// portrait, background, cell glows and tooltips follow the info window's (362), with
// no totals shown.
#pragma once

#include <string>

#include "controls/ButtonImage.h"
#include "controls/OtherEquipViewBoxMgr.h"
#include "core/EventWnd.h"
#include "metasoul/EudemonData.h"
#include "metasoul/EudemonViewParts.h"

class CEudemonViewWnd_Other final : public IActionListener, public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/metasoul.res.
  enum : int { CHILD_BACKGROUND = 0, CHILD_FULL_EFFECT = 13, CHILD_FIRST_CELL_EFFECT = 14, CHILD_QUALITY = 21,
               CHILD_CLOSE = 22 };
  enum : int { EVENT_SHOW_PLAYER = 1, EVENT_SHOW_PLAYER_ID = 7 };
  enum : int { CELLS = 9, PORTRAIT_CELL = 8 };
  static constexpr u64 kNone = ~u64(0);

  CEudemonViewWnd_Other();
  ~CEudemonViewWnd_Other() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnAction(IAction* msg) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  void OnEscape() override;

  u64 GetTarget() const { return m_target; }
  int LowestQuality() const { return m_nLowest; }
  // The text the mouse at (x, y) shows; empty for none.
  std::string TipAt(int x, int y);

 private:
  void ShowPlayer(IGameObject* player);
  void SendRequest(u64 id);
  void ShowTarget(IGameObject* player);
  void ShowNoEudemon();
  void RecalcAttributes();
  // Stands in for the info window's sums: only values it cannot take are told.
  static void SetCalcEudemonData(int attr, int value);
  // The real item behind a kept temporary object; null for none.
  IGameObject* RealObject(int cell);

  u64 m_target = kNone;
  u64 m_items[EUDEMON_PIECES];
  int m_nLevel = 0;
  COtherEquipViewBoxMgr m_cells;
  CButtonImage m_blank;
  CEudemonViewParts m_parts;
  int m_nLowest = 0;
};
