// The target frame (window 120): the actor the player selected, its name, level,
// portrait, bars and states, the monster's ownership asked of the server while it is
// selected, three hot keys, and the menu or war-soul view on a right click.
#pragma once

#include <set>

#include "core/EventWnd.h"
#include "hud/ActorFrameParts.h"
#include "hud/StateIconStrip.h"
#include "platform/orlith/TimeAxis.h"

class CProcessBarEx;

// A monster's owner as the server tells it (the reply 0x1055, window event 10).
struct SOwnershipRecord {
  u32 targetLow;
  u32 targetHigh;
  u32 ownerLow;
  u32 ownerHigh;
  u32 ownerTeamId;
} __attribute__((packed));
static_assert(sizeof(SOwnershipRecord) == 20, "ownership record layout");

class CTargetRimWnd : public CEventMainWnd, public IUpdateListener, public INotifyListener, public ITimerCallback {
 public:
  // Its own child ids besides the FRAME_CHILD_ ones; they must match client/layouts/hud.res.
  enum : int { CHILD_SHIELD = 20, CHILD_STATES2 = 21 /* state slots 14..20 */ };
  enum : int {
    WE_TARGETRIM_0 = 0,  // select the actor of p1, or none
    WE_TARGETRIM_10 = 10,  // the ownership record of p1
    WE_TARGETRIM_13 = 13,  // refresh the leader badge
    WE_TARGETRIM_15 = 15,  // p1: where to write the current target
    WE_TARGETRIM_16 = 16,  // write the ownership text into channel p1
    WE_ACTORCREATED = 1000,
    WE_ACTORRESELECT = 1001,
  };
  // Fired for the game client.
  enum : int { UI_TARGETRIM_9 = 9, UI_TARGETRIM_11 = 11 };
  enum : int { TIMER_STATE_TIP = 1, TIMER_SHIELD = 2 };
  static constexpr int kShieldFollowMs = 300000;

  ~CTargetRimWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  BOOL IsTransparent(POINT) override { return FALSE; }
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnAccelKey(uint32_t key, uint32_t modifier) override;

  void OnUpdate(IUpdateEvent* e) override;
  int OnNotify(INotifyEvent* e) override;
  void OnTimer(int timerId) override;

  u64 GetTargetId() const { return m_targetId; }

 private:
  void SelectTarget(IGameObject* actor);
  void ClearTarget();
  void UpdateTargetInfo();
  void SetTargetName();
  void RegisterStateListener();
  void Subscribe();
  void Unsubscribe();
  void RefreshLeaderBadge();
  void RequestStates();
  void ChooseFrameImage();
  int RefreshShield(bool restartTimer);
  void OnOwnership(const SOwnershipRecord* record);
  void WriteOwnershipText(int channel);
  void Invite();
  void RequestView();
  IGameObject* CurrentTarget(bool anyKind) const;
  bool IsSpecialMapNow() const;
  bool IsSpecialDef(IGameObject* actor) const;
  // The strip's states: the selected target's, none without one.
  IStateList* TargetStates() const;

  std::set<int> m_specialDefs;
  CProcessBarEx* m_pHp = nullptr;
  CProcessBarEx* m_pMp = nullptr;
  CProcessBarEx* m_pShield = nullptr;
  XWindow* m_pName = nullptr;
  XWindow* m_pPortrait = nullptr;
  XWindow* m_pLevel = nullptr;
  XWindow* m_pLeader = nullptr;
  CStateIconStrip m_strip{CStateIconStrip::RunIds(FRAME_CHILD_STATES, CHILD_STATES2), TIMER_STATE_TIP,
                          [this] { return TargetStates(); }};
  IBitmap* m_frameImages[4] = {};
  int m_shieldCountdown = 0;
  IStateList* m_pStateList = nullptr;
  // The target object each listener was registered on; null while not registered.
  const void* m_pPropertySource = nullptr;
  const void* m_pDeadSource = nullptr;
  const void* m_pReleaseSource = nullptr;
  IGameObject* m_pTarget = nullptr;
  u64 m_targetId = ~u64(0);
  u64 m_subscribedId = ~u64(0);
  SOwnershipRecord m_ownership{};
  CHostRegistrations m_targetListeners;  // on the current target and its states
  CHostRegistrations m_timers;
};
