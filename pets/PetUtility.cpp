/*
 * Gives the pet windows their display words, finds the summoned pet's actor and passes summon and
 * recall requests to the pet data. The word functions depend only on their argument and have a
 * fallback for codes outside their tables, while the other functions ask the host's services anew
 * on each call. The revive helper weighs the pet's health against a set percentage and has the bag
 * window use an item. FillPetRows builds a list box and a key vector that must be kept together.
 */
#include "pets/PetUtility.h"

#include <cstdio>

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PetRecord.h"
#include "pets/PetResExcludeTable.h"
#include "platform/orlith/XListBox.h"

namespace {

const char kUnknown[] = "未知";

const char* const kSoulStages[] = {"始魂", "元魂", "劫魂"};
const char* const kTempers[] = {"未知", "胆小", "谨慎", "精明", "忠诚", "普通", "勇敢", "无谋", "普通"};
// An entry here describes the temper at the same index in kTempers, so the two must keep the same
// order.
const char* const kTemperDescs[] = {
    kUnknown,
    "胆小的战魂释放：\r\n炎击、冰击、雷击、暗击、软弱等技能和法师方向技能的概率较高",
    "谨慎的战魂释放：\r\n震击、卸力、护身、残废、虚灵等技能和神医方向技能的概率较高",
    "精明的战魂释放：\r\n残废、虚灵、喂毒、缚足等技能和暗巫方向技能的概率较高",
    "忠诚的战魂释放：\r\n刚力、敏锐、疾风、霸体、精力、噬魂、破法等技能和盾战方向技能的概率较高",
    "普通的战魂释放各个技能的概率较为平均，但释放弓手方向技能的概率较高",
    "勇猛的战魂释放：\r\n衰弱、连击、猛击、噬魂、破法、震击等技能和魔医方向技能的概率较高",
    "无谋的战魂释放：\r\n猛击和连击等技能和斧战方向技能的概率较高",
};
const char* const kGrades[] = {"普通", "优秀", "杰出", "卓越", "完美"};
const char* const kDiets[] = {"草食性", "肉食性", "人形", "非人形"};
const char* const kStageLevels[] = {"20级", "35级", "50级", "65级", "80级", "95级", "110级"};
const char* const kSummonResults[] = {
    "",
    "此战魂已经被召唤。",
    "不存在该战魂。",
    "已有其他战魂召唤出来了。",
    "您的战魂快乐度不足，请您喂食和战魂食性相符合的食品。",
    "很抱歉，由于不知名原因，而召唤不出战魂。",
};

// The entry of a table by a code's low byte, or the fallback beyond it.
template <size_t N>
const char* ByLowByte(const char* const (&table)[N], int code, const char* fallback) {
  // Only the low byte counts: 258 picks entry 2, and -1 becomes 255 and gives the fallback.
  unsigned i = u8(code);
  return i < N ? table[i] : fallback;
}

constexpr int kStateBlockA = 1780, kStateBlockB = 1781;
constexpr int kExtraValues = 44;
constexpr int kAttrHp = 7, kAttrMaxHp = 8;
constexpr int kBagUseItem = 5;  // the bag window uses one item of a type

}  // namespace

CPetUtility& CPetUtility::Get() {
  static CPetUtility s_instance;
  return s_instance;
}

const char* CPetUtility::GetSoulStageName(int code) {
  return ByLowByte(kSoulStages, GetSoulStage(code), kUnknown);
}

const char* CPetUtility::GetTemperName(int code) { return ByLowByte(kTempers, code, kUnknown); }
const char* CPetUtility::GetTemperDesc(int code) { return ByLowByte(kTemperDescs, code, kUnknown); }
const char* CPetUtility::GetGradeName(int code) { return ByLowByte(kGrades, code, kUnknown); }

// Diets count from 1, and the whole value is tested, not its low byte: 1 gives the first entry,
// while 0, 5 and 257 are unknown.
const char* CPetUtility::GetDietName(int diet) { return diet >= 1 && diet <= 4 ? kDiets[diet - 1] : kUnknown; }

const char* CPetUtility::GetStageLevelText(int code) { return ByLowByte(kStageLevels, code, ""); }

const char* CPetUtility::GetSkillKindName(int kind) {
  unsigned k = u8(kind);
  return k == 0 ? "被动技能" : k <= 3 ? "主动技能" : k <= 7 ? "手动技能" : "";
}

const char* CPetUtility::GetLevelWord(int value) {
  // Upper bounds are inclusive: 20 is still the lowest word, 21 the next, and anything above 80
  // the highest.
  return value <= 20 ? "非常低" : value <= 40 ? "低" : value <= 60 ? "普通" : value <= 80 ? "高" : "非常高";
}

// A null pointer equals nothing, not even another null.
bool CPetUtility::IsSameKey(const SGuid* a, const SGuid* b) { return a && b && *a == *b; }

bool CPetUtility::IsNullKey(const SGuid* key) { return !key || *key == SGuid(); }

bool CPetUtility::IsLevelBandInMask(unsigned mask, int level) {
  // Levels 40 to 79 test bit 1, 80 to 99 bit 2, and 100 up bit 4; below 40 the answer is false for
  // any mask. Mask 5 accepts level 120 but not 85.
  unsigned band = level >= 100 ? 4 : level >= 80 ? 2 : level >= 40 ? 1 : 0;
  return (mask & band) != 0;
}

IGameObject* CPetUtility::GetSummonedPetActor() {
  IPetData* pets = GetPetData();
  if (!pets) return nullptr;
  u64 id = pets->GetSummonedPetId();
  return FindCharacter(u32(id), u32(id >> 32));
}

const void* CPetUtility::GetSummonedPetProps() {
  IGameObject* actor = GetSummonedPetActor();
  IObjectKindInfo* kind = actor ? actor->GetKindInfo() : nullptr;
  return kind && kind->GetKind() == OBJKIND_PET ? actor->GetPetProps() : nullptr;
}

unsigned CPetUtility::MapResId(unsigned resId) {
  unsigned mapped = CPetResExcludeTable::Get().Lookup(resId);
  // A lookup result of 0 means no replacement, and the id is returned unchanged.
  return mapped >= 1 ? mapped : resId;
}

int CPetUtility::SummonPet(const SGuid* key) {
  IPetData* pets = GetPetData();
  if (!pets || IsNullKey(key)) return 0;
  return pets->Summon(key);
}

// The buffer must hold 128 bytes. A code outside 1 to 6 leaves it untouched, so the caller sets it
// beforehand; code 1 writes an empty string.
void CPetUtility::GetSummonResultText(int code, char* text) {
  if (!text || code < 1 || code > 6) return;
  snprintf(text, 128, "%s", kSummonResults[code - 1]);
}

int CPetUtility::RecallCurrentPet() {
  IPetData* pets = GetPetData();
  IPetInfo* current = GetCurrentPetInfo();
  return pets && current ? pets->Recall(current->GetKey()) : 0;
}

bool CPetUtility::HasNoCurrentPet() { return GetCurrentPetInfo() == nullptr; }

CPetReviveHelper& CPetReviveHelper::Get() {
  static CPetReviveHelper s_instance;
  return s_instance;
}

int CPetReviveHelper::Execute() {
  const void* record = RecordOf(GetCurrentPetInfo());
  if (!record) return kNoPet;
  IDataCenter* center = DataCenter();
  if (!center || !center->GetSoulLevelDef(petrecord::U8(record, PET_LEVEL), petrecord::U8(record, PET_KIND)))
    return kNoHp;
  u32 hp = petrecord::U32(record, PET_HP);
  i32 values[kExtraValues] = {};
  const void* direction = center->GetSoulExtraPropC(petrecord::U8(record, PET_ADVANCE_STAGE));
  // Must run before GetSoulExtraPropA, which takes the values filled in here.
  center->GetSoulExtraPropB(record, values, kExtraValues);
  const i32* computed = center->GetSoulExtraPropA(record, values, direction);
  if (!computed) return kNoHp;
  i32 maxHp = computed[0];
  // With the actor present, its live values replace both the recorded health and the computed
  // maximum.
  if (IGameObject* actor = CPetUtility::GetSummonedPetActor()) {
    hp = u32(actor->GetAttr(kAttrHp));
    maxHp = actor->GetAttr(kAttrMaxHp);
  }
  if (maxHp < 1) return kNoHp;
  // Widened to 64 bits because health times 100 can pass 32 bits. The division rounds down: 299 of
  // 1000 is 29, which a threshold of 30 acts on, while 300 gives 30 and does not.
  u32 percent = u32(u64(hp) * 100 / u32(maxHp));
  if (u32(m_nHpPercent) <= percent || m_nItemId == kNoItem || HasState(kStateBlockA) || HasState(kStateBlockB))
    return kDone;
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_PACKAGE, kBagUseItem, int(m_nItemId), 0);
  return kDone;
}

// Each row's value is its index in keys. Pets without info are skipped in both, so if the second
// of three is missing, rows 0 and 1 stand for the first and third. Null arguments leave the list
// and keys unchanged.
bool FillPetRows(XListBox* list, std::vector<SGuid>* keys) {
  IPetData* pets = GetPetData();
  if (!pets || !list || !keys) return false;
  list->ResetContent();
  keys->clear();
  int count = 0;
  const SGuid* all = pets->GetPetKeys(&count);
  for (int i = 0; all && i < count; ++i) {
    IPetInfo* info = pets->GetPetInfo(&all[i]);
    if (!info) continue;
    // The size is read before the key is added, which makes it the index that key is about to get.
    list->AddString(petrecord::Name(RecordOf(info)).c_str(), u32(keys->size()));
    keys->push_back(all[i]);
  }
  return true;
}
