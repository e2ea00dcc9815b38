/*
 * Frames two pages, the mount bag and the mount collection, which are separate windows tied to its
 * buttons through m_pTabGroup. Create makes the group and both pages, the show notice opens the
 * bag, and the buttons switch between them. Merging has no page of its own: it is the bag in
 * another mode, set by an event sent before the page is selected. The frame also raises its pages
 * and drags them along with itself.
 */
#include "pets/mount/HorseModelWnd.h"

#include "contract/WindowIds.h"
#include "core/HostPtr.h"
#include "platform/orlith/XButton.h"

namespace {

constexpr int kEventMode = 1004;  // of the mount bag: 0 normal, 1 merge

}  // namespace

CHorseModelWnd::~CHorseModelWnd() {
  if (IVaskel* vaskel = Manager()) vaskel->DisableShowEvent(WND_HORSE_MODEL);
  // The pages go with the frame; one the client destroyed first is passed over.
  for (const CWndRef* page : {&m_bag, &m_collection}) {
    XWindow* wnd = page->Get();
    if (!wnd) continue;
    // The tab group belongs to this frame, so a page that outlives the Release must not keep a
    // pointer to it.
    if (auto* tab = dynamic_cast<CTabPageWnd*>(wnd)) tab->SetTabGroup(nullptr);
    wnd->Release();
  }
  if (m_pTabGroup) m_pTabGroup->Clear();
}

int CHorseModelWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!res || !CreateWithChildren(helper, parent, res, wndId)) return 0;
  for (int i = CHILD_CLOSE; i <= CHILD_MERGE; ++i) m_pButtons[i] = Require<XButton>(i);
  if (!RequiredFound()) return 0;
  m_pButtons[CHILD_CLOSE]->m_sigClick.connect(this, [this] { OnClose(); });
  m_pButtons[CHILD_BAG]->m_sigClick.connect(this, [this] { OnBag(false); });
  m_pButtons[CHILD_COLLECTION]->m_sigClick.connect(this, [this] { OnCollection(); });
  m_pButtons[CHILD_MERGE]->m_sigClick.connect(this, [this] { OnMerge(); });
  IVaskel* vaskel = Manager();
  if (!vaskel) return 0;
  m_pTabGroup = std::make_unique<CWndTabGroup>(this);
  XWindow* bag = vaskel->CreateWnd(WND_HORSE_PACKAGE);
  // The reference is stored at once, so the destructor releases this page even if a later step of
  // Create fails.
  if (!(m_bag = bag)) return 0;
  if (auto* tab = dynamic_cast<CTabPageWnd*>(bag)) tab->SetTabGroup(m_pTabGroup.get());
  m_pTabGroup->AddPair(m_pButtons[CHILD_BAG], bag);
  XWindow* collection = vaskel->CreateWnd(WND_HORSE_COLLECTION);
  if (!(m_collection = collection)) return 0;
  if (auto* tab = dynamic_cast<CTabPageWnd*>(collection)) tab->SetTabGroup(m_pTabGroup.get());
  m_pTabGroup->AddPair(m_pButtons[CHILD_COLLECTION], collection);
  vaskel->EnableShowEvent(wndId);
  if (g_pGameHost && g_pGameHost->IsFeatureEnabled() == 1) m_pButtons[CHILD_MERGE]->SetVisible(FALSE);
  return 1;
}

int CHorseModelWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == EVENT_SHOW_NOTICE) {
    if (p1 == 1)
      OnBag(true);
    else if (p1 == 0)
      OnClose();
  }
  return 1;
}

void CHorseModelWnd::OnClose() {
  SetVisible(FALSE);
  if (m_pTabGroup) m_pTabGroup->HideAll();
}

// The show notice passes true so that the bag opens whatever IsVisible answers at that moment.
// Mode 0 is sent each time to undo a merge mode left by OnMerge.
void CHorseModelWnd::OnBag(bool shown) {
  if (!m_pTabGroup || !m_bag || !(shown || IsVisible())) return;
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_HORSE_PACKAGE, kEventMode, 0, 0);
  m_pTabGroup->Select(m_pButtons[CHILD_BAG]);
}

void CHorseModelWnd::OnCollection() {
  if (!m_pTabGroup || !m_collection || !IsVisible()) return;
  m_pTabGroup->Select(m_pButtons[CHILD_COLLECTION]);
}

void CHorseModelWnd::OnMerge() {
  if (!m_pTabGroup || !m_bag || !IsVisible()) return;
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_HORSE_PACKAGE, kEventMode, 1, 0);
  m_pTabGroup->Select(m_pButtons[CHILD_BAG]);
}

BOOL CHorseModelWnd::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  CEventGeneralWnd::OnMouseDown(button, keys, x, y);
  IVaskel* vaskel = Manager();
  // The page is raised after the frame has handled the press, so that it ends up above the frame.
  XWindow* page = (vaskel && vaskel->IsWndVisible(WND_HORSE_COLLECTION) ? m_collection : m_bag).Get();
  if (page) {
    page->SetActive();
    if (auto* main = dynamic_cast<XMainWnd*>(page)) main->BringToTopLevel();
    page->SetVisible(TRUE);
  }
  return 0;
}

BOOL CHorseModelWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  // While the frame is dragged, the pages move by the same step: from 100, 50 to 108, 47 shifts
  // them by 8 and -3.
  if (flags == MK_LBUTTON && IsCapture() && GetMouseMove() == this && m_pTabGroup) {
    POINT from = ReadPoint();
    m_pTabGroup->MovePages(pt.x - from.x, pt.y - from.y);
  }
  return CEventGeneralWnd::OnMouseMove(flags, keys, pt);
}
