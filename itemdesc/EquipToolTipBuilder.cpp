/*
 * Builds the tooltip of a piece of equipment and is the base for the avatar and seal builders. A
 * build call clears the old text, sets m_pItem and copies the table record into m_def; AddSection
 * then turns a section id into a method that appends to m_title. The text therefore follows the
 * order in which the sections are asked for. The section methods use m_pItem untested, relying on
 * AddSection to stop when there is none. What changes with the single item, such as wear, is read
 * from m_pItem, and what its type fixes from m_def.
 */
#include "itemdesc/EquipToolTipBuilder.h"

#include <algorithm>

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"
#include "itemdesc/ToolTipLines.h"

namespace {

constexpr int kItemDurability = 5;
constexpr int kItemFullDurability = 6;
constexpr int kItemRefine = 7;
constexpr int kItemPrefixKind = 9;
constexpr int kItemPrefixLevel = 10;
constexpr int kItemPrefixText = 11;

const char* const kSpeeds[] = {"极慢", "很慢", "较慢", "慢", "一般", "快", "较快", "很快", "极快"};
const char* const kClasses[] = {"战士", "法师", "幻师", "暗巫", "弓手"};
const char* const kPaths[] = {"盾战", "斧战", "法师", "神医", "魔医", "暗巫", "弓手"};
const char* const kPositions[] = {"头部", "肩部", "胸部", "腿部", "饰品", "保留", "手指", "武器",
                                  "盾牌", "手指", "保留", "脚部", "手腕", "腰部", "背部", "颈部"};
// One colour for each of the ten extra attribute slots, by slot number.
const char* const kExtraColours[] = {"[:252,248,144,c]", "[:252,248,144,c]", "[:252,248,144,c]", "[:252,248,144,c]",
                                     "[:252,248,144,c]", "[:159,064,255,c]", "[:255,132,000,c]", "[:088,208,243,c]",
                                     "[:088,208,243,c]", "[:088,208,243,c]"};
// Indexed by the number of extra attributes, 0 to 10, hence eleven entries.
const char* const kNameColours[] = {"[wc]",
                                    "[:035,255,000,c]",
                                    "[:035,255,000,c]",
                                    "[:035,255,000,c]",
                                    "[:010,101,251,c]",
                                    "[:010,101,251,c]",
                                    "[:247,006,233,c]",
                                    "[:247,006,233,c]",
                                    "[:255,132,000,c]",
                                    "[:255,000,000,c]",
                                    "[:159,064,255,c]"};

}  // namespace

CEquipToolTipBuilder::CEquipToolTipBuilder() {
  using B = CEquipToolTipBuilder;
  // The place in this list is the section id, from 0 for the price to 32 for the safe mark, so an
  // entry may not be moved or dropped; AddNothing holds the ids without text. AddNameLine is
  // virtual, so its entry reaches a derived builder's own version.
  m_sections = {&B::AddPrice,        &B::AddNameLine,    &B::AddBound,       &B::AddUnique,      &B::AddUnsellable,
                &B::AddSpeed,        &B::AddPhysAttack,  &B::AddMagicAttack, &B::AddPhysDefence, &B::AddMagicDefence,
                &B::AddWeight,       &B::AddDurability,  &B::AddLevel,       &B::AddNothing,     &B::AddExtraAttrs,
                &B::AddNothing,      &B::AddClass,       &B::AddNothing,     &B::AddDescription, &B::AddPosition,
                &B::AddGrade,        &B::AddSockets,     &B::AddEmptyLine,   &B::AddRepairPrice, &B::AddNothing,
                &B::AddLevelCap,     &B::AddNameAgain,   &B::AddUnboundMark, &B::AddEngraving,   &B::AddAdvanceLevel,
                &B::AddCultivation,  &B::AddNamePrefix,  &B::AddSafeMark};
}

void CEquipToolTipBuilder::CopyEquipDef(int itemTypeId, int level) {
  IDataCenter* dc = DataCenter();
  const SEquipDef* def = dc ? dc->GetEquipDef(itemTypeId, level) : nullptr;
  // A copy, so that the price rates can change it without touching the table. A missing record
  // gives an empty definition and leaves nothing of the previous item.
  m_def = def ? *def : SEquipDef{};
}

int CEquipToolTipBuilder::BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) {
  Clear();
  m_pItem = GetObject(guidLow, guidHigh);
  if (!m_pItem) return 0;
  // The table is read at the item's refine level, so the values shown are already those of the
  // refined piece.
  CopyEquipDef(itemTypeId, m_pItem->GetAttr(kItemRefine));
  // Only this build applies the price rates; BuildForItem keeps the table's prices.
  m_def.price = ApplyPriceRate(m_def.price);
  m_def.repairPrice = ApplyPriceRate2(m_def.repairPrice);
  return 1;
}

int CEquipToolTipBuilder::BuildForItem(int itemTypeId, IGameObject* item) {
  Clear();
  if (!item) return 0;
  m_pItem = item;
  // An item of plain appearance is described by its level 0 record, whatever its refine level.
  CopyEquipDef(itemTypeId, item->IsPlainAppearance() ? 0 : item->GetAttr(kItemRefine));
  return 1;
}

void CEquipToolTipBuilder::AddSection(int sectionId) {
  // Guards the table index and the item pointer for every section method.
  if (!m_pItem || sectionId < 0 || sectionId >= kSectionCount) return;
  (this->*m_sections[size_t(sectionId)])();
}

// Looks at all ten slots, since a filled one may follow an empty one. The result is at most 10,
// the last index of kNameColours.
int CEquipToolTipBuilder::CountExtraAttrs() {
  int n = 0;
  for (int i = 0; m_pItem && i < 10; ++i)
    if (m_pItem->GetExtraAttr(i)) ++n;
  return n;
}

// ---- sections ---------------------------------------------------------------------------------

void CEquipToolTipBuilder::AddPrice() { SetSellPriceLine(m_title, m_def.price); }

// The colour says how many extra attributes the piece has, unless its quality says otherwise.
void CEquipToolTipBuilder::AddNameLine() {
  std::string colour = kNameColours[CountExtraAttrs()];
  SetQualityTag(m_def, colour);
  m_title += colour;
  // Comes after the colour tag, so that prefix, name and refine number share one colour.
  AddNamePrefix();
  m_title += FieldText(m_def.name);
  int refine = m_pItem->GetAttr(kItemRefine);
  if (refine >= 1) m_title += FormatLine(16, " +%d", refine);
  m_title += "\r\n";
}

void CEquipToolTipBuilder::AddBound() { AddBoundLine(m_title, m_def.bindOnPick, m_def.bindOnUse, m_pItem); }

void CEquipToolTipBuilder::AddUnique() {
  if (m_def.unique == 1) m_title += "[wc]唯一\r\n";
}

void CEquipToolTipBuilder::AddUnsellable() {
  // A set 0x40 flag means the item can be sold; the line appears when it is clear.
  if (m_pItem->TestFlag(0x40) == 0) m_title += "[wc]无法出售\r\n";
}

void CEquipToolTipBuilder::AddSpeed() {
  if (m_def.attackSpeed >= 0 && m_def.attackSpeed <= 8)
    m_title += std::string("[wc]攻击速度: ") + kSpeeds[m_def.attackSpeed] + "\r\n";
}

void CEquipToolTipBuilder::AddRange(const char* format, const i32 range[2]) {
  // The upper end decides: 0 to 12 is shown, a range ending at 0 is not.
  if (range[1] > 0) m_title += FormatLine(100, format, range[0], range[1]) + "\r\n";
}

void CEquipToolTipBuilder::AddPhysAttack() { AddRange("[wc]物理攻击: %d - %d", m_def.physAttack); }
void CEquipToolTipBuilder::AddMagicAttack() { AddRange("[wc]法术攻击: %d - %d", m_def.magicAttack); }
void CEquipToolTipBuilder::AddPhysDefence() { AddRange("[wc]物理防御: %d - %d", m_def.physDefence); }
void CEquipToolTipBuilder::AddMagicDefence() { AddRange("[wc]法术防御: %d - %d", m_def.magicDefence); }

void CEquipToolTipBuilder::AddWeight() { m_title += FormatLine(48, "[wc]重量: %d\r\n", m_def.weight); }

// A worn item never shows less than it has left: the fraction counts as a point.
void CEquipToolTipBuilder::AddDurability() {
  int full = m_pItem->GetAttr(kItemFullDurability);
  int current = m_pItem->GetAttr(kItemDurability);
  // Durability is kept in 1/256 points. 100 of 5120 reads 1 / 20 and not 0 / 20, a full 5120 reads
  // 20 / 20 with no point added, and only a true 0 shows as 0, in red.
  if (current == 0)
    m_title += FormatLine(48, "[rc]耐久: %d / %d", 0, full / 256);
  else
    m_title += FormatLine(48, "[wc]耐久: %d / %d", current / 256 + (current == full ? 0 : 1), full / 256);
  m_title += "\r\n";
}

void CEquipToolTipBuilder::AddLevel() {
  if (m_def.level <= 0) return;
  // Levels are compared as stored but shown one higher: a stored 34 is printed as 35, and a player
  // with a stored 34 meets it.
  bool met = PlayerAttr(ATTR_LEVEL) >= m_def.level;
  m_title += FormatLine(48, met ? "[wc]需要等级: %d" : "[:255,000,000,c]需要等级: %d", AddClamped(m_def.level, 1)) + "\r\n";
}

void CEquipToolTipBuilder::AddExtraAttrs() {
  for (int i = 0; i < 10; ++i) {
    IExtraEntry* entry = m_pItem->GetExtraAttr(i);
    const char* text = entry ? entry->GetText() : nullptr;
    if (text && *text) m_title += std::string(kExtraColours[i]) + text + "\r\n";
  }
  ISkillTable* table = g_pGameHost ? g_pGameHost->m_pSkillTable : nullptr;
  if (m_def.skillSet == 0 || !table) return;
  int code = table->GetEquipSkillSet(m_def.skillSet);
  // The code packs two numbers: 12003 is set 12 at level 3. The skills are then asked for with
  // level - 1, here 2, which is why a level below 1 ends the section.
  int set = code / 1000, level = code % 1000;
  if (set == 0 || level < 1) return;
  // The host needs no test here, as a skill table was found through it.
  ISkillSetService* sets = g_pGameHost->GetSkillSetService();
  ISkillText* texts = g_pGameHost->GetSkillText();
  if (!sets || !texts) return;
  int count = 0;
  const int* ids = sets->GetSkills(set, level - 1, &count);
  for (int i = 0; ids && i < count; ++i) {
    const char* text = texts->GetText(ids[i]);
    if (text && *text) m_title += std::string(text) + "\r\n";
  }
}

void CEquipToolTipBuilder::AddClass() {
  // Only 1 to 5 are classes. Values 8 to 14 of the same field are cultivation paths, written by
  // AddCultivation, so a piece gets at most one of the two lines.
  if (m_def.classReq < 1 || m_def.classReq > 5) return;
  bool met = PlayerAttr(ATTR_OCCUPATION) == m_def.classReq;
  m_title += FormatLine(64, met ? "[wc]需要职业: %s" : "[:255,000,000,c]需要职业: %s", kClasses[m_def.classReq - 1]);
  m_title += "\r\n";
}

void CEquipToolTipBuilder::AddDescription() {
  AddEmptyLine();
  // No line break follows the description, so the next section starts on the same line unless it
  // brings its own.
  m_title += "[:035,255,000,c]" + FieldText(m_def.desc);
}

void CEquipToolTipBuilder::AddPosition() {
  if (m_def.position >= 0 && m_def.position <= 15)
    m_title += std::string("[wc]") + kPositions[m_def.position] + "\r\n";
}

void CEquipToolTipBuilder::AddGrade() { m_title += "[wc]" + FormatLine(48, "档次: %d\r\n", m_def.grade); }

void CEquipToolTipBuilder::AddSockets() {
  int n = m_pItem->GetFreeSockets();
  if (n != 0) m_title += "[:088,208,243,c]" + FormatLine(48, "剩余 %d 个插槽\r\n", n);
}

void CEquipToolTipBuilder::AddEmptyLine() { m_title += "\r\n"; }

// The price of mending what is worn; in the view boxes' order it takes the sell price's place.
void CEquipToolTipBuilder::AddRepairPrice() {
  int current = m_pItem->GetAttr(kItemDurability);
  int full = m_pItem->GetAttr(kItemFullDurability);
  int cost = 0;
  // The tests on the current value also ensure the divisor is above zero. The share is taken in
  // double, as whole numbers would round it to 0: with 2560 left of 5120, a table durability of
  // 5120 and a price of 300, the cost is 150.
  if (current < m_def.durability && current >= 0 && m_def.repairPrice > 0 && full > 0)
    // A full durability and a price from the tables may make a cost past the int range.
    cost = int(std::min(double(full - current) / m_def.durability * m_def.repairPrice, double(INT_MAX)));
  if (cost != 0) SetPriceLine(m_title, "[:255,252,000,c]修理价格: ", cost);
}

void CEquipToolTipBuilder::AddLevelCap() {
  if (m_def.levelCap <= 0) return;
  IGameData* data = GameData();
  // The cap is compared with the level as shown, one above the stored value: a stored 59 counts as
  // 60 and still fits a cap of 60. Without game data the level is 0 and the line is not red.
  int level = data ? AddClamped(data->GetAttr(ATTR_LEVEL), 1) : 0;
  m_title += FormatLine(64, level <= m_def.levelCap ? "[wc]装备等级上限: %d\r\n" : "[:255,000,000,c]装备等级上限: %d\r\n",
                        m_def.levelCap);
}

void CEquipToolTipBuilder::AddNameAgain() { m_title += "\r\n" + FieldText(m_def.name) + "\r\n"; }

void CEquipToolTipBuilder::AddUnboundMark() {
  // Adds a bare colour tag, with no text and no line break, for an item of stored level 35 or more
  // whose flag 1 is clear.
  if (m_pItem->TestFlag(1) == 0 && m_def.level >= 35) m_title += "[:254,000,000,c]";
}

void CEquipToolTipBuilder::AddEngraving() {
  const char* name = m_pItem->GetEngraverName();
  // Only the low byte is the level, so 0x0103 counts as 3. Level, engraver and text must all be
  // present, or the whole block is left out.
  int level = m_pItem->GetEffectLevel() & 0xFF;
  if (level == 0 || !name || !*name) return;
  IEngraving* engraving = m_pItem->GetEngraving();
  const char* text = engraving ? engraving->GetText() : nullptr;
  if (!text || !*text) return;
  m_title += FormatLine(512, "[:254,000,254,c]%s\r\n[:254,000,254,c]铭刻等级：%d\r\n[:254,000,254,c]铭刻者：%s\r\n\n", text,
                        level, name);
}

void CEquipToolTipBuilder::AddAdvanceLevel() {
  // Shown as stored, without the one AddLevel adds, and not compared with the player.
  if (m_def.level > 0) m_title += FormatLine(48, "[wc]需要进阶等级: %d", m_def.level) + "\r\n";
}

void CEquipToolTipBuilder::AddCultivation() {
  // Value 8 is the first entry of kPaths and 14 the last.
  if (m_def.classReq >= 8 && m_def.classReq <= 14)
    m_title += FormatLine(64, "[wc]需要修炼方向: %s", kPaths[m_def.classReq - 8]) + "\r\n";
}

// Used inside the name line and as a section of its own, so it ends in a space instead of a line
// break. Without a prefix text the level in brackets still stands.
void CEquipToolTipBuilder::AddNamePrefix() {
  int kind = m_pItem->GetAttr(kItemPrefixKind);
  if (kind < 1 || kind > 3) return;
  const char* prefix = m_pItem->GetAttrText(kItemPrefixText);
  m_title += FormatLine(64, "%s[%d] ", prefix ? prefix : "", m_pItem->GetAttr(kItemPrefixLevel));
}

void CEquipToolTipBuilder::AddSafeMark() { AddSafeMarkLine(m_title, m_pItem); }
