/*
 * Builds the tooltip of official seals and of the royal seals made from them. BuildForGuid must
 * find the item first, as no section writes anything without it. Most sections append to m_title,
 * while the inscription block goes to m_text. A royal seal borrows its ranges and refine bonuses
 * from its source seal, looked up through the item. The refine sections come in pairs that share
 * one method, called once with the present level and once with the next.
 */
#include "itemdesc/ChopToolTipBuilder.h"

#include <cstdint>

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "itemdesc/ToolTipLines.h"

namespace {

constexpr int kItemRefine = 7;
constexpr int kPlayerOfficialRank = 1097;
constexpr int kInscriptionKind = 2;
constexpr int kMaxInscriptionSlots = 5;
constexpr int kFirstRoyalSubtype = 36;

// Also the column order of kRoyalBonus. Subtype 38, for example, has the third row: physical
// attack at 120 percent, the other three at 115.
enum EBonusColumn : int { BONUS_PHYS_ATTACK, BONUS_MAGIC_ATTACK, BONUS_PHYS_DEFENCE, BONUS_MAGIC_DEFENCE };

// Percent of the source seal's values, by royal subtype 36 to 41.
const int kRoyalBonus[][4] = {
    {105, 105, 105, 105}, {110, 110, 110, 110}, {120, 115, 115, 115},
    {115, 120, 115, 115}, {115, 115, 115, 120}, {115, 115, 120, 115},
};
// The blank at index 0 lets a rank from 1 to 18 serve as the index directly.
const char* const kRanks[] = {"",       "从九品", "正九品", "从八品", "正八品", "从七品", "正七品",
                              "从六品", "正六品", "从五品", "正五品", "从四品", "正四品", "从三品",
                              "正三品", "从二品", "正二品", "从一品", "正一品"};
// In the order of SSealRefineBonus::values, which AddRefineBonuses walks with the same index.
const char* const kBonusNames[] = {"力量", "智力", "敏捷", "体质", "精神", "物防", "法防", "生命值", "致命一击概率"};
constexpr int kCriticalBonus = 8;  // shown with a percent sign

// Slots open at refine levels 11, 41, 71, 121 and 151.
struct SSlotStep {
  int from;
  int slots;
  // The level that opens one more slot; 0 once all five are open.
  int next;
};
// Highest step first, because the search takes the first one the level reaches: level 75 stops at
// 71, with three slots and the next at 121.
const SSlotStep kSlotSteps[] = {{151, 5, 0}, {121, 4, 151}, {71, 3, 121}, {41, 2, 71}, {11, 1, 41}};

}  // namespace

const char* CChopToolTipBuilder::RankName(int rank) {
  return rank >= 1 && rank <= 18 ? kRanks[rank] : "";
}

int CChopToolTipBuilder::BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) {
  Clear();
  m_pItem = GetObject(guidLow, guidHigh);
  // The record is read at level 0 whatever the item's refine level; that level reaches the text
  // through RefineLevel.
  CopyEquipDef(itemTypeId, 0);
  return m_pItem ? 1 : 0;
}

void CChopToolTipBuilder::AddExtraText(const char* text) {
  if (text && *text) m_text += text;
}

// Any subtype outside 36 to 41 gives null, and callers then use the seal's own values.
const int* CChopToolTipBuilder::RoyalBonus() const {
  int row = m_def.subType - kFirstRoyalSubtype;
  return row >= 0 && row < int(sizeof kRoyalBonus / sizeof kRoyalBonus[0]) ? kRoyalBonus[row] : nullptr;
}

// Needs m_pItem, which AddSection has tested. An unknown source seal gives an empty definition
// with id 0 and zero ranges.
SEquipDef CChopToolTipBuilder::SourceDef() {
  IDataCenter* dc = DataCenter();
  const SEquipDef* def = dc ? dc->GetEquipDef(m_pItem->GetOriginSealId(), 0) : nullptr;
  return def ? *def : SEquipDef{};
}

int CChopToolTipBuilder::RefineLevel(bool next) { return m_pItem->GetAttr(kItemRefine) + (next ? 1 : 0); }

void CChopToolTipBuilder::AddSection(int sectionId) {
  if (!m_pItem) return;
  switch (sectionId) {
    case 6:
      AddRange(BONUS_PHYS_ATTACK, "物理攻击", &SEquipDef::physAttack);
      break;
    case 7:
      AddRange(BONUS_MAGIC_ATTACK, "法术攻击", &SEquipDef::magicAttack);
      break;
    case 8:
      AddRange(BONUS_PHYS_DEFENCE, "物理防御", &SEquipDef::physDefence);
      break;
    case 9:
      AddRange(BONUS_MAGIC_DEFENCE, "法术防御", &SEquipDef::magicDefence);
      break;
    case 34:
      AddNameLine();
      break;
    case 35:
      AddKindLine();
      break;
    case 36:
      AddRankLine();
      break;
    case 37:
      AddSourceLine();
      break;
    // Sections 38 to 41 describe the present level, 42 to 45 the same things one level higher.
    case 38:
    case 42:
      AddRefineMark(RefineLevel(sectionId == 42));
      break;
    case 39:
    case 43:
      AddRefineLevel(RefineLevel(sectionId == 43));
      break;
    case 40:
    case 44:
      AddRefineBonuses(RefineLevel(sectionId == 44));
      break;
    case 41:
    case 45:
      AddInscriptions(RefineLevel(sectionId == 45));
      break;
    default:
      CEquipToolTipBuilder::AddSection(sectionId);
  }
}

// A royal seal has no values of its own: its source seal's, raised by its row's percent.
void CChopToolTipBuilder::AddRange(int column, const char* label, i32 (SEquipDef::*range)[2]) {
  const int* bonus = RoyalBonus();
  if (!bonus) {
    const i32* own = m_def.*range;
    if (own[1] > 0) m_title += FormatLine(100, "[wc]%s: %d - %d", label, own[0], own[1]) + "\r\n";
    return;
  }
  SEquipDef source = SourceDef();
  int percent = bonus[column];
  // Multiplied in 64 bits and divided only when printed, rounding down: a source range of 101 to
  // 205 at 115 percent gives 116 to 235, with the raise shown as 15. A source seal not found gives
  // zeros and no line.
  int64_t low = int64_t((source.*range)[0]) * percent, high = int64_t((source.*range)[1]) * percent;
  if (high > 0)
    m_title += FormatLine(100, "[wc]%s: %d - %d(加成 %d%s)", label, int(low / 100), int(high / 100), percent - 100, "%") +
               "\r\n";
}

void CChopToolTipBuilder::AddNameLine() {
  std::string tag = "[:255,000,000,c]";
  SetQualityTag(m_def, tag);
  m_title += tag + FieldText(m_def.name) + "\r\n\r\n";
}

void CChopToolTipBuilder::AddKindLine() { m_title += IsOfficial() ? "[:255,255,255,c]官印\r\n" : "[:255,255,255,c]王印\r\n"; }

void CChopToolTipBuilder::AddRankLine() {
  IDataCenter* dc = DataCenter();
  if (!IsOfficial() || !dc) return;
  int rank = dc->GetEquipDef(m_def.id, 0)->officialReq;
  // A rank outside the name table, or none at all, gets no line.
  if (rank <= 0 || rank > 18) return;
  // The line turns red while the player's rank is too low.
  bool below = PlayerAttr(kPlayerOfficialRank) < rank;
  m_title += std::string(below ? "[:255,000,000,c]需要官阶：" : "[:255,255,255,c]需要官阶：") + RankName(rank) + "\r\n";
}

void CChopToolTipBuilder::AddSourceLine() {
  if (IsOfficial()) return;
  SEquipDef source = SourceDef();
  if (source.id != 0) m_title += "[:255,000,000,c]原官印：" + FieldText(source.name) + "\r\n";
}

// The number is padded to five places inside the tag itself, so level 7 is written with four
// spaces before it.
void CChopToolTipBuilder::AddRefineMark(int level) { m_title += FormatLine(32, "[:255,000,000,cs%5d]", level) + "\r\n"; }

void CChopToolTipBuilder::AddRefineLevel(int level) {
  if (level > 0) m_title += FormatLine(64, "[:255,000,000,c]精炼等级: %d", level) + "\r\n";
}

// A royal seal's bonuses are its source seal's group's.
void CChopToolTipBuilder::AddRefineBonuses(int level) {
  IDataCenter* dc = DataCenter();
  if (level <= 0 || !dc) return;
  // The bonus table is keyed by the classReq value; a seal with no bonus row uses its own.
  int key = IsOfficial() || !RoyalBonus() ? m_def.classReq : SourceDef().classReq;
  const void* found = dc->GetSealRefineBonus(key, level);
  if (!found) return;
  SSealRefineBonus bonus = *static_cast<const SSealRefineBonus*>(found);
  for (int i = 0; i < 9; ++i) {
    // Zero bonuses are left out, so the block is only as long as the seal has bonuses.
    int v = bonus.values[i];
    if (v == 0) continue;
    std::string text = i == kCriticalBonus ? FormatLine(32, "%s+%d%s", kBonusNames[i], v, "%")
                                           : FormatLine(32, "%s+%d", kBonusNames[i], v);
    m_title += "[:255,255,000,c]" + text + "\r\n";
  }
}

void CChopToolTipBuilder::AddInscriptions(int level) {
  // Assigned, not appended: the block begins the second text anew, and a later call for the next
  // level replaces the one before.
  m_text = "[:255,000,000,c] 印文属性\r\n";
  const SSlotStep* step = nullptr;
  for (const SSlotStep& s : kSlotSteps) {
    if (level >= s.from) {
      step = &s;
      break;
    }
  }
  // Below level 11 no slot is open, so the block ends with the level that opens the first.
  if (!step) {
    AddExtraText(("[:255,255,000,c]" + FormatLine(64, "精炼%d级开启新印文槽", 11) + "\r\n").c_str());
    return;
  }
  IDataCenter* dc = DataCenter();
  int used = 0;
  for (int i = 0; i < step->slots; ++i) {
    u16 id = u16(m_pItem->GetInscription(i));
    if (id == 0) continue;
    // Counted before the lookup, so an inscription with no definition or text still takes up its
    // slot.
    ++used;
    const void* found = dc ? dc->GetSealInscriptionDef(kInscriptionKind, id) : nullptr;
    if (!found) continue;
    SSealInscriptionDef inscription = *static_cast<const SSealInscriptionDef*>(found);
    std::string text = FieldText(inscription.text);
    if (text.empty()) continue;
    std::string name = FieldText(dc->GetItemDef(inscription.itemTypeId)->name);
    AddExtraText(("[:000,255,000,c]" + name + "\r\n[:255,255,255,c]" + text + "\r\n").c_str());
  }
  if (step->slots < kMaxInscriptionSlots)
    AddExtraText(("[:255,255,000,c]" + FormatLine(64, "精炼%d级开启新印文槽", step->next) + "\r\n").c_str());
  // Level 75 with one inscription has 3 - 1 = 2 slots free; with all open slots filled there is no
  // line.
  if (step->slots - used > 0)
    AddExtraText(("[:255,255,000,c]" + FormatLine(64, "可用印文槽数:%d", step->slots - used) + "\r\n").c_str());
}
