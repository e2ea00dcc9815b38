/*
 * Implements three small dialogs of the battle team: inviting a player by id, giving a member a
 * new position, and choosing the team's icon. The position dialog is filled by events from
 * outside, while the icon dialog reads its count and current choice from the service when its open
 * event comes. Closing goes through CloseDialog, which hides the dialog before it wakes the battle
 * team window. The icon dialog keeps the first icon on view apart from the chosen one, so turning
 * pages does not change the choice.
 */
#include "social/BattleTeamDialogs.h"

#include <cstdlib>

#include "contract/WindowIds.h"
#include "controls/LayoutProps.h"
#include "controls/SelectGrid.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XListBox.h"
#include "social/BattleTeamWnd.h"

namespace {

constexpr size_t kPromptLimit = 31;

IBattleTeamService* BattleTeam() { return g_pGameHost ? g_pGameHost->GetBattleTeamService() : nullptr; }

void Tip(const char* text) {
  if (IMessageCenter* center = MessageCenter()) center->ShowTip(text, 0);
}

// Hides the dialog and brings the battle team window back.
void CloseDialog(int wndId) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  vaskel->ShowWnd(wndId, SHOW_MODE_HIDE);
  vaskel->SendEvent(WND_BATTLE_TEAM, CBattleTeamWnd::EVENT_OPEN, 0, 0);
}

void ConnectClick(XButton* button, SlotHolder* owner, std::function<void()> fn) {
  button->m_sigClick.connect(owner, std::move(fn));
}

}  // namespace

// ---- The invite box -----------------------------------------------------------------------------

int CBattleTeamInviteWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pId = Require<XWindow>(CHILD_ID);
  auto* ok = Require<XButton>(CHILD_OK);
  auto* cancel = Require<XButton>(CHILD_CANCEL);
  if (!RequiredFound()) return 0;
  ConnectClick(ok, this, [this] { OnOK(); });
  ConnectClick(cancel, this, [this] {
    m_pId->SetWindowTextA("");
    CloseDialog(WND_BATTLE_TEAM_INVITE);
  });
  SetWndTraits(0x100, 1);
  SetVisible(TRUE);
  EnableShowEvents();
  return 1;
}

// atoi gives 0 for an empty field and for text that does not start with a number, so both get the
// tip. The field is cleared either way and the dialog stays open, ready for another id.
void CBattleTeamInviteWnd::OnOK() {
  int id = atoi(m_pId->GetText());
  m_pId->SetWindowTextA("");
  if (id == 0) return Tip("请输入邀请对象的ID。");
  if (IBattleTeamService* service = BattleTeam()) service->Invite(id);
}

// ---- The position dialog ------------------------------------------------------------------------

int CBattleTeamPositionWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pPrompt = Require<XWindow>(CHILD_PROMPT);
  m_pChosenText = Require<XWindow>(CHILD_CHOSEN);
  auto* drop = Require<XButton>(CHILD_DROP);
  m_pList = Require<XListBox>(CHILD_LIST);
  auto* ok = Require<XButton>(CHILD_OK);
  auto* cancel = Require<XButton>(CHILD_CANCEL);
  if (!RequiredFound()) return 0;
  // Row i stands for position i + kFirstPosition, so rows 0 to 3 are positions 2 to 5. OnEvent and
  // OnSelected convert with the same offset.
  for (int i = 0; i < kPositions; ++i) m_pList->AddString(GetBattleTeamPositionName(i + kFirstPosition));
  ConnectClick(drop, this, [this] { m_pList->SetVisible(!m_pList->IsVisible()); });
  m_pList->m_sigSelChanged.connect(this, [this](int index) { OnSelected(index); });
  ConnectClick(ok, this, [this] { OnOK(); });
  ConnectClick(cancel, this, [this] { Close(); });
  m_pList->SetVisible(FALSE);
  SetWndTraits(0x100, 1);
  SetVisible(TRUE);
  EnableShowEvents();
  return 1;
}

// EVENT_NAME has to come before EVENT_MEMBER, because the prompt is built from the stored name
// when the member arrives. A null name is stored as an empty one.
int CBattleTeamPositionWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == EVENT_NAME) {
    const char* name = reinterpret_cast<const char*>(intptr_t(p1));
    m_memberName = name ? name : "";
  } else if (eventId == EVENT_MEMBER) {
    m_nMemberId = p1;
    // A position below the first one that can be given is raised to it, so the row index never
    // goes negative: 1 becomes 2, which is row 0.
    m_nCurrent = p2 < kFirstPosition ? kFirstPosition : p2;
    m_pList->SetCurSel(m_nCurrent - kFirstPosition);
    m_pPrompt->SetWindowTextA(StrFormatCut(kPromptLimit, "请选择[%s]的新职位：", m_memberName.c_str()).c_str());
  }
  return 0;
}

// An index outside the rows, such as -1, changes nothing. A valid one also folds the list away, as
// a drop-down does.
void CBattleTeamPositionWnd::OnSelected(int index) {
  if (index < 0 || index >= kPositions) return;
  m_pChosenText->SetWindowTextA(GetBattleTeamPositionName(index + kFirstPosition));
  m_nChosen = index + kFirstPosition;
  m_pList->SetVisible(FALSE);
}

// Choosing the position the member already has gives the tip and leaves the dialog open. Otherwise
// the dialog closes, whether or not there was a service to take the request.
void CBattleTeamPositionWnd::OnOK() {
  if (m_nChosen == m_nCurrent) return Tip("请选择新的职位。");
  if (IBattleTeamService* service = BattleTeam()) service->ChangePosition(m_nMemberId, m_nChosen);
  Close();
}

void CBattleTeamPositionWnd::Close() {
  m_pChosenText->SetWindowTextA("");
  CloseDialog(WND_BATTLE_TEAM_POSITION);
}

// ---- The icon choice ----------------------------------------------------------------------------

CRadioIconSelectWnd::CRadioIconSelectWnd() : m_pGroup(new CSelectGridGroup()) {}

// A box can still be null here if Create never got as far as looking it up. The group is deleted
// only after the boxes have let go of it.
CRadioIconSelectWnd::~CRadioIconSelectWnd() {
  // The boxes go with the window after this; they leave the group first.
  for (CSelectGrid* box : m_boxes)
    if (box) box->SetGroup(nullptr);
  delete m_pGroup;
}

int CRadioIconSelectWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  auto* ok = Require<XButton>(CHILD_OK);
  auto* cancel = Require<XButton>(CHILD_CANCEL);
  auto* close = Require<XButton>(CHILD_CLOSE);
  auto* prev = Require<XButton>(CHILD_PREV);
  auto* next = Require<XButton>(CHILD_NEXT);
  for (int k = 0; k < kBoxes; ++k) m_boxes[k] = Require<CSelectGrid>(CHILD_BOX + k);
  if (!RequiredFound()) return 0;
  m_pPrev = prev;
  m_pNext = next;
  ConnectClick(ok, this, [this] {
    // m_pService is set by Open, so before the first open event this button only closes the
    // dialog.
    if (m_pService) m_pService->SetIcon(m_nChosen);
    Close();
  });
  ConnectClick(cancel, this, [this] { Close(); });
  ConnectClick(close, this, [this] { Close(); });
  ConnectClick(prev, this, [this] { PreviousPage(); });
  ConnectClick(next, this, [this] { NextPage(); });
  for (int k = 0; k < kBoxes; ++k) {
    m_boxes[k]->SetGroup(m_pGroup);
    // m_nFirst is read at the click, not when connecting, so one box stands for different icons as
    // the pages turn: with m_nFirst at 4, box 2 chooses icon 6.
    m_boxes[k]->m_sigClick.connect(this, [this, k] { m_nChosen = m_nFirst + k; });
  }
  SetWndTraits(0x100, 1);
  SetVisible(TRUE);
  EnableShowEvents();
  return 1;
}

int CRadioIconSelectWnd::OnEvent(int eventId, int, int) {
  return eventId == EVENT_OPEN ? Open() : 1;
}

void CRadioIconSelectWnd::Close() { CloseDialog(WND_BATTLE_TEAM_ICON); }

// Puts the current icon in the middle box where it can: with 10 icons and icon 5 chosen, m_nFirst
// is 4 and the boxes show 4, 5 and 6. Icon 0 goes in the first box and disables the button for
// going back. A choice below 0 or above the count hides the dialog and returns 0.
int CRadioIconSelectWnd::Open() {
  m_pService = BattleTeam();
  if (!m_pService) return 1;
  m_nCount = m_pService->GetIconCount();
  m_nChosen = m_pService->GetIcon();
  if (m_nChosen < 0 || m_nChosen > m_nCount) {
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_BATTLE_TEAM_ICON, SHOW_MODE_HIDE);
    return 0;
  }
  if (m_nChosen == 0) {
    m_nFirst = 0;
    m_pPrev->SetEnabled(FALSE);
  } else if (m_nChosen <= m_nCount - 2) {
    m_nFirst = m_nChosen - 1;
  } else {
    // The last icon, or one past it: the last page that holds it.
    m_nFirst = m_nCount - 2;
    if (m_nChosen == m_nCount) m_pNext->SetEnabled(FALSE);
  }
  Refresh();
  return 1;
}

void CRadioIconSelectWnd::Refresh() {
  if (!m_pService) return;
  // Past the last icon the service answers no picture, and the box shows it empty.
  for (int k = 0; k < kBoxes; ++k) m_boxes[k]->SetIcon(m_pService->GetIconBitmap(m_nFirst + k));
  // The chosen icon may lie outside the three on view; then no box is marked, though m_nChosen
  // keeps its value. With 5 chosen and m_nFirst at 7 the difference is -2, so the group selects
  // null.
  int marked = m_nChosen - m_nFirst;
  m_pGroup->Select(marked >= 0 && marked < kBoxes ? m_boxes[marked] : nullptr);
}

// Moves the view back by one icon, not by three. When it already starts at icon 0, the click only
// disables this button.
void CRadioIconSelectWnd::PreviousPage() {
  if (m_nFirst <= m_nCount - 3) m_pNext->SetEnabled(TRUE);
  if (m_nFirst < 1) {
    m_pPrev->SetEnabled(FALSE);
    return;
  }
  --m_nFirst;
  Refresh();
}

// Moves on by one icon until the last three fill the boxes: with 10 icons the view stops at
// m_nFirst 7, showing 7, 8 and 9. A further click only disables the button, and PreviousPage
// enables it again.
void CRadioIconSelectWnd::NextPage() {
  if (m_nFirst >= 0) m_pPrev->SetEnabled(TRUE);
  if (m_nFirst < m_nCount - 3) {
    ++m_nFirst;
    Refresh();
  } else {
    m_pNext->SetEnabled(FALSE);
  }
}
