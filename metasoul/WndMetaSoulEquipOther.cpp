/*
 * Shows the twelve metasoul cells and the sums of another player, as the server reports them. A
 * show event names the player, ShowPlayer sends a request when the target is new, and OnAction
 * later fills m_items, from which the cells and the totals are drawn. m_target ties an answer to
 * the player asked about. Hiding unbinds the cells, forgets the target and releases the item
 * objects, in that order.
 */
#include "metasoul/WndMetaSoulEquipOther.h"

#include <algorithm>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/OtherEquipViewBoxMgr.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/ItemsShared.h"
#include "core/Logging.h"
#include "core/MsgIds.h"
#include "platform/orlith/XButton.h"

namespace {

constexpr int kReplyKind = 3;
constexpr int kPreviewView = 1;
constexpr int kModeLoop = 1;

}  // namespace

// The id array has no initial value of its own, so every slot is set to kNone before anything
// reads it.
CWndMetaSoulEquip_Other::CWndMetaSoulEquip_Other() { std::fill(std::begin(m_items), std::end(m_items), kNone); }

// The kept answer's objects are the host's to free at shut-down.
CWndMetaSoulEquip_Other::~CWndMetaSoulEquip_Other() {
  m_registrations.DisableShowEvent(WND_METASOUL_EQUIP_OTHER);
  m_registrations.UnregisterActionListener(this, PZUV_METASOULOTHER, kReplyKind, nullptr);
}

int CWndMetaSoulEquip_Other::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!res || !CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pFullSet = Require<WndCAnimateX>(CHILD_FULL_SET);
  auto* wheelB = Require<WndCAnimateX>(CHILD_WHEEL_B);
  auto* wheelA = Require<WndCAnimateX>(CHILD_WHEEL_A);
  auto* close = Require<XButton>(CHILD_CLOSE);
  CViewBoxButtonBase* cells[kCells];
  // The cells have consecutive ids: c = 0 to 11 gives 6 to 17. They are added to the manager in
  // this order below, so the index in m_items is also the cell's position.
  for (int c = 0; c < kCells; ++c) cells[c] = Require<CViewBoxButtonBase>(CHILD_CELL_FIRST + c);
  if (!RequiredFound()) return 0;
  // The effect loops from the start but stays hidden until RefreshTotals finds a full set.
  m_pFullSet->Open("res\\magic\\830.mfp");
  m_pFullSet->PlaySegment(0, 15, kModeLoop, 0);
  m_pFullSet->SetVisible(FALSE);
  // The wheels stand still: this window only shows them.
  wheelB->Open("res\\magic\\828.mfp");
  wheelA->Open("res\\magic\\829.mfp");
  for (WndCAnimateX* wheel : {wheelB, wheelA}) {
    // The segment is started and stopped at once, which gives the wheel its segment without
    // leaving it running.
    wheel->PlaySegment(0, 15, kModeLoop, 0);
    wheel->Stop();
  }
  close->m_sigClick.connect(this, [this] { OnClose(); });
  m_pCells = std::make_unique<COtherEquipViewBoxMgr>();
  for (CViewBoxButtonBase* cell : cells) m_pCells->AddCell(cell);
  m_pCells->SetCellCount(kCells);
  m_pCells->UpdateCellVisibility();
  // A missing registry is only logged and the window is still made, but without the listener
  // OnAction gets no answers to fill it.
  if (MsgRegistry())
    m_registrations.AddActionListener(this, PZUV_METASOULOTHER, kReplyKind, nullptr, "CWndMetaSoulEquip_Other::Create");
  else
    LogPrintf(HostLogger(), "[出错]事件服不存在");
  PlaceWindow(this, 270, 135);
  EnableShowEvents();
  return 1;
}

// p1 is the player object for the first event, the address of a player id for the second, and the
// shown flag for the notice.
int CWndMetaSoulEquip_Other::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case EVENT_SHOW_PLAYER:
      ShowPlayer(reinterpret_cast<IGameObject*>(intptr_t(p1)));
      break;
    case EVENT_SHOW_PLAYER_ID:
      ShowPlayer(FindPlayerInSight(reinterpret_cast<const void*>(intptr_t(p1))));
      break;
    case EVENT_SHOW_NOTICE:
      // Only hiding has work to do. The notice with 1 that ShowPlayer sends ends at this break.
      if (p1 != 0) break;
      // The cells let go of their content before the item objects behind it are released below.
      m_pCells->SetContainer(nullptr);
      if (g_pGameHost && g_pGameHost->m_pResFactory) g_pGameHost->m_pResFactory->ResetModel(kPreviewView);
      // With no target kept, the same player counts as new at the next show and is asked for
      // again.
      m_target = kNone;
      ReleaseItemObjects(m_items, kCells);
      break;
    default:
      break;
  }
  return 1;
}

// The request depends on whether the target is new, but the window is shown either way. A player
// who was not found does nothing.
void CWndMetaSoulEquip_Other::ShowPlayer(IGameObject* player) {
  if (!player) return;
  if (TakeOtherPlayerTarget(this, player, &m_target)) SendRequest(m_target);
  OnEvent(EVENT_SHOW_NOTICE, 1, 0);
  SetVisible(TRUE);
}

void CWndMetaSoulEquip_Other::SendRequest(u64 id) {
  if (g_pGameHost && g_pGameHost->m_pNetwork) SendHeaderMsg(PZUV_METASOULOTHER, &id, sizeof id);
}

void CWndMetaSoulEquip_Other::OnAction(IAction* msg) {
  // An answer that is not accepted for m_target leaves the cells and sums as they are.
  if (!TakeOtherPlayerAnswer(msg, m_target, m_items, kCells)) return;
  m_pCells->SetEquipList(m_items, kCells);
  RefreshTotals();
}

void CWndMetaSoulEquip_Other::OnClose() {
  // The hide steps are run directly before the window becomes invisible.
  OnEvent(EVENT_SHOW_NOTICE, 0, 0);
  SetVisible(FALSE);
}

void CWndMetaSoulEquip_Other::RefreshTotals() {
  // The sums start from zero for each answer, otherwise a second player's values would be added to
  // the first's.
  m_totals = SMetasoulTotals();
  for (u64 id : m_items) {
    IGameObject* object = FindObject(IdLow(id), IdHigh(id));
    AddMetasoulTotals(&m_totals, object ? object->GetMetasoul() : nullptr);
  }
  // The effect needs all twelve: a count of 11 hides it again.
  m_pFullSet->SetVisible(m_totals.count == kCells);
  ShowMetasoulTotals(this, m_totals, CHILD_TOTAL_FIRST, CHILD_COUNT);
}
