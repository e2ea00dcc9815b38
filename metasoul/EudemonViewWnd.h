// The player's eudemon (window 362, a page of the character frame 319): level, tacit
// value, star lord and the totals of its pieces in fifteen rows; the star ring and seven
// skill cells of data object 33; portrait, background and effects by the lowest
// quality; tooltips over the bound skill, empty cells and the critical-hit totals.
#pragma once

#include <string>

#include "controls/ButtonImage.h"
#include "controls/ForwardingViewBoxMgr.h"
#include "core/EventWnd.h"
#include "metasoul/EudemonData.h"
#include "metasoul/EudemonHelpers.h"
#include "metasoul/EudemonViewParts.h"

class WndCAnimateX;

class CEudemonViewWnd : public CTabPageWnd, public IUpdateListener {
 public:
  // Child ids; they match client/layouts/metasoul.res. The quality effect is the
  // child whose id is the layout's child count less 9.
  enum : int { CHILD_BACKGROUND = 0, CHILD_FIRST_ROW = 4, CHILD_HOT_AREA = 20, CHILD_FIRST_CELL_EFFECT = 31,
               CHILD_FULL_EFFECT = 38 };
  enum : int { ROWS = 15, CELLS = 9, PORTRAIT_CELL = 8 };
  enum : int { EVENT_CELLS_CHANGED = 0, EVENT_REFRESH = 10003 };

  CEudemonViewWnd() = default;
  ~CEudemonViewWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent* e) override;
  void OnTabShow() override { OnEvent(EVENT_SHOW_NOTICE, IsVisible() ? 1 : 0, 0); }
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;

  void Refresh(IGameData* source, bool animate);
  const CEudemonTotals& Totals() const { return m_totals; }
  int LowestQuality() const { return m_nLowest; }
  // The text the mouse at (x, y) shows; empty for none.
  std::string TipAt(int x, int y);

 private:
  void RecalcAttributes(bool animate);
  void ShowNoEudemon();
  void ShowRow(int row, int value);
  void ShowRowText(int row, const char* text);
  void RegActorUpdate(IGameData* source);
  void UnregActorUpdate();
  void OnFullEffectStopped();
  void ShowTipAt(int x, int y);

  CForwardingViewBoxMgr m_cells;
  CButtonImage m_blank;
  CEudemonViewParts m_parts;
  CEudemonTotals m_totals;
  XWindow* m_rows[ROWS] = {};
  XWindow* m_pHotArea = nullptr;
  CActorUpdateSource m_actor;
  int m_nLowest = 0;
  bool m_bContainerChanged = false;
};
