/*
 * Runs a frame whose six tab buttons switch between six windows that are made by id through the
 * window manager. Create finds the buttons, makes the pages and pairs each with its button in one
 * tab group; from then on clicks, show notices, drags and closing all work through that group.
 * Since the group is made late in Create, the handlers test it first.
 */
#include "metasoul/MetaSoulTabWnd.h"

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "platform/orlith/XButton.h"

const int CMetaSoulTabWnd::kPageIds[kTabs] = {WND_METASOUL_FEED_SETTING, WND_METASOUL_FEED_LIFE,
                                              WND_METASOUL_FEED_SAP,     WND_METASOUL_FEED_PHYS,
                                              WND_METASOUL_FEED_MAGIC,   WND_METASOUL_AUTO_FEED};

CMetaSoulTabWnd::~CMetaSoulTabWnd() {
  // Under its own id, made or not.
  m_registrations.DisableShowEvent(WND_METASOUL_TAB);
  // A page may have gone before its frame: only the one still on the desktop under its
  // id is ours to release.
  IVaskel* vaskel = Manager();
  for (int k = 0; k < kTabs; ++k) {
    XWindow* page = m_pages[k].Get();
    if (!page || FindExistingWnd(kPageIds[k]) != page) continue;
    // Unhooked before it is destroyed, so the page holds no pointer to a group that dies with this
    // frame.
    if (auto* tab = dynamic_cast<CTabPageWnd*>(page)) tab->SetTabGroup(nullptr);
    if (vaskel) vaskel->DestroyWnd(kPageIds[k]);
  }
  if (m_pTabGroup) m_pTabGroup->Clear();
}

int CMetaSoulTabWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!res || !CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pClose = Require<XButton>(CHILD_CLOSE);
  for (int k = 0; k < kTabs; ++k) m_pTabs[k] = Require<XButton>(CHILD_FIRST_TAB + k);
  // One test covers all the Require calls above, so no button is used before it is known to exist.
  if (!RequiredFound()) return 0;
  m_pClose->m_sigClick.connect(this, [this] { OnClose(); });
  for (int k = 0; k < kTabs; ++k) {
    m_pTabs[k]->SetDisableForeColor(RGB565(255, 245, 200));
    m_pTabs[k]->m_sigClick.connect(this, [this, k] { OnTab(k); });
  }
  m_pTabGroup = std::make_unique<CWndTabGroup>(this);
  IVaskel* vaskel = Manager();
  for (int k = 0; k < kTabs; ++k) {
    // A page that cannot be made leaves a null in its pair, and Create still succeeds.
    XWindow* made = vaskel ? vaskel->CreateWnd(kPageIds[k]) : nullptr;
    m_pages[k] = made;
    if (auto* tab = dynamic_cast<CTabPageWnd*>(made)) tab->SetTabGroup(m_pTabGroup.get());
    m_pTabGroup->AddPair(m_pTabs[k], made);
  }
  MoveWindow(300, 30);
  EnableShowEvents();
  return 1;
}

int CMetaSoulTabWnd::OnEvent(int eventId, int p1, int) {
  if (eventId != EVENT_SHOW_NOTICE || !m_pTabGroup) return 1;
  if (p1 == 1)
    m_pTabGroup->SelectCurrent();
  else
    m_pTabGroup->HideAll();
  return 1;
}

void CMetaSoulTabWnd::OnClose() {
  SetVisible(FALSE);
  if (m_pTabGroup) m_pTabGroup->HideAll();
}

// The first tab answers even while the frame is hidden, as the others do not.
void CMetaSoulTabWnd::OnTab(int tab) {
  if (!m_pTabGroup || (tab > 0 && !IsVisible())) return;
  m_pTabGroup->Select(m_pTabs[tab]);
}

BOOL CMetaSoulTabWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  // The pages have to be shifted by hand during a drag. If ReadPoint gives (100, 50) and pt is
  // (110, 45), they move by (10, -5), before the base class handles the same move.
  if (flags == MK_LBUTTON && IsCapture() && GetMouseMove() == this && m_pTabGroup) {
    POINT from = ReadPoint();
    m_pTabGroup->MovePages(pt.x - from.x, pt.y - from.y);
  }
  return CEventGeneralWnd::OnMouseMove(flags, keys, pt);
}

void CMetaSoulTabWnd::BringToTopLevel() {
  if (!m_pTabGroup) return;
  if (auto* page = dynamic_cast<XMainWnd*>(m_pTabGroup->GetCurrentPage())) page->BringToTopLevel();
}
