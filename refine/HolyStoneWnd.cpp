/*
 * Runs two craft windows on one pattern: showing binds the cells to a work skill's container,
 * hiding unbinds and clears them, and a button sends a request to that work skill. In the compose
 * window a cell change recounts the stones, and the count then drives the rate text, the result
 * picture, the tooltip and what the compose button does. The grade comes with the show event and
 * goes out again with the request.
 */
#include "refine/HolyStoneWnd.h"

#include <string>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"
#include "refine/RefineWnd.h"
#include "refine/RuneStoneParts.h"

namespace {

const char kInlayTitle[] = "圣石镶嵌";
const char* const kGradeTitles[] = {"一等圣石合成", "二等圣石合成", "三等圣石合成", "四等圣石合成", "五等圣石合成",
                                    "六等圣石合成", "七等圣石合成", "八等圣石合成", "九等圣石合成", "十等圣石合成"};
constexpr int kGrades = 10;
constexpr int kMinStones = 3;
constexpr int kMsgBuffer = 256;
constexpr int kTipOffset = 50;
constexpr u32 kLayer = 0x100;
const char kTooFew[] = "至少需要3颗宝石才能合成";
const char kWarning[] = "不足5颗将有几率合成失败导致宝石全部消失";
const char kNoRate[] = "成功率:0%";

// Looked up anew at each use; null while there is no game data, so callers test the result.
IWorkSkill* WorkSkillOf(int id) { return GameData() ? GetWorkSkill(id) : nullptr; }

// Binds the cells to the work skill's container, or unbinds them; the work skill, or
// null (nothing done) without the client helper, the work skill or its container.
IWorkSkill* UseWorkSkillContainer(int skillId, int wndId, CItemViewBoxMgr* cells, bool shown) {
  if (!ClientHelper()) return nullptr;
  IWorkSkill* skill = WorkSkillOf(skillId);
  IItemContainer* container = skill ? skill->GetContainer() : nullptr;
  if (!container) return nullptr;
  UseCraftContainer(container, wndId, cells, shown);
  return skill;
}

}  // namespace

// ---- inlaying -------------------------------------------------------------------------

CHolyStoneInlayWnd::CHolyStoneInlayWnd() { m_cells.SetCellCount(2); }

int CHolyStoneInlayWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!helper || !res) return 0;
  if (!CreateWithChildren(helper, parent, res, wndId, ItemCellMaker(helper, this, &m_cells))) return 0;
  EnableShowEvents();
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XButton* inlay = Require<XButton>(CHILD_INLAY);
  // One test covers both buttons: if either is missing, creation fails before a signal is
  // connected.
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  inlay->m_sigClick.connect(this, [] {
    // Sent with its default contents; SendCompose, by contrast, fills in the grade.
    CWorkSkillOpParam param;
    if (IWorkSkill* skill = WorkSkillOf(kWorkSkill)) skill->Request(&param, sizeof param);
  });
  SetWndTraits(kLayer, 1);
  SetVisible(0);
  return 1;
}

int CHolyStoneInlayWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == 0) {
    RefreshListedCells(&m_cells, p1, p2);
  } else if (eventId == EVENT_SHOW_NOTICE) {
    OnShow(p1 == 1);
    if (p1 == 1) SetWindowTextA(kInlayTitle);
  }
  return 0;
}

// The cells are cleared after the container is unbound, and only when there was a container to
// unbind.
void CHolyStoneInlayWnd::OnShow(bool shown) {
  if (UseWorkSkillContainer(kWorkSkill, GetID(), &m_cells, shown) && !shown) ClearCraftCells(m_cells);
}

// ---- composing ------------------------------------------------------------------------

int CGemCellMgr::OnCellMouseMove(u32 button, u32 keys, int x, int y, int index) {
  if (index == CGemComposeWnd::kResultCell) m_pOwner->ShowResultTip(POINT{x, y});
  return CItemTipViewBoxMgr::OnCellMouseMove(button, keys, x, y, index);
}

// Six cells: 0 to 4 take the stones and 5 shows the result. The cell manager gets this window
// while it is still being built, which works because its constructor only stores the pointer.
CGemComposeWnd::CGemComposeWnd() : m_cells(this) {
  m_cells.SetCellCount(kStoneCells + 1);
  m_cells.SetTipStartCell(kResultCell);
}

int CGemComposeWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!helper || !res) return 0;
  if (!CreateWithChildren(helper, parent, res, wndId, ItemCellMaker(helper, this, &m_cells))) return 0;
  // The last three children, whatever the layout holds before them.
  const int n = res->GetSubObjCount();
  // Ids count back from the end: with 12 children, close is 11, compose is 10 and the rate text is
  // 9.
  XButton* close = Require<XButton>(n - 1);
  XButton* compose = Require<XButton>(n - 2);
  if (!RequiredFound()) return 0;
  // Looked up without Require, so a layout that lacks the rate text still makes a window; code
  // that writes the rate tests for null.
  m_pRate = FindWindowByID(n - 3);
  EnableShowEvents();
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  compose->m_sigClick.connect(this, [this] { OnCompose(); });
  SetWndTraits(kLayer, 1);
  SetVisible(0);
  return 1;
}

int CGemComposeWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == EVENT_CELLS) {
    OnCellsChanged(reinterpret_cast<const int*>(intptr_t(p1)), p2);
  } else if (eventId == EVENT_SHOW_NOTICE) {
    // Only the host's own show event names a grade; the window manager's carries 0.
    if (p1 != 1) {
      m_grade = 0;
      OnShow(false);
    } else if (p2 >= 1 && p2 <= kGrades) {
      m_grade = p2;
      OnShow(true);
      SetWindowTextA(kGradeTitles[p2 - 1]);
    }
  } else if (eventId == EVENT_WARNING_ACCEPTED) {
    SendCompose();
  }
  return 0;
}

void CGemComposeWnd::OnShow(bool shown) {
  IWorkSkill* skill = UseWorkSkillContainer(kWorkSkill, GetID(), &m_cells, shown);
  if (!skill) return;
  if (shown && m_pRate) m_pRate->SetWindowTextA(kNoRate);
  // The work skill gets the address of m_grade, so OnEvent must set the grade before it calls
  // OnShow: 1 to 10 when showing, 0 when hiding.
  skill->SetArg(&m_grade);
  if (!shown) ClearCraftCells(m_cells);
}

void CGemComposeWnd::OnCellsChanged(const int* cells, int count) {
  if (!ClientHelper()) return;
  // Only the listed cells are refreshed, but the count below goes over all five stone cells, so it
  // does not depend on what the list holds. A null list skips just the refresh.
  for (int i = 0; cells && i < count; ++i) m_cells.RefreshCells(cells[i]);
  if (!m_pRate) return;
  m_stones = 0;
  m_resultType = 0;
  m_allSame = 1;
  for (int i = 0; i < kStoneCells; ++i) {
    IViewBoxItem* item = m_cells.GetCellItem(i);
    if (!item) continue;
    // The first stone found sets the type and later ones are compared with it; gaps are skipped.
    // Stones of types A, A and B in cells 0, 2 and 3 give a count of 3 with m_allSame 0.
    if (m_stones == 0)
      m_resultType = u32(item->GetTypeId());
    else if (u32(item->GetTypeId()) != m_resultType)
      m_allSame = 0;
    ++m_stones;
  }
  CViewBoxButtonBase* result = m_cells.GetCellsAdded() > kResultCell ? m_cells.GetCell(kResultCell) : nullptr;
  if (m_stones < kMinStones) {
    m_pRate->SetWindowTextA(kNoRate);
    if (result) result->SetAllBitmaps(ResultPicture(0));
    return;
  }
  // Three stones give 50%, four give 75% and five give 100%.
  m_pRate->SetWindowTextA(StrFormatCut(127, "成功率:%d%%", (m_stones - kMinStones) * 25 + 50).c_str());
  // From here m_resultType means the result and no longer the stones. Mixed stones give
  // kMixedResult; equal stones give the type in their compose record, or keep their own type when
  // no record is found.
  if (!m_allSame) {
    m_resultType = kMixedResult;
  } else if (IDataCenter* center = DataCenter()) {
    if (const auto* def = static_cast<const SStoneComposeDef*>(center->GetStoneComposeDef(int(m_resultType))))
      m_resultType = def->resultType;
  }
  if (result) result->SetAllBitmaps(ResultPicture(int(m_resultType)));
}

// One icon resource serves the single result cell, so each call replaces or releases the picture
// made before.
IBitmap* CGemComposeWnd::ResultPicture(int itemTypeId) {
  const SItemDef* def = DataCenter() ? DataCenter()->GetItemDef(itemTypeId) : nullptr;
  if (!def) {
    m_resultIcon.Release();
    return nullptr;
  }
  return m_resultIcon.Make(def->iconId);
}

// Decides by the last count: two stones are refused, three or four go to the warning window, and
// five are sent at once.
void CGemComposeWnd::OnCompose() {
  if (m_stones < kMinStones) {
    ShowSystemMsgCut(kTooFew, kMsgBuffer);
    return;
  }
  if (m_stones < kStoneCells) {
    // To the warning window as it stands: one not made drops the ask.
    if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_SIMPLE_TEXT, 100, GetID(), int(intptr_t(kWarning)));
    return;
  }
  SendCompose();
}

void CGemComposeWnd::SendCompose() {
  CWorkSkillOpParam param;
  param.value = m_grade;
  if (IWorkSkill* skill = WorkSkillOf(kWorkSkill)) skill->Request(&param, sizeof param);
}

BOOL CGemComposeWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  ShowResultTip(pt);
  return XGeneralMainWnd::OnMouseMove(flags, keys, pt);
}

void CGemComposeWnd::ShowResultTip(POINT pt) {
  XDesktop* desktop = GetDesktop();
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  // No tip without enough stones or a result type. The cell count is tested before GetCell asks
  // for the sixth cell, which a layout may not have made.
  if (!tip || m_stones < kMinStones || !m_resultType || m_cells.GetCellsAdded() <= kResultCell) return;
  RECT rect;
  m_cells.GetCell(kResultCell)->GetWindowRect(&rect);
  if (!PtInRect(&rect, pt)) return;
  tip->SetText(CItemTipViewBoxMgr::GetItemTipText(m_resultType));
  tip->Show(pt.x + kTipOffset, pt.y);
}
