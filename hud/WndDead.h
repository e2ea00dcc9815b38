// The window of the dead player (window 173): where the character will revive and
// how long it has left, revive at the revive point, revive in place for experience or
// an item when the server offers it, and another player's offer to revive.
#pragma once

#include "core/EventWnd.h"
#include "core/PendingQuestion.h"

class XButton;

// The server's in-place offer (21 bytes).
struct SReliveInPlaceInfo {
  u32 reserved;
  u8 options;  // 1 item, 2 experience, 3 both
  u32 itemTypeId;
  u32 itemCount;
  u32 attrId;
  u32 attrAmount;
} __attribute__((packed));
static_assert(sizeof(SReliveInPlaceInfo) == 21, "in-place offer layout");

class CWndDead : public CEventGeneralWnd, public IUpdateListener, public IActionListener {
 public:
  // Child ids; they must match client/layouts/hud.res.
  enum : int {
    CHILD_POINT_TEXT = 0,
    CHILD_TIME_TEXT = 1,
    CHILD_REVIVE_POINT = 2,
    CHILD_UNUSED = 3,
    CHILD_COST_TEXT = 4,
    CHILD_REVIVE_EXP = 5,
    CHILD_REVIVE_ITEM = 6,
  };

  ~CWndDead() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent* e) override;
  void OnAction(IAction* msg) override;
  virtual void SetReliveTime(int ms);

 private:
  void OnDeathNotice(const u8* data, int size);
  void OnReliveInPlaceOffer(const u8* data, int size);
  void OnReliveOffer(const u8* data, int size);
  void OnRevivePointClick();
  void OnReviveExpClick();
  void OnReviveItemClick();
  void StartRelive();
  void StopRelive();
  void Reset();
  void ShowListening();

  XWindow* m_pPointText = nullptr;
  XWindow* m_pTimeText = nullptr;
  XWindow* m_pCostText = nullptr;
  XButton* m_pReviveExp = nullptr;
  XButton* m_pReviveItem = nullptr;
  int m_nLayoutWidth = 0;
  SReliveInPlaceInfo m_inPlace{};
  bool m_bShifted = false;
  CHostRegistrations m_relive;  // while shown
  CPendingQuestion m_reliveOffer;  // another player's offer, while shown
};
