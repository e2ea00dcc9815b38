// The host helpers of the player's skills and work skills and of the skill table.
#include "core/HostHelpers.h"

#include "core/HostHelpersShared.h"
#include "core/HostPtr.h"
#include "core/Utility.h"

using namespace hosthelpers;

namespace {

// Null without a host, so the lookups below test the table before they use it.
ISkillTable* SkillTable() { return g_pGameHost ? g_pGameHost->m_pSkillTable : nullptr; }

// The record holds four icon ids and index picks one of them. The range test comes before the
// array read, so an index of 4 or -1 gives null.
IBitmap* IconOrNull(int index, const u32* iconIds) {
  return index >= 0 && index < 4 ? GetIconImage(iconIds[index]) : nullptr;
}

// A skill id leads to a group, and the group holds one record per kind. A missing table, group or
// kind gives null.
ISkill* SkillOfGroup(int skillId, int kind) {
  ISkillTable* table = SkillTable();
  ISkillGroup* group = table ? table->GetSkillGroup(skillId) : nullptr;
  return group ? group->GetKindRecord(kind) : nullptr;
}

// The record of the skill's kind-2 (pet) form.
const SkillRecord* PetSkillRecordOf(int skillId) {
  ISkill* skill = SkillOfGroup(skillId, 2);
  return skill ? skill->GetRecord() : nullptr;
}

// The skill service's own value of a skill wins over the table's.
int OwnValueOr(ISkillData* skills, u16 skillId, int value) {
  // Without the skill service the table's value stands.
  if (!skills) return value;
  int found = 0, own = 0;
  skills->GetSkillValueOverride(skillId, &found, &own);
  // The found flag decides, not the value: an own value of 0 still replaces the table's.
  return found ? own : value;
}

// Asks the table for the skill directly, not through its group as the pet form does.
const SkillRecord* SkillRecordOf(int skillId) {
  ISkillTable* table = SkillTable();
  ISkill* skill = table ? table->GetSkill(skillId) : nullptr;
  return skill ? skill->GetRecord() : nullptr;
}

}  // namespace

// Only the low 16 bits count as the level: 0x10003 reads as 3. A missing service answers 0, the
// same as a skill at level 0.
int GetSkillLevel(u16 skillId) {
  ISkillData* skills = Data<ISkillData>(DATA_SKILLS);
  return skills ? skills->GetSkillLevel(skillId) & 0xFFFF : 0;
}

int HasSkill(u16 skillId) { return GetSkillLevel(skillId) != 0 ? 1 : 0; }

// Only a state above zero counts; zero, a negative state and a missing service all answer 0.
int CheckSkillState(int skillId) {
  ISkillData* skills = Data<ISkillData>(DATA_SKILLS);
  return skills && skills->GetSkillState(skillId) > 0 ? 1 : 0;
}

int GetCurrentForm() {
  ISkillData* skills = Data<ISkillData>(DATA_SKILLS);
  return skills ? skills->GetCurrentForm() : 0;
}

// Here -1 stands for a missing service, so a caller can tell it from a switch value of 0.
int GetFormSkillSwitch() {
  ISkillData* skills = Data<ISkillData>(DATA_SKILLS);
  return skills ? skills->GetFormSkillSwitch() : -1;
}

// The difference is not floored at zero: level 10 with 12 points spent gives -2. So a negative
// answer does not by itself mean that the service is missing.
int GetFreeCultivationLevels() {
  ISkillData* skills = Data<ISkillData>(DATA_SKILLS);
  if (!skills) return -1;
  // Both come from the host: computed wide, held to what an int can say.
  return ClampToInt(int64_t(GetCultivationLevel()) - skills->GetSpentGeniusPoints());
}

IWorkSkill* GetWorkSkillByType(u8 type) {
  IWorkSkillData* work = Data<IWorkSkillData>(DATA_WORKSKILLS);
  return work ? work->GetWorkSkill(type) : nullptr;
}

IWorkSkill* GetWorkSkill(u8 type) { return GetWorkSkillByType(type); }

// The table's key packs the level into the high 16 bits and the skill id into the low 16: skill
// 500 at level 3 asks for 3 * 65536 + 500 = 197108.
int GetSkillValue(u16 skillId, u16 level) {
  ISkillTable* table = SkillTable();
  if (!table) return 0;
  int value = table->GetSkillValue((u32(level) << 16) | skillId, 6);
  return OwnValueOr(Data<ISkillData>(DATA_SKILLS), skillId, value);
}

// Works in three steps whose order matters: the table's value for the skill, then the substitute's
// value while a soul is summoned, then the skill service's own value, which wins over both.
int GetSkillCoolGroup(int skillId, int level) {
  ISkillTable* table = SkillTable();
  if (!table) return 0;
  int group = table->GetSkillValue(u32(skillId & 0xFFFF) | u32(level) << 16, 6);
  IGameData* data = GameData();
  ISkillData* skills = Data<ISkillData>(DATA_SKILLS);
  if (data && skills && data->HasSummonedSoul()) {
    int substitute = skills->GetSubstituteSkill(skillId);
    // A substitute of 0 or less means there is none, and the first group stays. The mask keeps the
    // id from running into the level bits of the key.
    if (substitute > 0) group = table->GetSkillValue(u32(substitute & 0xFFFF) | u32(level) << 16, 6);
  }
  // The own value is looked up under the skill first asked for, even when the group came from its
  // substitute.
  return OwnValueOr(skills, u16(skillId), group);
}

// An unknown skill answers 0 too, so 0 alone does not prove that the skill is active.
int IsPassiveSkill(int skillId) {
  const SkillRecord* record = SkillRecordOf(skillId);
  return record && record->active == 0 ? 1 : 0;
}

int GetSkillUseType(int skillId) {
  const SkillRecord* record = SkillRecordOf(skillId);
  return record ? record->useType : -1;
}

// Both an unknown skill and a passive one answer 65535, while GetSkillUseType gives -1 for the
// unknown and the real use type for the passive.
int GetActiveSkillUseType(int skillId) {
  const SkillRecord* record = SkillRecordOf(skillId);
  return record && record->active ? record->useType : 65535;
}

int IsPassivePetSkill(int skillId) {
  const SkillRecord* record = PetSkillRecordOf(skillId);
  return record && record->active == 0 ? 1 : 0;
}

// The kind decides which text of the base record is given: a group with kind 1 gives text2 even if
// it has kind 2 as well. The answer is null, not an empty text, when neither exists, so callers
// must test it.
const char* GetSkillDesc(int skillId) {
  ISkillTable* table = SkillTable();
  ISkillGroup* group = table ? table->GetSkillGroup(skillId) : nullptr;
  const SkillBaseRecord* base = group ? group->GetBaseRecord() : nullptr;
  if (!base) return nullptr;
  if (group->GetKindRecord(1)) return base->text2;
  if (group->GetKindRecord(2)) return base->text1;
  return nullptr;
}

IBitmap* GetSkillIcon(int skillId, int index) {
  if (index < 0 || index > 3) return nullptr;
  const SkillRecord* record = SkillRecordOf(skillId);
  return record ? IconOrNull(index, record->iconIds) : nullptr;
}

IBitmap* GetPetSkillIcon(int skillId, int index) {
  if (index < 0 || index > 3) return nullptr;
  const SkillRecord* record = PetSkillRecordOf(skillId);
  return record ? IconOrNull(index, record->iconIds) : nullptr;
}

// Reads the icons of the group's base record, so the answer does not depend on which kinds the
// group has.
IBitmap* GetSkillIconByIndex(int skillId, int index) {
  if (index < 0 || index > 3) return nullptr;
  ISkillTable* table = SkillTable();
  ISkillGroup* group = table ? table->GetSkillGroup(skillId) : nullptr;
  const SkillBaseRecord* base = group ? group->GetBaseRecord() : nullptr;
  return base ? IconOrNull(index, base->iconIds) : nullptr;
}

// The definition has a single icon, so each index from 0 to 3 gives the same picture and others
// give null. The middle argument is ignored.
IBitmap* GetPetSkillDefIcon(int petSkillId, int, int index) {
  if (index < 0 || index > 3) return nullptr;
  IDataCenter* dc = DataCenter();
  const SPetSkillDef* def = dc ? dc->GetPetSkillDef(petSkillId) : nullptr;
  return def ? GetIconImage(def->iconId) : nullptr;
}
