/*
 * Writes the description of a metasoul, an object reached through an item or handed over directly.
 * BuildForItem, SetItemByGuid and SetItem choose the metasoul and the item and pick the colours by
 * its stage; Build then adds the sections in display order. Each section goes through a table of
 * member functions indexed by section id, and AddSection does nothing without a metasoul, so the
 * section methods use m_pPart untested. Their numbers come from Prop and from data center lookups
 * keyed by those properties.
 */
#include "itemdesc/MetasoulToolTipBuilder.h"

#include <cstdint>
#include <cstring>

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"
#include "itemdesc/ToolTipLines.h"

namespace {

constexpr size_t kLineSize = 64;
constexpr int kItemDurability = 5;

const char* const kGrey = "[:146,146,146,c]";
// Indexed by the number of filled slots, 0 to 5, without a range test; the six entries must match
// the five slots counted in AddTitle.
const char* const kTitleColours[] = {"[:254,254,254,c]", "[:254,254,254,c]", "[:033,254,000,c]",
                                     "[:008,101,254,c]", "[:247,004,239,c]", "[:254,000,000,c]"};
const char* const kAgeStages[] = {"未知", "初生", "幼年", "成熟", "精英", "禁卫"};
const char* const kGrowthGrades[] = {"普通", "优秀", "杰出", "卓越", "完美"};
const char* const kPersonalities[] = {"", "胆小", "谨慎", "精明", "忠诚", "普通", "勇敢", "无谋"};
const char* const kBodyNumerals[] = {"零", "一", "二", "三", "四", "五", "六", "七"};
const int kEfficiency[] = {0, 20, 40, 60, 80, 100};

// An index outside the table gives the fallback text, so an unexpected property value shows as an
// empty word instead of reading past the end.
const char* Pick(const char* const* table, int count, int index, const char* otherwise = "") {
  return index >= 0 && index < count ? table[index] : otherwise;
}
// Takes the size from the array itself, so a table can grow without its callers changing.
template <size_t N>
const char* Pick(const char* const (&table)[N], int index, const char* otherwise = "") {
  return Pick(table, int(N), index, otherwise);
}

const char* RankPrefix(int rank) {
  // Ranks 1 to 3 have a name; 0 or anything else gives no prefix.
  static const char* const kRanks[] = {"人阶·", "地阶·", "天阶·"};
  return Pick(kRanks, rank - 1);
}
const char* KindName(int kind) { return kind == 1 ? "武" : kind == 2 ? "英" : "未知"; }
const char* AttackKind(int kind) { return kind == 1 ? "攻击" : kind == 2 ? "防御" : "未知"; }

// The upper ends are inclusive: level 10 still has 400, level 11 has 600. The callers admit only
// levels 0 to 50, so 1600 stands for 41 to 50.
int PointCap(int level) {
  if (level <= 10) return 400;
  if (level <= 20) return 600;
  if (level <= 30) return 900;
  if (level <= 40) return 1200;
  return 1600;
}

// A host text as the host gave it; the lines it joins are not formatted and so not cut.
std::string HostText(const char* text) { return text ? text : ""; }

}  // namespace

CMetasoulToolTipBuilder::CMetasoulToolTipBuilder()
    : m_textColour("[wc]"),
      m_attackColour("[:000,254,006,c]"),
      m_slotColour("[:254,254,153,c]"),
      m_specialColour("[:254,000,254,c]") {
  using B = CMetasoulToolTipBuilder;
  // The position is the section id, so entries must not be reordered: Build and outside callers
  // name sections by number. Id 0 is a placeholder that adds nothing.
  m_sections = {&B::AddNothing,    &B::AddTitle,       &B::AddBody,      &B::AddLevel,      &B::AddEquipLevel,
                &B::AddVital,      &B::AddLifespan,    &B::AddPhysRange, &B::AddMagicRange, &B::AddSoulBlock,
                &B::AddSlots,      &B::AddGrowth,      &B::AddBodyName,  &B::AddEfficiency, &B::AddEmptyLine,
                &B::AddPhysPoints, &B::AddMagicPoints, &B::AddTrigrams,  &B::AddSafeMark};
}

// ---- the item and its metasoul ---------------------------------------------------------------

// The item is kept; it is the equipped source when it is equipment.
void CMetasoulToolTipBuilder::TakeItem(IGameObject* item) {
  m_pItem = item;
  m_pEquipped = nullptr;
  if (!item) return;
  IDataCenter* dc = DataCenter();
  // Without a record the item does not count as equipment, and its durability then plays no part
  // in the efficiency line.
  const SItemDef* def = dc ? dc->GetItemDef(int(item->GetTypeId())) : nullptr;
  if (def && def->mainType == 1) m_pEquipped = item;
}

// A build for no item forgets the last one, so that no section reads an object that may be gone.
int CMetasoulToolTipBuilder::BuildForItem(int, IGameObject* item) {
  m_title.clear();
  TakeItem(item);
  m_pPart = item ? item->GetMetasoul() : nullptr;
  ChooseColours();
  return 1;
}

int CMetasoulToolTipBuilder::SetItemByGuid(u32 guidLow, u32 guidHigh) {
  Clear();
  m_pEquipped = nullptr;
  IGameObject* item = FindObject(guidLow, guidHigh);
  if (item) return BuildForItem(int(item->GetTypeId()), item);
  // With no object found, both pointers are dropped and later sections stay empty, though the
  // result is still 1.
  m_pItem = nullptr;
  m_pPart = nullptr;
  return 1;
}

// The metasoul is kept even if its item is not found; only the safety mark and the durability test
// need the item. The 64-bit guid is split into its low and high halves for the lookup. The text is
// not touched here, as Build clears it.
int CMetasoulToolTipBuilder::SetItem(IMetasoul* part) {
  m_pPart = part;
  u64 guid = part ? part->GetItemGuid() : ~u64(0);
  TakeItem(FindObject(u32(guid), u32(guid >> 32)));
  ChooseColours();
  return 1;
}

void CMetasoulToolTipBuilder::ChooseColours() {
  // The old colours may stay, because no section is added without a metasoul.
  if (!m_pPart) return;
  int stage = m_pPart->GetStage();
  // Stage 0 or efficiency level 0 greys everything, including the ordinary text colour, which the
  // other stages keep.
  if (stage == 0 || m_pPart->GetEfficiencyLevel() == 0) {
    m_textColour = m_attackColour = m_slotColour = m_specialColour = kGrey;
    return;
  }
  // Stages 1 to 3 grey from the attack colour on, one colour fewer a stage; any other
  // stage keeps them all.
  m_textColour = "[wc]";
  // At stage 2, for example, the attack lines keep their colour while the slots and the special
  // slot are grey.
  m_attackColour = stage == 1 ? kGrey : "[:000,254,006,c]";
  m_slotColour = stage == 1 || stage == 2 ? kGrey : "[:254,254,153,c]";
  m_specialColour = stage >= 1 && stage <= 3 ? kGrey : "[:254,000,254,c]";
}

// ---- texts -------------------------------------------------------------------------------------

const char* CMetasoulToolTipBuilder::Build(int fromWarSoul) {
  Clear();
  // The list is the display order, not the numeric one. Section 12 is left out because section 2
  // already shows the same name with its numeral, and section 10 depends on the argument below.
  for (int id : {1, 14, 18, 2, 11, 13, 3, 17, 5, 6, 15, 16, 4, 7, 8, 9}) AddSection(id);
  if (fromWarSoul == 1) {
    AddSection(10);
    m_title += "\r\n[:000,254,000,c]战魂转化而来，拥有抵御战魂部\r\n[:000,254,000,c]分攻击的能力\r\n";
  } else if (fromWarSoul == 0) {
    // Any argument other than 0 or 1 leaves the slots out.
    AddSection(10);
  }
  // The pointer refers to m_title's own buffer and holds only until the text next changes.
  return m_title.c_str();
}

void CMetasoulToolTipBuilder::AddSection(int sectionId) {
  // Guards both the table index and the m_pPart uses in all section methods.
  if (!m_pPart || sectionId < 0 || sectionId >= kSectionCount) return;
  (this->*m_sections[size_t(sectionId)])();
}

void CMetasoulToolTipBuilder::AddTitle() {
  int filled = 0;
  for (int i = 0; i < 5; ++i)
    if (m_pPart->GetSlot(i)) ++filled;
  int level = Prop(3);
  // Ten levels make one age stage: 20 gives 2, 幼年, and 23 gives 3, 成熟. Above 50 the index leaves
  // the table and the stage name is empty.
  int age = level > 0 ? (level + 9) / 10 : level / 10;  // rounded up
  AddLine(FormatLine(kLineSize, "%s%s%s元神(%s)", kTitleColours[filled], RankPrefix(Prop(8)), Pick(kAgeStages, age),
                     KindName(Prop(1))));
}

// Looks the record up by properties 2 and 7. On failure the name is left alone and the callers add
// no line.
bool CMetasoulToolTipBuilder::GetBodyName(std::string* name) {
  IDataCenter* dc = DataCenter();
  const auto* record = dc ? static_cast<const SSoulAdvanceDef*>(dc->GetSoulAdvanceDef(Prop(2), Prop(7))) : nullptr;
  if (!record) return false;
  *name = FieldText(record->name, sizeof record->name);
  return true;
}

void CMetasoulToolTipBuilder::AddBody() {
  std::string name;
  if (GetBodyName(&name))
    AddLine(FormatLine(kLineSize, "%s元身:%s(%s)", m_textColour.c_str(), name.c_str(), Pick(kBodyNumerals, Prop(7))));
}

void CMetasoulToolTipBuilder::AddBodyName() {
  std::string name;
  if (GetBodyName(&name)) AddLine(FormatLine(kLineSize, "%s元身:%s", m_textColour.c_str(), name.c_str()));
}

// The level within the age stage, and the share of the next level's need gathered.
void CMetasoulToolTipBuilder::AddLevel() {
  const char* t = m_textColour.c_str();
  // The tenth level of a stage must read 10, not 0: level 23 shows 3 and level 20 shows 10, which
  // agrees with the rounding in AddTitle.
  int lv = Prop(3) % 10;
  if (lv == 0) lv = 10;
  IDataCenter* dc = DataCenter();
  const auto* record = dc ? static_cast<const SMetasoulLevelDef*>(dc->GetMetasoulLevelDef(Prop(8), Prop(3), Prop(2))) : nullptr;
  if (!record) {
    AddLine(FormatLine(kLineSize, "%s等级: 0/10 经验: 0%%", t));
    return;
  }
  const i32 need = record->nextLevelNeed;
  // A need of 0 or less shows 0% and avoids dividing by it. Otherwise the product is formed in 64
  // bits so that it cannot overflow, and the share is cut to a whole number: 150 of 400 gives 37%.
  if (need <= 0)
    AddLine(FormatLine(kLineSize, "%s等级: %d/10 经验: 0%%", t, lv));
  else
    AddLine(FormatLine(kLineSize, "%s等级: %d/10 经验: %d%%", t, lv, int(int64_t(Prop(21)) * 100 / need)));
}

void CMetasoulToolTipBuilder::AddEquipLevel() {
  int req = Prop(4);
  IGameData* data = GameData();
  // The player's level, counted from 1, and the advance level are added into one scale, on which
  // values above 120 are advance levels. Without game data the player counts as 0.
  int have = data ? AddClamped(int64_t(data->GetAttr(ATTR_LEVEL)) + 1, data->GetAttr(ATTR_ADVANCE)) : 0;
  const char* prefix = "";
  // Both sides drop by 120, so the comparison is unaffected. A requirement of 125 against 123
  // becomes 5 against 3 and shows 进阶5级 in red.
  if (req > 120) {
    req -= 120;
    have -= 120;
    prefix = "进阶";
  }
  AddLine(FormatLine(kLineSize, "%s装备等级: %s%d级", have < req ? "[:255,000,000,c]" : m_textColour.c_str(), prefix, req));
}

void CMetasoulToolTipBuilder::AddVital() {
  // Vital force and lifespan belong to metasouls without a rank; AddTrigrams tests the same
  // property the other way round.
  if (Prop(8) <= 0) AddLine(FormatLine(kLineSize, "%s元气: %d/%d", m_textColour.c_str(), Prop(9), Prop(10)));
}

void CMetasoulToolTipBuilder::AddLifespan() {
  if (Prop(8) <= 0) AddLine(FormatLine(kLineSize, "%s寿元: %d/%d", m_textColour.c_str(), Prop(11), Prop(12)));
}

void CMetasoulToolTipBuilder::AddPhysRange() {
  // Property 1 decides whether the range is called attack or defence, as it also decides the kind
  // in the title.
  AddLine(FormatLine(kLineSize, "%s物理%s: %d - %d", m_attackColour.c_str(), AttackKind(Prop(1)), Prop(13), Prop(14)));
}

void CMetasoulToolTipBuilder::AddMagicRange() {
  AddLine(FormatLine(kLineSize, "%s法术%s: %d - %d", m_attackColour.c_str(), AttackKind(Prop(1)), Prop(15), Prop(16)));
}

void CMetasoulToolTipBuilder::AddSoulBlock() {
  AddLine(FormatLine(kLineSize, "%s抵挡战魂伤害: %d - %d", m_attackColour.c_str(), Prop(17), Prop(18)));
}

// Four slots and the special fifth, each marked when it has reached its kind's highest level.
void CMetasoulToolTipBuilder::AddSlots() {
  IDataCenter* dc = DataCenter();
  if (!dc) return;
  for (int i = 0; i < 5; ++i) {
    IMetasoulSlot* slot = m_pPart->GetSlot(i);
    if (!slot) continue;
    u16 code = u16(slot->GetCode());
    // The hundreds of the code are the kind, so 1203 gives kind 12. The level starts at 0 and is
    // taken from what the decoding call writes to it.
    u16 kind = u16(code / 100);
    u16 level = 0;
    dc->DecodeMetasoulSlot(kind, &code, &level);
    bool special = i == 4;
    // The fifth slot has its own table of highest levels, keyed by properties 2 and 5 instead of
    // the rank and the slot parameter.
    int max = special ? dc->GetMetasoulSpecialMax(Prop(2), Prop(5), kind)
                      : dc->GetMetasoulSlotMax(Prop(8), Prop(2), m_pPart->GetSlotParam(), kind);
    const std::string& colour = special ? m_specialColour : m_slotColour;
    AddLine(colour + HostText(slot->GetName()) + (max <= level ? "[最大]" : ""));
    // Only the special slot goes on to a description line.
    if (!special) continue;
    if (const char* desc = dc->GetMetasoulSlotDesc(kind)) AddLine(HostText(desc));
  }
}

void CMetasoulToolTipBuilder::AddGrowth() {
  AddLine(FormatLine(kLineSize, "%s成长:%s  性格:%s", m_textColour.c_str(), Pick(kGrowthGrades, Prop(6)),
                     Pick(kPersonalities, Prop(5))));
}

// A metasoul of stage 0, or on equipment worn through, gathers nothing.
void CMetasoulToolTipBuilder::AddEfficiency() {
  int e = m_pPart->GetEfficiencyLevel();
  // Values outside the six table entries add no line, which also protects the index below.
  if (e < 0 || e > 5) return;
  // m_pEquipped is set only for equipment, so the durability of other items is not consulted.
  if (m_pPart->GetStage() == 0 || (m_pEquipped && m_pEquipped->GetAttr(kItemDurability) == 0)) e = 0;
  AddLine(FormatLine(kLineSize, "%s经验获取效率: %d%%", m_textColour.c_str(), kEfficiency[e]));
}

void CMetasoulToolTipBuilder::AddPhysPoints() {
  int level = Prop(3);
  // PointCap has no upper limit of its own, so levels outside 0 to 50 are stopped here and get no
  // line.
  if (level >= 0 && level <= 50)
    AddLine(FormatLine(kLineSize, "%s物理积分: %d/%d", m_attackColour.c_str(), Prop(19), PointCap(level)));
}

void CMetasoulToolTipBuilder::AddMagicPoints() {
  int level = Prop(3);
  if (level >= 0 && level <= 50)
    AddLine(FormatLine(kLineSize, "%s法术积分: %d/%d", m_attackColour.c_str(), Prop(20), PointCap(level)));
}

void CMetasoulToolTipBuilder::AddTrigrams() {
  IDataCenter* dc = DataCenter();
  if (Prop(8) <= 0 || !dc) return;
  int pair = Prop(22);
  // Two trigram ids share the value, the first in the low byte and the second in the next: 0x0503
  // gives 3 and then 5, their names joined by 、. An id of 0 means none.
  int a = pair & 255, b = (pair >> 8) & 255;
  std::string text;
  if (a > 0) text = HostText(dc->GetTrigramName(a));
  if (b > 0) text += "、" + HostText(dc->GetTrigramName(b));
  AddLine(FormatLine(kLineSize, "%s卦象:%s", m_textColour.c_str(), text.c_str()));
}

void CMetasoulToolTipBuilder::AddSafeMark() { AddSafeMarkLine(m_title, m_pItem); }
