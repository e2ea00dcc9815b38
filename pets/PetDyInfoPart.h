// Page 1 of the war-soul window: the name and its rename, the level or advance, the
// current and maximum HP, happiness, life and experience, the summoned pet's HP kept
// live, and the server's pet messages turned into the window's events.
// CPetFrameTicker: the player frame's one-second war-soul tick.
#pragma once

#include <ctime>

#include "core/HostRegistrations.h"
#include "pets/PetPageHelpers.h"
#include "pets/PetPageWnd.h"
#include "platform/orlith/Signal.h"

class XButton;

class CPetDyInfoPart : public CPetPageWnd, public SlotHolder, public ITimerCallback {
 public:
  enum : int {
    CHILD_NAME = 31,
    CHILD_LEVEL = 37,
    CHILD_MAX_HP = 38,
    CHILD_MAX_HAPPINESS = 39,
    CHILD_MAX_LIFE = 40,
    CHILD_EXP_NEEDED = 41,
    CHILD_CURRENT_FIRST = 42,  // 42 to 46; 43 HP, 44 happiness, 45 life, 46 experience
    CHILD_HP = 43,
    CHILD_HAPPINESS = 44,
    CHILD_LIFE = 45,
    CHILD_EXP = 46,
    CHILD_RENAME = 47,
  };
  enum : int { PAGE_INDEX = 1, TIMER_LIVE = 0, kLiveMs = 500, RENAME_SIZE = 40, NAME_FIELD = 17 };
  enum : int { EVENT_REFRESH = 0, EVENT_SELECT = 100 };
  static constexpr double kRenameWaitSeconds = 30.0;

  explicit CPetDyInfoPart(XWindow* owner);
  ~CPetDyInfoPart() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  int OnEvent(int evt, int p1, int p2) override;
  int GetPageIndex() override { return PAGE_INDEX; }

  void Refresh();
  virtual void OnRename();
  void Show(const void* record);
  void Clear();
  void OnTimer(int timerId) override;

 protected:
  XWindow* m_pName = nullptr;

 private:
  void OnPetMsg(IAction* msg);
  void OnPetChanged(IAction* msg);
  void OnPetReset(IAction* msg);
  void SendRename(const std::string& name);
  XWindow* Child(int id) const { return m_pOwner->FindWindowByID(id); }

  SGuid m_selectedKey;
  bool m_bSelected = false;
  SGuid m_changedKey;  // the key a record-changed message named, for window 246
  time_t m_lastRename = 0;  // calendar seconds of the server's last rename confirmation
  petpage::CActionHook<CPetDyInfoPart> m_potential, m_changed, m_reset;
  CHostRegistrations m_registrations;
};

class CPetFrameTicker : public IActionListener, public ITimerCallback {
 public:
  enum : int { TIMER_TICK = 0, kTickMs = 1000, EVENT_FRAME_SOUL = 3 };
  static CPetFrameTicker& Get();
  static void Start();
  static void Stop();
  void OnAction(IAction* msg) override;
  void OnTimer(int timerId) override;
};
