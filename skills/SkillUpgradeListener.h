// The process-wide listener for a changed genius or advanced skill (0x4071).
#pragma once

#include "core/GameHost.h"

class CSkillUpgradeListener : public IActionListener {
 public:
  static constexpr u16 kMsgId = 0x4071;  // PZUV_SKILLV2UPGRADE
  static constexpr int kKind = 3;

  static CSkillUpgradeListener* GetInstance();

  // Unregisters from the source it registered with; nothing when it is not registered.
  void StopListenSkillUpgrade();
  // FIXME: starting and the answer's handling come with the skill windows.
  void OnAction(IAction*) override {}

  bool IsRegistered() const { return m_bRegistered; }

 protected:
  CSkillUpgradeListener() = default;
  virtual ~CSkillUpgradeListener() { StopListenSkillUpgrade(); }

  const void* m_pRegKey = nullptr;  // the source it registered with
  bool m_bRegistered = false;

 private:
  friend struct SkillUpgradeListenerHolder;
};
