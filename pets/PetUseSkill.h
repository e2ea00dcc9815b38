// The war soul's manual skill: the cursor operation that carries one use (a target or
// the ground picked by the player, or the pet or the player for two skill kinds), the
// checks it shares with the game helper's automatic use, and the executor that sends
// the cast no faster than once every 2 seconds.
#pragma once

#include "contract/GameHost.h"
#include "core/HostRegistrations.h"

enum : int { CURSOR_KIND_PET_SKILL = 10 };

// Answers of CheckPetSkill.
enum : int {
  PETSKILL_USABLE = 0,
  PETSKILL_NO_MANUAL = 1,
  PETSKILL_COOLING = 2,
  PETSKILL_NO_PET = 3,
  PETSKILL_WRONG_TARGET = 4,
  PETSKILL_NO_ITEMS = 5,
  PETSKILL_FORBIDDEN = 7,
};

class CPetUseSkill : public ICursorOperation, public ITimerCallback {
 public:
  static constexpr u64 kNone = ~u64(0);
  enum : int { TIMER_ON_PET = 1, TIMER_ON_PLAYER = 2 };

  CPetUseSkill() = default;
  ~CPetUseSkill() override;

  // 1 begun (a pick is awaited, or the pet or the player is taken by a timer); 0 without
  // a summoned pet (after a tip); 3 without the current pet's record.
  int Create();

  int GetKind() override { return CURSOR_KIND_PET_SKILL; }
  // The game hands over the clicked object here: target is the address of its 64-bit id.
  int OnTargetCell(intptr_t target, int flag) override;
  int OnTargetItem(intptr_t, int) override { return 0; }
  int OnTargetPoint(const POINT* point, int value) override;
  IViewBoxItem* GetCarriedItem() override { return nullptr; }
  void Release() override { delete this; }
  void OnTimer(int timerId) override;

  void OnTarget(u64 targetId);

  // The helper's use: the skill and a target near the pet, no cursor, no spacing.
  static void AutoUseSkill();
  // -1 none, 8 a skill on enemies, else the skill's kind 4..7.
  static int PickAutoSkill();
  static bool FindAutoTarget(int pick, u64* target, SHostPos* pos);
  static int CheckPetSkill(u64 petId, int objectFlag, u64 target);
  static bool CheckTarget(int targetType, int objectFlag, u64 target);
  static bool CanCast(int objectFlag, u64 target, bool verbose);
  static const char* CodeText(int code);
  // The wait before the next cast (2000 ms after the last, at least 20); the last-cast
  // tick becomes now.
  static int NextCastDelay();

 private:
  CHostRegistrations m_registrations;
};

// Sends the pending cast when its timer fires; a new Start replaces it.
class CPetUseSkillExecutor : public ITimerCallback {
 public:
  enum : int { TIMER_CAST = 0, kMinDelay = 20 };
  static CPetUseSkillExecutor& Get();

  void Start(u64 target, int x, int y, int delay);
  // The module's shut-down: the pending cast is dropped.
  void Stop();
  void OnTimer(int timerId) override;

 private:
  CPetUseSkillExecutor() = default;
  ~CPetUseSkillExecutor() = default;

  u64 m_target = CPetUseSkill::kNone;
  int m_x = 0;
  int m_y = 0;
  bool m_bArmed = false;
};
