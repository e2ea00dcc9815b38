/*
 * Shows what a quality or occupation operation costs for the equipment in cell 0 and sends its
 * request. In both windows a cells-changed event runs through RunCellsChanged to a record lookup
 * by item type, and the record fills the material rows and the money; an empty cell or a type
 * without a record clears the view. A show or hide first binds or leaves the work skill and then
 * clears. The quality window also sends the state of its inherit box, the other sends no data.
 */
#include "equipcraft/EquipOccpWnd.h"

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "equipcraft/CraftLabels.h"
#include "platform/orlith/XCheckBox.h"

namespace {

constexpr int kMoneyAt = 56, kSecondAmountAt = 64;
constexpr int kInheritItemAt = 8, kInheritCountAt = 12;
constexpr int kInheritTextMax = 127;  // a 128-byte buffer
const char kSourceFile[] = "EquipOccpQualityWnd";
constexpr int kLineBox = 128, kLineText = 129;
const char kInheritFormat[] = "使用%d个%s传承装备的铭刻等级";
const char kInheritDefault[] = "使用钛晶石传承装备的铭刻等级";

}  // namespace

// ---- 352 ---------------------------------------------------------------------------------------

int CEquipOccpQualityWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateFrame(helper, parent, res, wndId)) return 0;
  FindMoneyLine(&m_money, CHILD_MONEY0, CHILD_CAPTION_A, CHILD_CAPTION_B, CHILD_SECOND_CAPTION, CHILD_SECOND_VALUE);
  if (!RequiredFound()) return 0;
  // The cast gives null for a child of another class as well as for a missing one, and either
  // fails the create.
  m_pInheritBox = dynamic_cast<XCheckBox*>(FindCheckedChild(CHILD_INHERIT_BOX, WNDTYPE_CHECKBOX, kSourceFile, kLineBox));
  if (!m_pInheritBox) return 0;
  m_pInheritText = FindCheckedChild(CHILD_INHERIT_TEXT, WNDTYPE_EDIT, kSourceFile, kLineText);
  if (!m_pInheritText) return 0;
  EnableShowEvents();
  return 1;
}

int CEquipOccpQualityWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_CELLS_CHANGED:
      OnCellsChanged(reinterpret_cast<const int*>(intptr_t(p1)), p2);
      break;
    case EVENT_SHOW_NOTICE:
      OnShowWnd(p1 == 1);
      break;
    case EVENT_WINDOW:
      // This event sends the same request as the confirm button.
      SendRequest();
      break;
    default:  // 98 too: nothing
      break;
  }
  return 0;
}

void CEquipOccpQualityWnd::OnShowWnd(bool shown) {
  if (BindWorkSkill(shown, kCode, WND_EQUIP_OCCP_QUALITY, "CEquipOccpQualityWnd")) ClearView();
}

void CEquipOccpQualityWnd::OnCellsChanged(const int* cells, int count) {
  RunCellsChanged(cells, count, [this](IViewBoxItem* item) {
    if (!item)
      ClearView();
    else
      ShowQualityDef(ClientHelper()->GetEquipQualityDef(item->GetTypeId()));
    // True goes on with the list, so a missing record does not end the notice.
    return true;
  });
}

void CEquipOccpQualityWnd::ShowQualityDef(const void* def) {
  if (!def) return ClearView();
  for (int i = 0; i < kRows; ++i) {
    if (ShowCostRow(def, i, true)) ShowMoneyLine(m_money, ReadU32(def, kMoneyAt), ReadU32(def, kSecondAmountAt));
  }
  // Runs once after the rows, also when none was filled, since the offer depends on the item and
  // not on this record.
  ShowInheritOption();
}

void CEquipOccpQualityWnd::ShowInheritOption() {
  IClientHelper* helper = ClientHelper();
  IViewBoxItem* item = CellItem(0);
  // Here the option keeps its last look; the later failures hide it and reset the box.
  if (!helper || !item) return;
  IGameObject* obj = FindItemByGuid(item->GetObjectId());
  IObjectKindInfo* kind = obj ? obj->GetKindInfo() : nullptr;
  // Only the low byte of the engraving level takes part in the lookup: 0x0103 asks for level 3.
  const void* inherit = kind && kind->IsValid()
                            ? helper->GetEngraveInheritDef(int(obj->GetTypeId()), obj->GetEngraveLevel() & 0xFF)
                            : nullptr;
  u32 material = inherit ? ReadU32(inherit, kInheritItemAt) : 0;
  u32 count = inherit ? ReadU32(inherit, kInheritCountAt) : 0;
  bool offered = false;
  // A material other than 0 implies that inherit was found and with it obj, so obj is not checked
  // again below.
  if (material && count && DataCenter()) {
    const SItemDef* def = DataCenter()->GetItemDef(int(obj->GetTypeId()));
    // Only main type 1 with subtypes 19 to 22 is offered: 18 and 23 are not.
    offered = def && def->mainType == 1 && def->subType >= 19 && def->subType <= 22;
  }
  if (offered) {
    m_pInheritText->SetWindowTextA(
        StrFormatCut(kInheritTextMax, kInheritFormat, int(count), ::GetItemName(int(material))).c_str());
    SetShown({m_pInheritText, m_pInheritBox}, 1);
    return;
  }
  m_pInheritText->SetWindowTextA(kInheritDefault);
  SetShown({m_pInheritText, m_pInheritBox}, 0);
  // With the box reset, a confirm after this sends 0 and not an earlier choice.
  m_pInheritBox->SetState(0);
}

void CEquipOccpQualityWnd::ClearView() {
  ClearRows(true);
  ClearMoneyLine(m_money);
  // The box keeps its state: a confirm after the cell was emptied still sends it.
  SetShown({m_pInheritBox, m_pInheritText}, 0);
}

void CEquipOccpQualityWnd::OnCloseClick() {
  ClearView();
  HideSelf();
}

void CEquipOccpQualityWnd::SendRequest() {
  u32 inherit = u32(m_pInheritBox->GetState());
  SendOccpRequest(kCode, WND_EQUIP_OCCP_QUALITY, &inherit, sizeof inherit);
}

// ---- 351 ---------------------------------------------------------------------------------------

int CEquipOccpWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateFrame(helper, parent, res, wndId)) return 0;
  for (int i = 0; i < 3; ++i) m_pMoney[i] = Require<XWindow>(CHILD_MONEY0 + i);
  if (!RequiredFound()) return 0;
  EnableShowEvents();
  return 1;
}

int CEquipOccpWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_CELLS_CHANGED:
      OnCellsChanged(reinterpret_cast<const int*>(intptr_t(p1)), p2);
      break;
    case EVENT_SHOW_NOTICE:
      if (BindWorkSkill(p1 == 1, kCode, WND_EQUIP_OCCP, "CEquipOccpWnd")) ClearView();
      break;
    default:  // 98 and 101 too: nothing
      break;
  }
  return 0;
}

void CEquipOccpWnd::OnCellsChanged(const int* cells, int count) {
  RunCellsChanged(cells, count, [this](IViewBoxItem* item) {
    if (!item)
      ClearView();
    else
      ShowOccpDef(ClientHelper()->GetEquipOccpDef(item->GetTypeId()));
    return true;
  });
}

void CEquipOccpWnd::ShowOccpDef(const void* def) {
  if (!def) return ClearView();
  for (int i = 0; i < kRows; ++i) {
    if (!ShowCostRow(def, i, true)) continue;
    // An amount of 1234567 splits into 123, 45 and 67. The same values are written again for each
    // filled row.
    ShowMoneySplit(m_pMoney, ReadU32(def, kMoneyAt));
    SetShown({m_pMoney[0], m_pMoney[1], m_pMoney[2]}, 1);
  }
}

void CEquipOccpWnd::ClearView() {
  ClearRows(false);
  ZeroMoney(m_pMoney, 1);
}

void CEquipOccpWnd::OnCloseClick() {
  // Only cell 0's image: the hide's show event clears the rest.
  if (CViewBoxButtonBase* cell = m_tipCells.GetCell(0)) cell->ClearBitmaps();
  HideSelf();
}

// The request has no data of its own: the code and the window id go out with Control.
void CEquipOccpWnd::OnConfirmClick() { SendOccpRequest(kCode, WND_EQUIP_OCCP, nullptr, 0); }
