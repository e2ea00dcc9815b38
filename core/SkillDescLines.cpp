/*
 * Builds description lines by appending formatted text to the caller's string, with the caller's
 * limit passed to each append. The helpers above the public functions judge whether a requirement
 * is met, and PickColor turns that answer into a colour tag. A missing record drops its line,
 * while missing equipment data counts as a requirement not met.
 */
#include "core/SkillDescLines.h"

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"

namespace skilldesc {
namespace {

constexpr int kFieldRange = 0;
constexpr int kFieldMagicCost = 2;
constexpr int kFieldCoolDown = 6;
constexpr int kFieldCharge = 7;
constexpr int kTimingCoolDown = 1;

// By profession x 2 - 2 for form 1, profession x 2 - 1 for form 2.
constexpr const char* kFormNames[10] = {"蓄势", "磐石", "独行", "群攻", "治疗", "幻化", "召唤", "诅咒", "猎杀", "天羽"};

const char* PickColor(bool met) { return met ? kYellow : kRed; }

std::string FormName(int form) {
  int profession = GameData() ? GameData()->GetAttr(ATTR_OCCUPATION) : 0;
  if (profession < 1 || profession > 5 || (form != 1 && form != 2)) return "";
  // Profession 3 with form 2 gives index 3 * 2 - 3 + 2 = 5. The range check above keeps the index
  // within 0..9.
  return GbkPrefix(kFormNames[profession * 2 - 3 + form], 6);
}

const char* WeaponKindName(int kind) {
  return kind == 12 ? "单手武器" : kind == 15 ? "双手武器" : kind == 18 ? "盾牌" : "";
}

// The equipped item in the cell is of the weapon kind: by its equipment record, or
// for the wash-point cells by its item subtype.
bool IsEquippedKind(int cell, int kind, bool bySubtype) {
  IDataService* equipment = static_cast<IDataService*>(GetDataObject(GameData(), DATA_EQUIPMENT));
  IItemContainer* package = equipment ? equipment->GetPackage() : nullptr;
  IViewBoxItem* item = package ? package->GetItem(cell) : nullptr;
  if (!item || !DataCenter()) return false;
  if (!bySubtype) {
    const SEquipDef* def = DataCenter()->GetEquipDef(int(item->GetTypeId()), 0);
    return def && def->equipKind == kind;
  }
  const SItemDef* def = DataCenter()->GetItemDef(int(item->GetTypeId()));
  int subtype = def ? def->subType : 0;
  // The subtype way accepts just three pairs: 7 for a shield, 8 for a one-handed and 14 for a
  // two-handed weapon. A missing definition gives subtype 0, which matches none.
  return (subtype == 7 && kind == 18) || (subtype == 8 && kind == 12) || (subtype == 14 && kind == 15);
}

}  // namespace

void AppendFormLine(std::string& text, size_t limit, const SkillRecord* record, int currentForm) {
  if (!record || record->form <= 0) return;
  // currentForm counts from 0 while the record counts from 1, so form 2 is met by currentForm 1
  // and form 1 by 0.
  const int sought = record->form == 2 ? 1 : 0;
  StrAppendCut(text, limit, "\r\n%s %s形态下有效", PickColor(currentForm == sought),
               FormName(record->form).c_str());
}

void AppendUseLines(std::string& text, size_t limit, ISkillTable* table, u32 key) {
  if (!table) return;
  int mana = table->GetSkillValue(key, kFieldMagicCost);
  if (mana > 0) StrAppendCut(text, limit, " \r\n%s消耗法术值:%d", kYellow, mana);
  int range = table->GetSkillValue(key, kFieldRange);
  if (range > 0) StrAppendCut(text, limit, "\r\n%s距离:%d ", kYellow, range);
  float charge = float(table->GetSkillValue(key, kFieldCharge));
  // The value is in milliseconds: 1500 is shown as 1.5.
  if (charge > 0) StrAppendCut(text, limit, "\r\n%s蓄气时间:%.1f 秒 ", kYellow, charge / 1000.0);
}

bool AppendCoolDownLine(std::string& text, size_t limit, ISkillTable* table, u32 key,
                        const SkillLevelRecord* levelRecord) {
  ISkillModifier* modifier = g_pGameHost ? g_pGameHost->GetSkillModifier() : nullptr;
  if (!modifier) return false;
  // The result tells only whether the host has a modifier, so missing skill data still answers
  // true, with no line added.
  if (!table || !levelRecord) return true;
  // The level record's own time replaces the table's value only when fixedCoolDown is exactly 1;
  // either one then passes through the modifier.
  int base = levelRecord->fixedCoolDown == 1 ? levelRecord->coolDownMs : table->GetSkillValue(key, kFieldCoolDown);
  int coolDown = modifier->Modify(kTimingCoolDown, base);
  // Whole seconds, rounded down: 2500 ms shows 2, and anything from 1 to 999 ms shows 0.
  if (coolDown > 0) StrAppendCut(text, limit, "\r\n%s冷却时间: %d秒", kYellow, coolDown / 1000);
  return true;
}

void AppendWeaponLine(std::string& text, size_t limit, const SkillRecord* record, bool bySubtype) {
  if (!record || record->equipCell < 2 || record->equipCell > 15) return;
  StrAppendCut(text, limit, "\r\n%s需要装备%s",
               PickColor(IsEquippedKind(record->equipCell, record->weaponKind, bySubtype)),
               WeaponKindName(record->weaponKind));
}

}  // namespace skilldesc
