/*
 * Keeps four separate page windows together behind one frame with a tab button for each. Create
 * pairs the buttons with the pages in a CWndTabGroup, and the handlers pass showing, hiding,
 * dragging and raising on to that group. Tab k, page id k and page k belong together throughout,
 * so the three arrays must keep the same order.
 */
#include "skills/bloodline/CharacterTabWnd.h"

#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"

const int CCharacterTabWnd::kPageIds[kTabs] = {WND_EQUIPMENT, WND_METASOUL_QUADRANT, WND_EUDEMON_VIEW,
                                               WND_BLOODLINE_NORMAL};

CCharacterTabWnd::~CCharacterTabWnd() {
  DisableShowEvents();
  if (m_pTabGroup) m_pTabGroup->Clear();
  // The pages outlive the frame (other windows show them by id); a page still on the
  // desktop under its id forgets the group that goes with the frame.
  for (int k = 0; k < kTabs; ++k) {
    XWindow* shown = m_pages[k].Get();
    // The id has to lead to the same window that was stored; a different window now registered
    // under it is left alone.
    if (!shown || FindExistingWnd(kPageIds[k]) != shown) continue;
    if (auto* page = dynamic_cast<CTabPageWnd*>(shown)) page->SetTabGroup(nullptr);
  }
}

int CCharacterTabWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!res || !CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pClose = Require<CButtonEx>(CHILD_CLOSE);
  for (int k = 0; k < kTabs; ++k) m_pTabs[k] = Require<CButtonEx>(CHILD_FIRST_TAB + k);
  // All required children are looked up first and checked here together, before any of them is
  // used.
  if (!RequiredFound()) return 0;
  m_pClose->m_sigClick.connect(this, [this] { OnClose(); });
  for (int k = 0; k < kTabs; ++k) m_pTabs[k]->m_sigClick.connect(this, [this, k] { OnTab(k); });
  m_pTabGroup = std::make_unique<CWndTabGroup>(this);
  IVaskel* vaskel = Manager();
  for (int k = 0; k < kTabs; ++k) {
    // A page not built here is left out: its tab does nothing.
    XWindow* made = vaskel ? vaskel->CreateWnd(kPageIds[k]) : nullptr;
    if (!(m_pages[k] = made)) continue;
    if (auto* page = dynamic_cast<CTabPageWnd*>(made)) page->SetTabGroup(m_pTabGroup.get());
    m_pTabGroup->AddPair(m_pTabs[k], made);
  }
  EnableShowEvents();
  return 1;
}

void CCharacterTabWnd::Select(int tab) {
  // A tab whose page could not be created is refused here, so m_nCurrent keeps the last usable
  // choice.
  if (!m_pTabGroup || tab < 0 || tab >= kTabs || !m_pages[tab]) return;
  m_nCurrent = tab;
  m_pTabGroup->Select(m_pTabs[tab]);
}

int CCharacterTabWnd::OnEvent(int eventId, int p1, int) {
  if (!m_pTabGroup) return 1;
  if (eventId == EVENT_SHOW_NOTICE && p1 == 1) {
    // Showing the frame again returns to the tab chosen last; a negative m_nCurrent leaves the
    // choice to the group.
    if (m_nCurrent >= 0)
      Select(m_nCurrent);
    else
      m_pTabGroup->SelectCurrent();
  } else if (eventId == EVENT_SHOW_NOTICE && p1 == 0) {
    m_pTabGroup->HideAll();
  } else if (eventId == WE_CHARACTERTAB_1001) {
    // The frame is shown before the tab is selected, so this choice comes after any tab that the
    // show itself restores.
    SetVisible(TRUE);
    Select(TAB_EUDEMON);
  }
  return 1;
}

void CCharacterTabWnd::OnClose() {
  SetVisible(FALSE);
  if (m_pTabGroup) m_pTabGroup->HideAll();
}

void CCharacterTabWnd::OnTab(int tab) {
  if (!m_pTabGroup || !IsVisible()) return;
  if (tab == TAB_BLOODLINE) {
    IGameData* data = GameData();
    if (!data) return;
    // Without a blood line the click gives a tip and the current page stays selected.
    if (data->GetAttr(ATTR_BLOODLINE_ID) < 1) {
      char text[kTipSize];
      CopyGbkCut(text, "您尚未开启血脉觉醒");
      if (IMessageCenter* center = MessageCenter()) center->ShowTip(text, 0);
      return;
    }
  }
  Select(tab);
}

BOOL CCharacterTabWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  // During a drag the pages follow by the distance from the stored point: from (100, 100) to (112,
  // 95) they move by 12 and -5. The comparison is exact, so a further key in flags leaves them in
  // place.
  if (flags == MK_LBUTTON && IsCapture() && GetMouseMove() == this && m_pTabGroup) {
    POINT from = ReadPoint();
    m_pTabGroup->MovePages(pt.x - from.x, pt.y - from.y);
  }
  return CEventGeneralWnd::OnMouseMove(flags, keys, pt);
}

void CCharacterTabWnd::BringToTopLevel() {
  CEventGeneralWnd::BringToTopLevel();
  // The page is raised after the frame, because it is a window of its own and would otherwise end
  // up behind it.
  if (auto* page = m_pTabGroup ? dynamic_cast<XMainWnd*>(m_pTabGroup->GetCurrentPage()) : nullptr) page->BringToTopLevel();
}
