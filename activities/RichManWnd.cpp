/*
 * Runs one duel at a time as a chain of clicks, events and timer ticks. The begin click checks the
 * stake and calls the script; EVENT_ROLL then brings the result, locks the controls and starts the
 * reel timer. Each tick stops one reel, the last one hands over to the dish, and EVENT_PLAY_OVER
 * unlocks the controls. ResetRoll must run between two rolls, because it alone takes the reel
 * counter back to 0. Hiding the window stops both timers and clears the round from whatever point
 * it had reached.
 */
#include "activities/RichManWnd.h"

#include "contract/WindowIds.h"
#include "controls/FrameAnimate.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XRadio.h"
#include "platform/orlith/XRadioGroup.h"

namespace {

constexpr size_t kMessageLimit = 127;
constexpr int kRingCellsMade = 8;
constexpr time_t kBeginWaitSeconds = 2;
const POINT kPlace = {306, 0};

void CallScript(const char* text) {
  if (IScriptCaller* caller = ScriptCaller()) caller->CallScript(text);
}

}  // namespace

// Answers through the window manager and holds no window pointer, so it does not depend on the
// window's lifetime. Results other than 1 are sent too, as 0, because the window waits for an
// answer before it will ask again.
int CRichManCloseMsgBoxSink::OnMsgBoxResult(int, int result, int, int) {
  if (IVaskel* vaskel = Manager())
    vaskel->SendEvent(WND_RICH_MAN, CRichManWnd::EVENT_CLOSE_ANSWER, result == 1 ? 1 : 0, 0);
  return 0;
}

CRichManWnd::CRichManWnd() { ResetRoll(); }

CRichManWnd::~CRichManWnd() {
  // The group is shared by the process and was given these reels in Create, so it has to drop them
  // before they go away with the window.
  CFrameAnimateGroup::GetInstance()->Forget(m_reels);
  m_registrations.ReleaseAll();
}

void CRichManWnd::ResetRoll() {
  m_nRollValue = -1;
  m_dwPrizeItem = 0;
  m_beginTime = 0;
  m_bBeginAllowed = 1;
  m_nReelCounter = 0;
}

// Places eight cells on a 3 by 3 grid in screen coordinates, starting from the window's own
// corner. With left 10, gap 4 and cells 40 wide, column 2 starts 10 + 2 * 44 = 98 to the right of
// that corner. A cell that fails to create is released here, since the dish has not been given it
// yet.
bool CRichManWnd::ArrangeRichDish(COrlithHelper* helper, IResObject* res, const int32_t arrange[5]) {
  const int left = arrange[1], top = arrange[2], gap = arrange[3];
  RECT origin;
  GetWindowRect(&origin);
  for (int i = 0; i < kRingCellsMade; ++i) {
    auto* cell = new CViewBoxButton();
    if (!cell->Create(helper, this, res, i)) {
      cell->Release();
      return false;
    }
    // The fifth cell skips the free centre: it lies at (2, 2), not (1, 1).
    int64_t stepX = int64_t(cell->GetWidth()) + gap, stepY = int64_t(cell->GetHeight()) + gap;
    if (i == 4) stepX *= 2, stepY *= 2;
    int64_t x = int64_t(origin.left) + left + (i % 3) * stepX, y = int64_t(origin.top) + top + (i / 3) * stepY;
    PlaceWindow(cell, x, y);
    m_dish->AddCell(cell);
  }
  return true;
}

// Makes the child types that need special handling and records them in the dish or the reel array.
// Null with ok untouched means that none of these types matched. Cells join the dish in layout
// order, so reordering the layout changes their dish indices.
XWindow* CRichManWnd::MakeOwnChild(COrlithHelper* helper, IResObject* res, int index, bool* ok) {
  if (IsLayoutType(res, "RichVBMgr")) {
    int32_t arrange[5] = {};
    res->GetPropertyBinary("ViewBoxArrage", arrange, sizeof arrange);
    *ok = ArrangeRichDish(helper, res, arrange);
    return *ok ? m_dish->GetCell(1) : nullptr;
  }
  if (IsLayoutType(res, "animatex")) {
    auto* reel = new CFrameAnimate();
    *ok = reel->Create(helper, this, res, index) != 0;
    // A reel past the third still becomes a child, but the game does not drive it.
    if (*ok && m_nReels < kReelCount) m_reels[m_nReels++] = reel;
    return reel;
  }
  if (IsLayoutType(res, "ItemViewBox")) {
    auto* cell = new CViewBoxButton();
    m_dish->AddCell(cell);
    *ok = cell->Create(helper, this, res, index) != 0;
    return cell;
  }
  if (IsLayoutType(res, "radioGroup") || IsLayoutType(res, "XRadioGroup")) {
    // Its radios are known by their layout ids.
    if (XWindow* group = helper->CreateXWindow(this, res, index, nullptr)) {
      for (int k = 0; k < res->GetSubObjCount() && k < group->GetChildCount(); ++k)
        group->GetChild(k)->SetID(res->GetSubObj(k)->GetID());
      return group;
    }
    *ok = true;  // a group that could not be made is not looked at
    return this;
  }
  return nullptr;
}

int CRichManWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // The dish must exist before the children are made, because MakeOwnChild adds cells to it.
  m_dish = std::make_unique<CGamblingDisVBMgr>();
  if (!CreateWithChildren(helper, parent, res, wndId,
                          [&](IResObject* sub, int i, bool* ok) { return MakeOwnChild(helper, sub, i, ok); }))
    return 0;
  // The group and the reel stops call through all three reels: a layout short of one
  // cannot run the game.
  if (m_nReels < kReelCount) return 0;
  CFrameAnimateGroup* group = CFrameAnimateGroup::GetInstance();
  group->SetAnimations(m_reels, kReelCount);
  group->PauseAll();

  // The radios normally sit inside a radio group, so when the direct children have no such id,
  // each group is searched. A radio that is not found stays null, which the later code allows for.
  for (int k = 0; k < 2; ++k) {
    XWindow* found = FindWindowByID(CHILD_SILVER1 + k);
    for (int i = 0; !found && i < GetChildCount(); ++i)
      if (auto* radios = dynamic_cast<XRadioGroup*>(GetChild(i))) found = radios->FindWindowByID(CHILD_SILVER1 + k);
    m_silverRadios[k] = dynamic_cast<XRadio*>(found);
  }
  // Starts with a valid stake: without a chosen radio GetStakeChoice would be negative.
  if (m_silverRadios[0]) m_silverRadios[0]->SetState(1);
  m_pDoubleCheck = dynamic_cast<XCheckBox*>(FindWindowByID(CHILD_DOUBLE));
  if (m_pDoubleCheck) m_pDoubleCheck->m_sigState.connect(this, [this](int state) { CheckDouble(state, 1); });
  if (auto* close = dynamic_cast<XButton*>(FindWindowByID(CHILD_CLOSE)))
    close->m_sigClick.connect(this, [this] { OnCloseClick(); });
  m_pBeginButton = FindWindowByID(CHILD_BEGIN);
  if (auto* begin = dynamic_cast<XButton*>(m_pBeginButton)) begin->m_sigClick.connect(this, [this] { OnBeginClick(); });

  CRichManGoodsTable::GetInstance()->RequestLoad(g_pGameHost ? g_pGameHost->m_pScriptFiles : nullptr);
  PlaceWindow(this, kPlace.x, kPlace.y);
  EnableShowEvents();
  return 1;
}

int CRichManWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_REDRAW:
      m_dish->RefreshCells(-1);
      break;
    case EVENT_ROLL:
      // A value from 0 to 7 means three equal digits, so 3 becomes 333. The value 999 asks for a
      // roll with unequal digits, drawn here.
      if (p1 >= 0 && p1 <= 7)
        m_nRollValue = p1 * 111;
      else if (p1 == 999)
        m_nRollValue = RandomNonTriple();
      m_dwPrizeItem = u32(p2);
      m_registrations.KillTimer(this, TIMER_REEL);
      m_registrations.SetTimer(this, TIMER_REEL, kReelMs, "CRichManWnd::OnEvent");
      SetPlaying(1);
      m_dish->ArrangeDish({p2, 4});
      m_dish->StartSpin();
      m_dish->RefreshCells(-1);
      CFrameAnimateGroup::GetInstance()->ResetAll();
      break;
    case EVENT_PLAY_OVER:
      ResetRoll();
      SetPlaying(0);
      break;
    case EVENT_CLOSE_ANSWER:
      if (p1 == 1) {
        // The script hears of the close before the window is hidden.
        CallScript("T1489YK_PlayClose_ClientCallBack");
        if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_RICH_MAN, SHOW_MODE_HIDE);
      }
      // The next close click may ask again; a question still up stays with its box.
      m_bCloseAsked = false;
      break;
    case EVENT_SHOW_NOTICE:
      ShowWnd(p1);
      break;
    default:
      break;
  }
  return 1;
}

void CRichManWnd::OnTimer(int timerId) {
  if (timerId == TIMER_REEL)
    StopNextReel();
  else if (timerId == TIMER_WALK)
    CheckWalkAway();
}

// Stops the reel at m_nReelCounter on its digit of the roll, from the hundreds down: 372 gives 3,
// then 7, then 2. With a tick every 2000 ms the stops come about 2, 4 and 6 seconds after the
// roll.
void CRichManWnd::StopNextReel() {
  static const u32 kPlaces[kReelCount] = {100, 10, 1};
  u32 roll = u32(m_nRollValue);
  u32 digit = m_nReelCounter >= 0 && m_nReelCounter < kReelCount ? roll / kPlaces[m_nReelCounter] % 10 : 0;
  // Without a roll the digits mean nothing: the reel rests on its first segment.
  if (digit > 7) digit = 0;
  CFrameAnimateGroup::GetInstance()->ShowSegment(m_nReelCounter, int(digit));
  if (m_nReelCounter >= kReelCount - 1) {
    // The counter stays on the last reel here, and ResetRoll sets it back before the next round.
    m_registrations.KillTimer(this, TIMER_REEL);
    m_dish->StartFinalRotate();
  } else {
    ++m_nReelCounter;
  }
}

// Compares squared distances, which needs no root; the limit of 16000 is about 126 units. A move
// of (100, 70) gives 14900 and stays, while (100, 80) gives 16400 and closes.
void CRichManWnd::CheckWalkAway() {
  IGameData* data = GameData();
  const SHostPos* pos = data ? data->GetPlayerPos() : nullptr;
  if (!pos) return;
  long long dx = pos->x - m_openPosition.x, dy = pos->y - m_openPosition.y;
  if (dx * dx + dy * dy <= kLeaveDistanceSq) return;
  if (IVaskel* vaskel = Manager()) {
    vaskel->ShowWnd(WND_RICH_MAN, SHOW_MODE_HIDE);
    // Sent as a confirmed close, so walking away also reaches the close script.
    vaskel->SendEvent(WND_RICH_MAN, EVENT_CLOSE_ANSWER, 1, 0);
  }
}

// 1 opens, and any other value takes the hiding path. Opening remembers where the player stands,
// as the point CheckWalkAway measures from.
void CRichManWnd::ShowWnd(int shown) {
  CFrameAnimateGroup* group = CFrameAnimateGroup::GetInstance();
  if (shown == 1) {
    m_dish->ShowDefaultGoods();
    if (m_reels[1]) {
      m_reels[1]->SetCurFrame(0);
      m_reels[1]->Pause(TRUE);
    }
    m_registrations.SetTimer(this, TIMER_WALK, kWalkCheckMs, "CRichManWnd::__ShowWnd");
    IGameData* data = GameData();
    if (const SHostPos* pos = data ? data->GetPlayerPos() : nullptr) m_openPosition = *pos;
    return;
  }
  m_dish->ShowCenter(0);
  group->ResetAllFrames();
  m_dish->StopAll();
  ResetRoll();
  SetPlaying(0);
  group->PauseAll();
  m_registrations.KillTimer(this, TIMER_REEL);
  m_registrations.KillTimer(this, TIMER_WALK);
}

void CRichManWnd::SetPlaying(int playing) {
  BOOL enabled = playing == 0;
  if (m_pBeginButton) m_pBeginButton->SetEnabled(enabled);
  if (m_pDoubleCheck) m_pDoubleCheck->SetEnabled(enabled);
  for (XRadio* radio : m_silverRadios)
    if (radio) radio->SetEnabled(enabled);
}

// Packs stake and doubling into one number for the script: 0 and 1 are the first silver plain and
// doubled, 2 and 3 the second. With no radio chosen the result is -2, or -1 when doubled.
int CRichManWnd::GetStakeChoice() const {
  int choice = m_silverRadios[0] && m_silverRadios[0]->GetState() ? 0
               : m_silverRadios[1] && m_silverRadios[1]->GetState() ? 2
                                                                     : -2;
  return choice + (m_pDoubleCheck && m_pDoubleCheck->GetState() ? 1 : 0);
}

void CRichManWnd::ShowSystemText(const std::string& text) {
  char buffer[kMessageLimit + 1] = {};
  CopyGbkCut(buffer, text.c_str());
  ShowSystemMsg(buffer, int(sizeof buffer));
}

// Only checks and reports; no items are taken here. It returns 0 just when doubling is wanted and
// fewer than 22 of the chosen silver are held, which also clears the box and stops OnBeginClick.
// The notify flag lets the begin click pass an unticked box without the cancel message.
int CRichManWnd::CheckDouble(int checked, int notify) {
  int silver = m_silverRadios[0] && m_silverRadios[0]->GetState() ? kSilverItems[0] : kSilverItems[1];
  const char* name = GetItemName(silver);
  if (checked == 1) {
    if (GetItemCount(silver) >= kDoubleCost) {
      // The cost is written out in this text and the one below, so a change to kDoubleCost must be
      // made in both.
      ShowSystemText(StrFormat("您将消耗22%s进行加倍，若您获胜可以获得双倍奖励。", name));
      return 1;
    }
    ShowSystemText(StrFormat("您的背包不足22%s,无法进行加倍。", name));
    if (m_pDoubleCheck) m_pDoubleCheck->SetState(0);
    return 0;
  }
  if (notify) ShowSystemText("您取消了加倍。");
  return 1;
}

void CRichManWnd::OnBeginClick() {
  time_t now = time(nullptr);
  if (!m_bBeginAllowed || (m_beginTime != 0 && now - m_beginTime <= kBeginWaitSeconds)) return;
  if (CheckDouble(m_pDoubleCheck ? m_pDoubleCheck->GetState() : 0, 0) != 1) return;
  // Has to come before the two assignments at the end, which it would otherwise undo.
  ResetRoll();
  m_dish->ShowCenter(0);
  CFrameAnimateGroup::GetInstance()->ResetAllFrames();
  std::string call = StrFormat("T1489YK_PlayBegin_ClientCallBack?1=%d", GetStakeChoice());
  CallScript(call.c_str());
  m_beginTime = now;
  // Begin now stays shut until EVENT_PLAY_OVER or hiding the window calls ResetRoll.
  m_bBeginAllowed = 0;
}

void CRichManWnd::OnCloseClick() {
  // One question at a time: the flag falls when EVENT_CLOSE_ANSWER arrives, whatever the answer.
  if (m_bCloseAsked) return;
  m_bCloseAsked = true;
  m_closeQuestion.AskMessage(std::make_unique<CRichManCloseMsgBoxSink>(), "关闭疯狂大富翁窗口会结束此次对决。", 1, 2, 0);
}

int CRichManWnd::RandomNonTriple() { return NonTripleOf(RandomBelow(777)); }

// Expects a draw from 0 to 776. Triples move up by one, so 111 becomes 112. A tens digit of 8 or 9
// becomes 7, and a units digit of 8 or 9 becomes one less than the hundreds digit, or 1 when that
// is 0, so the change cannot create a triple. For example 389 goes to 379 and then 372, and 98
// goes to 78 and then 71.
int CRichManWnd::NonTripleOf(int r) {
  if (r == 0) return 1;
  if (r % 111 == 0 && r <= 666) return r + 1;
  int t = r / 10 % 10;
  if (t >= 8) r -= (t - 7) * 10;
  int o = r % 10, h = r / 100;
  if (o >= 8) r = h == 0 ? r - o + 1 : r - o + h - 1;
  return r;
}
