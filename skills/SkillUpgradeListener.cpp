#include "skills/SkillUpgradeListener.h"

#include "core/HostPtr.h"

struct SkillUpgradeListenerHolder {
  CSkillUpgradeListener listener;
};

CSkillUpgradeListener* CSkillUpgradeListener::GetInstance() {
  static SkillUpgradeListenerHolder holder;
  return &holder.listener;
}

void CSkillUpgradeListener::StopListenSkillUpgrade() {
  if (!m_bRegistered) return;
  if (IMsgRegistry* registry = MsgRegistry()) registry->UnregisterActionListener(this, kMsgId, kKind, m_pRegKey);
  m_bRegistered = false;
  m_pRegKey = nullptr;
}
