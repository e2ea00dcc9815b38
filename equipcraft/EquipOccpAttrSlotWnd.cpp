/*
 * Prices the forging of the next socket and sends the request. A cell change or a tick of the gem
 * box makes GetForgeDef look the record up afresh from cell 0, and no pointer to it is kept
 * between events. ShowForge and ShowBonus draw from that record, while OnConfirmClick either sends
 * at once or first asks about spending a gem. The base class finds the shared controls, binds the
 * work skill and sends the bytes.
 */
#include "equipcraft/EquipOccpAttrSlotWnd.h"

#include "contract/WindowIds.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "equipcraft/CraftShared.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"

namespace {

constexpr int kGemAt = 60, kBonusAt = 64, kMoneyAt = 68;
constexpr int kBonusMax = 9;  // a 10-byte buffer
constexpr int kFirstSocket = 7, kLastSocket = 9;
const char kNoBonus[] = "0%";
const char kGemQuestion[] = "你确认要使用九幽宝石增加插槽打造概率么?";

}  // namespace

static_assert(WND_EQUIP_OCCP_ATTR_SLOT == 354, "socket forging window id");

int CEquipOccpAttrSlotWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateFrame(helper, parent, res, wndId)) return 0;
  for (int i = 0; i < 3; ++i) m_pMoney[i] = Require<XWindow>(CHILD_MONEY0 + i);
  m_pGemBox = Require<XCheckBox>(CHILD_GEM_BOX);
  m_pBonus = Require<XWindow>(CHILD_BONUS);
  m_pButtons[0] = Require<XButton>(CHILD_CLOSE);
  m_pButtons[1] = Require<XButton>(CHILD_CONFIRM);
  m_pButtons[2] = Require<XButton>(CHILD_CANCEL);
  if (!RequiredFound()) return 0;
  // A tick changes the bonus text alone; the cost rows and the money do not depend on the box.
  m_pGemBox->m_sigState.connect(this, [this](int) { ShowBonus(GetForgeDef()); });
  m_pBonus->SetWindowTextA(kNoBonus);
  m_pBonus->SetVisible(1);
  m_pGemBox->SetState(0);
  EnableShowEvents();
  return 1;
}

int CEquipOccpAttrSlotWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_CELLS_CHANGED:
      OnCellsChanged(reinterpret_cast<const int*>(intptr_t(p1)), p2);
      break;
    case EVENT_SHOW_NOTICE:
      // The view is cleared on hiding as well as on showing, so no costs from the last item
      // remain.
      if (BindWorkSkill(p1 == 1, kCode, WND_EQUIP_OCCP_ATTR_SLOT, "CEquipOccpAttrSlotWnd")) ClearView();
      break;
    case EVENT_WINDOW:
      EnableButtons(1);
      break;
    default:  // 98: nothing
      break;
  }
  return 0;
}

// The record number is the socket count after forging: free sockets plus filled ones plus one.
// With one free socket and entry 7 filled it is 1 + 1 + 1 = 3. Null means cell 0 has no loaded
// item with attribute data, or no record exists.
const void* CEquipOccpAttrSlotWnd::GetForgeDef() {
  IGameObject* obj = CellObject(CellItem(0));
  IClientHelper* helper = ClientHelper();
  if (!IsObjectLoaded(obj) || !obj->HasAttrData() || !helper) return nullptr;
  int filled = 0;
  for (int e = kFirstSocket; e <= kLastSocket; ++e)
    if (obj->GetExtraAttr(e)) ++filled;
  return helper->GetSocketForgeDef(obj->GetFreeSockets() + 1 + filled);
}

void CEquipOccpAttrSlotWnd::OnCellsChanged(const int* cells, int count) {
  RunCellsChanged(cells, count, [this](IViewBoxItem* item) {
    ShowForge(item ? GetForgeDef() : nullptr);
    return true;
  });
}

void CEquipOccpAttrSlotWnd::ShowBonus(const void* def) {
  // The bonus counts only when the record names a gem and the box is ticked; otherwise a valid
  // record shows 0%.
  u32 bonus = def && ReadU32(def, kGemAt) && m_pGemBox->GetState() ? ReadU32(def, kBonusAt) : 0;
  m_pBonus->SetWindowTextA(def ? StrFormatCut(kBonusMax, "%u%s", bonus, "%").c_str() : kNoBonus);
}

void CEquipOccpAttrSlotWnd::ShowForge(const void* def) {
  if (!def) return ClearView();
  ShowBonus(def);
  m_pBonus->SetVisible(1);
  for (int i = 0; i < kRows; ++i) {
    if (!ShowCostRow(def, i, true)) continue;
    ShowMoneySplit(m_pMoney, ReadU32(def, kMoneyAt));
    for (XWindow* w : m_pMoney) w->SetVisible(1);
  }
}

void CEquipOccpAttrSlotWnd::ClearView() {
  ClearRows(false);
  for (XWindow* w : m_pMoney) {
    w->SetWindowTextA("0");
    w->SetVisible(1);
  }
  m_pBonus->SetWindowTextA(kNoBonus);
  EnableButtons(1);
}

void CEquipOccpAttrSlotWnd::OnCloseClick() {
  ClearView();
  HideSelf();
}

void CEquipOccpAttrSlotWnd::OnConfirmClick() {
  const void* def = GetForgeDef();
  u32 gem = def ? ReadU32(def, kGemAt) : 0;
  // The question appears only if a gem would be used: box ticked, gem named by the record, at
  // least one in the bag. Otherwise the request goes out directly, even without a record.
  if (!def || !m_pGemBox->GetState() || !gem || GetItemCount(int(gem)) < 1) return SendForge();
  EnableButtons(0);
  m_confirm.Ask(
      kGemQuestion, kGemTag,
      [this] {
        EnableButtons(0);
        SendForge();
      },
      [this] { EnableButtons(1); });
}

void CEquipOccpAttrSlotWnd::SendForge() {
  SIntParam flag;
  flag.value = m_pGemBox->GetState() == 1 ? 1 : 0;
  SendOccpRequest(kCode, WND_EQUIP_OCCP_ATTR_SLOT, &flag, sizeof flag);
}

void CEquipOccpAttrSlotWnd::EnableButtons(int on) {
  for (XButton* b : m_pButtons) b->SetEnabled(on);
}
