// Tells the main window to refresh its cultivation display whenever a genius skill
// changes, and on request.
#pragma once

#include "core/GameHost.h"

class CNewMaxLimitListener : public IActionListener {
 public:
  static constexpr u16 kMsgSkillV2Upgrade = 0x4071;

  CNewMaxLimitListener() = default;
  CNewMaxLimitListener(const CNewMaxLimitListener&) = delete;
  CNewMaxLimitListener& operator=(const CNewMaxLimitListener&) = delete;
  virtual ~CNewMaxLimitListener() { StopListenSkillUpgrade(); }

  // The one the level-limit window starts; it stays registered.
  static CNewMaxLimitListener& GetInstance();
  // Event 13 to the main window.
  static void Refresh();

  // A second start leaves one registration.
  void StartListenSkillUpgrade();
  void StopListenSkillUpgrade();
  bool IsListening() const { return m_pRegKey != nullptr; }

  void OnAction(IAction* msg) override;

 private:
  IGameData* m_pRegKey = nullptr;
};
