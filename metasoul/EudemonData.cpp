/*
 * Looks up eudemon records through the game host and turns them into skill readings, attribute
 * totals and tooltip text. ReadEudemonSet walks the pieces and hands each attribute or effect to a
 * callback; CEudemonTotals::Add can take those pairs, and EudemonCriticalTip prints some of the
 * sums. The lookups return null or zero when a link in the chain is missing, so a failed read
 * shows up as false, a stopped reading or an empty text. Quality numbers run through all of it:
 * they index the colour tags and names, and, less one, a star ring's bound effects.
 */
#include "metasoul/EudemonData.h"

#include <cstring>

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"

namespace {

// Indexed by quality 0 to 5. The bound skill tip also uses tag 0 for effect text and tag 1 for its
// hints, whatever the quality.
const char* const kColorTags[] = {"[:255,255,100,c]", "[:000,255,000,c]", "[:010,101,251,c]",
                                  "[:255,192,000,c]", "[:255,000,000,c]", "[:156,065,225,c]"};
const char* const kQualityNames[] = {"", "绿色", "蓝色", "橙色", "大红", "紫色"};
constexpr int kTopQuality = 5;
constexpr size_t kTipLine = 255;  // lines are formatted into 256 bytes

enum : int {
  ATTR_ALL_ELEMENT_DEFENCE = 26,
  ATTR_BOTH_REDUCTIONS = 30,
  ATTR_BOTH_CRITICAL_REDUCTIONS = 308,
  ATTR_EFFECT = 297,
};

ISkillText* SkillTexts() { return g_pGameHost ? g_pGameHost->GetSkillText() : nullptr; }

// One effect id gives one pair, its kind as the attribute id and its value as the amount. texts
// must not be null; the caller tests it first.
void AddEffect(ISkillText* texts, int effectId, const EudemonAdd& add) {
  add(texts->GetEffectKind(effectId), texts->GetEffectValue(effectId));
}

// The lowest quality so far; 0 stands for none yet.
void TakeQuality(SEudemonSetReading* set, int quality) {
  if (set->lowestQuality == 0 || quality < set->lowestQuality) set->lowestQuality = quality;
}

}  // namespace

const char* GetQualityColorTag(int quality) { return quality >= 0 && quality <= kTopQuality ? kColorTags[quality] : ""; }
const char* GetQualityName(int quality) { return quality >= 1 && quality <= kTopQuality ? kQualityNames[quality] : ""; }

IEudemonTable* EudemonTable() {
  IDataCenter* center = DataCenter();
  return center ? center->GetEudemonTable() : nullptr;
}

// The cast is unchecked, so dataId must name an object that really is an IDataService.
IDataService* EudemonService(int dataId) { return static_cast<IDataService*>(GetDataObject(GameData(), dataId)); }

IItemContainer* EudemonContainer(int dataId) {
  IDataService* service = EudemonService(dataId);
  return service ? service->GetPackage() : nullptr;
}

int PlayerAttr(IGameData* source, int attr) { return source ? source->GetAttr(attr) : 0; }

// out is written only once every lookup has succeeded, so a false return leaves it as it was.
// Skill data and definition are copied, but the object stays a plain pointer.
bool ReadEudemonSkill(IGameObject* object, bool checkUsable, SEudemonSkillItem* out) {
  if (!object) return false;
  if (checkUsable) {
    IObjectKindInfo* kind = object->GetKindInfo();
    if (!kind || !kind->IsValid()) return false;
  }
  const SEudemonSkillData* data = object->GetEudemonSkill();
  IEudemonTable* table = EudemonTable();
  if (!data || data->skillId == 0 || !table) return false;
  const SEudemonSkillDef* def = table->GetSkillDef(data->skillId);
  if (!def) return false;
  out->object = object;
  out->data = *data;
  out->def = *def;
  return true;
}

bool ReadEudemonSkill(IViewBoxItem* item, bool checkUsable, SEudemonSkillItem* out) {
  if (!item) return false;
  // The 64-bit id is split for the lookup, low half first: 0x0000000500000002 is looked up as 2
  // and 5.
  const u64 id = item->GetObjectId();
  return ReadEudemonSkill(FindObject(u32(id), u32(id >> 32)), checkUsable, out);
}

// Skill cells that can't be read are skipped and merely keep the set from being complete, while a
// missing table, ring definition, ring object or skill text source ends the reading with stopped
// set. Whatever was passed to add before that point stays added.
SEudemonSetReading ReadEudemonSet(const SEudemonPiece pieces[EUDEMON_PIECES], IEudemonTable* table,
                                  const EudemonAdd& add) {
  SEudemonSetReading set;
  if (!table) {
    set.stopped = true;
    return set;
  }
  for (int cell = 1; cell <= EUDEMON_SKILL_CELLS; ++cell) {
    const SEudemonPiece& piece = pieces[cell];
    if (!piece.present || !piece.object) continue;
    IObjectKindInfo* kind = piece.object->GetKindInfo();
    const SEudemonSkillData* data = kind && kind->IsValid() ? piece.object->GetEudemonSkill() : nullptr;
    const SEudemonSkillDef* found = data ? table->GetSkillDef(data->skillId) : nullptr;
    if (!found || found->quality < 0 || found->quality > kTopQuality) continue;
    const SEudemonSkillDef def = *found;
    // The low three bits are the grade, 0 to 7; flags of 13 give grade 5, and the remaining 8 is
    // the silver flag.
    const int grade = data->flags & kEudemonGradeMask;
    ++set.counted;
    TakeQuality(&set, def.quality);
    for (int j = 0; j < EUDEMON_ATTRS; ++j) {
      const SEudemonAttrDef* attr = table->GetAttrDef(def.attrIds[j]);
      // Grade 0 has to be excluded because the bonus index is grade - 1. A value of 40 at grade 3
      // with bonus[2] of 15 is added as 55.
      if (attr && data->values[j] > 0 && attr->attr > 0 && grade > 0)
        add(attr->attr, AddClamped(data->values[j], attr->bonus[grade - 1]));
    }
    // Bits are numbered by cell, so a grade 6 skill in cell 3 sets 8 and bit 0 stays clear.
    if (grade >= 6) set.glowingCells |= 1 << cell;
  }
  const SEudemonPiece& ring = pieces[EUDEMON_RING_CELL];
  set.ringPresent = ring.present;
  if (!ring.present) return set;
  const SStarRingDef* def = table->GetStarRingDef(int(ring.typeId));
  if (!def || !ring.object) {
    set.stopped = true;
    return set;
  }
  set.ring = *def;
  set.ringRead = true;
  // The ring's own quality takes part in the minimum, so a ring below its skills lowers the bound
  // skill too.
  TakeQuality(&set, set.ring.quality);
  ++set.counted;
  const char* name = ring.object->GetItemName();
  set.ringName = name ? name : "";
  ISkillText* texts = SkillTexts();
  if (!texts) {
    set.stopped = true;
    return set;
  }
  AddEffect(texts, set.ring.effect, add);
  // Complete needs seven readable skills plus the ring. With skills of quality 3 and 4 and a ring
  // of 5 the lowest is 3, and bound[2] is added.
  if (set.lowestQuality >= 1 && set.lowestQuality <= kTopQuality && set.Complete())
    AddEffect(texts, set.ring.bound[set.lowestQuality - 1], add);
  return set;
}

// ---- totals -----------------------------------------------------------------------------------

const int CEudemonTotals::kIds[kCount] = {6, 16, 28, 29, 42, 24, 20, 21, 22, 23, 301, 305, 300, 306, 307};

void CEudemonTotals::Reset() { std::memset(m_totals, 0, sizeof m_totals); }

// An untracked id gives 0, the same as a tracked one to which nothing was added.
int CEudemonTotals::Get(int attr) const {
  for (int i = 0; i < kCount; ++i)
    if (kIds[i] == attr) return m_totals[i];
  return 0;
}

// Composite ids are spread over the tracked ids they stand for, and any other id goes to
// AddTracked, which drops it silently if it isn't in kIds.
void CEudemonTotals::Add(int attr, int value) {
  if (attr <= 0 || value < 0) return;
  switch (attr) {
    case ATTR_ALL_ELEMENT_DEFENCE:
      for (int id : {20, 21, 22, 23}) Add(id, value);
      return;
    case ATTR_BOTH_REDUCTIONS:
      Add(28, value);
      Add(29, value);
      return;
    case ATTR_BOTH_CRITICAL_REDUCTIONS:
      Add(306, value);
      Add(307, value);
      return;
    // Here value is an effect id, not an amount. Kinds 24 and 26 both raise 24 and 20 to 23, kinds
    // 6 and 16 raise both 6 and 16, and other kinds add nothing.
    case ATTR_EFFECT: {
      ISkillText* texts = SkillTexts();
      if (!texts) return;
      // The effect's amount is added as it stands: only the id passed in is tested.
      const int kind = texts->GetEffectKind(value), amount = texts->GetEffectValue(value);
      if (kind == 24 || kind == 26)
        for (int id : {24, 20, 21, 22, 23}) AddTracked(id, amount);
      else if (kind == 6 || kind == 16)
        for (int id : {6, 16}) AddTracked(id, amount);
      return;
    }
    default:
      AddTracked(attr, value);
  }
}

void CEudemonTotals::AddTracked(int attr, int value) {
  for (int i = 0; i < kCount; ++i)
    if (kIds[i] == attr) m_totals[i] = int(u32(m_totals[i]) + u32(value));  // wraps, never overflows
}

// ---- texts ------------------------------------------------------------------------------------

std::string FormatCriticalChance(int total) {
  // The half is pushed up before printing because 1.25 is exact in binary and could print as 1.2.
  // 125 becomes 130 and prints 1.3%, while 124 stays and prints 1.2%. The sum is 64-bit so that a
  // total near the int limit can't overflow.
  const int64_t rounded = total % 10 >= 5 ? int64_t(total) + 5 : total;
  return StrFormatCut(127, "%.1f%%", double(rounded) / 100.0);
}

std::string EudemonCriticalTip(const CEudemonTotals& totals) {
  const char* const white = "[:255,255,255,c]";
  std::string tip;
  auto line = [&tip](const std::string& text) { tip += text + "\r\n"; };
  line(StrFormatCut(127, "%s物理致命一击伤害增加：%d", white, totals.Get(301)));
  line(StrFormatCut(127, "%s法术致命一击伤害增加：%d", white, totals.Get(305)));
  line(StrFormatCut(127, "%s降低被致命一击率：%s", white, FormatCriticalChance(totals.Get(300)).c_str()));
  line(StrFormatCut(127, "%s被物理致命一击伤害减少：%d", white, totals.Get(306)));
  line(StrFormatCut(127, "%s被法术致命一击伤害减少：%d", white, totals.Get(307)));
  return tip;
}

// Cells 1 to 3 give the same text at every level. Cell 5 opens at level 5, so level 4 gets the
// locked text and level 5 the normal one. kOpensAt must stay in step with EudemonOpenCells.
std::string EudemonEmptySkillTip(int cell, int level) {
  const char* const earned = "通过技能领悟获得的守护神技能";
  if (cell < 1 || cell > EUDEMON_SKILL_CELLS) return "";
  if (cell <= 3) return earned;
  static const int kOpensAt[] = {3, 5, 7, 9};  // cells 4 to 7
  const int opens = kOpensAt[cell - 4];
  return level < opens ? StrFormatCut(511, "该技能栏在守护神等级达到%d级开启", opens) : earned;
}

// With lowest 2 and a ring of quality 4, the tip shows bound[1] in colour 2, names quality 4 as
// the highest reachable, then previews bound[2] in colour 3. Unless skillsFilled is set, only the
// inactive form with its condition is returned.
std::string EudemonBoundSkillTip(int lowest, const SStarRingDef& ring, const char* ringName, bool skillsFilled) {
  ISkillText* texts = SkillTexts();
  if (!texts || lowest < 1 || lowest > kTopQuality) return "";
  auto effectText = [texts](int effectId) {
    const char* text = texts->GetText(effectId);
    return std::string(text ? text : "");
  };
  const std::string name = FieldText(ring.name);
  std::string tip;
  if (!skillsFilled) {
    tip += StrFormatCut(kTipLine, "%s%s(未激活)", GetQualityColorTag(lowest), name.c_str()) + "\r\n";
    tip += "\r\n";
    tip += StrFormatCut(kTipLine, "%s%s", GetQualityColorTag(0), effectText(ring.bound[lowest - 1]).c_str()) + "\r\n\r\n";
    tip += "[:255,255,255,c] 本技能只有在7个守护神技能全部装配的情况下才能激活\r\n";
    return tip;
  }
  tip += StrFormatCut(kTipLine, "%s%s", GetQualityColorTag(lowest), name.c_str()) + "\r\n";
  tip += "\r\n";
  tip += StrFormatCut(kTipLine, "%s%s", GetQualityColorTag(0), effectText(ring.bound[lowest - 1]).c_str()) + "\r\n\r\n";
  tip += GetQualityColorTag(1);
  tip += ring.quality == lowest ? std::string("该技能已经是最高品质了")
                                : StrFormatCut(kTipLine, "该技能最高可以提升到%s品质", GetQualityName(ring.quality));
  tip += "\r\n";
  tip += std::string(GetQualityColorTag(1)) + "本命技能的品质与7个已装配的守护神技能中品质最低的一个相同\r\n\r\n";
  // The next quality's effect exists only up to the top quality.
  const int next = lowest + 1;
  if (lowest < ring.quality && next <= kTopQuality) {
    tip += "[:255,255,255,c]下个品质\r\n";
    tip += StrFormatCut(kTipLine, "%s%s", GetQualityColorTag(next), name.c_str()) + "\r\n";
    tip += "\r\n";
    tip += StrFormatCut(kTipLine, "%s%s", GetQualityColorTag(0), effectText(ring.bound[next - 1]).c_str()) + "\r\n\r\n";
  }
  tip += StrFormatCut(kTipLine, "%s%s的本命技能", GetQualityColorTag(1), ringName ? ringName : "") + "\r\n";
  return tip;
}

// The count includes the ring in cell 0: level 4 gives 5, which is the ring and skill cells 1 to
// 4.
int EudemonOpenCells(int level) {
  if (level >= 9) return 8;
  if (level >= 7) return 7;
  if (level >= 5) return 6;
  if (level >= 3) return 5;
  return 4;
}
