/*
 * Turns the player's pick into a server script call. An operation calls its script at once, hands
 * the script text and the cell to a confirmation object that calls it on OK, or passes the cell on
 * to another window. Script text has the form name?1=value&2=value and is built in stages: some
 * operations start the arguments with '?', others append with '&' to a name that must already
 * carry some. After EndCursorOperation no member is read, because Release deletes the operation.
 */
#include "items/TargetOperations.h"

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/ItemsShared.h"
#include "core/Utility.h"

namespace {

constexpr int kWeaponSoulCellA = 5, kWeaponSoulCellB = 10;
constexpr int kTopGrade = 20, kSupremeGrade = 21;
constexpr int kSpecialSocketAttr = 6;
constexpr int kStarRingFirst = 10204, kStarRingLast = 10207;
constexpr int kMonsterKind = 2;

const char kWeaponSoulRefused[] = "该操作只能对装备在身上的武魂进行!";
const char kSpecialSlotRefused[] = "请选择没有特殊插槽的上品或至尊装备！";
const char kUseOnEquipRefused[] = "请选择物品栏内的装备使用。";
const char kUseOnEquipCellRefused[] = "只能对物品栏内的装备使用。";
const char kStarRingRefused[] = "只能对物品栏内拥有耐久的星环使用";
const char kStarRingCellRefused[] = "只能对物品栏内的星环使用。";
const char kHolyWeaponSoulRefused[] = "只能对物品栏内正常状态的圣武魂使用。";
constexpr int kHolyWeaponSoulDirectMode = 7, kWeaponSoulPrepareEvent = 1, kHolyWeaponSoulMsgBuffer = 256;
const char kChoosePlayer[] = "请选择一个玩家 ";
const char kChooseMonster[] = "请选择一个怪物 ";

// The param's script name and question, read only inside their fields.
std::string NameOf(const SOperationParam& p) { return FieldName(p.scriptName); }
std::string QuestionOf(const SOperationParam& p) { return FieldText(p.confirmText); }


// Null gives false, so callers can pass the result of a failed lookup straight in. The operations
// use durability as the mark of equipment.
bool HasDurability(IGameObject* object) {
  IObjectKindInfo* kind = object ? object->GetKindInfo() : nullptr;
  return kind && kind->HasDurability();
}

// The bag item at the cell and its game object (null when either is missing).
IGameObject* BagCellObject(intptr_t cell, IViewBoxItem** item) {
  // The range is checked on the full intptr_t before the cell is narrowed to int. The item is set
  // on every path, and may be non-null when the returned object is null.
  IItemContainer* bag = GetMainBag();
  *item = bag && cell >= 0 && cell < bag->GetCellCount() ? bag->GetItem(int(cell)) : nullptr;
  if (!*item) return nullptr;
  u64 id = (*item)->GetObjectId();
  return FindObject(IdLow(id), IdHigh(id));
}

// '?' starts the arguments of a script call; a name that already has some gets more.
const char* ArgumentStart(const std::string& name) { return name.find('?') == std::string::npos ? "?" : "&"; }

}  // namespace

// ---- equipment-cell operations ---------------------------------------------------------

std::string CWeaponSoulOperation::ScriptWithSelector() const {
  return StrFormatCut(48, "%s?1=%d", NameOf(m_param).c_str(), int(m_param.selector));
}

// The confirmation keeps its own copy of the text and cell, since the operation can be gone before
// the player answers.
void CWeaponSoulOperation::AskThenCall(const std::string& text, int cell) {
  const std::string question = QuestionOf(m_param);
  ModuleQuestions().AskMessage(std::make_unique<CWeaponSoulConfirm>(text, cell), question.c_str(), 1, 2, 0);
}

int CWeaponSoulOperation::OnTargetCell(intptr_t cell, int) {
  if (cell == kWeaponSoulCellA || cell == kWeaponSoulCellB)
    AskThenCall(ScriptWithSelector(), int(cell));
  else
    ShowSystemMsgCut(kWeaponSoulRefused, 40);
  EndCursorOperation();
  return 0;
}

int CSpecialSlotOperation::OnTargetCell(intptr_t cell, int) {
  auto* equip = static_cast<IEquipData*>(GetDataObject(GameData(), DATA_EQUIPMENT));
  IItemContainer* worn = equip ? equip->GetEquipped() : nullptr;
  IViewBoxItem* item = worn && cell >= 0 && cell < worn->GetCellCount() ? worn->GetItem(int(cell)) : nullptr;
  IGameObject* object = item ? GetObject(IdLow(item->GetObjectId()), IdHigh(item->GetObjectId())) : nullptr;
  // A cell that is empty, out of range or without a known object leaves object null and ends in
  // the refusal, as does an item with no equipment definition.
  bool fits = object && HasDurability(object) && object->CanHaveSpecialSocket();
  IDataCenter* dc = DataCenter();
  if (fits) {
    // The grade is the definition's subType, 20 or 21. The socket is tested twice on the object
    // itself: the extra attribute must be unset and no free special socket may be there.
    const SEquipDef* def = dc ? dc->GetEquipDef(int(object->GetTypeId()), 0) : nullptr;
    fits = def && (def->subType == kTopGrade || def->subType == kSupremeGrade) &&
           !object->GetExtraAttr(kSpecialSocketAttr) && object->GetFreeSpecialSockets() == 0;
  }
  if (fits) {
    const std::string question = QuestionOf(m_param);
    ModuleQuestions().AskMessage(std::make_unique<CSpecialSlotConfirm>(ScriptWithSelector(), int(cell)),
                                         question.c_str(), 1, 2, 0);
  } else {
    ShowSystemMsgCut(kSpecialSlotRefused, 128);
  }
  EndCursorOperation();
  return 0;
}

// ---- bag-cell operations -------------------------------------------------------------

int CBagItemScriptOperation::OnTargetItem(intptr_t cell, int) {
  // The name must already hold its first argument, since this goes on with '&': S?1=3 and cell 7
  // give S?1=3&2=7&3=3. An empty cell is sent too.
  CallServerScript(StrFormatCut(255, "%s&2=%d&3=3", NameOf(m_own).c_str(), int(cell)).c_str());
  EndCursorOperation();
  return 0;
}

int CHolyWeaponSoulOperation::OnTargetItem(intptr_t cell, int) {
  if (m_nMode != kHolyWeaponSoulDirectMode) {
    if (IVaskel* vaskel = Manager()) {
      vaskel->CreateWnd(m_nWndId);
      vaskel->ShowWnd(m_nWndId, 0);
      // The window gets the address of this operation's own record, which lives no longer than the
      // operation, so it has to copy what it wants to keep.
      vaskel->SendEvent(m_nWndId, kWeaponSoulPrepareEvent, int(cell), int(reinterpret_cast<intptr_t>(&m_own)));
    }
    EndCursorOperation();
    return 0;
  }
  if (!GetMainBag()) {
    EndCursorOperation();
    return 0;
  }
  IViewBoxItem* item = nullptr;
  IGameObject* object = BagCellObject(cell, &item);
  IObjectKindInfo* kind = object ? object->GetKindInfo() : nullptr;
  if (!kind || !kind->IsValid()) {
    // The player may still pick another item.
    ShowSystemMsgCut(kHolyWeaponSoulRefused, kHolyWeaponSoulMsgBuffer);
    return 0;
  }
  IWeaponSoul* soul = object->GetWeaponSoul();
  if (!soul || !soul->IsHoly()) {
    ShowSystemMsgCut(kHolyWeaponSoulRefused, kHolyWeaponSoulMsgBuffer);
    EndCursorOperation();
    return 0;
  }
  // The soul is named by its cell and its id, with the high half of the id in argument 4 and the
  // low half in 5, both unsigned.
  const u64 id = object->GetGuid();
  CallServerScript(StrFormatCut(255, "%s&2=%d&3=%d&4=%u&5=%u", NameOf(m_own).c_str(), int(m_own.selector),
                                int(cell), IdHigh(id), IdLow(id))
                       .c_str());
  EndCursorOperation();
  return 0;
}

int CUseOnEquipOperation::OnTargetCell(intptr_t, int) {
  // Ends the pick as well as refusing it, unlike the two bag operations above, which ignore
  // equipment cells.
  ShowSystemMsgCut(kUseOnEquipCellRefused, 256);
  EndCursorOperation();
  return 0;
}

int CUseOnEquipOperation::OnTargetItem(intptr_t cell, int) {
  if (!GetMainBag()) {
    EndCursorOperation();
    return 0;
  }
  IViewBoxItem* item = nullptr;
  // An empty cell gives a null object and so the refusal. For script S, selector 8 and cell 12, OK
  // calls S?1=8&2=12.
  if (HasDurability(BagCellObject(cell, &item))) {
    const std::string text = StrFormatCut(48, "%s?1=%d", NameOf(m_param).c_str(), int(m_param.selector));
    const std::string question = QuestionOf(m_param);
    ModuleQuestions().AskMessage(std::make_unique<CWeaponSoulConfirm>(text, int(cell)), question.c_str(), 1,
                                         2, 0);
  } else {
    ShowSystemMsgCut(kUseOnEquipRefused, 256);
  }
  EndCursorOperation();
  return 0;
}

int CStarRingOperation::OnTargetCell(intptr_t, int) {
  ShowSystemMsgCut(kStarRingCellRefused, 256);
  EndCursorOperation();
  return 0;
}

int CStarRingOperation::OnTargetItem(intptr_t cell, int) {
  if (!GetMainBag()) {
    EndCursorOperation();
    return 0;
  }
  IViewBoxItem* item = nullptr;
  IGameObject* object = BagCellObject(cell, &item);
  // The type is 0 for an empty cell, which lies outside 10204 to 10207. No question is asked, so
  // selector and cell go into the text together.
  const int type = item ? item->GetTypeId() : 0;
  if (HasDurability(object) && type >= kStarRingFirst && type <= kStarRingLast)
    CallServerScript(
        StrFormatCut(48, "%s?1=%d&2=%d", NameOf(m_param).c_str(), int(m_param.selector), int(cell)).c_str());
  else
    ShowSystemMsgCut(kStarRingRefused, 256);
  EndCursorOperation();
  return 0;
}

// ---- the operations that keep a script name --------------------------------------------

int CSoulLinkOperation::OnTargetCell(intptr_t cell, int) {
  // The last character chooses only the question; the name goes on unchanged. S?1=2 asks about
  // unlinking and, for cell 4, OK calls S?1=2&2=4. An empty name gets the general question.
  const char last = m_name.empty() ? 0 : m_name.back();
  const char* question = last == '1'   ? "是否要进行灵魂连接?"
                         : last == '2' ? "是否要解除灵魂连接?"
                         : last == '3' ? "是否要增加灵魂连接的锁链持久?"
                                       : "是否要执行?";
  ModuleQuestions().AskMessage(std::make_unique<CSoulLinkConfirm>(m_name, int(cell)), question, 1, 2, 0);
  EndCursorOperation();
  return 0;
}

int CChoosePlayerOperation::OnTargetCell(intptr_t target, int) {
  // The target here is an object pointer, not a cell number. A null or wrong one shows the tip and
  // returns before EndCursorOperation, so the player can pick again.
  auto* object = reinterpret_cast<IGameObject*>(target);
  const u64 guid = object ? object->GetGuid() : ~u64(0);
  if (!object || GetObjectKind(IdLow(guid), IdHigh(guid)) != OBJKIND_PLAYER) {
    ShowItemTip(0, kChoosePlayer);
    return 0;
  }
  // The suffix is formatted apart from the name, so its limit of 31 does not touch the name. With
  // id 57, S becomes S?1=57 and S?5=1 becomes S?5=1&1=57.
  const std::string suffix = StrFormatCut(31, "%s1=%d", ArgumentStart(m_name), int(object->GetId()));
  CallServerScript((m_name + suffix).c_str());
  EndCursorOperation();
  return 0;
}

int CChooseMonsterOperation::OnTargetCell(intptr_t target, int) {
  auto* object = reinterpret_cast<IGameObject*>(target);
  const u64 guid = object ? object->GetGuid() : ~u64(0);
  if (!object || GetObjectKind(IdLow(guid), IdHigh(guid)) != kMonsterKind) {
    ShowItemTip(0, kChooseMonster);
    return 0;
  }
  const char* start = ArgumentStart(m_name);
  // The id goes as two signed halves, high first, so a half of 0x80000000 or more is sent as a
  // negative number. Even two numbers of eleven characters make a suffix of 28, within the 31.
  const std::string suffix = StrFormatCut(31, "%s1=%d&2=%d", start, int(IdHigh(guid)), int(IdLow(guid)));
  CallServerScript((m_name + suffix).c_str());
  EndCursorOperation();
  return 0;
}

int CWeaponSoulConfirm::OnMsgBoxResult(int, int result, int, int) {
  // Only result 1 calls the script; the return value is 1 either way. The text must already hold a
  // '?' argument: S?1=1 with cell 5 gives S?1=1&2=5.
  if (result == 1) CallServerScript(StrFormatCut(127, "%s&2=%d", m_text.c_str(), m_nCell).c_str());
  return 1;
}
