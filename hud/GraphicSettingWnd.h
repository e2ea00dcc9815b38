// The game-option dialog (window 183): full screen, the sound-effect volume and the
// display and refusal switches, applied to the host at once and kept in the settings
// store; with "DenyRole" the other players (and their pets) are hidden in the scene.
#pragma once

#include "core/EventWnd.h"

class XButton;
class XCheckBox;
class XScrollBar;

class CGraphicSettingWnd : public CEventGeneralWnd, public ITimerCallback, public IActionListener {
 public:
  // Child ids; they must match client/layouts/hud.res.
  enum : int {
    CHILD_CLOSE = 0,
    CHILD_FULLSCREEN = 11,
    CHILD_DENY_EFFECT = 12,
    CHILD_DENY_JOIN_FAMILY = 13,
    CHILD_DENY_JOIN_CLAN = 14,
    CHILD_DISP_MAGIC_LIGHT = 15,
    CHILD_DISP_FIGHT_TIP = 17,
    CHILD_DENY_TEAM = 18,
    CHILD_DENY_TRADE = 19,
    CHILD_LOCK_FIRE = 20,
    CHILD_SOUND_BAR = 26,
    CHILD_OK = 27,
    CHILD_DENY_PET_TRADE = 32,
    CHILD_DENY_ROLE = 34,
    CHILD_HELPER = 36,
  };
  enum : int {
    EVENT_LOAD = 1,
    EVENT_LOCKFIRE = 3,  // fired: p1 the attack-lock switch, whenever applied
    EVENT_FULLSCREEN = 4,
    EVENT_GET_DENY_PET_TRADE = 7,  // p1 an int that receives the switch
    EVENT_GET_DENY_JOIN_FAMILY = 8,
    EVENT_GET_DENY_JOIN_CLAN = 9,
    EVENT_APPLY_EFFECT = 10,
    EVENT_GET_DENY_EFFECT = 11,
    EVENT_SET_DENY_ROLE = 16,
  };
  // Fired for the interface window's switches of names and HP bars.
  enum : int { EVENT_DISP_ACTOR_NAME = 5, EVENT_DISP_HP = 6 };

  ~CGraphicSettingWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;
  void OnAction(IAction* msg) override;

 private:
  // One switch: its member, its key in the store and its check box.
  struct SSwitch {
    int childId;
    const char* key;
    int value;
    XCheckBox* box;
  };

  void Load();
  void Save();
  void Apply();
  void UpdateControls();
  void ApplyEffectSwitch();
  void SetActorVisible();
  bool SetVisibleByRule(IGameObject* obj, IDataCenter* dc);
  void ShowActor(IGameObject* obj, bool shown);
  SSwitch& Switch(int childId);

  void OnCloseClick();
  void OnOkClick();
  void OnSoundBarMoved(int pos);

  int m_nFullScreen = 0;
  SSwitch m_switches[10];
  XCheckBox* m_pFullScreen = nullptr;
  XCheckBox* m_pHelper = nullptr;
  XScrollBar* m_pSoundBar = nullptr;
  CHostRegistrations m_actorBorn;
};
