// A changed genius or advanced skill (0x4071) told to the windows and bars that show
// them: the process-wide instance follows the player in the world, window 100 keeps
// one of its own while it is shown.
#pragma once

#include "core/MsgIds.h"
#include "core/SkillMsgRegistration.h"

class CSkillUpgradeListener : public IActionListener {
 public:
  CSkillUpgradeListener() = default;
  CSkillUpgradeListener(const CSkillUpgradeListener&) = delete;
  CSkillUpgradeListener& operator=(const CSkillUpgradeListener&) = delete;
  virtual ~CSkillUpgradeListener() { StopListenSkillUpgrade(); }

  static CSkillUpgradeListener* GetInstance();

  // A second start leaves one registration.
  void StartListenSkillUpgrade() { m_reg.Start(this, "CGeniusViewBoxMgr::StartListenSkillUpgrade"); }
  void StopListenSkillUpgrade() { m_reg.Stop(); }
  bool IsRegistered() const { return m_reg.IsRegistered(); }

  void OnAction(IAction* msg) override;

 private:
  CSkillMsgRegistration m_reg{PZUV_SKILLV2UPGRADE};
};
