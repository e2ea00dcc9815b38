// The pet record: 149 bytes, little-endian, read by byte offset. The host hands it out
// (IPetInfo::GetRecord, IPetData::GetPet) and the server sends it inside the answer
// that shows another player's pet, so its layout is fixed to the byte. The host may
// reuse its buffer: whoever keeps a record between calls keeps a copy of the bytes.
#pragma once

#include <cstring>
#include <string>

#include "contract/GameHost.h"
#include "core/Utility.h"

enum : int {
  PET_RECORD_SIZE = 149,
  PET_OBJECT_ID = 0,       // u64, the pet actor
  PET_KEY = 8,             // SGuid
  PET_LINKED_KEY = 24,     // SGuid, all zero when none
  PET_NAME = 40,           // GBK, at most 16 bytes and a zero
  PET_NAME_SIZE = 17,      // ends before the stage level code
  PET_STAGE_LEVEL = 57,    // u8, 0..6
  PET_RANK = 58,           // u8, the advance record's second key
  PET_LEVEL = 59,          // u8
  PET_GROWTH_GRADE = 60,   // u8, 0..4
  PET_KIND = 64,           // u8
  PET_SOUL_CODE = 65,      // u8: bit 0 yin or yang, code / 2 the soul stage
  PET_CULTIVATION = 66,    // u8
  PET_COMPREHENSION = 67,  // u8
  PET_TEMPER = 68,         // u8, 0..7
  PET_LEVEL_BAND = 74,     // u8, a mask
  PET_COMPREHEND_CHANCES = 75,
  PET_FREE_POINTS = 76,    // u16
  PET_ATTRIBUTES = 78,     // five u16
  PET_HP = 88,             // u32
  PET_HAPPINESS = 92,      // u32
  PET_LIFE = 96,           // u32, remaining
  PET_EXP = 100,           // u32
  PET_TALENTS = 104,       // five u32: strength, constitution, agility, intelligence, spirit
  PET_SAFE_MARK_END = 124, // u32, calendar seconds; 0 none, 0x7FFFFFFF permanent
  PET_SKILLS = 128,        // six entries of {u16 pet skill id, u8}
  PET_SKILL_ENTRY_SIZE = 3,
  PET_SKILL_COUNT = 6,
  PET_ADVANCE_STAGE = 146, // u8, 1..7 the direction once advanced
  PET_ADVANCE_LEVEL = 147, // u16, 0 not advanced
};
static_assert(PET_ADVANCE_LEVEL + 2 == PET_RECORD_SIZE, "the pet record ends with its advance level");
static_assert(PET_NAME + PET_NAME_SIZE == PET_STAGE_LEVEL, "the name ends before the stage level code");
// The offsets are those of the contract's record, field by field.
#define PET_FIELD_AT(at, field) static_assert(at == __builtin_offsetof(SPetRecord, field), #field)
PET_FIELD_AT(PET_OBJECT_ID, objectId);
PET_FIELD_AT(PET_KEY, key);
PET_FIELD_AT(PET_LINKED_KEY, linkedKey);
PET_FIELD_AT(PET_NAME, name);
PET_FIELD_AT(PET_STAGE_LEVEL, stageLevel);
PET_FIELD_AT(PET_RANK, rank);
PET_FIELD_AT(PET_LEVEL, level);
PET_FIELD_AT(PET_GROWTH_GRADE, growthGrade);
PET_FIELD_AT(PET_KIND, kind);
PET_FIELD_AT(PET_SOUL_CODE, soulCode);
PET_FIELD_AT(PET_CULTIVATION, cultivation);
PET_FIELD_AT(PET_COMPREHENSION, comprehension);
PET_FIELD_AT(PET_TEMPER, temper);
PET_FIELD_AT(PET_LEVEL_BAND, levelBand);
PET_FIELD_AT(PET_COMPREHEND_CHANCES, comprehendChances);
PET_FIELD_AT(PET_FREE_POINTS, freePoints);
PET_FIELD_AT(PET_ATTRIBUTES, attributes);
PET_FIELD_AT(PET_HP, hp);
PET_FIELD_AT(PET_HAPPINESS, happiness);
PET_FIELD_AT(PET_LIFE, life);
PET_FIELD_AT(PET_EXP, exp);
PET_FIELD_AT(PET_TALENTS, talents);
PET_FIELD_AT(PET_SAFE_MARK_END, safeMarkEnd);
PET_FIELD_AT(PET_SKILLS, skills);
PET_FIELD_AT(PET_ADVANCE_STAGE, advanceStage);
PET_FIELD_AT(PET_ADVANCE_LEVEL, advanceLevel);
#undef PET_FIELD_AT
static_assert(PET_RECORD_SIZE == sizeof(SPetRecord) && PET_NAME_SIZE == sizeof(SPetRecord::name) &&
                  PET_SKILL_ENTRY_SIZE == sizeof(SPetRecord::skills[0]),
              "pet record sizes");

// Reads of a record the caller holds; null reads as zero.
namespace petrecord {

inline u8 U8(const void* r, int at) { return r ? static_cast<const u8*>(r)[at] : 0; }
inline u16 U16(const void* r, int at) {
  u16 v = 0;
  if (r) memcpy(&v, static_cast<const u8*>(r) + at, sizeof v);
  return v;
}
inline u32 U32(const void* r, int at) {
  u32 v = 0;
  if (r) memcpy(&v, static_cast<const u8*>(r) + at, sizeof v);
  return v;
}
inline u64 U64(const void* r, int at) {
  u64 v = 0;
  if (r) memcpy(&v, static_cast<const u8*>(r) + at, sizeof v);
  return v;
}
inline SGuid Key(const void* r, int at = PET_KEY) {
  SGuid key;
  if (r) memcpy(static_cast<void*>(&key), static_cast<const u8*>(r) + at, sizeof key);
  return key;
}
// The name, ending inside its 17 bytes whatever the record holds.
inline std::string Name(const void* r) {
  if (!r) return std::string();
  return FieldText(static_cast<const char*>(r) + PET_NAME, PET_NAME_SIZE);
}
inline int SkillId(const void* r, int i) { return U16(r, PET_SKILLS + i * PET_SKILL_ENTRY_SIZE); }
// Advanced: a direction 1..7 and a level above 0.
inline bool IsAdvanced(const void* r) {
  u8 stage = U8(r, PET_ADVANCE_STAGE);
  return stage >= 1 && stage <= 7 && U16(r, PET_ADVANCE_LEVEL) > 0;
}

}  // namespace petrecord

// The record of a pet's info, null for none.
inline const void* RecordOf(IPetInfo* info) { return info ? info->GetRecord() : nullptr; }
