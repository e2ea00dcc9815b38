#include "equipcraft/ChopXiangQianWnd.h"

#include <cstdint>

#include "controls/ViewBoxButtonBase.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"

namespace {

constexpr int kSealCell = 0, kSlots = 5;
constexpr int kInscriptionById = 2, kInscriptionByItem = 1;

}  // namespace

int ChopOpenSlots(int level) {
  if (level < 10) return -1;
  if (level == 10) return 0;
  if (level <= 40) return 1;
  if (level <= 70) return 2;
  if (level <= 120) return 3;
  if (level <= 150) return 4;
  return 5;
}

CChopXiangQianWnd::CChopXiangQianWnd() : CChopCraftWnd(m_tipCells) {
  m_tipCells.SetCellCount(kCells);
  m_tipCells.SetTipStartCell(kCells);
  m_tipCells.m_pOwner = this;
}

int CChopXiangQianWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateChop(helper, parent, res, wndId)) return 0;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XButton* inlay = Require<XButton>(CHILD_INLAY);
  XButton* cancel = Require<XButton>(CHILD_CANCEL);
  // The fees and hints are only written, shown and hidden: the window does without them.
  for (int i = 0; i < 3; ++i) m_pFees[i] = Optional<XWindow>(CHILD_FEE0 + i);
  for (int i = 0; i < 2; ++i) m_pHints[i] = Optional<XWindow>(CHILD_HINT0 + i);
  // Each cell is looked up where it is used, so a layout with fewer cells still makes
  // the window.
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [this] { Close(); });
  cancel->m_sigClick.connect(this, [this] { Close(); });
  inlay->m_sigClick.connect(this, [this] { OnInlayClick(); });
  for (int i = 0; i < kCells; ++i)
    if (CViewBoxButtonBase* cell = Cell(i)) cell->SetVisible(1);
  for (int i = 1; i < kCells; ++i) ApplyBlank(i);
  for (XWindow* w : {m_pFees[0], m_pFees[1], m_pFees[2], m_pHints[0], m_pHints[1]})
    if (w) w->SetVisible(1);
  EnableShowEvents();
  return 1;
}

int CChopXiangQianWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == WE_CHOPXIANGQIAN_0) {
    OnCellsChanged(reinterpret_cast<const int*>(intptr_t(p1)), p2);
  } else if (eventId == EVENT_SHOW_NOTICE) {
    BindWorkSkill(p1 == 1, "CChopXiangQianWnd");
    ClearView();
  }
  return 0;
}

void CChopXiangQianWnd::Close() {
  ClearView();
  HideSelf();
}

void CChopXiangQianWnd::OnBagChanged() {
  const int first[] = {kSealCell};
  OnCellsChanged(first, 1);
}

u32 CChopXiangQianWnd::InlaidType(IGameObject* seal, int slot) {
  IDataCenter* center = DataCenter();
  u16 id = seal && center ? seal->GetSealTextId(slot) : 0;
  const auto* record = id ? static_cast<const SInlayFeeDef*>(center->GetInlayFeeDef(kInscriptionById, id)) : nullptr;
  return record ? record->itemTypeId : 0;
}

void CChopXiangQianWnd::OnCellsChanged(const int* cells, int count) {
  if (!ClientHelper()) return;
  for (int k = 0; cells && k < count; ++k) m_tipCells.RefreshCells(cells[k]);
  if (!CellItem(kSealCell)) {
    for (int i = 1; i < kCells; ++i) {
      if (CViewBoxButtonBase* cell = Cell(i)) cell->SetVisible(1);
      ApplyBlank(i);
    }
    ClearView();
    return;
  }
  for (XWindow* hint : m_pHints)
    if (hint) hint->SetVisible(0);
  IDataCenter* center = DataCenter();
  IGameObject* seal = FindItem(CellItem(kSealCell));
  if (!center || !seal) return;
  const SEquipDef* def = center->GetEquipDef(int(seal->GetTypeId()), 0);
  if (!def || def->mainType != 1) return;
  int open = ChopOpenSlots(seal->GetLevel());
  if (open < 0) return;
  for (int s = 0; s < open; ++s) {
    CViewBoxButtonBase* cell = Cell(s + 1);
    if (!cell || CellItem(s + 1)) continue;  // a new inscription keeps showing itself
    m_blank.ClearFrom(cell);
    if (u32 type = InlaidType(seal, s)) {
      cell->SetAllBitmaps(ItemIcon(cell, type));
      cell->SetVisible(1);
    }
  }
  for (int s = open; s < kSlots; ++s) ApplyBlank(s + 1);
  u32 sum = 0;
  for (int i = 1; i < kCells; ++i) {
    IViewBoxItem* item = CellItem(i);
    const auto* record =
        item ? static_cast<const SInlayFeeDef*>(center->GetInlayFeeDef(kInscriptionByItem, item->GetTypeId())) : nullptr;
    if (record) sum += record->fee;
  }
  SetMoneyTexts(m_pFees, sum);
}

void CChopXiangQianWnd::ClearView() {
  if (CViewBoxButtonBase* seal = Cell(kSealCell)) m_blank.ClearFrom(seal);
  for (int i = 1; i < kCells; ++i) ApplyBlank(i);
  for (XWindow* fee : m_pFees)
    if (fee) fee->SetWindowTextA("0");
  for (XWindow* hint : m_pHints)
    if (hint) hint->SetVisible(1);
}

void CChopXiangQianWnd::OnInlayClick() {
  if (!GameData() || !ClientHelper() || !CellItem(kSealCell)) return;
  SChopInlayReq req = {};
  int filled = 0;
  for (int i = 0; i < kCells; ++i) {
    IViewBoxItem* item = CellItem(i);
    if (!item) continue;
    req.objectIds[i] = item->GetObjectId();
    ++filled;
  }
  if (filled < 2) {
    CHostHelper::ShowSystemText("请放入印文");
    return;
  }
  IWorkSkill* skill = FindItem(CellItem(kSealCell)) ? OwnWorkSkill() : nullptr;
  if (skill) skill->Request(&req, sizeof req);
}

void CChopXiangQianWnd::OnMouseMoveAt(POINT pt) {
  if (!SysTip()) return;
  for (int i = 1; i < kCells; ++i) {
    CViewBoxButtonBase* cell = Cell(i);
    if (!cell) return;
    if (!cell->PtInWindow(pt.x, pt.y)) {
      // The view follows the seal on every move, as the inlaid icons may have changed.
      const int first[] = {kSealCell};
      OnCellsChanged(first, 1);
      continue;
    }
    if (CellItem(i)) return;
    IGameObject* seal = CellItem(kSealCell) ? FindItem(CellItem(kSealCell)) : nullptr;
    if (u32 type = InlaidType(seal, i - 1)) {
      cell->SetAllBitmaps(ItemIcon(cell, type));
      ShowMouseTip(GetItemName(int(type)), pt);
    }
    return;
  }
}
