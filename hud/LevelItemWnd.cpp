/*
 * Create builds the window hidden. An EVENT_SET_SKILL event then hands the skill to the manager,
 * puts its icon in cell 0 and writes its name and level; the confirm button passes the id to the
 * skill service and hides the window. These steps share m_nSkillId: while it is -1, neither the
 * text nor the confirmation does anything.
 */
#include "hud/LevelItemWnd.h"

#include <cstdio>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"

namespace {

ISkillData* SkillService() { return static_cast<ISkillData*>(GetDataObject(GameData(), DATA_SKILLS)); }

}  // namespace

int CLevelItemWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pMgr = std::make_unique<CLevelSkillViewBoxMgr>();
  if (!m_pMgr->Init()) return 0;
  // Each index is tried as a child id; the cast yields null for a child that is no cell, and that
  // one is passed over.
  for (int i = 0; i < res->GetSubObjCount(); ++i)
    if (auto* cell = dynamic_cast<CViewBoxButtonBase*>(FindWindowByID(i))) m_pMgr->AddCell(cell);
  auto* confirm = Require<XButton>(CHILD_CONFIRM);
  auto* close = Require<XButton>(CHILD_CLOSE);
  auto* close2 = Require<XButton>(CHILD_CLOSE2);
  m_pLevelText = Require<XWindow>(CHILD_LEVEL_TEXT);
  if (!RequiredFound()) return 0;
  confirm->m_sigClick.connect(this, &CLevelItemWnd::OnConfirm);
  close2->m_sigClick.connect(this, &CLevelItemWnd::Close);
  close->m_sigClick.connect(this, &CLevelItemWnd::Close);
  if (IVaskel* manager = Manager()) manager->ShowWnd(wndId, SHOW_MODE_HIDE);
  EnableShowEvents();
  return 1;
}

int CLevelItemWnd::OnEvent(int eventId, int p1, int) {
  if (eventId != EVENT_SET_SKILL) return 1;
  // Without the cultivation data the event answers 0 and the previous skill stays.
  if (!GetDataObject(GameData(), DATA_CULTIVATION)) return 0;
  m_pMgr->SetSkill(p1);
  if (CViewBoxButtonBase* cell = m_pMgr->GetCell(0)) {
    m_nSkillId = p1;
    cell->SetAllBitmaps(GetSkillIcon(p1, 1));
  }
  RefreshText();
  return 1;
}

void CLevelItemWnd::RefreshText() {
  ISkillData* skills = SkillService();
  ISkillTable* table = g_pGameHost ? g_pGameHost->m_pSkillTable : nullptr;
  if (m_nSkillId == -1 || !skills || !table) return;
  int level = skills->GetLevelIndex(m_nSkillId);
  ISkill* skill = table->GetSkill(m_nSkillId);
  if (!skill || !skill->GetRecord()) return;
  // The text shows one more than the index, so index 4 reads as 5; widening to 64 bits first keeps
  // the addition from overflowing.
  m_pLevelText->SetWindowTextA(
      StrFormatCut(127, "%s %lld级", skill->GetName(), static_cast<long long>(level) + 1).c_str());
}

void CLevelItemWnd::OnConfirm() {
  ISkillData* skills = SkillService();
  if (m_nSkillId == -1 || !skills) return;
  // The id is kept after confirming, so GetSkill still returns it once the window is hidden.
  skills->ConfirmSkill(m_nSkillId);
  Close();
}

void CLevelItemWnd::Close() {
  if (IVaskel* manager = Manager()) manager->ShowWnd(WND_LEVEL_ITEM, SHOW_MODE_HIDE);
}
