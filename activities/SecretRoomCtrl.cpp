/*
 * Fills a grid of boxes with shuffled prizes and runs a random light over them. Init builds the
 * boxes, loads the prizes and shuffles them, so that prize i lies in box i. Start sets the light
 * going, SetTarget looks up the winning box in the shuffled order, and Stop moves the mark there.
 * SetTarget therefore belongs after Init and before Stop.
 */
#include "activities/SecretRoomCtrl.h"

#include <algorithm>

#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "core/Utility.h"

namespace {

constexpr int kLightTimer = 0;

}  // namespace

void CTRPrizeViewBoxMgr::RefreshCells(int index) {
  // Clearing comes first, so a box with no goods or with item id 0 ends up blank.
  for (CViewBoxButtonBase* cell : m_cells) cell->ClearBitmaps();
  if (GetGoodsCount() == 0) return;
  int first = index == -1 ? 0 : index;
  int end = index == -1 ? GetCellCount() : index + 1;
  for (int i = std::max(first, 0); i < end && i < GetCellCount() && i < GetGoodsCount(); ++i) {
    int item = GetGoods(i).itemTypeId;
    // The icon cache's picture: the box never hands it back.
    if (item != 0) m_cells[size_t(i)]->SetAllBitmaps(GetItemIconOrDefault(item));
  }
}

CSecretRoomCtrl::~CSecretRoomCtrl() {
  // The timer calls back into this object, so it is withdrawn before the boxes go.
  m_registrations.ReleaseAll();
  // The boxes go before their manager.
  ReleaseChildren();
}

int CSecretRoomCtrl::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  if (!res) return 0;
  AttachControl(helper, this, parent, res, id);
  // The result is not passed on: a layout without "VBTemplate" still gives a control, only without
  // boxes.
  Init(helper, res);
  return 1;
}

int CSecretRoomCtrl::Init(COrlithHelper* helper, IResObject* res) {
  IResObject* templ = res ? res->FindSubObj("VBTemplate") : nullptr;
  if (!templ) return 0;
  LayOutBoxes(helper, templ);
  int32_t moveTo[2] = {};
  res->GetPropertyBinary("MoveTo", moveTo, sizeof moveTo);
  MoveWindow(moveTo[0], moveTo[1]);
  CTRSecretRoomTable* table = CTRSecretRoomTable::GetInstance();
  table->LoadFromHost();
  for (int i = 0; i < kPrizeCount; ++i)
    if (const STRSecretRoomPrize* prize = table->GetPrize(i)) m_prizes[i] = *prize;
  FillBoxes();
  ClearMarks();
  return 1;
}

void CSecretRoomCtrl::LayOutBoxes(COrlithHelper* helper, IResObject* templ) {
  int32_t arrange[5] = {};  // count, x, y, gap, columns
  templ->GetPropertyBinary("ViewBoxArrage", arrange, sizeof arrange);
  const int count = arrange[0], columns = arrange[4];
  // The column count divides below, so 0 leaves the control without boxes.
  if (columns == 0) return;
  for (int i = 0; i < count; ++i) {
    auto* box = new CViewBoxButton();
    if (!box->Create(helper, this, templ, i)) {
      // Boxes made before the failure stay in use, which is why later loops ask for the cell count
      // instead of assuming 18.
      box->Release();
      return;
    }
    int64_t stepX = int64_t(box->GetWidth()) + arrange[3], stepY = int64_t(box->GetHeight()) + arrange[3];
    // With 6 columns, box 8 lands in column 2 of row 1. The sums are 64-bit and clamped, so
    // extreme layout values cannot wrap.
    box->MoveWindow(ClampToInt(arrange[1] + (i % columns) * stepX), ClampToInt(arrange[2] + (i / columns) * stepY));
    m_boxes.AddCell(box);
  }
}

void CSecretRoomCtrl::FillBoxes() {
  CRandomGen gen;
  // Shuffles in place by swapping each prize with one at or before its own position. It must
  // precede the copy into goods, or boxes and m_prizes would disagree and SetTarget would name the
  // wrong box.
  for (int i = 1; i < kPrizeCount; ++i) std::swap(m_prizes[i], m_prizes[gen(i + 1)]);
  // One entry for each box: the prizes, then empty ones for boxes past the 18th.
  std::vector<SGoodsEntry> goods(size_t(std::max(m_boxes.GetCellCount(), kPrizeCount)), SGoodsEntry{0, 0});
  for (int i = 0; i < kPrizeCount; ++i) goods[size_t(i)] = {m_prizes[i].itemId, m_prizes[i].amount};
  m_boxes.SetGoods(goods.data());
  m_boxes.RefreshCells(-1);
}

int CSecretRoomCtrl::Mark(int box, int on) {
  if (box < 0 || box >= m_boxes.GetCellCount()) return 0;
  auto* button = dynamic_cast<CViewBoxButton*>(m_boxes.GetCell(box));
  if (!button) return 0;
  button->SetMarked(on);
  return 1;
}

void CSecretRoomCtrl::ClearMarks() {
  for (int i = 0; i < m_boxes.GetCellCount(); ++i) Mark(i, 0);
}

std::vector<int> CSecretRoomCtrl::MarkedBoxes() {
  std::vector<int> marked;
  for (int i = 0; i < m_boxes.GetCellCount(); ++i)
    if (auto* button = dynamic_cast<CViewBoxButton*>(m_boxes.GetCell(i)); button && button->IsMarked())
      marked.push_back(i);
  return marked;
}

void CSecretRoomCtrl::Start() {
  // Also removes the mark the last Stop left on the target, which m_nLit does not track.
  ClearMarks();
  m_registrations.SetTimer(this, kLightTimer, kLightMs, "CSecretRoomCtrl::Start");
}

// Takes the first box holding the item when several do, and box 0 when none does.
void CSecretRoomCtrl::SetTarget(int itemId) {
  m_nTarget = 0;
  for (int i = 0; i < kPrizeCount; ++i)
    if (m_prizes[i].itemId == itemId) {
      m_nTarget = i;
      return;
    }
}

void CSecretRoomCtrl::Stop() {
  // The light goes out before the target is marked; in the other order the mark would be lost when
  // both are the same box.
  Mark(m_nLit, 0);
  Mark(m_nTarget, 1);
  m_registrations.KillTimer(this, kLightTimer);
}

void CSecretRoomCtrl::OnTimer(int timerId) {
  if (timerId != kLightTimer) return;
  int count = m_boxes.GetCellCount();
  if (count == 0) return;
  Mark(m_nLit, 0);
  int r = RandomBelow(count);
  // m_nLit moves only when the mark was really set, so the next tick clears the right box. The
  // same box may be drawn twice running.
  if (Mark(r, 1)) m_nLit = r;
}
