/*
 * Runs a strip of two page buttons and a close button, and keeps the two page windows behind them
 * in one tab group. Create finds the buttons, makes or takes over the pages and pairs each with
 * its button; until the group exists, events, clicks and drags do nothing to the pages. After
 * that, show notices, button clicks, drags and mouse presses are passed on to the group or its
 * current page. The arrays of ids, buttons, pages and made flags share one index, so they must
 * keep the same order.
 */
#include "metasoul/EudemonSkillResearchTabWnd.h"

#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "metasoul/EudemonHelpers.h"

namespace {

constexpr int kHelpTag = 18;

}  // namespace

// The pages of buttons 2 and 1, in that order.
const int CEudemonSkillResearchTabWnd::kPageIds[kPages] = {WND_EUDEMON_RESEARCH_DEPOT, WND_EUDEMON_RESEARCH};

CEudemonSkillResearchTabWnd::~CEudemonSkillResearchTabWnd() {
  // Under its own id, made or not.
  m_registrations.DisableShowEvent(WND_EUDEMON_RESEARCH_TAB);
  // A page may have gone before the strip: only one still on the desktop under its id
  // forgets the group, and goes with the strip when the strip made it.
  IVaskel* vaskel = Manager();
  // The pages drop their pointer to the group here, while the group still exists; the unique_ptr
  // frees it only after this body has run.
  for (int k = 0; k < kPages; ++k) {
    XWindow* shown = m_pages[k].Get();
    if (!shown || FindExistingWnd(kPageIds[k]) != shown) continue;
    if (auto* page = dynamic_cast<CTabPageWnd*>(shown)) page->SetTabGroup(nullptr);
    if (m_madePages[k] && vaskel) vaskel->DestroyWnd(kPageIds[k]);
  }
  if (m_pTabGroup) m_pTabGroup->Clear();
}

int CEudemonSkillResearchTabWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!res || !CreateWithChildren(helper, parent, res, wndId)) return 0;
  auto* close = Require<CButtonEx>(CHILD_CLOSE);
  m_pButtons[0] = Require<CButtonEx>(CHILD_PAGE_904);
  m_pButtons[1] = Require<CButtonEx>(CHILD_PAGE_905);
  IVaskel* vaskel = Manager();
  if (!RequiredFound() || !vaskel) return 0;
  close->m_sigClick.connect(this, [this] { CloseAll(); });
  // k is captured by value, so each button keeps its own index after the loop has ended.
  for (int k = 0; k < kPages; ++k) m_pButtons[k]->m_sigClick.connect(this, [this, k] { Select(m_pButtons[k]); });
  m_pTabGroup = std::make_unique<CWndTabGroup>(this);
  for (int k = 0; k < kPages; ++k) {
    // This has to be noted before CreateWnd, because afterwards a window exists under the id
    // either way. The destructor destroys only pages that were absent at this point.
    m_madePages[k] = FindExistingWnd(kPageIds[k]) == nullptr;
    m_pages[k] = vaskel->CreateWnd(kPageIds[k]);
    auto* page = m_pages[k].As<CTabPageWnd>();
    // A window of another type under the id fails Create.
    if (!page) return 0;
    page->SetTabGroup(m_pTabGroup.get());
    m_pTabGroup->AddPair(m_pButtons[k], page);
  }
  EnableShowEvents();
  return 1;
}

int CEudemonSkillResearchTabWnd::OnEvent(int eventId, int p1, int) {
  if (!m_pTabGroup) return 1;
  if (eventId == EVENT_SHOW_NOTICE && p1 == 1) {
    // The manager tells before it shows: the strip counts as shown from here.
    SetVisible(TRUE);
    // Index 1 is the button of page 905, so each showing starts on that page, whichever was open
    // last.
    m_pTabGroup->Select(m_pButtons[1]);
  } else if (eventId == EVENT_SHOW_NOTICE) {
    SetVisible(FALSE);
    m_pTabGroup->HideAll();
  } else if (eventId == EVENT_HELP) {
    auto sink = std::make_unique<CEudemonResearchHelpSink>(GetID());
    // The text says that during skill research a protected attribute is replaced when the result
    // is higher than its current value.
    m_help.AskMessage(std::move(sink), "在技能研究时，被保护的属性在研究结果大于当前值时会替换", 1, 2, 0, 0, kHelpTag);
  }
  return 1;
}

void CEudemonSkillResearchTabWnd::CloseAll() {
  SetVisible(FALSE);
  if (m_pTabGroup) m_pTabGroup->HideAll();
}

void CEudemonSkillResearchTabWnd::Select(CButtonEx* button) {
  // A click on a hidden strip is ignored; otherwise a page could come up without its strip.
  if (m_pTabGroup && IsVisible()) m_pTabGroup->Select(button);
}

BOOL CEudemonSkillResearchTabWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  // The comparison is exact, so the pages follow only when the left button is the sole flag set
  // and this window holds both the capture and the mouse move.
  if (flags == MK_LBUTTON && IsCapture() && GetMouseMove() == this && m_pTabGroup) {
    POINT from = ReadPoint();
    // The pages get the distance from the read point: from (100, 40) to (103, 45) they move by 3
    // and 5. It is worked out before the base class handles the same move.
    m_pTabGroup->MovePages(pt.x - from.x, pt.y - from.y);
  }
  return CEventGeneralWnd::OnMouseMove(flags, keys, pt);
}

BOOL CEudemonSkillResearchTabWnd::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  BOOL handled = CEventGeneralWnd::OnMouseDown(button, keys, x, y);
  XWindow* page = m_pTabGroup ? m_pTabGroup->GetCurrentPage() : nullptr;
  // The base class handles the press first; the current page is then made active and, if it is a
  // main window, raised. The caller still gets the base class's result.
  if (page) {
    page->SetActive();
    if (auto* main = dynamic_cast<XMainWnd*>(page)) main->BringToTopLevel();
  }
  return handled;
}
