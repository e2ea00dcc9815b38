/*
 * Runs the hunt window: it builds the reel cells, their glow animations and the arrow lines, then
 * turns two server events into a shot. EVENT_SHOT fills, shuffles and starts the reels;
 * EVENT_RESULT stores the mode and wins and plays the arrows. The middle line's stop notice ends
 * the shot: OnShotEnd lights the hit cells, enables Start and tells the server. SettleReels moves
 * prizes onto the arrows' rows, called from OnShotEnd or, in pierce mode, from a timer. Cells are
 * numbered down each reel, so a cell is reel * kRows + row.
 */
#include "activities/HuntActWnd.h"

#include <cstdlib>
#include <utility>

#include "activities/KunLunCiFuWnd.h"
#include "activities/LotteryViewBoxMgr.h"
#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "platform/orlith/XFontCreate.h"

namespace {

constexpr int kReels = CHuntActViewBoxMgr::kReels;
constexpr int kRows = CHuntActViewBoxMgr::kRows;
constexpr int kPerReel = CHuntActViewBoxMgr::kPrizesPerReel;
constexpr int kMiddleRow = 2;
constexpr int kLineStep = 51;
constexpr int kAnimDelay = 65;
constexpr u32 kMaxTreasure = CHuntActViewBoxMgr::kPrizes;
const char kTimerName[] = "CHuntActViewBoxMgr::StartTimer";

// Indexed as the client has always numbered them: index 2 is the miss arrow, 806.
enum : int { PACK_GLOW_LOW, PACK_GLOW_HIGH, PACK_MISS, PACK_PIERCE, PACK_LOOP_0, PACK_ONCE_0, PACK_LOOP_1,
             PACK_ONCE_1, PACK_LOOP_2, PACK_ONCE_2 };
const char* const kPacks[10] = {"res\\magic\\786.mfp", "res\\magic\\787.mfp", "res\\magic\\806.mfp",
                                "res\\magic\\789.mfp", "res\\magic\\790.mfp", "res\\magic\\791.mfp",
                                "res\\magic\\792.mfp", "res\\magic\\793.mfp", "res\\magic\\794.mfp",
                                "res\\magic\\795.mfp"};
// The arrow that hits a treasure on reel k.
const char* const kHitArrows[kReels] = {"res\\magic\\802.mfp", "res\\magic\\803.mfp", "res\\magic\\804.mfp",
                                        "res\\magic\\805.mfp", "res\\magic\\806.mfp"};

struct SEffect {
  const char* hint;
  const char* title[4];
};
const SEffect kEffects[3] = {
    {"", {"", "", "", ""}},
    {"你触发了白虹贯日效果，下次射箭将会贯穿一条直线上的所有宝物", {"白", "虹", "贯", "日"}},
    {"你触发了万箭齐发效果，下次射箭将会在五个不同的方位同时射出5只箭", {"万", "箭", "齐", "发"}}};

// Treasures count from 1 and fill the reels in turn: at three to a reel, 1 to 3 give reel 0 and 8
// gives 7 / 3 = 2. Zero, a miss, would wrap and also come out as reel 0, so callers test for it
// first.
int ReelOf(u32 treasure) { return int(treasure - 1) / kPerReel; }

}  // namespace

CHuntActWnd::CHuntActWnd() : m_package(WND_HUNT_ACT, nullptr) {
  m_package.m_onPackageId = [this](u32 id) { m_reelBoxes.SetPackageId(id); };
}

CHuntActWnd::~CHuntActWnd() {
  // The animations' stop notices reach this window while its children go.
  for (WndCAnimateX* anim : {m_lines[kMiddleLine], m_pBanner})
    if (anim) anim->m_pStopCallback.reset();
  m_package.StopListening(m_registrations);
  if (m_registrations.HasTimer(this, TIMER_SETTLE)) StopSettleTimer();
  m_registrations.ReleaseAll();
  // The title windows still exist here, so they must drop the shared font before it is released.
  for (XWindow* title : m_titleChars)
    if (title) title->SetFont(nullptr);
  if (m_pTitleFont) XFontCreate::ReleaseFont(m_pTitleFont);
}

WndCAnimateX* CHuntActWnd::GetCellAnim(int cell) const {
  return cell >= 0 && size_t(cell) < m_cellAnims.size() ? m_cellAnims[size_t(cell)] : nullptr;
}

const char* CHuntActWnd::PackOf(const WndCAnimateX* anim) const {
  auto it = m_packs.find(anim);
  return it == m_packs.end() ? "" : it->second;
}

bool CHuntActWnd::BuildCells(COrlithHelper* helper, IResObject* res, int position) {
  for (int i = 0; i < CHuntActViewBoxMgr::kCells; ++i) {
    CViewBoxButton* cell = MakeLotteryCell(helper, this, res, position);
    if (!cell) return false;
    const int64_t w = cell->GetWidth(), h = cell->GetHeight();
    // The index runs down a reel before it moves to the next, so i / kRows is the reel and i %
    // kRows the row. The glow below steps by the cell's size too, not its own, which keeps it at
    // one fixed distance from its cell.
    MoveByOffset(cell, (i / kRows) * (w + 15) + 360, (i % kRows) * (h + 12) + 186);
    m_reelBoxes.AddCell(cell);
    auto* anim = new WndCAnimateX();
    if (!anim->Create(helper, this, res, position)) {
      anim->Release();
      return false;
    }
    MoveByOffset(anim, (i / kRows) * (w + 15) + 283, (i % kRows) * (h + 12) + 107);
    m_cellAnims.push_back(anim);
  }
  m_reelBoxes.SetCellCount(CHuntActViewBoxMgr::kCells);
  m_reelBoxes.UpdateCellVisibility();
  return true;
}

bool CHuntActWnd::BuildLines(COrlithHelper* helper, IResObject* res) {
  for (int i = 0; i < kLines; ++i) {
    auto* line = new WndCAnimateX();
    if (!line->Create(helper, this, res, CHILD_LINES)) {
      line->Release();
      return false;
    }
    line->MoveWindow(0, kLineStep * i);
    m_lines[size_t(i)] = line;
  }
  // Each mode plays the middle line, so its stop notice alone can mark the end of a shot. A mode
  // that left this line out would never get Start enabled again.
  m_lines[kMiddleLine]->m_pStopCallback = MakeHandler([this](XWindow*, u32, u32, void*) { OnShotEnd(); });
  return true;
}

int CHuntActWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [&](IResObject* sub, int position, bool* ok) -> XWindow* {
    if (IsLayoutType(sub, "ItemViewBox")) {
      *ok = BuildCells(helper, sub, position);
      return *ok ? NotMade() : this;
    }
    // The lines come first; the child itself is then made as any other.
    if (position == CHILD_LINES && !BuildLines(helper, sub)) {
      *ok = false;
      return this;
    }
    return nullptr;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  m_pHintText = Require<XWindow>(CHILD_HINT);
  m_pBanner = Require<WndCAnimateX>(CHILD_BANNER);
  for (int k = 0; k < 4; ++k) m_titleChars[size_t(k)] = Require<XWindow>(CHILD_FIRST_TITLE + k);
  auto* close = Require<XButton>(CHILD_CLOSE);
  auto* shoot = Require<XButton>(CHILD_SHOOT);
  auto* start = Require<XButton>(CHILD_START);
  // The lookups are all made before this one check; the child pointers may be used only once it
  // has passed.
  if (!RequiredFound()) return 0;
  if (!m_pTitleFont) m_pTitleFont = XFontCreate::CreateFontA("宋体", 16, 1, 0, 0, 0, 128);
  for (XWindow* title : m_titleChars) title->SetFont(m_pTitleFont);
  m_pBanner->m_pStopCallback = MakeHandler([this](XWindow*, u32, u32, void*) {
    if (!m_bBannerOnce) return;
    // Cleared before the loop starts, because PlayBanner stops the banner and that may raise this
    // notice again.
    m_bBannerOnce = false;
    PlayBanner(m_dwMode);
  });
  m_pShootButton = shoot;
  m_pStartButton = start;
  close->m_sigClick.connect(this, [this] { OnClose(); });
  shoot->m_sigClick.connect(this, [this] { OnTakeLottery(); });
  start->m_sigClick.connect(this, [this] { OnChangeLottery(); });
  return m_package.Listen(m_registrations, "CHuntActWnd::OnAction") ? 1 : 0;
}

int CHuntActWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == EVENT_SHOT) {
    m_reelBoxes.Clear();
    std::vector<u32> values = ReadEventList(p1, p2);
    if (values.empty()) return 0;
    const u32 kind = values[0];
    if (kind == 1 || kind == 2) {
      SetEffectTexts(kind);
      m_effectStart = time(nullptr);
    } else {
      SetEffectTexts(0);
      m_effectStart = 0;
    }
    StopLineAnims();
    StopCellAnims();
    PlayBanner(kind);
    // values[0] is the kind, so values[1] becomes prize 0. The prizes must be in place before the
    // shuffle and the refresh.
    for (size_t i = 1; i < values.size(); ++i) m_reelBoxes.SetPrize(int(i) - 1, values[i]);
    m_reelBoxes.ShuffleAll();
    m_reelBoxes.Refresh();
    m_reelBoxes.StartTimer();
    m_pStartButton->SetVisible(FALSE);
    m_pShootButton->SetVisible(TRUE);
    m_bSpinning = 1;
    return 1;
  }
  if (eventId == EVENT_RESULT) {
    std::vector<u32> values = ReadEventList(p1, p2);
    if (values.empty()) return 0;
    // The mode and the wins are stored first, since the banner, the lines and the later settling
    // read them from the members.
    m_dwMode = values[0];
    m_wins.fill(0);
    // A treasure number outside 1..15 hits nothing: it must not pick a reel or a cell.
    for (size_t i = 1; i < values.size() && i <= size_t(kLines); ++i)
      m_wins[i - 1] = values[i] >= 1 && values[i] <= kMaxTreasure ? values[i] : 0;
    // Only a piercing arrow settles the reels by timer, while it is still flying; the other modes
    // settle them in OnShotEnd.
    if (m_dwMode == MODE_PIERCE) StartSettleTimer();
    PlayBannerOnce();
    PlayShotLines();
    m_pStartButton->SetVisible(TRUE);
    // Start is shown but stays disabled until OnShotEnd, so neither a click nor Space begins a new
    // round while the arrows fly.
    m_pStartButton->SetEnabled(FALSE);
    m_pShootButton->SetVisible(FALSE);
    m_pStartButton->SetMouseMove(TRUE);
    // Cleared only after the lines have been started, so that a stop notice raised while they are
    // opened is still ignored by OnShotEnd. The reels themselves run on until SettleReels stops
    // their timer.
    m_bSpinning = 0;
    return 1;
  }
  return 1;
}

// The timer serves once: the first tick settles the reels and ends it.
void CHuntActWnd::OnTimer(int) {
  SettleReels();
  StopSettleTimer();
}

void CHuntActWnd::StartSettleTimer() {
  StopSettleTimer();
  m_registrations.SetTimer(this, TIMER_SETTLE, kSettleMs, kTimerName);
}

void CHuntActWnd::StopSettleTimer() { m_registrations.KillTimer(this, TIMER_SETTLE); }

void CHuntActWnd::PlayAnim(WndCAnimateX* anim, const char* pack, int last, int mode) {
  if (!anim) return;
  // The map keeps the bare pointer, so a pack name must outlive the window; the callers pass
  // entries of the static tables. The null test above lets callers pass a line or cell animation
  // that was not made.
  m_packs[anim] = pack;
  anim->Open(pack);
  PlayFromStart(anim, last, mode, kAnimDelay);
}

// The lines are made only where the layout has their template.
void CHuntActWnd::StopLineAnims() {
  for (WndCAnimateX* line : m_lines) {
    if (!line) continue;
    line->Stop();
    line->SetVisible(FALSE);
  }
}

void CHuntActWnd::StopCellAnims() {
  for (WndCAnimateX* anim : m_cellAnims) {
    anim->Stop();
    anim->SetVisible(FALSE);
  }
}

void CHuntActWnd::SetEffectTexts(u32 kind) {
  // Kinds other than 1 and 2 fall back to entry 0, which keeps the server's number from indexing
  // past the table.
  const SEffect& effect = kEffects[kind == 1 || kind == 2 ? kind : 0];
  m_pHintText->SetWindowTextA(effect.hint);
  for (size_t k = 0; k < m_titleChars.size(); ++k) m_titleChars[k]->SetWindowTextA(effect.title[k]);
}

void CHuntActWnd::PlayBanner(u32 kind) {
  m_pBanner->Stop();
  m_pBanner->SetVisible(FALSE);
  m_bBannerOnce = false;
  const int pack = kind == 1 ? PACK_LOOP_1 : kind == 2 ? PACK_LOOP_2 : PACK_LOOP_0;
  PlayAnim(m_pBanner, kPacks[pack], 9, WndCAnimateX::MODE_LOOP);
}

void CHuntActWnd::PlayBannerOnce() {
  m_pBanner->Stop();
  m_pBanner->SetVisible(FALSE);
  const int pack = m_dwMode == 1 ? PACK_ONCE_1 : m_dwMode == 2 ? PACK_ONCE_2 : PACK_ONCE_0;
  PlayAnim(m_pBanner, kPacks[pack], 3, WndCAnimateX::MODE_ONCE);
  // Set last, so that a stop notice raised while the banner is being reopened does not count as
  // the end of the one-shot.
  m_bBannerOnce = true;
}

void CHuntActWnd::PlayHitArrow(WndCAnimateX* line, u32 win) {
  if (win == 0) {
    PlayAnim(line, kPacks[PACK_MISS], 10, WndCAnimateX::MODE_HOLD);
    return;
  }
  const int reel = ReelOf(win);
  // The further the reel, the longer the flight: reel 0 plays frames 0 to 6, reel 4 frames 0 to
  // 10.
  PlayAnim(line, kHitArrows[reel], reel + 6, WndCAnimateX::MODE_HOLD);
}

void CHuntActWnd::PlayShotLines() {
  if (m_dwMode == MODE_FIVE) {
    for (int j = 0; j < kLines; ++j) m_rowOrder[size_t(j)] = j;
    // Swapping entries keeps m_rowOrder a permutation, so no two arrows share a row.
    for (int j = 0; j < kLines; ++j) std::swap(m_rowOrder[size_t(j)], m_rowOrder[size_t(rand() % kLines)]);
    // m_rowOrder[i] is the line that win i flies on. SettleReels and OnShotEnd read the same entry
    // as a row, so the order must not change before the shot ends.
    for (int i = 0; i < kLines; ++i) PlayHitArrow(m_lines[size_t(m_rowOrder[size_t(i)])], m_wins[size_t(i)]);
  } else if (m_dwMode == MODE_PIERCE) {
    PlayAnim(m_lines[kMiddleLine], kPacks[PACK_PIERCE], 10, WndCAnimateX::MODE_ONCE);
  } else {
    PlayHitArrow(m_lines[kMiddleLine], m_wins[0]);
  }
}

// The cell and every cell left of it on its row: the arrow's path.
void CHuntActWnd::VacatePath(int cell) {
  // Taking off kRows steps one reel left on the same row. With five rows to a reel, cell 17 clears
  // 17, 12, 7 and 2; a negative start clears nothing.
  for (int c = cell; c >= 0; c -= kRows) m_reelBoxes.VacateCell(c);
}

void CHuntActWnd::SettleReels() {
  m_reelBoxes.StopTimer();
  if (m_dwMode == MODE_ONE) {
    for (u32 w : m_wins) {
      if (!w) continue;
      const int t = ReelOf(w) * kRows + kMiddleRow;
      // The path includes the target cell, so it is cleared before the prize moves in. For
      // treasure 8, at three prizes and five rows to a reel, t is 2 * 5 + 2 = 12 and prize 7 goes
      // there.
      VacatePath(t);
      m_reelBoxes.MovePrize(int(w) - 1, t);
      m_reelBoxes.Refresh();
    }
  } else if (m_dwMode == MODE_PIERCE) {
    bool hit[kReels] = {};
    for (u32 w : m_wins) {
      if (!w) continue;
      const int reel = ReelOf(w);
      hit[reel] = true;
      m_reelBoxes.MovePrize(int(w) - 1, reel * kRows + kMiddleRow);
      m_reelBoxes.Refresh();
    }
    for (int c = 0; c < kReels; ++c) {
      // The piercing arrow crosses each reel, so a reel without a hit gets its middle cell emptied
      // rather than showing a treasure the arrow passed.
      if (hit[c]) continue;
      m_reelBoxes.VacateCell(c * kRows + kMiddleRow);
      m_reelBoxes.Refresh();
    }
  } else if (m_dwMode == MODE_FIVE) {
    for (size_t i = 0; i < m_wins.size(); ++i) {
      const u32 w = m_wins[i];
      if (!w) continue;
      const int t = ReelOf(w) * kRows + m_rowOrder[i];
      // The arrows' rows differ, so clearing this path does not touch a treasure already placed on
      // another arrow's row.
      VacatePath(t);
      m_reelBoxes.MovePrize(int(w) - 1, t);
      m_reelBoxes.Refresh();
    }
    // Puts prize p on its own reel, on the row of one of the first arrows. At three prizes to a
    // reel, prize 7 goes to reel 2, row m_rowOrder[1], and the rows of arrows 3 and 4 are not
    // used.
    auto onItsRow = [this](int p) { m_reelBoxes.MovePrize(p, p / kPerReel * kRows + m_rowOrder[size_t(p % kPerReel)]); };
    const int w3 = int(m_wins[3]), w4 = int(m_wins[4]);
    if (w3 == 0 && w4 == 0) {
      // Counting from 3 leaves the prizes of reel 0 where they are.
      for (int p = 3; p < CHuntActViewBoxMgr::kPrizes; ++p) onItsRow(p);
    } else if (w3 != 0 && w4 == 0) {
      for (int p = 3; p < w3 - 1; ++p) onItsRow(p);
      // Arrow 4 missed, so its whole row is cleared: at five rows to a reel, adding 20 gives that
      // row's cell on the last reel.
      VacatePath(m_rowOrder[4] + 20);
    } else if (w3 != 0 && w4 != 0) {
      for (int p = 3; p < w3 - 1; ++p)
        if (p != w4 - 1) onItsRow(p);
      // Starts one reel left of arrow 4's treasure, so the treasure stays. If it is on reel 0 the
      // start is negative and nothing is cleared.
      VacatePath(ReelOf(u32(w4)) * kRows + m_rowOrder[4] - kRows);
    }
    m_reelBoxes.Refresh();
  }
}

void CHuntActWnd::OnShotEnd() {
  // A line that stops while a new round is under way does not end a shot.
  if (m_bSpinning) return;
  StopCellAnims();
  // Pierce mode leaves the settling to OnTimer, so only the timer is dropped here.
  if (m_dwMode == MODE_PIERCE)
    StopSettleTimer();
  else
    SettleReels();
  if (m_dwMode <= MODE_FIVE) {
    for (size_t i = 0; i < m_wins.size(); ++i) {
      const u32 w = m_wins[i];
      if (!w) continue;
      // Must pick the same row as SettleReels did, or the glow would light a cell without the
      // treasure.
      const int row = m_dwMode == MODE_FIVE ? m_rowOrder[i] : kMiddleRow;
      const int cell = ReelOf(w) * kRows + row;
      PlayAnim(GetCellAnim(cell), kPacks[cell < 15 ? PACK_GLOW_LOW : PACK_GLOW_HIGH], 8, WndCAnimateX::MODE_LOOP);
    }
  }
  m_pStartButton->SetEnabled(TRUE);
  CallServerScript("TJ_BrelvanShouLie_SendLottery");
}

void CHuntActWnd::OnChangeLottery() {
  CallServerScript("TJ_BrelvanShouLie_ChangeLottery");
  m_pStartButton->SetVisible(FALSE);
  m_pShootButton->SetVisible(TRUE);
  m_pShootButton->SetMouseMove(TRUE);
  // Set without waiting for the server's EVENT_SHOT, so late stop notices of the last shot are
  // ignored from here on.
  m_bSpinning = 1;
}

void CHuntActWnd::OnTakeLottery() {
  // After an effect at second 100 a shot is refused at 101 and sent at 102. Without an effect
  // m_effectStart is 0 and the test passes at once.
  if (time(nullptr) - m_effectStart >= kShotGuardSeconds) CallServerScript("TJ_BrelvanShouLie_TakeLottery?1=2");
}

void CHuntActWnd::OnClose() {
  m_package.Release();
  HideSelf();
}

BOOL CHuntActWnd::OnKeyUp(uint32_t key, uint32_t flags) {
  if (!IsVisible()) return -1;
  if (key == VK_ESCAPE) {
    OnClose();
    return 0;
  }
  if (key == VK_SPACE) {
    // Space presses whichever button is visible and enabled. While arrows fly neither is, and the
    // key is still consumed.
    if (m_pShootButton->IsVisible() && m_pShootButton->IsEnabled())
      OnTakeLottery();
    else if (m_pStartButton->IsVisible() && m_pStartButton->IsEnabled())
      OnChangeLottery();
    return 0;
  }
  return XMainWnd::OnKeyDown(key, flags);
}
