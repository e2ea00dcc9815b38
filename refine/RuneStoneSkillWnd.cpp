/*
 * Runs the rune-stone windows on one shared base. Create builds the cells from the layout
 * resource, connects the buttons and leaves the window hidden. A show notice ties the cells to the
 * work skill's container and starts the walk watch, and the hide notice undoes both. The operate
 * button sends the request, and the host's finish event with p1 1 hides the window. Window 239
 * puts a question between button and request, with m_bConfirmPending holding back a second click
 * or a close until the answer comes.
 */
#include "refine/RuneStoneSkillWnd.h"

#include <cstdint>

#include "contract/WindowIds.h"
#include "controls/LayoutProps.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "refine/MaterialLabel.h"
#include "refine/RuneStoneParts.h"

namespace {

const POINT kPlace = {30, 100};
constexpr SCellGroupLayout kTwoCells = {2, 15, 73, 50, 2};
constexpr SCellGroupLayout kFourCells = {4, 0, 73, 15, 8};
constexpr int kNoStoneSize = 30;
constexpr int kQuestionMax = 49;

}  // namespace

int CRuneStoneSkillBaseWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // Declines other children with nullptr. For the cell box it returns this even when building
  // failed, because the failure travels in *ok.
  auto own = [&](IResObject* child, int, bool* ok) -> XWindow* {
    if (!IsLayoutType(child, "ItemViewBoxMain")) return nullptr;
    // One row: "level" must be 0.
    const SCellGroupLayout* group = FindCellGroup(child, &m_layout, 1, wndId);
    *ok = group && BuildCellGroup(helper, this, child, *group, &m_cells);
    return this;
  };
  return CreateWithChildren(helper, parent, res, wndId, own) ? 1 : 0;
}

// Looks up all three buttons before the one check, so nothing is connected when any is missing.
// onClose is copied because two buttons share it, while onOperate has a single user and is moved.
int CRuneStoneSkillBaseWnd::ConnectButtons(XWindow* parent, std::function<void()> onOperate,
                                           std::function<void()> onClose) {
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XButton* close2 = Require<XButton>(CHILD_CLOSE2);
  m_pOperate = Require<XButton>(CHILD_OPERATE);
  if (!RequiredFound()) return 0;
  for (XButton* b : {close, close2}) b->m_sigClick.connect(this, onClose);
  m_pOperate->m_sigClick.connect(this, std::move(onOperate));
  // Without a parent the window is placed relative to itself.
  PlaceInWindow(this, parent ? parent : this, kPlace);
  SetVisible(0);
  EnableShowEvents();
  return 1;
}

// For a cell change p1 carries the address of an int array of cell indexes and p2 its length; for
// a show notice p1 is nonzero when shown.
int CRuneStoneSkillBaseWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == EVENT_CELLS_CHANGED) OnCellsChanged(reinterpret_cast<const int*>(intptr_t(p1)), p2);
  if (eventId == EVENT_SHOW_NOTICE) OnShowWnd(p1);
  return 1;
}

// Without game data, work skill or container this returns early, so neither the binding nor the
// watch changes. On hiding, the cells are unbound from the container before they are cleared.
void CRuneStoneSkillBaseWnd::OnShowWnd(int shown) {
  IWorkSkill* skill = GameData() ? GetWorkSkill(GetWorkSkillId()) : nullptr;
  IItemContainer* container = skill ? skill->GetContainer() : nullptr;
  if (!container) return;
  UseCraftContainer(container, GetWndId(), &m_cells, shown != 0);
  if (shown) {
    m_watch.Begin(m_registrations, this);
    return;
  }
  m_watch.End(m_registrations, this);
  ClearCraftCells(m_cells);
}

void CRuneStoneSkillBaseWnd::OnTimer(int timerId) {
  if (timerId == SRuneStoneWatch::kTimer) CheckWalkAway();
}

// Signed: walking towards the map origin never closes the window.
void CRuneStoneSkillBaseWnd::CheckWalkAway() {
  // A change of exactly 10 keeps the window open and 11 hides it.
  if (PositionChange(m_watch.opened) > kWalkLimit) Hide();
}

// Sends nothing, and reports nothing, when game data or the work skill is missing.
void CRuneStoneSkillBaseWnd::SendRequest() {
  if (IWorkSkill* skill = GameData() ? GetWorkSkill(GetWorkSkillId()) : nullptr) skill->Request(nullptr, 0);
}

void CRuneStoneSkillBaseWnd::Hide() {
  if (IVaskel* manager = Manager()) manager->ShowWnd(GetWndId(), SHOW_MODE_HIDE);
}

void CRuneStoneSkillBaseWnd::RefreshListed(const int* cells, int count) {
  for (int i = 0; cells && i < count; ++i) m_cells.RefreshCells(cells[i]);
}

// Any other value leaves the window open with its cells as they are.
void CRuneStoneSkillBaseWnd::HideWhenDone(int done) {
  if (done == 1) Hide();
}

// ---- 233, 234, 235 -----------------------------------------------------------------------------

#define RUNE_STONE_OPERATE_WND(Class, Layout, FinishedEvent)                                              \
  Class::Class() : CRuneStoneSkillBaseWnd(Layout) {}                                                      \
  int Class::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {                 \
    if (!CRuneStoneSkillBaseWnd::Create(helper, parent, res, wndId)) return 0;                            \
    return ConnectButtons(parent, [this] { SendRequest(); }, [this] { Hide(); });                         \
  }                                                                                                       \
  int Class::OnEvent(int eventId, int p1, int p2) {                                                       \
    CRuneStoneSkillBaseWnd::OnEvent(eventId, p1, p2);                                                     \
    if (eventId == FinishedEvent) OnFinished(p1, p2);                                                     \
    return 1;                                                                                             \
  }

// Each use defines the constructor, Create and OnEvent of one class. The base Create must run
// first, since ConnectButtons looks up children it made. The base also sees each event before the
// class's own finish event reaches OnFinished.
RUNE_STONE_OPERATE_WND(CRuneStoneSkillWnd, kTwoCells, WE_RUNESTONESKILL_1)
RUNE_STONE_OPERATE_WND(CRuneStoneSkillWnd2, kFourCells, WE_RUNESTONESKILL2_1)
RUNE_STONE_OPERATE_WND(CRuneStoneClearWnd2, kTwoCells, WE_RUNESTONECLEAR2_1)

#undef RUNE_STONE_OPERATE_WND

// ---- 239 ----------------------------------------------------------------------------------------

CRuneStoneClearWnd::CRuneStoneClearWnd() : CRuneStoneSkillBaseWnd(kTwoCells) {}

int CRuneStoneClearWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CRuneStoneSkillBaseWnd::Create(helper, parent, res, wndId)) return 0;
  // Both actions go through this window's own handlers, which look at the pending confirmation
  // first.
  return ConnectButtons(parent, [this] { OnClearBtn(); }, [this] { OnCloseBtn(); });
}

int CRuneStoneClearWnd::OnEvent(int eventId, int p1, int p2) {
  // A confirmation the message box dropped never answers: showing again starts afresh.
  // One still with its box stays, and its answer comes as event 2.
  if (eventId == EVENT_SHOW_NOTICE && p1 && !m_question.IsPending()) m_bConfirmPending = 0;
  CRuneStoneSkillBaseWnd::OnEvent(eventId, p1, p2);
  if (eventId == WE_RUNESTONECLEAR_2) {
    // Any answer ends the waiting, but only 1 sends. The request goes out before Hide, because
    // hiding leads to OnShowWnd(0), which unbinds and clears the cells.
    m_bConfirmPending = 0;
    if (p1 == 1) SendRequest();
    Hide();
  } else if (eventId == WE_RUNESTONECLEAR_3) {
    OnFinished(p1, p2);
  }
  return 1;
}

void CRuneStoneClearWnd::OnClearBtn() {
  IClientHelper* helper = ClientHelper();
  // A second click while the question is open does nothing, so one confirmation cannot stack on
  // another.
  if (m_bConfirmPending || !helper) return;
  const auto* stone = static_cast<const SRuneStoneDef*>(helper->GetRuneStoneDef(int(GetCells().GetItemTypeID(1))));
  if (!stone) {
    ShowSystemMsgCut("请放入主装备和相匹配的符石！", kNoStoneSize);
    return;
  }
  // The name is a fixed-size record field, so its size bounds the read.
  std::string text = StrFormatCut(kQuestionMax, "您将使用[%s]来消除该装备上相应的属性.",
                                  RecordText(stone->name, 0, sizeof stone->name).c_str());
  m_question.AskMessage(std::make_unique<CRuneStoneClearConfirm>(), text.c_str(), 1, 2, 0);
  m_bConfirmPending = 1;
}

// Blocks only the two close buttons. Walking away calls Hide directly and closes the window even
// with a question open.
void CRuneStoneClearWnd::OnCloseBtn() {
  if (!m_bConfirmPending) Hide();
}

// Finds the window by its id through the manager and keeps no pointer to it; the result is passed
// on unjudged.
int CRuneStoneClearConfirm::OnMsgBoxResult(int, int result, int, int) {
  if (IVaskel* manager = Manager()) manager->SendEvent(WND_RUNE_STONE_CLEAR, CRuneStoneClearWnd::WE_RUNESTONECLEAR_2, result, 0);
  return 1;
}
