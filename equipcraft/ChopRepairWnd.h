// The official seal's repair window (1000040): opened by the game's event 100 when the
// seal (the equipped one, else the bag's first) has lost durability and the player
// can pay; the repair button sends message 0x10A5 with the seal's object id.
#pragma once

#include "core/EventWnd.h"

class CChopRepairWnd final : public CEventGeneralWnd {
 public:
  enum : int { CHILD_CLOSE = 0, CHILD_REPAIR = 1, CHILD_CLOSE2 = 2, CHILD_TEXT = 3, CHILD_EXTRA = 4 };
  enum : int { WE_CHOPREPAIR_100 = 100 };  // prepare, and open when there is something to repair
  static constexpr u16 kRepairMsg = 0x10A5;
  static constexpr int kSealPlace = 4;

  CChopRepairWnd() = default;
  // Going leaves the manager broadcasting this id's showing.
  ~CChopRepairWnd() override { m_registrations.KeepShowEvent(GetID()); }
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  void OnRepairClick();
  // The bag's first seal (subtypes 35 to 41); 0 for none.
  static u64 FindSealInBag();

 private:
  bool PrepareRepair();
  void OnShowWnd(bool shown);

  XWindow* m_pText = nullptr;
  XWindow* m_pExtra = nullptr;
  u64 m_sealId = 0;
  char m_prepared[512] = {};
};
