/*
 * Turns a server route and the maze table into pictures on a scrolled row of cells. LoadSteps
 * reads the route, lowers the level's secret quota and ends in Init, which rebuilds the base
 * cells, marks secret cells among them and has BuildView put overlays on the cells ahead. StepNext
 * and GoToStep add further overlays as the piece moves. The tile layer keeps the loaded pictures
 * until ClearAll, and Paint leaves it the clip and offset that HitTest and GetTipText work from.
 * The secret quotas are shared by all CTRMazeData objects.
 */
#include "activities/TRMazeData.h"

#include <algorithm>
#include <cstdio>

#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/RelayedRecord.h"
#include "core/Utility.h"
#include "platform/orlith/OrlithHelper.h"

namespace {

// Secret cells by map level; routes lower it, ResetAll restores it.
constexpr int kSecretQuota[CTRMazeData::kLevels] = {0, 2, 3, 4, 6, 8};
// An entry may fall to zero or below; PlaceSecretCells then marks nothing on that level.
int g_secretQuota[CTRMazeData::kLevels] = {0, 2, 3, 4, 6, 8};

constexpr int kOverlayLimit = 140;  // cells 140 and above take no overlay
constexpr int kSecretSpacing = 6;
// Stands in the base cells for every table type but 2, 3 and 4. It has no picture, and BuildView
// takes such a cell as free for random contents.
constexpr int kTypeFixed = 255;
constexpr int kTypeRouteTwo = 2;
constexpr int kTypeSecret = 5;
constexpr int kTypeBestItem = 10;
constexpr int kFirstItemType = 10;
constexpr int kLastItemType = 12;
constexpr int kLastPictureType = 12;
// Keeps the last five decimal digits of a type 10 route value: 1234567 becomes 34567.
constexpr uint32_t kItemValueModulo = 100000;

bool IsItemType(int type) { return type >= kFirstItemType && type <= kLastItemType; }

}  // namespace

CShuffledIntList::CShuffledIntList(int first, int last) {
  for (int v = first; v <= last; ++v) m_values.push_back(v);
  CRandomGen gen;
  // Swaps each element with one at or before it. Starting at 1 leaves an empty or one-element list
  // as it is.
  for (size_t i = 1; i < m_values.size(); ++i) std::swap(m_values[i], m_values[size_t(gen(int(i) + 1))]);
}

int CShuffledIntList::Next() {
  if (m_values.empty()) return 0;
  // Moves before it reads, so the first call returns the second element and the first element
  // comes at the end of the round.
  m_pos = (m_pos + 1) % m_values.size();
  return m_values[m_pos];
}

// ---- the tile layer ------------------------------------------------------------------------

CTRMazeTileLayer::~CTRMazeTileLayer() { ClearAll(); }

IBitmap* CTRMazeTileLayer::LoadCellImage(int type, uint32_t value) {
  if (type < 0 || type > kLastPictureType) return nullptr;
  IBitmap* image = nullptr;
  if (IsItemType(type)) {
    image = GetItemIconOrDefault(int(value));  // the icon cache's: never handed back here
  } else {
    char path[256];
    snprintf(path, sizeof path, "TreasureRaider\\%d.tga", type);
    image = CImageLoader::GetInstance()->LoadImageA(path);
  }
  // One entry per successful load, even for a picture already listed, so that ClearAll gives back
  // as many references as were taken.
  if (image) m_pictures.push_back(image);
  return image;
}

// Pictures and overlays go together, because the overlays point at the pictures released here.
void CTRMazeTileLayer::ClearAll() {
  // Only the loader's references are given back; it ignores the icons.
  for (IBitmap* picture : m_pictures) CImageLoader::GetInstance()->FreeImage(picture);
  m_pictures.clear();
  m_overlays.clear();
}

POINT CTRMazeTileLayer::CellPos(const STRMazeCell& cell) const {
  return {ClampToInt(int64_t(m_clip.left) + kOriginX + m_offset.x + cell.x),
          ClampToInt(int64_t(m_clip.top) + kOriginY + m_offset.y + cell.y)};
}

void CTRMazeTileLayer::Paint(ICanvas* canvas, const RECT& clip, POINT offset) {
  // Kept even without a canvas, since HitTest measures from these two values.
  m_clip = clip;
  m_offset = offset;
  if (!canvas) return;
  bool small = IsSmallLayout();
  int screenW = small ? 800 : 1024, screenH = small ? 600 : 768;
  for (const STRMazeCell& cell : m_overlays) PaintCell(canvas, cell, screenW, screenH);
  for (const STRMazeCell& cell : m_base) PaintCell(canvas, cell, screenW, screenH);
}

void CTRMazeTileLayer::PaintCell(ICanvas* canvas, const STRMazeCell& cell, int screenW, int screenH) {
  // The clip must lie strictly inside the screen: a left edge at 0 or a right edge at 1024 in the
  // large layout already draws nothing.
  if (m_clip.left <= 0 || m_clip.top <= 0 || m_clip.right >= screenW || m_clip.bottom >= screenH) return;
  if (!cell.image) return;
  POINT at = CellPos(cell);
  // Wide: a cell's place comes from the table and may lie anywhere in the int range.
  int64_t sourceX = 0;
  // A cell that begins left of the clip loses its left columns: with the clip at 100 and the cell
  // at 90, drawing starts at 100 from source column 10 and 22 columns remain.
  if (at.x < m_clip.left) {
    sourceX = int64_t(m_clip.left) - at.x;
    at.x = m_clip.left;
  }
  int64_t width = kCellSize - sourceX;
  if (int64_t(at.x) + kCellSize > m_clip.right) width = int64_t(m_clip.right) - at.x;
  // Catches cells wholly outside the clip: one 40 pixels to the left has a width of 32 - 40 = -8.
  if (width <= 0) return;
  RECT source{LONG(sourceX), 0, LONG(sourceX + width), kCellSize};
  int flags = cell.image->GetAlphaInfo() ? BLIT_ALPHA : BLIT_COPY;
  canvas->DrawBitmap(at.x, at.y, cell.image, &source, flags, 256);
}

// The pointer returned leads into the layer's vectors, so it holds only until overlays are added
// or cleared or Init rebuilds the base cells.
const STRMazeCell* CTRMazeTileLayer::HitTest(POINT pt) const {
  auto hit = [&](const STRMazeCell& cell) {
    if (!cell.image) return false;
    POINT at = CellPos(cell);
    return pt.x >= at.x && pt.x < int64_t(at.x) + kCellSize && pt.y >= at.y && pt.y < int64_t(at.y) + kCellSize;
  };
  for (const STRMazeCell& cell : m_overlays)
    if (hit(cell)) return &cell;
  for (const STRMazeCell& cell : m_base)
    if (hit(cell)) return &cell;
  return nullptr;
}

// ---- the model -----------------------------------------------------------------------------

int CTRMazeData::SecretQuota(int level) { return level >= 0 && level < kLevels ? g_secretQuota[level] : 0; }

// Expects m_route, m_nLevel and m_nStep to be set already, as LoadSteps does before calling it.
// Overlays already on the layer stay, and the new ones are added after them.
int CTRMazeData::Init() {
  CTRMazeTable* maze = CTRMazeTable::GetInstance();
  maze->LoadFromHost();
  CTRMazeTypeDescTable::GetInstance()->LoadFromHost();
  CTRMazeJiPinGoodTable::GetInstance()->LoadFromHost();
  std::vector<STRMazeCell>& base = m_layer.BaseCells();
  base.clear();
  for (int i = 0; i < maze->GetCount(); ++i) {
    STRMazeCell* row = maze->GetCell(i);
    row->index = uint32_t(i);
    STRMazeCell cell;
    cell.index = uint32_t(i);
    // A type 5 in the table is dropped here too, so a base cell of type 5 can only come from
    // PlaceSecretCells.
    cell.type = row->type == 2 || row->type == 3 || row->type == 4 ? row->type : uint8_t(kTypeFixed);
    cell.x = row->x;
    cell.y = row->y;
    base.push_back(cell);
  }
  // Must run before BuildView, which reads the secret marks from the base cells.
  PlaceSecretCells();
  BuildView(0);
  SetCurrentToBase0();
  return 1;
}

void CTRMazeData::SetCurrentToBase0() {
  const STRMazeCell* first = BaseCell(0);
  m_current = first ? *first : STRMazeCell{};
  m_bHasCurrent = true;
}

// A null record leaves the old route and cells untouched. Otherwise the layout follows from n:
// with n = 7 there are (7 - 1) / 3 = 2 steps in words 1 to 6, the level in word 7 and the spare in
// word 8.
void CTRMazeData::LoadSteps(const CRelayedRecord& data) {
  if (data.IsNull()) return;
  m_route.clear();
  m_nStep = 0;
  SetCurrentToBase0();
  // n comes from the server: only the steps the record holds whole are read.
  int64_t claimed = (int64_t(data[0]) - 1) / 3;
  int held = data.Count() > 0 ? (data.Count() - 1) / 3 : 0;
  int steps = int(std::clamp<int64_t>(claimed, 0, held));
  CTRMazeTable* maze = CTRMazeTable::GetInstance();
  int typeTwo = 0;
  for (int k = 0; k < steps; ++k) {
    STRMazeStep step;
    // The record counts cells from 1, so 1 becomes index 0, and 0 becomes -1, which names no cell.
    step.index = AddClamped(data[1 + 3 * k], -1);
    step.cell.type = uint8_t(data[2 + 3 * k]);
    uint32_t value = uint32_t(data[3 + 3 * k]);
    step.cell.value = step.cell.type == kTypeBestItem ? value % kItemValueModulo : value;
    // This position serves CurrentRouteCell; PlaceOverlay takes its own from the base cell.
    if (const STRMazeCell* row = maze->GetCell(step.index)) {
      step.cell.x = row->x;
      step.cell.y = row->y;
    }
    // A type 2 step costs the level one secret cell: two of them take level 3 from 4 down to 2.
    // Further loads go on subtracting until the quotas are restored.
    if (step.cell.type == kTypeRouteTwo) ++typeTwo;
    m_route.push_back(step);
  }
  m_nLevel = data[1 + 3 * steps];
  // The level is the server's: only the six levels of the quota table are lowered.
  if (m_nLevel >= 0 && m_nLevel < kLevels) g_secretQuota[m_nLevel] -= typeTwo;
  m_nSpare = data[2 + 3 * steps];
  // Comes last because the secret cells depend on the route, the level and the lowered quota.
  Init();
}

int CTRMazeData::StepNext() {
  // The 1 is added on the left because size() - 1 would wrap round on an empty route.
  if (size_t(m_nStep) + 1 >= m_route.size()) return 0;
  ++m_nStep;
  const STRMazeStep& step = m_route[m_nStep];
  m_current = step.cell;
  m_bHasCurrent = true;
  // The piece has moved on, yet a step on cell 0 reports 0 like the end of the route and gets no
  // overlay.
  if (step.index == 0) return 0;
  PlaceOverlay(step.index, step.cell.type, step.cell.value);
  return 1;
}

// Rewinds to the first step but keeps the route, so StepNext can walk it again.
void CTRMazeData::ResetSteps() {
  m_nStep = 0;
  m_bHasCurrent = !m_route.empty();
  m_current = m_route.empty() ? STRMazeCell{} : m_route[0].cell;
  m_layer.ClearAll();
}

void CTRMazeData::GoToStep(int k) {
  if (k < 0 || k >= int(m_route.size())) return;
  m_nStep = uint32_t(k);
  const STRMazeStep& step = m_route[size_t(k)];
  m_current = step.cell;
  m_bHasCurrent = true;
  PlaceOverlay(step.index, step.cell.type, step.cell.value);
}

int CTRMazeData::StepCell(int k) const { return k >= 0 && k < int(m_route.size()) ? m_route[size_t(k)].index : -1; }

const STRMazeCell* CTRMazeData::BaseCell(int i) const {
  const std::vector<STRMazeCell>& base = m_layer.BaseCells();
  return i >= 0 && i < int(base.size()) ? &base[size_t(i)] : nullptr;
}

void CTRMazeData::RestoreSecretQuota() { std::copy(std::begin(kSecretQuota), std::end(kSecretQuota), g_secretQuota); }

// Secret marks already in the base cells remain until the next Init rebuilds them.
void CTRMazeData::ResetAll() {
  RestoreSecretQuota();
  m_layer.ClearAll();
}

const char* CTRMazeData::GetTipText(POINT pt) {
  const STRMazeCell* cell = m_layer.HitTest(pt);
  if (!cell) return nullptr;
  if (IsItemType(cell->type)) {
    m_tipBuilder.BuildForGuid(int(cell->value), 0, 0);
    return m_tipBuilder.GetTitle();
  }
  return CTRMazeTypeDescTable::GetInstance()->GetDesc(cell->type);
}

// Takes the position from the base cell and adds an overlay without replacing an earlier one
// there. Cell 0 and cells past 139 are turned away.
void CTRMazeData::PlaceOverlay(int index, int type, uint32_t value) {
  if (index < 1 || index > kLastOverlayCell) return;
  const STRMazeCell* base = BaseCell(index);
  if (!base) return;
  STRMazeCell overlay = *base;
  overlay.index = uint32_t(index);
  overlay.type = uint8_t(type);
  overlay.value = value;
  overlay.image = m_layer.LoadCellImage(type, value);
  m_layer.AddOverlay(overlay);
}

bool CTRMazeData::HasStepAt(int cellIndex) const {
  return std::any_of(m_route.begin(), m_route.end(), [&](const STRMazeStep& s) { return s.index == cellIndex; });
}

// Walks the cells in order and draws a new gap of 6 to 18 for each candidate. After a secret at
// cell 10, a gap of 6 would allow cell 16, but secretNear still finds cell 10 six cells away, so
// cell 17 is the earliest. The row may end before the quota is met.
void CTRMazeData::PlaceSecretCells() {
  std::vector<STRMazeCell>& base = m_layer.BaseCells();
  int quota = SecretQuota(m_nLevel);
  int placed = 0, last = 0;
  CShuffledIntList gaps(6, 18);
  auto secretNear = [&](int c) {
    for (int d = 1; d <= kSecretSpacing; ++d)
      for (int n : {c - d, c + d})
        if (n >= 0 && n < kOverlayLimit && n < int(base.size()) && base[size_t(n)].type == kTypeSecret) return true;
    return false;
  };
  for (int c = 0; c < int(base.size()) && placed < quota; ++c) {
    // Skipped cells draw no gap, so the route does not use up the shuffled list.
    if (HasStepAt(c) || base[size_t(c)].type == kTypeRouteTwo) continue;
    if (c >= kOverlayLimit) continue;
    int gap = gaps.Next();
    if (c >= last + gap && !secretNear(c)) {
      base[size_t(c)].type = uint8_t(kTypeSecret);
      last = c;
      ++placed;
    }
  }
}

// The first band whose upper end reaches the roll wins, so the bands must stay in rising order: 7
// gives type 8, 8 gives type 7, 40 gives type 10. A roll above 84 leaves the slot unchanged.
void CTRMazeData::RandomContent(int roll, SSlot& slot) {
  static const struct {
    int last, type;
  } kBands[] = {{7, 8}, {15, 7}, {23, 6}, {31, 9}, {76, 10}, {84, 1}};
  for (const auto& band : kBands) {
    if (roll > band.last) continue;
    slot.type = band.type;
    if (band.type == kTypeBestItem) slot.value = uint32_t(CTRMazeJiPinGoodTable::GetInstance()->PickRandom(0));
    return;
  }
}

// Fills the slots by falling priority: fixed and secret cells, with route steps written over them,
// then one type 10 item, then random contents. Slot k stands for cell pos + 1 + k, and an index of
// -1 marks it as free.
void CTRMazeData::BuildView(int pos) {
  std::vector<SSlot> slots(kViewSlots);
  for (const STRMazeStep& step : m_route)
    if (step.index == pos) {
      PlaceOverlay(step.index, step.cell.type, step.cell.value);
      break;
    }
  auto slotOf = [&](int64_t cell) -> SSlot* {
    int64_t k = cell - pos - 1;
    return k >= 0 && k < kViewSlots ? &slots[size_t(k)] : nullptr;
  };
  for (int k = 0; k < kViewSlots; ++k) {
    const STRMazeCell* cell = BaseCell(pos + 1 + k);
    if (cell && (cell->type == 2 || cell->type == kTypeSecret || cell->type == 3 || cell->type == 4))
      slots[size_t(k)] = {pos + 1 + k, cell->type, 0};
  }
  // Starts after the current step, where the piece already stands, and stops at the first step
  // that falls outside the view.
  for (size_t j = size_t(m_nStep) + 1, seen = 0; seen < size_t(kViewSlots) && j < m_route.size(); ++j, ++seen) {
    const STRMazeStep& step = m_route[j];
    SSlot* slot = slotOf(step.index);
    if (!slot) break;
    *slot = {step.index, step.cell.type, step.cell.value};
  }
  CTRMazeJiPinGoodTable* goods = CTRMazeJiPinGoodTable::GetInstance();
  std::vector<int> empty;
  for (int k = 0; k < kViewSlots; ++k)
    if (slots[size_t(k)].index == -1) empty.push_back(k);
  // With fewer than two free slots the bound handed to RandomBelow would be below 1.
  if (empty.size() >= 2) {
    int r = RandomBelow(int(empty.size()) - 1);
    SSlot& best = slots[size_t(empty[size_t(r)])];
    best = {pos + 1 + empty[size_t(r)], kTypeBestItem, uint32_t(goods->PickRandom(1))};
  }
  // The first hundred rolls hold each number once, so a full hundred gives type 10 exactly 60
  // times: 45 from the band 32 to 76 and 15 from the rolls 85 to 99.
  CShuffledIntList rolls(0, 99);
  for (int k = 0; k < kViewSlots; ++k) {
    SSlot& slot = slots[size_t(k)];
    if (slot.index != -1) continue;
    slot.index = pos + 1 + k;
    int roll = rolls.Next();
    if (roll < 85) {
      RandomContent(roll, slot);
    } else {
      slot.type = kTypeBestItem;
      slot.value = uint32_t(goods->PickRandom(1));
    }
  }
  int rows = CTRMazeTable::GetInstance()->GetCount();
  // PlaceOverlay drops the cells past 139, so from pos 0 the last slots are filled but not shown.
  for (int k = 0; k < kViewSlots && int64_t(pos) + k <= rows; ++k)
    if (slots[size_t(k)].index != -1) PlaceOverlay(pos + k + 1, slots[size_t(k)].type, slots[size_t(k)].value);
}
