#include "equipcraft/EpurateWnd.h"

#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "platform/orlith/XButton.h"

CEpurateWnd::CEpurateWnd() : CWorkSkillCraftWnd(kCells) {}

int CEpurateWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateCraft(helper, parent, res, wndId, CHILD_CLOSE, CHILD_CONFIRM, CHILD_TITLE)) return 0;
  RequireProficiency(CHILD_PROFICIENCY);
  if (!RequiredFound()) return 0;
  m_pConfirm->m_sigClick.connect(this, [this] { OnEpurate(); });
  EnableShowEvents();
  return 1;
}

int CEpurateWnd::OnEvent(int eventId, int p1, int p2) {
  if (OnCraftEvent(eventId, p1, p2)) return 0;
  if (eventId == EVENT_SHOW_NOTICE) OnShowWnd(p1 == 1);
  return 0;
}

void CEpurateWnd::OnShowWnd(bool shown) {
  if (!ClientHelper()) return;
  IWorkSkill* skill = OwnSkill();
  IItemContainer* container = skill ? skill->GetContainer() : nullptr;
  if (container && shown) ShowLevel();
  UseContainer(container, shown);
  if (container && shown) SetTitle(WorkSkillRank(skill));
  if (!shown) ClearCellImages();
}

void CEpurateWnd::OnEpurate() {
  if (IWorkSkill* skill = OwnSkill()) skill->Request(nullptr, 0);
}
