// The menu (180) in which a player picks one of another player's offered work-skill
// services, types 3 to 7; an entry the other player has not learnt is grey and cannot
// be picked. The host fills it with event 180 and shows it.
#pragma once

#include "core/EventWnd.h"

class XButton;

class CWorkSkillServiceMenuWnd final : public CEventGeneralWnd {
 public:
  // Going leaves the manager broadcasting this id's showing.
  ~CWorkSkillServiceMenuWnd() override { m_registrations.KeepShowEvent(GetID()); }

  // Child ids; they must match client/layouts/refine.res.
  enum : int { CHILD_CLOSE = 0, CHILD_ENTRY0 = 2 };
  enum : int { EVENT_MENU = 180 };
  static constexpr int kEntries = 5;
  static constexpr int kFirstType = 3;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;

  int GetLevel(int entry) const { return entry >= 0 && entry < kEntries ? m_levels[entry] : 0; }
  u64 GetPlayer() const { return m_player; }

 private:
  void ReadMenu(const void* record, const int* size);
  void OnShow();
  void OnHide();
  void OnEntry(int entry);

  XButton* m_pClose = nullptr;
  XButton* m_pEntries[kEntries] = {};
  u8 m_levels[kEntries] = {};
  u64 m_player = ~u64(0);
};
