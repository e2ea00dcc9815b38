/*
 * Builds the small dialogs that ask the player to confirm one skill, and puts the skill's icon in
 * their cell. Create connects the buttons and leaves the dialog hidden; TakeSkill then gives it a
 * skill before it is shown. The derived class supplies the cell manager and decides what
 * confirming does.
 */
#include "skills/advanced/AdvancedSkillDialog.h"

#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "platform/orlith/XButton.h"
#include "skills/SkillWndNav.h"
#include "skills/advanced/OccUpViewBoxMgr.h"

int CAdvancedSkillDialogWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!Cells().Init() || !CreateWithChildren(helper, parent, res, wndId)) return 0;
  AddLayoutCells(this, res, "ItemViewBox", Cells());
  auto* confirm = Require<XButton>(CHILD_CONFIRM);
  auto* close = Require<XButton>(CHILD_CLOSE);
  auto* close2 = Require<XButton>(CHILD_CLOSE2);
  if (!RequiredFound()) return 0;
  confirm->m_sigClick.connect(this, [this] { OnConfirm(); });
  close->m_sigClick.connect(this, [this] { Close(); });
  close2->m_sigClick.connect(this, [this] { Close(); });
  // The first hiding is done before show events are switched on.
  HideSelf();
  EnableShowEvents();
  return 1;
}

void CAdvancedSkillDialogWnd::TakeSkill(int skillId, int kind) {
  SetCellSkill(skillId);
  CViewBoxButtonBase* cell = Cells().GetCell(0);
  if (!cell) return;
  m_nSkillId = skillId;
  // Any kind but KIND_SKILL, even none, takes the second icon source.
  cell->SetAllBitmaps(kind == COccUpViewBoxMgr::KIND_SKILL ? GetSkillIconByIndex(skillId, 0) : GetPetSkillIcon(skillId, 0));
}

void CAdvancedSkillDialogWnd::SetText(int child, const char* text) {
  if (XWindow* w = FindWindowByID(child)) w->SetWindowTextA(text);
}
