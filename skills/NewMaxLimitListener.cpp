#include "skills/NewMaxLimitListener.h"

#include "core/HostPtr.h"
#include "core/WindowIds.h"

namespace {

constexpr int kKindPlayer = 3;
constexpr int kMainRefreshCultivation = 13;  // window 90's event

}  // namespace

CNewMaxLimitListener& CNewMaxLimitListener::GetInstance() {
  static CNewMaxLimitListener instance;
  return instance;
}

void CNewMaxLimitListener::Refresh() {
  if (IVaskel* manager = Manager()) manager->SendEvent(WND_MAINBAR, kMainRefreshCultivation, 0, 0);
}

void CNewMaxLimitListener::StartListenSkillUpgrade() {
  StopListenSkillUpgrade();
  IGameData* data = GameData();
  IMsgRegistry* registry = MsgRegistry();
  if (!data || !registry) return;
  m_pRegKey = data;
  registry->RegisterActionListener(this, kMsgSkillV2Upgrade, kKindPlayer, m_pRegKey,
                                   "CNewMaxLimitWnd::StartListenSkillUpgrade");
}

void CNewMaxLimitListener::StopListenSkillUpgrade() {
  if (!m_pRegKey) return;
  if (IMsgRegistry* registry = MsgRegistry())
    registry->UnregisterActionListener(this, kMsgSkillV2Upgrade, kKindPlayer, m_pRegKey);
  m_pRegKey = nullptr;
}

void CNewMaxLimitListener::OnAction(IAction* msg) {
  if (!msg || msg->GetMsgId() != kMsgSkillV2Upgrade) return;
  int size = 0;
  if (!msg->GetData(&size) || size <= 0) return;
  Refresh();
}
