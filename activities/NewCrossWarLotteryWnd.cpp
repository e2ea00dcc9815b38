/*
 * Builds the lottery window for both of its kinds and plays a draw from button press to shown
 * prizes. While Create walks the layout, one child is turned into the prize cells, the draw
 * animation and the ring of pool cells, and another into the five markers. A press sends the
 * kind's server call and disables the draw buttons until a timer returns them, whether or not the
 * server has answered. The prizes arrive separately through OnEvent, and m_package feeds the pool
 * cells and passes its package id on to the prize cells.
 */
#include "activities/NewCrossWarLotteryWnd.h"

#include <cmath>

#include "activities/KunLunCiFuWnd.h"
#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "core/Logging.h"
#include "core/Utility.h"

namespace {

constexpr double kPrizeSpread = 58;
const POINT kPrizeCentre = {274, 228};
const POINT kDrawAnimAt = {75, 27};
const POINT kRingAt = {41, 68};
constexpr int kRingGap = 11;
constexpr int kDrawLastFrame = 7;
constexpr int kDrawDelay = 100;
constexpr size_t kTextLimit = 31;
const POINT kPlace = {50, 50};

// The x, y of ring cell j: a top row of 11, six rows of a left and a right cell, a
// bottom row of 11.
POINT RingCell(int j, int64_t w, int64_t h) {
  // With cells 30 wide and high the step is 41: cell 10 is at (410, 0), 11 at (0, 41), 12 at (410,
  // 41), 22 at (410, 246), 23 at (0, 287) and 33 at (410, 287). The sums are 64-bit, so large
  // sizes are clamped at the end rather than overflowing.
  int64_t x, y;
  if (j < 11) {
    x = j * (w + kRingGap);
    y = 0;
  } else if (j < 23) {
    x = ((j - 11) % 2) * (w + kRingGap) * 10;
    y = ((j - 11) / 2 + 1) * (h + kRingGap);
  } else {
    x = (j - 23) * (w + kRingGap);
    y = 7 * (h + kRingGap);
  }
  return {ClampToInt(x), ClampToInt(y)};
}

}  // namespace

// The draw calls follow the order of the buttons, for 1, 3 and 5 draws. The last number is both
// the layout position of the marker child and the first marker's id, so the markers take ids 7 to
// 11 here and 5 to 9 in the other kind.
const CNewCrossWarLotteryWnd::SKind CNewCrossWarLotteryWnd::kCrossWar = {
    WND_CROSS_WAR_LOTTERY,
    {"TJ_CrossSvrVote_TakeLottery?1=1", "TJ_CrossSvrVote_TakeLottery?1=3", "TJ_CrossSvrVote_TakeLottery?1=5"},
    "CNewCrossWarLotteryWnd::ReTimer", true, 7};

const CNewCrossWarLotteryWnd::SKind CNewCrossWarLotteryWnd::kDianShi = {
    WND_DIANSHI_CHENGJIN,
    {"TJ_DSCJ_TakeLottery?1=1", "TJ_DSCJ_TakeLottery?1=3", "TJ_DSCJ_TakeLottery?1=5"},
    "CDianShiChengJinWnd::ReTimer", false, 5};

// m_kind is a reference, so the kind must outlive the window; both kinds are static constants.
CNewCrossWarLotteryWnd::CNewCrossWarLotteryWnd(const SKind& kind)
    : m_kind(kind), m_package(kind.wndId, &m_poolBoxes) {
  m_package.m_onPackageId = [this](u32 id) { m_prizeBoxes.SetPackageId(id); };
}

CNewCrossWarLotteryWnd::~CNewCrossWarLotteryWnd() {
  // The stop handler is dropped first so that it cannot run while the window is being torn down.
  if (m_pDrawAnim) m_pDrawAnim->m_pStopCallback.reset();
  KillReTimer();
  // The package is handed the registrations to stop listening, so this comes before they are all
  // released.
  m_package.StopListening(m_registrations);
  m_registrations.ReleaseAll();
}

// Odd cells go left and even ones right. The integer division puts 1 and 2 above the centre, 3 and
// 4 below it; cell 0 is the centre itself.
POINT CNewCrossWarLotteryWnd::PrizeOffset(int i) {
  if (i <= 0) return {0, 0};
  // (-58, -58), (58, -58), (-58, 58), (58, 58)
  double x = kPrizeSpread * std::pow(-1.0, i % 2), y = kPrizeSpread * std::pow(-1.0, (i - 1) / 2 + 1);
  return {int(x), int(y)};
}

bool CNewCrossWarLotteryWnd::BuildCells(COrlithHelper* helper, IResObject* res) {
  const char* src = res->GetPropertyString("src");
  const std::string pack = src ? src : "";
  for (int i = 0; i < kPrizeCells; ++i) {
    CViewBoxButton* cell = MakeLotteryCell(helper, this, res, i);
    if (!cell) return false;
    POINT d = PrizeOffset(i);
    // Cell 1 gets the offset (274 - 58, 228 - 58) = (216, 170).
    MoveByOffset(cell, int64_t(kPrizeCentre.x) + d.x, int64_t(kPrizeCentre.y) + d.y);
    m_prizeBoxes.AddCell(cell);
  }
  auto* anim = new WndCAnimateX();
  if (!anim->Create(helper, this, res, kPrizeCells)) {
    anim->Release();
    return false;
  }
  MoveByOffset(anim, kDrawAnimAt.x, kDrawAnimAt.y);
  OpenIdleAnim(anim, pack.c_str());
  // When the single run ends, the animation stops and hides itself, leaving the prizes uncovered.
  anim->m_pStopCallback = MakeHandler([anim](XWindow*, u32, u32, void*) {
    anim->Stop();
    anim->SetVisible(FALSE);
  });
  m_pDrawAnim = anim;
  // The ring is made from the same layout child as the prize cells, and its ids start from 0
  // again.
  for (int j = 0; j < kRingCells; ++j) {
    CViewBoxButton* cell = MakeLotteryCell(helper, this, res, j);
    if (!cell) return false;
    POINT at = RingCell(j, cell->GetWidth(), cell->GetHeight());
    MoveByOffset(cell, int64_t(at.x) + kRingAt.x, int64_t(at.y) + kRingAt.y);
    m_poolBoxes.AddCell(cell);
  }
  m_prizeBoxes.SetCellCount(kPrizeCells);
  m_prizeBoxes.UpdateCellVisibility();
  m_poolBoxes.SetCellCount(kRingCells);
  m_poolBoxes.UpdateCellVisibility();
  return true;
}

bool CNewCrossWarLotteryWnd::BuildMarkers(COrlithHelper* helper, IResObject* res) {
  for (int i = 0; i < kPrizeCells; ++i) {
    XWindow* marker = helper->CreateXWindow(this, res, m_kind.markerPosition + i, nullptr);
    if (!marker) return false;
    POINT d = PrizeOffset(i);
    marker->MoveWindow(d.x, d.y);
    m_markers[size_t(i)] = marker;
  }
  return true;
}

int CNewCrossWarLotteryWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [&](IResObject* sub, int position, bool* ok) -> XWindow* {
    if (IsLayoutType(sub, "ItemViewBox"))
      *ok = BuildCells(helper, sub);
    else if (position == m_kind.markerPosition)
      *ok = BuildMarkers(helper, sub);
    else
      return nullptr;
    // Both builders add their windows themselves, so success reports NotMade and failure returns
    // this window with ok cleared.
    return *ok ? NotMade() : this;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  // Later code uses the animation and the markers without testing them, so a layout lacking either
  // child fails here.
  if (!m_pDrawAnim || !m_markers[0]) {
    LogPrintf(HostLogger(), "[Vaskel]: window %d: no prize cells or no markers in its layout", wndId);
    return 0;
  }
  MoveWindow(kPlace.x, kPlace.y);
  const int drawIds[3] = {CHILD_DRAW_ONE, CHILD_DRAW_THREE, CHILD_DRAW_FIVE};
  XButton* draws[3];
  for (int k = 0; k < 3; ++k) draws[k] = Require<XButton>(drawIds[k]);
  // The two texts are required only of the kind that has them, and OnEvent tests the same flag
  // before it writes to them.
  if (m_kind.costTexts) {
    m_pCostText = Require<XWindow>(CHILD_COST);
    m_pAvailText = Require<XWindow>(CHILD_AVAILABLE);
  }
  auto* close = Require<XButton>(CHILD_CLOSE);
  // One check covers all Require calls above, and no pointer from them is used before it.
  if (!RequiredFound()) return 0;
  for (int k = 0; k < 3; ++k) {
    m_drawButtons[size_t(k)] = draws[k];
    draws[k]->m_sigClick.connect(this, [this, k] { OnDraw(k); });
  }
  close->m_sigClick.connect(this, [this] { OnClose(); });
  return m_package.Listen(m_registrations, "CVendue_C::OnAction") ? 1 : 0;
}

int CNewCrossWarLotteryWnd::OnEvent(int eventId, int p1, int p2) {
  const auto* value = reinterpret_cast<const u32*>(intptr_t(p2));
  if (eventId == EVENT_DRAWN) {
    // Everything from the last draw is cleared and hidden first, since a draw of one after a draw
    // of five fills only cell 0.
    m_prizeBoxes.ClearPrizes();
    for (XWindow* marker : m_markers) marker->SetVisible(FALSE);
    m_prizeBoxes.ShowAllCells(false);
    std::vector<u32> ids = ReadEventList(p1, p2);
    // Ids beyond the fifth are ignored, as there are five cells and markers. An empty list starts
    // no animation.
    for (size_t i = 0; i < ids.size() && i < size_t(kPrizeCells); ++i) {
      m_prizeBoxes.AddPrize(ids[i]);
      PlayDrawAnim();
      m_markers[i]->SetVisible(TRUE);
    }
    m_prizeBoxes.ShowPrizes();
  } else if (eventId == EVENT_COST && m_kind.costTexts && value) {
    m_pCostText->SetWindowTextA(StrFormatCut(kTextLimit, "每次抽奖消耗人气：%d", int(*value)).c_str());
  } else if (eventId == EVENT_AVAILABLE && m_kind.costTexts && value) {
    m_pAvailText->SetWindowTextA(StrFormatCut(kTextLimit, "您当前可用人气：%d", int(*value)).c_str());
  }
  return 1;
}

void CNewCrossWarLotteryWnd::OnDraw(int button) {
  CallServerScript(m_kind.drawCalls[button]);
  EnableDrawButtons(false);
  ReTimer(kReEnableMs);
}

// Killing a running timer first gives each press the full delay.
void CNewCrossWarLotteryWnd::ReTimer(int ms) {
  KillReTimer();
  m_registrations.SetTimer(this, TIMER_RE_ENABLE, ms, m_kind.timerName);
}

// Only a running timer is killed: the running flag is the holder's record of it.
void CNewCrossWarLotteryWnd::KillReTimer() {
  if (m_registrations.HasTimer(this, TIMER_RE_ENABLE)) m_registrations.KillTimer(this, TIMER_RE_ENABLE);
}

// Works as a one-shot: the first tick enables the buttons and ends the timer.
void CNewCrossWarLotteryWnd::OnTimer(int) {
  EnableDrawButtons(true);
  KillReTimer();
}

void CNewCrossWarLotteryWnd::EnableDrawButtons(bool on) {
  for (XWindow* button : m_drawButtons) button->SetEnabled(on);
}

void CNewCrossWarLotteryWnd::PlayDrawAnim() {
  PlayFromStart(m_pDrawAnim, kDrawLastFrame, WndCAnimateX::MODE_ONCE, kDrawDelay);
}

void CNewCrossWarLotteryWnd::OnClose() {
  m_package.Release();
  HideSelf();
}
