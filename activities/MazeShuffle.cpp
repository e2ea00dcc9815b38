/*
 * Draws a stage's door swaps, plays them as door movements and rearranges the items for the
 * result. CMazeGame::Prepare builds the record and the plan, StartShuffle hands copies of the
 * links to the door group, and the group's timer moves the doors frame by frame until it reports
 * the end with WE_MAZE_201. Link numbers are places in the row, not fixed doors, so the door array
 * is swapped after each link. CMazeArcTable::Fill must run before a shuffle: unfilled tables hold
 * zeros and the doors would only slide sideways.
 */
#include "activities/MazeShuffle.h"

#include <cstdlib>
#include <ctime>
#include <utility>

#include "activities/MazeDoor.h"
#include "contract/WindowIds.h"
#include "core/HostPtr.h"

namespace {
// Both tables have one entry per stage, with stage 1 at index 0.
const int kSwaps[31] = {6,  6,  8,  9,  17, 16, 18, 18, 19, 30, 30, 30, 30, 28, 31, 33,
                        43, 45, 45, 50, 50, 50, 55, 55, 55, 60, 60, 60, 85, 85, 85};
const int kFrameMs[31] = {60, 51, 42, 33, 24, 22, 20, 18, 16, 14, 13, 12, 12, 11, 11, 10,
                          10, 9,  9,  8,  8,  8,  7,  7,  7,  6,  6,  6,  5,  5,  5};

void Reseed() { srand(unsigned(time(nullptr))); }
}  // namespace

// ---- stages -------------------------------------------------------------------------------

int CMazeStageRecord::SwapTableAt(int stage) { return stage >= 1 && stage <= 31 ? kSwaps[stage - 1] : 0; }
int CMazeStageRecord::FrameIntervalAt(int stage) { return stage >= 1 && stage <= 31 ? kFrameMs[stage - 1] : 0; }

CMazeStageRecord CMazeStageRecord::Build(int stage) {
  CMazeStageRecord r;
  if (stage < 1 || stage > 31) return r;
  static const int kDoors[7] = {2, 3, 3, 4, 5, 6, 6};
  // Stages go in groups of five: stage 3 is group 0 with two doors and 8 or 9 swaps, stage 21 is
  // group 4 with five doors and kind 2. Stage 31 alone reaches group 6, the last entry of kDoors.
  const int group = (stage - 1) / 5;
  r.kind = group >= 4 ? 2 : 1;
  r.doors = kDoors[group];
  r.swaps = SwapTableAt(stage);
  if (group == 0) r.swaps += CMazeArcTable::RandomInRange(0, 1);
  r.stageIndex = stage - 1;
  return r;
}

// ---- arcs ---------------------------------------------------------------------------------

CMazeArcTable& CMazeArcTable::Instance() {
  static CMazeArcTable table;
  return table;
}

void CMazeArcTable::Fill() {
  // Both curves are zero at each end, so a door returns to the height of the row. The short one
  // peaks at 40 for i = 40, the long one at 80 for i = 80.
  for (int i = 0; i <= 80; ++i) m_short[i] = {i, i * (80 - i) / 40};
  for (int i = 0; i <= 160; ++i) m_long[i] = {i, (160 - i) * i / 80};
}

// Both ends are included. b must not be below a, as b = a - 1 would divide by zero.
int CMazeArcTable::RandomInRange(int a, int b) { return rand() % (b - a + 1) + a; }

// ---- swaps --------------------------------------------------------------------------------

int CMazeSwapPlan::Partner(int a, int& step, int& direction, int doors) {
  // Direction 0 goes left, anything else right. A door at the end of the row turns round, and a
  // step of 2 that would leave the row shrinks to 1: door 0 with step 2 going left ends as step 1
  // going right and returns 1. The caller needs the changed step to work out the distance.
  if (direction == 0) {
    if (a == 0) {
      direction = 1;
      if (step == 2) step = 1;
      return a + step;
    }
    if (a == 1 && step == 2) step = 1;
    return a - step;
  }
  if (a == doors - 1) {
    direction = 0;
    if (step == 2) step = 1;
    return a - step;
  }
  if (a == doors - 2 && step == 2) step = 1;
  return a + step;
}

std::unique_ptr<SMazeSwapLink> CMazeSwapPlan::SecondSwap(int a, int b, int doors, int stage) {
  if (doors - 2 < 3) return nullptr;
  // k picks the k-th door outside the first pair, so a and b are skipped while counting.
  const int k = CMazeArcTable::RandomInRange(1, doors - 2);
  const int arc = CMazeArcTable::RandomInRange(0, 1);
  int c = -1;
  for (int door = 0, seen = 0; door < doors; ++door)
    if (door != a && door != b && ++seen == k) {
      c = door;
      break;
    }
  auto usable = [&](int d) { return d >= 0 && d < doors && d != a && d != b; };
  // Each round moves c on by one, so a row of doors is tried at most once through.
  for (int round = 0; round <= doors && c >= 0 && c < doors; ++round) {
    // Doors two apart are preferred to neighbours. With five doors and the pair (2, 3), c = 4
    // finds no free partner, wraps to 0 and ends with (0, 1). The result never shares a door with
    // the first pair, so both can move at the same time.
    for (int d : {c - 2, c + 2, c - 1, c + 1}) {
      if (!usable(d)) continue;
      auto link = std::make_unique<SMazeSwapLink>();
      link->a = std::min(c, d);
      link->b = std::max(c, d);
      link->arc = arc;
      link->distance = std::abs(c - d) - 1;
      link->stageIndex = stage - 1;
      return link;
    }
    // The last door wraps round to the first, so every row of five or more finds a pair.
    c = c >= doors - 1 ? 0 : c + 1;
    while (c == a || c == b) ++c;
  }
  return nullptr;
}

void CMazeSwapPlan::Generate() {
  m_primary.Clear();
  m_second.Clear();
  Reseed();
  const int n = m_record.doors;
  // Partner needs a second door to return, so a shorter row gets an empty plan.
  if (n < 2) return;
  for (int i = 0; i < m_record.swaps; ++i) {
    int a = CMazeArcTable::RandomInRange(0, n - 1);
    int step = CMazeArcTable::RandomInRange(1, 2);
    int direction = CMazeArcTable::RandomInRange(0, 1);
    const int arc = CMazeArcTable::RandomInRange(0, 1);
    int b = Partner(a, step, direction, n);
    // MoveFrame sends a to the right and b to the left, so a has to be the left place. Door 3 with
    // step 2 going left gives b = 1 and is stored as (1, 3) with distance 1.
    if (a > b) std::swap(a, b);
    auto link = std::make_unique<SMazeSwapLink>();
    *link = {a, b, arc, step - 1, m_stage - 1, 0};
    m_primary.Append(std::move(link));
    // A null is appended too, which keeps both lists the same length and lets one index find both
    // swaps.
    m_second.Append(SecondSwap(a, b, n, m_stage));
  }
}

void CMazeStageInfo::Prepare() {
  m_record = BuildRecord();
  // This frees the previous plan, so a pointer obtained from Plan() earlier is no longer valid.
  m_plan = std::make_unique<CMazeSwapPlan>(m_stage, m_record);
  m_plan->Generate();
}

// ---- the doors ----------------------------------------------------------------------------

CEcstasyDoor::~CEcstasyDoor() { m_registrations.ReleaseAll(); }

CMazeDoorCell* CEcstasyDoor::GetDoor(int index) {
  return index >= 0 && index < m_nDoors ? m_pDoors[index] : nullptr;
}

void CEcstasyDoor::AddDoor(CMazeDoorCell* door) {
  // Doors take the places in the order they are added; any beyond the sixth are ignored.
  if (m_nDoors < kMaxDoors) m_pDoors[m_nDoors++] = door;
}

void CEcstasyDoor::SwapDoors(int i, int j) {
  if (i < 0 || j < 0 || i >= kMaxDoors || j >= kMaxDoors) return;
  std::swap(m_pDoors[i], m_pDoors[j]);
}

void CEcstasyDoor::SetLinks(const CMazeSwapPlan* plan) {
  m_primary.clear();
  m_second.clear();
  // These point into the lists just cleared, and OnTimer does nothing while m_pLink is null.
  m_pLink = m_pSecondLink = nullptr;
  if (!plan) return;
  CMazeSwapPlan& p = const_cast<CMazeSwapPlan&>(*plan);
  m_nStage = p.Record().stageIndex + 1;
  for (int i = 0; i < p.Primary().Count(); ++i) {
    m_primary.push_back(*p.Primary().At(i));
    SMazeSwapLink* second = p.Second().At(i);
    m_second.push_back(second ? std::make_unique<SMazeSwapLink>(*second) : nullptr);
  }
}

void CEcstasyDoor::TakeLinks(int index) {
  // The index must be inside the list; Start makes sure of that by leaving early when there are no
  // links.
  m_nIndex = index;
  m_pLink = &m_primary[size_t(index)];
  m_pSecondLink = m_bSecond ? m_second[size_t(index)].get() : nullptr;
}

void CEcstasyDoor::Start() {
  m_nLinks = int(m_primary.size());
  IVaskel* vaskel = Manager();
  if (m_nLinks == 0) {
    // Nothing to play: the window must not wait for a shuffle that never comes.
    if (vaskel) vaskel->SendEvent(WND_MAZE, WE_MAZE_201, 0, 0);
    return;
  }
  TakeLinks(m_nLinks - 1);
  // A shuffle already running keeps its timer and sends no second start event, but goes on from
  // the last link.
  if (m_bRunning) return;
  if (vaskel) vaskel->SendEvent(WND_MAZE, WE_MAZE_200, 0, 0);
  m_registrations.KillTimer(this, kTimer);
  // The interval belongs to one frame: stage 1 ticks every 60 ms. If the timer can't be set, the
  // group does not count as running.
  m_bRunning = m_registrations.SetTimer(this, kTimer, CMazeStageRecord::FrameIntervalAt(m_pLink->stageIndex + 1), "");
}

void CEcstasyDoor::Stop() {
  m_registrations.KillTimer(this, kTimer);
  m_bRunning = false;
}

void CEcstasyDoor::MoveFrame(const SMazeSwapLink& link, int f) {
  CMazeDoorCell* a = link.a >= 0 && link.a < kMaxDoors ? m_pDoors[link.a] : nullptr;
  CMazeDoorCell* b = link.b >= 0 && link.b < kMaxDoors ? m_pDoors[link.b] : nullptr;
  const CMazeArcTable& arcs = CMazeArcTable::Instance();
  // Sixteen frames of 5 pixels cover 80, the spacing used by ShowDoors; frames of 10 cover 160 for
  // doors two apart.
  const int dx = link.distance == 0 ? 5 : 10;
  // MoveWindow takes offsets, so each frame uses the difference between two arc points. For
  // neighbours frame 0 gives 375 / 40 = 9, and the differences add up to zero over the whole arc.
  const int dy = link.distance == 0 ? arcs.Short(5 * f + 5) - arcs.Short(5 * f) : arcs.Long(10 * f + 10) - arcs.Long(10 * f);
  const int sign = link.arc == 0 ? 1 : -1;
  if (a) a->MoveWindow(dx, -dy * sign);
  if (b) b->MoveWindow(-dx, dy * sign);
}

void CEcstasyDoor::OnTimer(int) {
  if (!m_pLink) return;
  if (m_pLink->frame < kFrames) {
    // Frames 0 to 15 move the doors; the tick after them only settles the swap. The second pair
    // uses the same frame number and so stays in step.
    const int f = m_pLink->frame++;
    MoveFrame(*m_pLink, f);
    if (m_pSecondLink) {
      MoveFrame(*m_pSecondLink, f);
      ++m_pSecondLink->frame;
    }
    return;
  }
  m_pLink->frame = 0;
  // The doors now stand in each other's places, and the array must follow before the next link
  // looks them up by place.
  SwapDoors(m_pLink->a, m_pLink->b);
  if (m_pSecondLink) {
    m_pSecondLink->frame = 0;
    SwapDoors(m_pSecondLink->a, m_pSecondLink->b);
  }
  if (m_nIndex > 0) {
    TakeLinks(m_nIndex - 1);
    return;
  }
  // Stopped before the event is sent, so its receiver finds IsRunning already false.
  Stop();
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_MAZE, WE_MAZE_201, 0, 0);
}

void CEcstasyDoor::SetDoorItem(u32 itemId, int index) {
  if (index >= 0 && index < kMaxDoors && m_pDoors[index]) m_pDoors[index]->SetItem(itemId);
}

u32 CEcstasyDoor::DoorItem(int index) const {
  // A place without a door also reads as 0, so callers that need a real empty door must check
  // GetDoor as well.
  return index >= 0 && index < kMaxDoors && m_pDoors[index] ? m_pDoors[index]->GetItem() : 0;
}

bool CEcstasyDoor::DoorIsEmpty(int index) const { return DoorItem(index) == 0; }

void CEcstasyDoor::ClearDoorItem(int index) {
  if (index >= 0 && index < kMaxDoors && m_pDoors[index]) m_pDoors[index]->ClearItem();
}

void CEcstasyDoor::ClearItems() {
  for (int i = 0; i < kMaxDoors; ++i) ClearDoorItem(i);
}

int CEcstasyDoor::PredictPrizeDoor() {
  // Works on the items alone: the doors themselves stay where they are.
  u32 items[kMaxDoors];
  for (int i = 0; i < kMaxDoors; ++i) items[i] = DoorItem(i);
  for (const SMazeSwapLink& link : m_primary)
    if (link.a >= 0 && link.b >= 0 && link.a < kMaxDoors && link.b < kMaxDoors) std::swap(items[link.a], items[link.b]);
  // Door 0 remains the answer when no place holds the prize.
  m_nPredicted = 0;
  for (int i = 0; i < kMaxDoors; ++i)
    if (items[i] == m_nPrize) {
      m_nPredicted = i;
      break;
    }
  return m_nPredicted;
}

// ---- the game -----------------------------------------------------------------------------

void CMazeGame::Prepare() {
  m_info.SetStage(m_nStage);
  m_info.Prepare();
  // Copied, not built again: for stages 1 to 5 a second Build could draw a different swap count.
  m_record = m_info.Record();
  m_nKind = m_record.kind;
}

void CMazeGame::StartShuffle() {
  if (!m_pGroup) return;
  m_pGroup->SetLinks(m_info.Plan());
  // Must be set before Start, which takes the first links. Stage 21 is also the first with five
  // doors, the fewest for which SecondSwap returns a pair.
  m_pGroup->SetSecondSwaps(m_nStage >= 21);
  m_pGroup->Start();
}

void CMazeGame::ShowDoors(int state) {
  if (!m_pGroup) return;
  for (int i = 0; i < CEcstasyDoor::kMaxDoors; ++i)
    if (CMazeDoorCell* door = m_pGroup->GetDoor(i)) door->SetState(i < m_record.doors ? state : CMazeDoorCell::kStateOutOfPlay);
  CMazeDoorCell* first = m_pGroup->GetDoor(0);
  XWindow* parent = first ? first->GetParent() : nullptr;
  RECT base{0, 0, 0, 0};
  if (parent) parent->GetWindowRect(&base);
  for (int i = 0; i < CEcstasyDoor::kMaxDoors; ++i) {
    CMazeDoorCell* door = m_pGroup->GetDoor(i);
    if (!door) continue;
    RECT r;
    door->GetWindowRect(&r);
    // Back to the origin first, because moves are relative; this drops whatever distance the door
    // had travelled. With a parent at 100, door 2 then lands at 100 + 18 + 160 = 278.
    door->MoveWindow(-r.left, -r.top);
    door->MoveWindow(base.left + 18 + 80 * i, base.top + 92);
  }
}

int CMazeGame::PickDecoy() {
  const int p = m_pGroup ? m_pGroup->Prediction() : 0;
  Reseed();
  int d = CMazeArcTable::RandomInRange(0, m_record.doors > 0 ? m_record.doors - 1 : 0);
  // The decoy must differ from the predicted door, so it takes the left neighbour, or door 1 when
  // the prediction is 0.
  if (d == p) d = p - 1 < 0 ? p + 1 : p - 1;
  m_nDecoy = d;
  return d;
}

void CMazeGame::RevealChoice(int i, bool success) {
  if (!m_pGroup || i < 0 || i >= CEcstasyDoor::kMaxDoors) return;
  const u32 prize = m_pGroup->PrizeItem();
  const u32 picked = m_pGroup->DoorItem(i);
  if (success && picked == prize) return;
  auto moveAside = [&] {
    if (picked == 0) return;
    for (int k = 0; k < CEcstasyDoor::kMaxDoors; ++k)
      if (m_pGroup->GetDoor(k) && m_pGroup->DoorIsEmpty(k)) {
        m_pGroup->SetDoorItem(picked, k);
        break;
      }
  };
  // Done before the chosen door is cleared, or that door could be found as the first empty one. On
  // success with prize 7 behind door 2, item 5 behind the chosen door 0 and door 1 empty, 5 goes
  // to door 1, door 2 is cleared and door 0 gets 7.
  moveAside();
  if (success) {
    for (int k = 0; k < CEcstasyDoor::kMaxDoors; ++k)
      if (k != i && m_pGroup->DoorItem(k) == prize) {
        m_pGroup->ClearDoorItem(k);
        break;
      }
    m_pGroup->ClearDoorItem(i);
    m_pGroup->SetDoorItem(prize, i);
    return;
  }
  m_pGroup->ClearDoorItem(i);
}
