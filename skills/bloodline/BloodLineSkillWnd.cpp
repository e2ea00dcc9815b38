/*
 * Shows four skill rows and one extra row whose values it fetches from the window
 * WND_BLOODLINE_NORMAL by sending it events with buffers to fill. Create collects the cells and
 * text children, and Refresh then fills them on each show or on event 1001 while visible. The
 * tooltip text of the extra row is fetched afresh on each mouse move over its box, so this window
 * keeps no copy of the skill data.
 */
#include "skills/bloodline/BloodLineSkillWnd.h"

#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"
#include "skills/SkillWndNav.h"
#include "skills/bloodline/BloodLineNormalWnd.h"

namespace {

constexpr int kTypeText = 9;

}  // namespace

CBloodLineSkillWnd::CBloodLineSkillWnd()
    : CSkillBookPageWnd({WND_PACKAGE, WND_SKILL, WND_EQUIPMENT, WND_JOB_SKILL}, true) {}

int CBloodLineSkillWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!m_cells.Init() || !CreateWithChildren(helper, parent, res, wndId)) return 0;
  for (int i = 0; i < res->GetSubObjCount(); ++i) {
    IResObject* sub = res->GetSubObj(i);
    if (IsLayoutType(sub, "AnimateX"))
      if (XWindow* anim = FindWindowByID(i)) anim->SetVisible(FALSE);
    // The limit keeps the box at 18 out of the skill cells: the rows have their boxes at 6, 9, 12
    // and 15, all below 16.
    if (i < kCellLimit && IsLayoutType(sub, "ItemViewBox"))
      if (auto* cell = dynamic_cast<CViewBoxButtonBase*>(FindWindowByID(i))) m_cells.AddCell(cell);
  }
  if (!FindChildren()) return 0;
  EnableShowEvents();
  return 1;
}

bool CBloodLineSkillWnd::FindChildren() {
  XButton* buttons[4] = {};
  for (int k = 0; k < 4; ++k) {
    // The ids 1 to 4 are consecutive, so k gives close, advanced, other page and work skill, the
    // order in which ConnectButtons receives them below.
    buttons[k] = dynamic_cast<XButton*>(FindCheckedChild(CHILD_CLOSE + k, WNDTYPE_BUTTON, kSourceFile, __LINE__));
    if (!buttons[k]) return false;
  }
  for (int k = 0; k < kRows; ++k) {
    // Each row takes three ids: row 0 has 6, 7 and 8, and row 3 ends at 17, just before the extra
    // row at 18.
    if (!FindCheckedChild(CHILD_ROW + 3 * k, -1, kSourceFile, __LINE__)) return false;
    m_rowName[k] = FindCheckedChild(CHILD_ROW + 3 * k + 1, kTypeText, kSourceFile, __LINE__);
    if (!m_rowName[k]) return false;
    m_rowLevel[k] = FindCheckedChild(CHILD_ROW + 3 * k + 2, kTypeText, kSourceFile, __LINE__);
    if (!m_rowLevel[k]) return false;
  }
  m_pLiShuBox = FindCheckedChild(CHILD_LISHU_BOX, -1, kSourceFile, __LINE__);
  if (!m_pLiShuBox) return false;
  m_pLiShuLabel = FindCheckedChild(CHILD_LISHU_LABEL, kTypeText, kSourceFile, __LINE__);
  if (!m_pLiShuLabel) return false;
  m_pLiShuLevel = FindCheckedChild(CHILD_LISHU_LEVEL, kTypeText, kSourceFile, __LINE__);
  if (!m_pLiShuLevel) return false;
  XWindow* hidden = FindCheckedChild(CHILD_HIDDEN, -1, kSourceFile, __LINE__);
  if (!hidden) return false;
  hidden->SetVisible(FALSE);
  // Buttons are connected last, after every required child has been found.
  ConnectButtons(buttons[0], buttons[1], buttons[2], buttons[3]);
  return true;
}

int CBloodLineSkillWnd::OnEvent(int eventId, int p1, int) {
  // A request that arrives while the window is hidden can be dropped, because the next show
  // refreshes anyway.
  if ((eventId == EVENT_SHOW_NOTICE && p1 == 1) || (eventId == WE_BLOODLINESKILL_1001 && IsVisible())) Refresh();
  return 1;
}

void CBloodLineSkillWnd::Refresh() {
  IGameData* data = GameData();
  IVaskel* manager = Manager();
  if (!data || !manager) return;
  // The keys start at zero, so if nothing fills them the rows show level 0.
  i32 keys[kRows] = {};
  manager->SendEvent(WND_BLOODLINE_NORMAL, CBloodLineNormalWnd::WE_BLOODLINENORMAL_1003, int(sizeof keys),
                     int(intptr_t(keys)));
  int ids[kRows];
  // A key packs the skill id and its level as id x 1000 + level: 1234005 gives skill 1234 here and
  // level 5 in the loop below.
  for (int k = 0; k < kRows; ++k) ids[k] = keys[k] / 1000;
  m_cells.SetSkills(ids, kRows);
  m_cells.RefreshCells(-1);
  for (int k = 0; k < kRows; ++k) {
    const char* name = GetSkillDesc(ids[k]);
    m_rowName[k]->SetWindowTextA(name ? name : "");
    m_rowLevel[k]->SetWindowTextA(StrFormat("等级 %d", keys[k] % 1000).c_str());
  }
  i32 icon = 0;
  manager->SendEvent(WND_BLOODLINE_NORMAL, CBloodLineNormalWnd::WE_BLOODLINENORMAL_1005, int(intptr_t(&icon)), 0);
  // An icon of 0 leaves the box with the images it already has.
  if (icon != 0)
    if (auto* box = dynamic_cast<CViewBoxButtonBase*>(m_pLiShuBox)) box->SetAllBitmaps(LoadIconImage(u32(icon)));
  m_pLiShuLabel->SetWindowTextA("力枢");
  m_pLiShuLevel->SetWindowTextA(StrFormat("等级 %d", data->GetAttr(ATTR_BLOODLINE_LISHU)).c_str());
}

BOOL CBloodLineSkillWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  XDesktop* desktop = GetDesktop();
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  RECT box{};
  // Without the box the rectangle stays empty, and PtInRect then finds no point in it.
  if (m_pLiShuBox) m_pLiShuBox->GetWindowRect(&box);
  if (tip && PtInRect(&box, pt)) {
    char text[kTipSize] = {};
    if (IVaskel* manager = Manager())
      manager->SendEvent(WND_BLOODLINE_NORMAL, CBloodLineNormalWnd::WE_BLOODLINENORMAL_1012, int(intptr_t(text)),
                         kTipSize);
    // The last byte is set to zero so that the text ends within the buffer even if the reply
    // filled all of it.
    text[kTipSize - 1] = 0;
    tip->SetText(text);
    tip->Show(pt.x + 50, pt.y);
  }
  return CSkillBookPageWnd::OnMouseMove(flags, keys, pt);
}

void CBloodLineSkillWnd::SwitchToOtherPage() { SwitchSkillWnd(this, WND_COMMON_SKILL); }
