#include "controls/CellSkillObserver.h"

#include "core/HostHelpers.h"
#include "core/HostPtr.h"

void CCellSkillObserver::Attach(int skillId) {
  Detach();
  auto* service = static_cast<ISkillData*>(GetDataObject(GameData(), DATA_SKILLS));
  if (!service) return;
  service->AddIconObserver(skillId, this);
  m_pService = service;
  m_nSkillId = skillId;
}

void CCellSkillObserver::Detach() {
  if (!m_pService) return;
  m_pService->RemoveIconObserver(m_nSkillId, this);
  m_pService = nullptr;
  m_nSkillId = 0;
}
