/*
 * Runs a panel with two tabs, a points line and a switch backed by the host's gate. The tab pages
 * are windows of their own, tied to the tab buttons by a tab group, so opening, closing, raising
 * and dragging the panel each have to be passed on to the group. The points text is rewritten on
 * opening and on player updates, which arrive only while a source is registered.
 */
#include "hud/AchievementWnd.h"

#include <cstdio>

#include "contract/WindowIds.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/MsgIds.h"
#include "core/PlayerAttrs.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"

namespace {

constexpr int kPlayerUpdateKind = 3;

}  // namespace

CAchievementWnd::~CAchievementWnd() {
  // Going lets window 314 go and empties the group: the show broadcast stays on.
  m_registrations.KeepShowEvent(GetID());
  // The registry was given a pointer to this object, so the registration has to end before the
  // object does.
  UnregActorUpdate();
  // The group is still null when Create returned early.
  if (m_pTabGroup) m_pTabGroup->Clear();
  // The desktop may have let the pages go before this panel at shut-down.
  if (auto* page = m_manageWnd.As<CTabPageWnd>()) page->SetTabGroup(nullptr);
  // The management page is the panel's: it goes with it.
  if (IVaskel* vaskel = Manager()) vaskel->DestroyWnd(WND_TEACHER_MANAGE);
  if (m_pEmptyPage && XWindow::IsLive(m_pEmptyPage)) m_pEmptyPage->Release();
}

int CAchievementWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  m_pTabs[0] = Require<XButton>(CHILD_TAB_MANAGE);
  m_pTabs[1] = Require<XButton>(CHILD_TAB_EMPTY);
  m_pPoints = Require<XWindow>(CHILD_POINTS);
  m_pSwitch = Require<XCheckBox>(CHILD_SWITCH);
  // The child pointers are used without checks from here on, so Create gives up before connecting
  // anything.
  if (!RequiredFound()) return 0;
  IClickGuard* guard = g_pGameHost ? g_pGameHost->GetClickGuard() : nullptr;
  m_pGate = guard ? guard->GetGate() : nullptr;
  // The open event and the switch handler use the gate untested, so the panel is not created
  // without one.
  if (!m_pGate) {
    LogPrintf(HostLogger(), "[Vaskel]: window %d: the host keeps no mentorship data", wndId);
    return 0;
  }

  close->m_sigClick.connect(this, [this] { OnClose(); });
  m_pTabs[0]->SetEnabled(0);
  m_pTabs[0]->SetDisableForeColor(RGB565(255, 245, 200));
  m_pTabs[0]->m_sigClick.connect(this, [this] { OnTab1(); });
  m_pTabs[1]->m_sigClick.connect(this, [this] { OnTab2(); });
  m_pSwitch->m_sigState.connect(this, [this](int state) { OnSwitchChanged(state); });
  EnableShowEvents();
  m_pSwitch->SetState(m_pGate->GetSwitch());

  m_pTabGroup = std::make_unique<CWndTabGroup>(this);
  XWindow* manage = Manager() ? Manager()->CreateWnd(WND_TEACHER_MANAGE) : nullptr;
  m_manageWnd = manage;
  // The cast gives null both for a window that was not made and for one of another type; only a
  // real tab page learns of the group.
  if (auto* page = dynamic_cast<CTabPageWnd*>(manage)) page->SetTabGroup(m_pTabGroup.get());
  m_pTabGroup->AddPair(m_pTabs[0], manage);
  // The second tab's page is a bare window placed on the desktop rather than in this panel, which
  // is why the destructor releases it itself.
  m_pEmptyPage = new XMainWnd;
  if (XDesktop* desktop = GetDesktop()) {
    m_pEmptyPage->SetParent(desktop);
    desktop->AddWindow(m_pEmptyPage);
  }
  m_pEmptyPage->SetVisible(0);
  m_pTabGroup->AddPair(m_pTabs[1], m_pEmptyPage);
  if (manage) manage->SetVisible(0);
  return 1;
}

int CAchievementWnd::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case EVENT_SHOW_NOTICE:
      // 1 brings back the current page; any other value hides both pages along with the panel.
      if (p1 == 1)
        m_pTabGroup->SelectCurrent();
      else
        m_pTabGroup->HideAll();
      break;
    case EVENT_OPEN:
      m_pTabGroup->ShowFirstPage();
      UpdateAchievement();
      // Read again because the gate's value may have changed since Create or the last opening.
      m_pSwitch->SetState(m_pGate->GetSwitch());
      break;
    case EVENT_LISTEN_ACTOR:
      RegActorUpdate(GameData());
      break;
    case EVENT_STOP_ACTOR:
      UnregActorUpdate();
      break;
    default:
      break;
  }
  return 1;
}

void CAchievementWnd::OnUpdate(IUpdateEvent* e) {
  // The id is cut to 16 bits before the comparison, and an update that comes without game data is
  // dropped.
  if (!e || u16(e->GetMsgId()) != PZUV_ACTORUPDATE || !GameData()) return;
  UpdateAchievement();
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_TEACHER_BOARD, BOARD_EVENT_REFRESH, 0, 0);
}

void CAchievementWnd::UpdateAchievement() {
  IGameData* data = GameData();
  // Without game data the previous text stays. An attribute of 120 reads "当前成就: 120".
  if (!data) return;
  char text[32];
  snprintf(text, sizeof text, "当前成就: %d", data->GetAttr(ATTR_ACHIEVEMENT));
  m_pPoints->SetWindowTextA(text);
}

void CAchievementWnd::RegActorUpdate(const void* source) {
  // Dropping the former registration first keeps the panel listening to one source at most, even
  // when the event comes twice.
  UnregActorUpdate();
  IMsgRegistry* registry = MsgRegistry();
  if (!registry || !source) return;
  m_pActorSource = source;
  registry->RegisterUpdateListener(this, PZUV_ACTORUPDATE, kPlayerUpdateKind, source, "CEquipmentWnd::RegActorUpdate");
}

// The source must be the one given at registration, so it is remembered in m_pActorSource; null
// there means nothing is registered, and a repeated call does nothing.
void CAchievementWnd::UnregActorUpdate() {
  IMsgRegistry* registry = MsgRegistry();
  if (registry && m_pActorSource)
    registry->UnregisterUpdateListener(this, PZUV_ACTORUPDATE, kPlayerUpdateKind, m_pActorSource);
  m_pActorSource = nullptr;
}

void CAchievementWnd::OnTab1() {
  m_pTabGroup->Select(m_pTabs[0]);
  SetCursor(0);
}

void CAchievementWnd::OnTab2() {
  m_pTabGroup->Select(m_pTabs[1]);
  SetCursor(0);
}

void CAchievementWnd::OnSwitchChanged(int state) { m_pGate->SetSwitch(state); }

void CAchievementWnd::OnClose() {
  SetVisible(0);
  // Hiding the panel alone would leave the current page on the screen.
  m_pTabGroup->HideAll();
}

void CAchievementWnd::BringToTopLevel() {
  CEventGeneralWnd::BringToTopLevel();
  // Selected after the base call, so the page follows the panel when it is raised; the group may
  // not exist yet.
  if (m_pTabGroup) m_pTabGroup->SelectCurrent();
}

BOOL CAchievementWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  // While the panel is dragged with the left button alone, the pages move by the same offset: from
  // (100, 50) to (110, 45) shifts them by 10 and -5. The offset is taken before the base class
  // handles the move.
  if (flags == MK_LBUTTON && IsCapture() && GetMouseMove() == this && m_pTabGroup) {
    POINT from = ReadPoint();
    m_pTabGroup->MovePages(pt.x - from.x, pt.y - from.y);
  }
  return CEventGeneralWnd::OnMouseMove(flags, keys, pt);
}
