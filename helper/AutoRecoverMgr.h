// The helper's automatic recovery: which items it uses, the thresholds it uses them at,
// and the privilege item the server's privilege record grants. One instance for the
// module's whole run.
#pragma once

#include "core/GameHost.h"

class CAutoRecoverMgr {
 public:
  static constexpr u32 kNoItem = 0xFFFFFFFFu;

  static CAutoRecoverMgr& GetInstance();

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

  int GetRightOn() const { return m_rightOn; }
  u32 GetRightItem() const { return m_rightItem; }
  int GetRightPercent() const { return m_rightPercent; }

 private:
  static int ClampPercent(int percent) { return percent < 1 ? 1 : percent > 99 ? 99 : percent; }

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
  int m_rightOn = 0;
  u32 m_rightItem = 0;
  int m_rightPercent = 0;
  u32 m_returnWays = 0;
  int m_returnPercent = 1;
  u32 m_returnFlags = 0;
};

// The privilege record {switch, item, percent} handed to the instance.
void ApplySanHuangRight(const int record[3]);
