// Another player's equipment (window 182): asks the server for the player's sixteen
// worn items, shows them read-only with full tooltips, dresses a preview of the player
// with them, and shows the player's clan, family, camp, camp rank and badge.
#pragma once

#include <memory>

#include "core/EventWnd.h"
#include "items/SlotEffects.h"

class COtherEquipViewBoxMgr;

class CWndEquipment_Other : public CEventGeneralWnd, public IActionListener {
 public:
  // Child ids; they must match client/layouts/items.res. Cells 0-15 are children 1-16.
  enum : int { CHILD_CLOSE = 0, CHILD_CELL_FIRST = 1, CHILD_FAMILY = 20, CHILD_CLAN = 21, CHILD_CAMP = 23,
               CHILD_CAMP_RANK = 25, CHILD_BADGE = 27 };
  enum : int {
    EVENT_SHOW_PLAYER = 1,     // p1 the player object
    EVENT_SHOW_PLAYER_ID = 7,  // p1 the player's u64 object id
  };
  static constexpr int kCells = 16;
  static constexpr int kReplySize = 8 + kCells * 8;
  static constexpr u64 kNone = ~u64(0);

  CWndEquipment_Other();
  ~CWndEquipment_Other() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnAction(IAction* msg) override;
  void OnPaint(ICanvas* canvas) override;

  void RequestEquip(u64 id);
  void RefreshSlotEffects();
  COtherEquipViewBoxMgr* GetCells() const { return m_pCells.get(); }
  const CSlotEffects& GetEffects() const { return m_effects; }
  u64 GetTarget() const { return m_target; }
  int HasData() const { return m_bReceived; }

 private:
  void ShowPlayer(IGameObject* player);
  void ShowTarget(IGameObject* player);
  void ShowClanName(int show, IGameObject* player);
  void ShowFamilyName(int show, IGameObject* player);
  void OnClose();

  std::unique_ptr<COtherEquipViewBoxMgr> m_pCells;
  CSlotEffects m_effects;
  u64 m_target = kNone;
  u64 m_items[kCells];
  int m_bReceived = 0;
  XWindow* m_pFamily = nullptr;
  XWindow* m_pClan = nullptr;
  XWindow* m_pCamp = nullptr;
  XWindow* m_pCampRank = nullptr;
  XWindow* m_pBadge = nullptr;
};
