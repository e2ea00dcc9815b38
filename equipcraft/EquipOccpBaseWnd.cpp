/*
 * Supplies the parts shared by the windows built on this class: the frame, the work skill binding,
 * cost rows, money lines and the request. A derived Create calls CreateFrame first, then looks up
 * its own controls. Cell notices go through RunCellsChanged, which hands items to the derived
 * window's function, and that can draw a record with ShowCostRow. A bag update is turned into a
 * notice for cell 0, so owned counts follow the bag.
 */
#include "equipcraft/EquipOccpBaseWnd.h"

#include "controls/ViewBoxButtonBase.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "equipcraft/CraftLabels.h"
#include "platform/orlith/XButton.h"
#include "refine/RefineWnd.h"

namespace {

// Byte offsets in a cost record: the number of pairs, then pairs of item id and needed amount. Row
// 2 has its id at 8 + 8 * 2 = 24 and its amount at 28.
constexpr int kCountAt = 4, kPairsAt = 8, kPairSize = 8;
constexpr int kOwnedMax = 7;

}  // namespace

CEquipOccpBaseWnd::CEquipOccpBaseWnd() { m_tipCells.SetCellCount(kCells); }

CEquipOccpBaseWnd::~CEquipOccpBaseWnd() {
  // Destroyed while shown: the container is left as a hide leaves it, then the bag.
  m_binding.LeaveBound();
  m_binding.ListenBag(false);
}

IGameObject* CEquipOccpBaseWnd::FindItemByGuid(u32 low, u32 high) { return FindObject(low, high); }

IBitmap* CEquipOccpBaseWnd::GetItemIcon(u32 itemTypeId) { return ::GetItemIcon(int(itemTypeId)); }

bool CEquipOccpBaseWnd::CreateFrame(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [&](IResObject* child, int id, bool* ok) { return MakeItemCell(helper, this, child, id, &m_tipCells, ok); };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return false;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XButton* confirm = Require<XButton>(CHILD_CONFIRM);
  XButton* cancel = Require<XButton>(CHILD_CANCEL);
  for (int i = 0; i < kRows; ++i) {
    m_pName[i] = Require<XWindow>(CHILD_NAME0 + i);
    m_pOwned[i] = Require<XWindow>(CHILD_OWNED0 + i);
    m_pSeparator[i] = Require<XWindow>(CHILD_SEPARATOR0 + i);
    m_pRequired[i] = Require<XWindow>(CHILD_REQUIRED0 + i);
  }
  if (!RequiredFound()) return false;
  for (int i = 0; i < kRows; ++i)
    for (XWindow* w : {m_pName[i], m_pOwned[i], m_pSeparator[i], m_pRequired[i]}) w->SetVisible(0);
  // The handlers call virtual methods, so a click reaches the derived window's override.
  close->m_sigClick.connect(this, [this] { OnCloseClick(); });
  confirm->m_sigClick.connect(this, [this] { OnConfirmClick(); });
  cancel->m_sigClick.connect(this, [this] { OnCancelClick(); });
  return true;
}

// False comes back only without a client helper. Missing game data still gives true, so the caller
// goes on to reset its view although nothing was bound.
bool CEquipOccpBaseWnd::BindWorkSkill(bool shown, int code, int wndId, const char* tag) {
  if (!ClientHelper()) return false;
  if (!GameData()) return true;
  if (IWorkSkill* skill = GetWorkSkill(u8(GetWorkSkillId()))) {
    skill->Control(code, wndId, kThirdArg);
    m_binding.Bind(skill->GetContainer(), wndId, shown, tag);
  }
  m_binding.ListenBag(shown);
  return true;
}

void CEquipOccpBaseWnd::OnUpdate(IUpdateEvent* e) {
  if (!CWorkSkillBinding::IsBagUpdate(e)) return;
  const int first[] = {0};
  OnCellsChanged(first, 1);
}

bool CEquipOccpBaseWnd::RunCellsChanged(const int* cells, int count, const std::function<bool(IViewBoxItem*)>& show) {
  if (!ClientHelper() || !cells || count <= 0) return false;
  for (int k = 0; k < count; ++k) {
    m_tipCells.RefreshCells(cells[k]);
    // A false from show ends the loop at once, leaving the later cells unrefreshed.
    if (!show(CellItem(k))) return false;
  }
  return true;
}

// Row i is drawn in cell i + 1, as cell 0 holds the equipment. True means the row was drawn. A row
// beyond the record's count is hidden, while a pair with a zero id or amount returns false and
// leaves the row as it was.
bool CEquipOccpBaseWnd::ShowCostRow(const void* def, int i, bool storeItemId) {
  CViewBoxButtonBase* cell = m_tipCells.GetCell(i + 1);
  if (!def || !cell) return false;
  u32 count = ReadU32(def, kCountAt);
  if (u32(i) >= count) {
    for (XWindow* w : {m_pName[i], m_pOwned[i], m_pSeparator[i], m_pRequired[i]}) w->SetVisible(0);
    cell->SetAllBitmaps(nullptr);
    return false;
  }
  u32 id = ReadU32(def, kPairsAt + kPairSize * i);
  u32 need = ReadU32(def, kPairsAt + kPairSize * i + 4);
  if (id == 0 || need == 0) return false;
  cell->SetAllBitmaps(m_rowIcons.MakeItemIcon(cell, id));
  if (storeItemId) cell->SetItemID(id);
  cell->SetVisible(1);
  m_pName[i]->SetWindowTextA(::GetItemName(int(id)));
  m_pName[i]->SetVisible(1);
  int owned = GetItemCount(int(id));
  m_pOwned[i]->SetWindowTextA(StrFormatCut(kOwnedMax, "%d", owned).c_str());
  // Exactly enough counts as enough: 4 of 5 is red, 5 of 5 green.
  m_pOwned[i]->SetForeColor(u32(owned) < need ? WPixel(255, 0, 0) : WPixel(0, 255, 0));
  m_pRequired[i]->SetWindowTextA(StrFormat("%d", int(need)).c_str());
  for (XWindow* w : {m_pOwned[i], m_pSeparator[i], m_pRequired[i]}) w->SetVisible(1);
  return true;
}

void CEquipOccpBaseWnd::ClearRows(bool clearItemIds) {
  for (int i = 0; i < kRows; ++i) {
    for (XWindow* w : {m_pName[i], m_pOwned[i], m_pSeparator[i], m_pRequired[i]})
      if (w) w->SetVisible(0);
    if (CViewBoxButtonBase* cell = m_tipCells.GetCell(i + 1)) {
      cell->ClearBitmaps();
      // The stored item id goes only on request, since ShowCostRow stores one only when told to.
      if (clearItemIds) cell->SetItemID(0);
    }
  }
  if (CViewBoxButtonBase* cell = m_tipCells.GetCell(0)) cell->ClearBitmaps();
}

void CEquipOccpBaseWnd::ShowMoneySplit(XWindow* const labels[3], u32 money) {
  XWindow* wnds[3] = {labels[0], labels[1], labels[2]};
  SetMoneyTexts(wnds, money);
}

// This only looks the controls up; the caller has to check RequiredFound before the line is shown
// or cleared.
void CEquipOccpBaseWnd::FindMoneyLine(SMoneyLine* line, int money0, int captionA, int captionB, int secondCaption,
                                      int secondValue) {
  for (int i = 0; i < 3; ++i) line->money[i] = Require<XWindow>(money0 + i);
  line->caption[0] = Require<XWindow>(captionA);
  line->caption[1] = Require<XWindow>(captionB);
  line->secondCaption = Require<XWindow>(secondCaption);
  line->secondValue = Require<XWindow>(secondValue);
}

void CEquipOccpBaseWnd::ShowMoneyLine(const SMoneyLine& line, u32 money, u32 second) {
  const std::initializer_list<XWindow*> split = {line.caption[0], line.caption[1], line.money[0], line.money[1],
                                                 line.money[2]};
  // A line shows one price, never both: with money 0 and second 50 it reads 50 under the second
  // caption, and with nonzero money the second value is hidden.
  if (money == 0) {
    line.secondValue->SetWindowTextA(StrFormat("%d", int(second)).c_str());
    SetShown({line.secondValue, line.secondCaption}, 1);
    SetShown(split, 0);
    return;
  }
  ShowMoneySplit(line.money, money);
  SetShown(split, 1);
  SetShown({line.secondValue, line.secondCaption}, 0);
}

void CEquipOccpBaseWnd::ClearMoneyLine(const SMoneyLine& line) {
  ZeroMoney(line.money, 0);
  SetShown({line.caption[0], line.caption[1], line.secondCaption, line.secondValue}, 0);
}

void CEquipOccpBaseWnd::SendOccpRequest(int code, int wndId, const void* data, int size) {
  if (!GameData()) return;
  IWorkSkill* skill = GetWorkSkill(u8(GetWorkSkillId()));
  if (!skill) return;
  // Control names the code and window first, then Request carries the data. Without game data or
  // the work skill nothing is sent and the caller is not told.
  skill->Control(code, wndId, kThirdArg);
  skill->Request(data, size);
}
