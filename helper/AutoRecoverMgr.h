// The helper's automatic recovery: potions and recovery items used from the bag as HP
// and MP fall, the privilege item on HP loss, the return to safety with its fall-back
// ladder, and the alarm. One instance for the module's whole run; the player frame
// drives it.
#pragma once

#include "contract/GameHost.h"

class XListBox;

class CAutoRecoverMgr : public ITimerCallback {
 public:
  static constexpr u32 kNoItem = 0xFFFFFFFFu;
  enum : int { TIMER_REPEAT = 0, TIMER_LOCK = 1, TIMER_RETURN = 2, TIMER_ALARM = 3 };
  // Return ways, tried in this order.
  enum : u32 { WAY_TOKEN = 1, WAY_SCROLL = 2, WAY_STONE = 4, WAY_UNDERGROUND = 8 };
  static constexpr int kReturnPlaces = 14;

  CAutoRecoverMgr() = default;
  virtual ~CAutoRecoverMgr();
  CAutoRecoverMgr(const CAutoRecoverMgr&) = delete;
  CAutoRecoverMgr& operator=(const CAutoRecoverMgr&) = delete;

  static CAutoRecoverMgr& GetInstance();

  void OnTimer(int timerId) override;

  // The recovery, the potions, then the helper window hears of the tick.
  void Update();
  // The HP-loss trigger: the return to safety, else the privilege item.
  void OnHpChanged();
  // The return and the alarm the player asked for.
  void ReturnNow();
  // The return settings from the helper store.
  void LoadConfig();
  // Kills every timer the manager runs (the module's shut-down).
  void StopTimers();

  static void FillReturnPlaces(XListBox* list);
  static void SelectReturnPlace(XListBox* list, int index);

  void SetHpPotionItem(u32 item) { m_hpPotionItem = item; }
  void SetMpPotionItem(u32 item) { m_mpPotionItem = item; }
  void SetRecoverItem(u32 item) { m_recoverItem = item; }
  void SetStrongOn(int on) { m_strongOn = on; }
  void SetReturnWays(u32 ways) { m_returnWays = ways; }
  void SetReturnFlags(u32 flags) { m_returnFlags = flags; }
  void SetRightOn(int on) { m_rightOn = on; }
  void SetRightItem(u32 item) { m_rightItem = item; }
  // Percentages are kept within 1..99.
  void SetRecoverPercent(int percent) { m_recoverPercent = ClampPercent(percent); }
  void SetHpPotionPercent(int percent) { m_hpPotionPercent = ClampPercent(percent); }
  void SetMpPotionPercent(int percent) { m_mpPotionPercent = ClampPercent(percent); }
  void SetStrongPercent(int percent) { m_strongPercent = ClampPercent(percent); }
  void SetRightPercent(int percent) { m_rightPercent = ClampPercent(percent); }
  void SetReturnPercent(int percent) { m_returnPercent = ClampPercent(percent); }
  void SetRecoverPoint(int point) { m_recoverPoint = point < 1 ? 0 : point; }
  // 0 off, 1 by percentage, 2 by HP points; other values are refused.
  void SetRecoverMode(int mode) {
    if (mode >= 0 && mode <= 2) m_recoverMode = mode;
  }

  u32 GetHpPotionItem() const { return m_hpPotionItem; }
  u32 GetMpPotionItem() const { return m_mpPotionItem; }
  u32 GetRecoverItem() const { return m_recoverItem; }
  int GetHpPotionPercent() const { return m_hpPotionPercent; }
  int GetMpPotionPercent() const { return m_mpPotionPercent; }
  int GetRecoverPercent() const { return m_recoverPercent; }
  int GetRecoverPoint() const { return m_recoverPoint; }
  int GetRecoverMode() const { return m_recoverMode; }
  int GetStrongOn() const { return m_strongOn; }
  int GetStrongPercent() const { return m_strongPercent; }
  int GetRightOn() const { return m_rightOn; }
  u32 GetRightItem() const { return m_rightItem; }
  int GetRightPercent() const { return m_rightPercent; }
  u32 GetReturnWays() const { return m_returnWays; }
  int GetReturnPercent() const { return m_returnPercent; }
  u32 GetReturnFlags() const { return m_returnFlags; }

  // A percentage setting, kept within 1..99.
  static int ClampPercent(int percent) { return percent < 1 ? 1 : percent > 99 ? 99 : percent; }

 private:
  void CheckNormalRecover();
  int CheckStrongRecover(u32 interval);
  void CheckHpPotion();
  void CheckMpPotion();
  int TryAutoReturn();
  // Ways 1, 2, 4, 8 in order, each only when its bit is set; 1 when one started.
  int StartFirstWay();
  int ReturnByToken();
  int ReturnByItem(u32 way);
  void RecordStart();
  void CheckReturnResult();
  void PlayAlarm();
  void StopRepeat();
  u32 Start(int timerId, int ms);
  void Kill(int timerId, u32* flag);

  u32 m_hpPotionItem = 2000;
  u32 m_mpPotionItem = 2010;
  u32 m_recoverItem = 2046;
  int m_hpPotionPercent = 40;
  int m_mpPotionPercent = 40;
  int m_recoverPercent = 10;
  int m_recoverPoint = 10000;
  int m_recoverMode = 1;
  int m_strongOn = 0;
  int m_strongPercent = 0;
  u32 m_normalRepeat = 0;
  u32 m_strongRepeat = 0;
  u32 m_lockTimer = 0;
  u32 m_returnTimer = 0;
  u32 m_alarmTimer = 0;
  int m_alarmTicks = 0;
  int m_rightOn = 0;
  u32 m_rightItem = 0;
  int m_rightPercent = 0;
  u32 m_returnWays = 0;
  int m_returnPercent = 1;
  u32 m_lastWay = 0;
  u32 m_startMapId = kNoItem;
  SHostPos m_startPos{};
  u32 m_returnFlags = 0;
  u32 m_lastPlayerId = 0;
  int m_lastHp = 0;
};

// The privilege record {switch, item, percent} handed to the instance.
void ApplySanHuangRight(const int record[3]);
