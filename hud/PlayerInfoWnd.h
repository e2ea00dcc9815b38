// The player frame (window 122): the player's own name, level, portrait, bars, states
// and badges, and where the client enters the game: the born notice removes the
// loading screen and starts the running game's windows and listeners.
#pragma once

#include <string>

#include "core/EventWnd.h"
#include "hud/ActorFrameParts.h"
#include "hud/StateIconStrip.h"
#include "items/OpModeMgr.h"
#include "platform/orlith/TimeAxis.h"

class CProcessBarEx;
class CMembershipBadge;
class XStateIconBitmap;

class CPlayerInfoWnd : public CEventMainWnd, public IUpdateListener, public IActionListener, public ITimerCallback {
 public:
  // Its own child ids besides the FRAME_CHILD_ ones; they must match client/layouts/hud.res.
  enum : int {
    CHILD_SOUL = 20,
    CHILD_SHIELD = 21,
    CHILD_MEMBER = 22,
    CHILD_STATES2 = 23,  // slots 14..20
  };
  enum : int {
    WE_PLAYERINFO_1 = 1,  // listen for the born notice again
    WE_PLAYERINFO_2 = 2,  // p1: the player id of the team's leader
    WE_PLAYERINFO_3 = 3,  // refresh the war-soul bar
    WE_ACTORCREATED = 1000,
    WE_PLAYERINFO_10001 = 10001,  // p1: the membership record
  };
  enum : int { TIMER_ENVIR_SOUND = 1, TIMER_STATE_TIP = 2 };
  // The area label's last kind before any was sent.
  static constexpr int kNoAreaKind = 8;
  static constexpr int kLowHpSound = 568;
  static constexpr int kAutoLevelUpSetting = 20;  // of the game helper
  static constexpr int kAutoLevelUpBelow = 120;

  ~CPlayerInfoWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  BOOL IsTransparent(POINT pt) override;
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;

  void OnUpdate(IUpdateEvent* e) override;
  void OnAction(IAction* msg) override;
  void OnTimer(int timerId) override;

  // The text of an area kind on the minimap.
  static const char* AreaText(int kind);
  // The membership tooltip of a value: 0 never a member, 1 expired, else the last day.
  static std::string MembershipTip(u32 value);
  u32 GetMembership() const { return m_membership; }

 private:
  void RegisterBorn();
  void ReplaceUpdateListener(u16 msgId, int kind, const void* before, const void* source, const char* tag);
  void ReplaceActionListener(IActionListener* l, u16 msgId, const void* before, const void* source);
  IActionListener* DeadListener(bool create);
  void EnterGame(const void* source);
  void LeaveGame();
  void UpdatePlayerInfo();
  void UpdateSoulBar();
  int UpdateShield();
  void OnActorUpdate(IUpdateEvent* e);
  void RequestLevelUp();
  void RelayPacket(IAction* msg);
  void RelayOwnership(IAction* msg);
  void StartEnvirSound();
  void PassEnvirSoundPos();
  void UpdateAreaLabel();
  void SetMembership(u32 value);
  void OnBarEnter(XWindow* bar);
  // The strip's states: the player's own, fetched anew.
  static IStateList* PlayerStates();
  void OnMemberEnter();
  void OnMemberClick();

  CProcessBarEx* m_pHp = nullptr;
  CProcessBarEx* m_pMp = nullptr;
  CProcessBarEx* m_pSoul = nullptr;
  CProcessBarEx* m_pShield = nullptr;
  CMembershipBadge* m_pMember = nullptr;
  XWindow* m_pName = nullptr;
  XWindow* m_pPortrait = nullptr;
  XWindow* m_pLevel = nullptr;
  XWindow* m_pLeader = nullptr;
  CStateIconStrip m_strip{CStateIconStrip::RunIds(FRAME_CHILD_STATES, CHILD_STATES2), TIMER_STATE_TIP,
                          [] { return PlayerStates(); }};
  IBitmap* m_frameImages[2] = {};
  u32 m_membership = 0;
  COpModeMgr m_opMode;
  IStateList* m_pStateList = nullptr;
  const void* m_pActorSource = nullptr;
  const void* m_pDeadSource = nullptr;
  const void* m_pRelaySource = nullptr;
  const void* m_pOwnershipSource = nullptr;
  CHostRegistrations m_born;
  CHostRegistrations m_game;  // from the enter-game sequence until leaving
  CHostRegistrations m_timers;
};
