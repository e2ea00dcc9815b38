/*
 * Shows a soul vessel's attributes as tick rows, prices the ticked ones and sends the choice to
 * the work skill. Cell changes, bag changes and window event 107 lead to OnCellsChanged, which
 * checks that the cell holds a soul vessel with at least one attribute and hands it to
 * ShowAttrRows. A tick leads to UpdateCost, which reads the vessel and the records afresh. The
 * ticks are kept nowhere but in the check boxes, so ClearView, which unticks them, also drops the
 * player's choice. Create must have succeeded before the drawing methods run, since they use the
 * child pointers without a test.
 */
#include "equipcraft/PetEquipCuiLianWnd.h"

#include <cstdint>
#include <string>

#include "controls/ViewBoxButtonBase.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"

namespace {

constexpr int kVesselCell = 0, kMaterialCell = 1;
constexpr int kFirstVesselSubtype = 26, kLastVesselSubtype = 33;
constexpr size_t kCaptionMax = 63;

// steps and prices run in parallel: an attribute whose id equals steps[j] costs prices[j] to
// temper.
struct STemperRow {
  u32 material, count, top;
  u32 steps[STemperDef::kSteps];
  u32 prices[STemperDef::kSteps];
};

// The record's fields, copied before the next lookup.
bool ReadTemperDef(int key, int attrId, STemperRow* out) {
  IDataCenter* center = DataCenter();
  const auto* def = center ? static_cast<const STemperDef*>(center->GetTemperDef(key, attrId)) : nullptr;
  if (!def) return false;
  out->material = def->material;
  out->count = def->count;
  out->top = def->top;
  for (int j = 0; j < STemperDef::kSteps; ++j) {
    out->steps[j] = def->steps[j];
    out->prices[j] = def->prices[j];
  }
  return true;
}

}  // namespace

bool IsSoulVessel(const SEquipDef* def) {
  // Both ends count: subtypes 26 and 33 pass, 25 and 34 do not, and a null record is no vessel.
  return def && def->mainType == 1 && def->subType >= kFirstVesselSubtype && def->subType <= kLastVesselSubtype;
}

CPetEquipCuiLianWnd::CPetEquipCuiLianWnd() : CChopCraftWnd(m_tipCells) { m_tipCells.SetCellCount(kCells); }

int CPetEquipCuiLianWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateChop(helper, parent, res, wndId)) return 0;
  m_pMoneyCaption = Require<XWindow>(CHILD_MONEY_CAPTION);
  m_pMaterial = Require<XWindow>(CHILD_MATERIAL);
  XButton* temper = Require<XButton>(CHILD_TEMPER);
  XButton* close = Require<XButton>(CHILD_CLOSE);
  m_pRowsShown = Require<XWindow>(CHILD_ROWS_SHOWN);
  for (int i = 0; i < kRows; ++i) m_pRows[i] = Require<XCheckBox>(CHILD_ROW0 + i);
  m_pEmpty = Require<XWindow>(CHILD_EMPTY);
  m_pMoney = Require<XWindow>(CHILD_MONEY);
  m_pCount = Require<XWindow>(CHILD_COUNT);
  // Each cell is looked up where it is used, so a layout with fewer cells still makes
  // the window.
  if (!RequiredFound()) return 0;
  // RequiredFound has passed, so the children fetched with Require need no null tests from here
  // on; the cells still do.
  close->m_sigClick.connect(this, [this] { OnCloseClick(); });
  temper->m_sigClick.connect(this, [this] { OnTemperClick(); });
  for (XWindow* w : {m_pMoneyCaption, m_pRowsShown, m_pMaterial, m_pMoney, m_pCount}) w->SetVisible(0);
  m_pEmpty->SetVisible(1);
  // The click has turned the box over already; the price follows it.
  for (XCheckBox* row : m_pRows) {
    row->SetVisible(0);
    row->m_sigState.connect(this, [this](int) { UpdateCost(); });
  }
  for (int i = 0; i < kCells; ++i) {
    if (CViewBoxButtonBase* cell = Cell(i)) {
      cell->SetAllBitmaps(nullptr);
      cell->SetVisible(0);
    }
  }
  EnableShowEvents();
  return 1;
}

int CPetEquipCuiLianWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_PETEQUIPCUILIAN_0:
      OnCellsChanged(reinterpret_cast<const int*>(intptr_t(p1)), p2);
      break;
    case EVENT_SHOW_NOTICE:
      // p1 is 1 for a show; either way the view starts empty, with no ticks left from the last
      // vessel.
      BindWorkSkill(p1 == 1, "CPetEquipCuiLianWnd");
      ClearView();
      break;
    case WE_PETEQUIPCUILIAN_107: {
      const int first[] = {kVesselCell};
      OnCellsChanged(first, 1);
      UpdateCost();
      break;
    }
    default:
      break;
  }
  return 0;
}

void CPetEquipCuiLianWnd::OnBagChanged() {
  const int first[] = {kVesselCell};
  OnCellsChanged(first, 1);
}

void CPetEquipCuiLianWnd::OnCloseClick() {
  ClearView();
  HideSelf();
}

IGameObject* CPetEquipCuiLianWnd::FindCellObject(int cell, const SEquipDef** def) {
  IViewBoxItem* item = CellItem(cell);
  IDataCenter* center = DataCenter();
  if (!item || !center) return nullptr;
  const SEquipDef* own = center->GetEquipDef(item->GetTypeId(), 0);
  // A record under another id counts as none. *def is written only on success, so a caller may
  // read it only after a non-null return.
  if (!own || own->id != item->GetTypeId()) return nullptr;
  IGameObject* object = FindItem(item);
  if (object) *def = own;
  return object;
}

void CPetEquipCuiLianWnd::OnCellsChanged(const int* cells, int count) {
  if (!ClientHelper() || !cells) return;
  for (int k = 0; k < count; ++k) {
    m_tipCells.RefreshCells(cells[k]);
    // The k-th cell is read, not the one the list names.
    if (!CellItem(k)) {
      ClearView();
      continue;
    }
    const SEquipDef* def = nullptr;
    IGameObject* vessel = FindCellObject(k, &def);
    if (!vessel) continue;
    // The record is looked up again by the object's own type id, and its value field becomes the
    // key of the tempering records.
    def = DataCenter()->GetEquipDef(int(vessel->GetTypeId()), 0);
    if (!IsSoulVessel(def)) continue;
    bool hasEntry = false;
    // One attribute is enough; a vessel without any leaves the view as it was.
    for (int i = 0; i < kRows && !hasEntry; ++i) hasEntry = vessel->GetExtraAttr(i) != nullptr;
    if (hasEntry) ShowAttrRows(def->value, vessel);
  }
}

void CPetEquipCuiLianWnd::ShowAttrRows(int key, IGameObject* item) {
  if (!item || key < 1) {
    ClearView();
    return;
  }
  m_pEmpty->SetVisible(0);
  m_pRowsShown->SetVisible(1);
  u32 material = 0, total = 0;
  int ticked = 0;
  ISkillText* texts = g_pGameHost ? g_pGameHost->GetSkillText() : nullptr;
  for (int i = 0; i < kRows; ++i) {
    XCheckBox* box = m_pRows[i];
    IExtraEntry* entry = item->GetExtraAttr(i);
    STemperRow def;
    if (!entry || !ReadTemperDef(key, entry->GetInscribeKey(), &def)) continue;
    material = def.material;
    // Attribute ids are compared by size: with a top of 110, id 109 can still rise, while 110 and
    // above count as the maximum.
    bool top = u32(entry->GetInscribeKey()) >= def.top;
    const char* text = entry->GetText() ? entry->GetText() : "";
    std::string caption = top ? StrFormat("%s%s", text, "(最大)") : std::string(text);
    caption.resize(GbkPrefixLength(caption, kCaptionMax));
    // Unticked before the check below, so a row at its maximum adds nothing to the count.
    if (top) box->SetCheck(0);
    if (box->GetCheck()) {
      total += def.count;
      ++ticked;
    }
    // The top value is itself a text id: the row shows the current text, padded to 20, then the
    // text of the top.
    const char* topText = texts ? texts->GetText(int(def.top)) : nullptr;
    box->SetWindowTextA(StrFormat("%-20s %s", caption.c_str(), topText ? topText : "").c_str());
    box->SetForeColor(top ? WPixel(0, 0, 255).value : WPixel(255, 255, 255).value);
    box->SetVisible(1);
  }
  if (CViewBoxButtonBase* materialCell = Cell(kMaterialCell)) {
    materialCell->SetAllBitmaps(ItemIcon(materialCell, material));
    materialCell->SetVisible(1);
  }
  m_pMaterial->SetWindowTextA(StrFormat("需要 %s", GetItemName(int(material))).c_str());
  m_pMaterial->SetVisible(1);
  if (ticked > 0) {
    m_pCount->SetWindowTextA(StrFormat("%d个", int(total)).c_str());
    m_pCount->SetForeColor(WPixel(255, 255, 0).value);
    m_pCount->SetVisible(1);
  }
}

void CPetEquipCuiLianWnd::UpdateCost() {
  const SEquipDef* def = nullptr;
  IGameObject* vessel = FindCellObject(kVesselCell, &def);
  if (!vessel) return;
  // Taken out now because the loop declares its own def, which hides this one.
  const int key = def->value;
  u32 total = 0, money = 0;
  for (int i = 0; i < kRows; ++i) {
    IExtraEntry* entry = vessel->GetExtraAttr(i);
    STemperRow def;
    if (!entry || !m_pRows[i]->GetCheck() || !ReadTemperDef(key, entry->GetInscribeKey(), &def)) continue;
    u32 content = u32(entry->GetInscribeKey());
    if (content >= def.top) {
      CHostHelper::ShowSystemText("当前选择的属性已经达到最大值，无需淬炼");
      // The row is unticked and left out of both sums; the other rows go on.
      m_pRows[i]->SetCheck(0);
      continue;
    }
    // The step equal to the current id gives the price; without a match the row adds no money but
    // still adds its material. Two ticked rows with count 3 each and matched prices 500 and 800
    // come to 6 pieces and 1300 copper.
    for (int j = 0; j < STemperDef::kSteps; ++j)
      if (def.steps[j] == content) {
        money += def.prices[j];
        break;
      }
    total += def.count;
  }
  m_pCount->SetWindowTextA(StrFormat("%d个", int(total)).c_str());
  m_pMoneyCaption->SetWindowTextA("本次淬炼所需消耗文钱:");
  m_pMoney->SetWindowTextA(StrFormat("%d文", int(money)).c_str());
  m_pMoney->SetForeColor(WPixel(255, 255, 0).value);
  for (XWindow* w : {m_pCount, m_pMoneyCaption, m_pMoney}) w->SetVisible(1);
}

void CPetEquipCuiLianWnd::OnTemperClick() {
  if (!GameData() || !ClientHelper() || !FindItem(CellItem(kVesselCell))) return;
  IWorkSkill* skill = OwnWorkSkill();
  if (!skill) return;
  u8 flags[kRows];
  int n = 0;
  // Each flag is stored and summed at once: rows 0 and 2 ticked give 1 0 1 0 0 and n = 2. The
  // request names rows by position, not by attribute id.
  for (int i = 0; i < kRows; ++i) n += (flags[i] = u8(m_pRows[i]->GetCheck() ? 1 : 0));
  if (n == 0) {
    CHostHelper::ShowSystemText("请勾选相应的属性之后再进行淬炼");
    return;
  }
  skill->Request(flags, sizeof flags);
}

void CPetEquipCuiLianWnd::ClearView() {
  m_pEmpty->SetVisible(1);
  for (XWindow* w : {m_pRowsShown, m_pMoneyCaption, m_pMaterial, m_pMoney, m_pCount}) w->SetVisible(0);
  for (int i : {kVesselCell, kMaterialCell})
    if (CViewBoxButtonBase* cell = Cell(i)) {
      cell->SetAllBitmaps(nullptr);
      // The empty vessel cell stays visible; the material cell is hidden until ShowAttrRows fills
      // it.
      cell->SetVisible(i == kVesselCell);
    }
  for (XCheckBox* row : m_pRows) {
    row->SetCheck(0);
    row->SetVisible(0);
    row->SetForeColor(WPixel(255, 255, 255).value);
  }
}
