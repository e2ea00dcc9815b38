// The auto-play helper's engine: every half second, while the helper window started it,
// the tasks the player switched on (mount feeding, shouts, pick-up, scrolls, the war
// souls); the prospecting trip; and the one-shot operations behind the helper's buttons
// and hot keys. One instance for the module's whole run.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "contract/GameHost.h"
#include "core/Utility.h"

class CGameHelperModule : public ITimerCallback {
 public:
  static constexpr int kTimer = 1;
  static constexpr int kTickMs = 500;
  static constexpr int kSoulSlots = 6;
  enum : int { MINE_IDLE = 0, MINE_TRAVEL = 1, MINE_PROSPECT = 2 };

  CGameHelperModule();
  virtual ~CGameHelperModule();
  CGameHelperModule(const CGameHelperModule&) = delete;
  CGameHelperModule& operator=(const CGameHelperModule&) = delete;

  static CGameHelperModule& GetInstance();

  void Start();
  void Stop();
  // As the module goes: a running tick must not call into it, and nothing else is sent.
  void StopIfRunning();
  void OnTimer(int timerId) override;

  void OnHotKey(int character);
  bool SetHotKey(int key, const char* text);
  bool GetHotKeyText(int key, char* out, int size) const;

  void AutoProspect();
  void StartMineTrip(u32 mapId, i32 pathX, i32 pathY, i32 mineX, i32 mineY);
  void StopMineTrip();
  int GetMineState() const { return m_mineState; }

  void AutoTransferItemSave();
  void AutoTransferItemTransfer();
  void AutoMakeLXDYY();
  void AutoMakeJZGYL();
  void BuyMallGoods1343() { BuyMallGoods(1343); }
  void BuyMallGoods1049() { BuyMallGoods(1049); }
  void AnnounceOwnerA();
  void AnnounceOwnerB();
  void PickDropScrolls();

  // The war souls.
  int GetSoulSlot() const;
  SGuid GetSoulKey(int slot) const;
  void SwitchSoul(int slot);
  int FindBuffSoul();
  void ApplyPetMode();

 private:
  void Tick();
  void AutoFeedMount();
  void AutoShout();
  void AutoPickup();
  IGameObject* FindNearDrop();
  void PickScrollsIfOn();
  void MoveTo(int x, int y);
  void MineTripStep();
  void CheckMineTimeout();
  void BuyMallGoods(int goodsId);
  // The item the transfer scripts name: 60081, else 60013; 0 for neither.
  static int TransferItem();

  void AutoPetSkill();
  void AutoBuffSoul();
  void AutoFeedHappiness();
  void FinishSoulSwitch();
  void AutoSummonSoul();
  // The slot's soul record, walking only the souls that have one; null past them.
  static const void* SoulOfSlot(int slot);
  static void Summon(const SGuid& key);

  int m_mineState = MINE_IDLE;
  int m_soulSwitched = 0;
  int m_lastShoutTime = 0;
  int m_shoutIndex = 0;
  std::set<u64> m_pickedDrops;
  u32 m_tripMapId = 0;
  i32 m_pathX = 0, m_pathY = 0;
  i32 m_mineX = 0, m_mineY = 0;
  int m_prospectTime = 0;
  int m_lastPathTime = 0;
  u32 m_compassItem = 0;
  int m_lastSummonTime = 0, m_buffSwitchTime = 0, m_lastHappinessTime = 0, m_switchStartTime = 0;
  bool m_switchPending = false;
  int m_switchSlot = 0;
  std::map<int, int> m_buffSkillStates;
  bool m_running = false;
  std::unique_ptr<CDistanceTable> m_pDropDistances;
  std::unique_ptr<CDistanceTable> m_pMineDistances;
};
