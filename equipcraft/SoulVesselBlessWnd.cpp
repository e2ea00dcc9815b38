/*
 * Offers each vessel's attributes as tick boxes and lets up to five, no two of one type, be locked
 * into the result. OnCellsChanged rebuilds the boxes and resets the cost; a tick runs
 * OnAttrBoxChanged, which tests the whole selection, then either records it in m_accepted and
 * shows the cost or takes the new tick back. m_pBoxes, m_attrIds and m_accepted share one index,
 * and an id of 0 marks a box without an attribute. SendComposeRequest reads the boxes again and
 * sends the ticked ids.
 */
#include "equipcraft/SoulVesselBlessWnd.h"

#include <cstring>
#include <set>

#include "controls/LayoutProps.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XCheckBox.h"

namespace {

constexpr int kEntries = 5;
constexpr int kColumnWidth = 130, kRowHeight = 18, kRowsAColumn = 10;
// Ids that agree after the division are of one type: 1203 and 1207 both give 12, 1301 gives 13.
constexpr int kTypeDivisor = 100;
constexpr int kNameMax = 32;

}  // namespace

int CSoulVesselBlessWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  int made = CSoulVesselComposeWnd::Create(helper, parent, res, wndId);
  if (!made) return 0;
  m_pLockPrice = Require<XWindow>(CHILD_LOCK_PRICE);
  m_pLockMaterial = Require<XWindow>(CHILD_LOCK_MATERIAL);
  m_pLockIcon = Require<CViewBoxButtonBase>(CHILD_LOCK_ICON);
  // The last box is set only once CreateEffectBoxes has run, so this also fails a base Create that
  // made no boxes.
  if (!RequiredFound() || !m_pBoxes[kBoxes - 1]) return 0;
  return made;
}

int CSoulVesselBlessWnd::CreateEffectBoxes(COrlithHelper* helper, IResObject* res) {
  for (int i = 0; i < kBoxes; ++i) {
    // The layout's "checkbox" is a plain check box, made here twenty times.
    auto* box = new XCheckBox();
    AttachControl(helper, box, this, res, CHILD_BOX);
    box->ReadLayout(res);
    // Box 13 goes to column 1, row 3, at (130, 54).
    box->MoveWindow((i / kRowsAColumn) * kColumnWidth, (i % kRowsAColumn) * kRowHeight);
    // The handler captures no index, so the swap below does not upset it.
    box->m_sigState.connect(this, [this](int) { OnAttrBoxChanged(); });
    m_pBoxes[i] = box;
  }
  // Box b shows entry b % 5 of vessel b / 5: vessels 0 and 1 side by side, 2 and 3 below.
  for (int i = 5; i < 10; ++i) std::swap(m_pBoxes[i], m_pBoxes[i + 5]);
  return 1;
}

void CSoulVesselBlessWnd::OnCellsChanged(const int* cells, int count) {
  for (int k = 0; cells && k < count; ++k)
    if (k < 4 || k > 9) m_pCells->RefreshCells(cells[k]);
  RebuildAttrBoxes();
  m_pLockPrice->SetWindowTextA("所选锁定的属性需要花费文钱0文");
  m_pLockMaterial->SetWindowTextA("");
  m_pLockIcon->SetVisible(0);
  SBlessLockDef def;
  // Without a vessel in cell 0 or its record, the material stays blank and the icon hidden.
  if (!ReadLockDef(&def)) return;
  u32 material = def.material;
  m_pLockMaterial->SetWindowTextA(StrFormat("%s0个", GetItemName(int(material))).c_str());
  m_pLockIcon->SetAllBitmaps(GetItemIconOrDefault(int(material)));
  m_pLockIcon->SetVisible(1);
}

bool CSoulVesselBlessWnd::ReadLockDef(SBlessLockDef* out) {
  u32 type = m_pCells->GetItemTypeID(0);
  IDataCenter* center = DataCenter();
  IClientHelper* helper = ClientHelper();
  if (!type || !center || !helper) return false;
  const SEquipDef* equip = center->GetEquipDef(int(type), 0);
  const void* def = equip ? helper->GetBlessLockDef(equip->value) : nullptr;
  if (!def) return false;
  memcpy(out, def, sizeof *out);
  return true;
}

void CSoulVesselBlessWnd::RebuildAttrBoxes() {
  for (int b = 0; b < kBoxes; ++b) {
    m_pBoxes[b]->SetCheck(0);
    m_pBoxes[b]->SetVisible(0);
    m_attrIds[b] = 0;
    m_accepted[b] = 0;
  }
  for (int v = 0; v < kVesselCells; ++v) {
    u64 id = m_pCells->GetItemObjectID(v);
    IGameObject* vessel = CHostHelper::FindObject(u32(id), u32(id >> 32));
    IObjectKindInfo* kind = vessel ? vessel->GetKindInfo() : nullptr;
    if (!kind || !kind->IsValid()) continue;
    for (int j = 0; j < kEntries; ++j) {
      IExtraEntry* entry = vessel->GetExtraAttr(j);
      if (!entry) continue;
      // Entry 3 of vessel 2 lands in box 13.
      XCheckBox* box = m_pBoxes[kEntries * v + j];
      box->SetWindowTextA(entry->GetText() ? entry->GetText() : "");
      box->SetVisible(1);
      m_attrIds[kEntries * v + j] = u32(entry->GetInscribeKey());
    }
  }
}

void CSoulVesselBlessWnd::OnAttrBoxChanged() {
  std::set<u32> types;
  int n = 0;
  for (int b = 0; b < kBoxes; ++b) {
    if (!m_attrIds[b] || m_pBoxes[b]->GetState() != 1) continue;
    if (!types.insert(m_attrIds[b] / kTypeDivisor).second) {
      CHostHelper::ShowSystemText("已经选择了同类的属性，无法重复保有相同类型属性");
      RevertBoxes();
      return;
    }
    ++n;
  }
  if (n > kMaxLocks) {
    CHostHelper::ShowSystemText("最多保有5个属性");
    RevertBoxes();
    return;
  }
  // Recorded only after both tests, so RevertBoxes returns to the last selection that passed.
  for (int b = 0; b < kBoxes; ++b) m_accepted[b] = u32(m_pBoxes[b]->GetState());
  ShowLockCost(n);
}

void CSoulVesselBlessWnd::ShowLockCost(int n) {
  SBlessLockDef def;
  if (!ReadLockDef(&def)) return;
  u32 material = def.material;
  std::string name = GetItemName(int(material));
  name.resize(GbkPrefixLength(name, kNameMax));
  // prices is indexed by n and counts by n - 1: three locks read prices[3] and counts[2]. The
  // caller keeps n at 5 or less, which reaches the last slot of both.
  u32 price = n ? def.prices[n] : 0;
  u32 count = n ? def.counts[n - 1] : 0;
  m_pLockPrice->SetWindowTextA(StrFormat("所选锁定的属性需要花费文钱%d文", int(price)).c_str());
  m_pLockMaterial->SetWindowTextA(StrFormat("%s%d个", name.c_str(), int(count)).c_str());
  m_pLockIcon->SetAllBitmaps(GetItemIconOrDefault(int(material)));
  m_pLockIcon->SetVisible(1);
}

// Boxes accepted earlier stay ticked: with 2 and 7 accepted and 12 refused, only 12 is cleared.
void CSoulVesselBlessWnd::RevertBoxes() {
  for (int b = 0; b < kBoxes; ++b)
    if (m_pBoxes[b]->GetState() == 1 && m_accepted[b] == 0) m_pBoxes[b]->SetCheck(0);
}

void CSoulVesselBlessWnd::SendComposeRequest(u16 step) {
  IWorkSkill* skill = GameData() ? GetWorkSkill(GetWorkSkillId()) : nullptr;
  if (!skill) return;
  // Zeroed so that unused lock slots go out as 0; the ids are packed from the front in box order.
  SBlessReq req = {};
  req.option = u16(GetComposeOption());
  req.mode = step;
  req.operation = m_dwOperation;
  int n = 0;
  for (int b = 0; b < kBoxes && n < kMaxLocks; ++b)
    if (m_attrIds[b] && m_pBoxes[b]->GetCheck()) req.lockedIds[n++] = m_attrIds[b];
  skill->Request(&req, sizeof req);
}

const char* CSoulVesselBlessWnd::GetHelpText() {
  return "    魂器祝福打造卷轴可以让不同档次相同部位的魂器进行合成，并且可以通过使用一定量的风雷珊瑚和文钱保存指定的"
         "属性，使之一定被合成结果继承。";
}
