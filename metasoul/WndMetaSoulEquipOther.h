// Another player's worn metasouls (316): the game client names the player (event 1 with
// the object, event 2 with its id), the window asks the server once for each new player
// and fills the twelve cells and the sums from the answer.
#pragma once

#include <memory>

#include "core/EventWnd.h"
#include "metasoul/MetasoulData.h"

class COtherEquipViewBoxMgr;
class WndCAnimateX;

class CWndMetaSoulEquip_Other final : public CEventGeneralWnd, public IActionListener {
 public:
  // Child ids; they must match client/layouts/metasoul.res.
  enum : int {
    CHILD_FULL_SET = 2,
    CHILD_WHEEL_B = 3,
    CHILD_WHEEL_A = 4,
    CHILD_CELL_FIRST = 6,
    CHILD_TOTAL_FIRST = 24,
    CHILD_COUNT = 29,
    CHILD_CLOSE = 30,
  };
  enum : int { EVENT_SHOW_PLAYER = 1, EVENT_SHOW_PLAYER_ID = 2 };
  static constexpr int kCells = 12;
  static constexpr u64 kNone = ~u64(0);

  CWndMetaSoulEquip_Other();
  ~CWndMetaSoulEquip_Other() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnAction(IAction* msg) override;

  COtherEquipViewBoxMgr* GetCells() const { return m_pCells.get(); }
  const SMetasoulTotals& GetTotals() const { return m_totals; }
  u64 GetTarget() const { return m_target; }

 private:
  void ShowPlayer(IGameObject* player);
  void SendRequest(u64 id);
  void OnClose();
  void RefreshTotals();

  std::unique_ptr<COtherEquipViewBoxMgr> m_pCells;
  WndCAnimateX* m_pFullSet = nullptr;
  SMetasoulTotals m_totals;
  u64 m_target = kNone;
  u64 m_items[kCells];
};
