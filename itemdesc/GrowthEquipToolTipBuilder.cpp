/*
 * Describes growing equipment in two ways. The first builder looks up a growth record by item type
 * and growth level during the build and keeps a copy of it; the extended builder keeps the item's
 * growth object and asks it for the values whenever a section is added. Both set their state in a
 * build before any section runs, share the helpers for growth, level and activation, and leave the
 * other sections to CEquipToolTipBuilder.
 */
#include "itemdesc/GrowthEquipToolTipBuilder.h"

#include "core/HostPtr.h"
#include "core/Utility.h"
#include "itemdesc/ToolTipLines.h"

namespace {

constexpr int kItemRefine = 7;
constexpr int kMaxSlots = 10;  // the item's extra attribute entries

// The numbers are what GetValue is asked for, so their order matters. Physical defence (2)
// precedes magic attack (3) here, while the sections run the other way: 7 is magic attack and 8
// physical defence.
enum EGrowthValue : int {
  GROWTH_PHYS_ATTACK = 1,
  GROWTH_PHYS_DEFENCE,
  GROWTH_MAGIC_ATTACK,
  GROWTH_MAGIC_DEFENCE,
  GROWTH_ENHANCE_LEFT,
  GROWTH_SLOTS
};

}  // namespace

// ---- growth equipment ---------------------------------------------------------------------------

int CGrowthEquipToolTipBuilder::BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) {
  // Cleared before the base build, so that a failed one leaves no growth data of an earlier item.
  m_pGrowth = nullptr;
  m_hasGrowthDef = false;
  if (!CEquipToolTipBuilder::BuildForGuid(itemTypeId, guidLow, guidHigh)) return 0;
  // TakeGrowthDef uses m_pItem without a test; it relies on the base build having succeeded, which
  // is why a 0 returns first.
  TakeGrowthDef(itemTypeId);
  return 1;
}

int CGrowthEquipToolTipBuilder::BuildForItem(int itemTypeId, IGameObject* item) {
  Clear();
  m_pItem = item;
  m_pGrowth = nullptr;
  m_hasGrowthDef = false;
  // m_pItem is already null at this point, so sections requested after the failed build add
  // nothing.
  if (!item) return 0;
  CopyEquipDef(itemTypeId, 0);
  TakeGrowthDef(itemTypeId);
  return 1;
}

// The record depends on the growth object's level, so without that object no lookup is made.
// m_hasGrowthDef tells a missing record from one whose values are all 0.
void CGrowthEquipToolTipBuilder::TakeGrowthDef(int itemTypeId) {
  m_pGrowth = m_pItem->GetGrowthInfo();
  IDataCenter* dc = DataCenter();
  const void* def = m_pGrowth && dc ? dc->GetGrowthDef(itemTypeId, m_pGrowth->GetLevel()) : nullptr;
  m_hasGrowthDef = def != nullptr;
  m_growthDef = def ? *static_cast<const SGrowthDef*>(def) : SGrowthDef{};
}

// The format must take exactly one int. Values of 0 or less leave the line out altogether.
void CGrowthEquipToolTipBuilder::AddValueLine(const char* format, int value) {
  if (value > 0) m_title += FormatLine(100, format, value) + "\r\n";
}

void CGrowthEquipToolTipBuilder::AddSection(int sectionId) {
  if (!m_pItem) return;
  const SGrowthDef& def = m_growthDef;
  switch (sectionId) {
    case 1:
      m_title += "[:247,006,233,c]" + FieldText(m_def.name) + "\r\n";
      break;
    case 6:
      // Sections 6 to 9 show growth values instead of the equipment's own; without a growth record
      // they stay empty and do not fall back to the base.
      if (m_hasGrowthDef) AddValueLine("[wc]物理攻击: %d", def.physAttack);
      break;
    case 7:
      if (m_hasGrowthDef) AddValueLine("[wc]法术攻击: %d", def.magicAttack);
      break;
    case 8:
      if (m_hasGrowthDef) AddValueLine("[wc]物理防御: %d", def.physDefence);
      break;
    case 9:
      if (m_hasGrowthDef) AddValueLine("[wc]法术防御: %d", def.magicDefence);
      break;
    case 33:
      // The helpers take the growth object as a parameter because the extended builder holds its
      // own pointer.
      AddGrowthLine(m_pGrowth);
      break;
    case 34:
      AddLevelLine(m_pGrowth);
      break;
    case 35:
      AddActivatedLine(m_pGrowth);
      break;
    default:
      CEquipToolTipBuilder::AddSection(sectionId);
  }
}

void CGrowthEquipToolTipBuilder::AddGrowthLine(IGrowthInfo* growth) {
  if (!growth) return;
  int needed = growth->GetGrowthNeeded();
  // A need of 0 or less means the top level, and returning here also keeps the division below from
  // a zero divisor. Otherwise 25 gathered of 200 needed reads 12.50%.
  if (needed <= 0) {
    m_title += "[:186,179,031,c]已达最高等级\r\n";
    return;
  }
  float percent = float(growth->GetGrowth()) / float(needed) * 100;
  m_title += "[gc]" + FormatLine(128, "成长度: %.2f%%", double(percent)) + "\r\n";
}

void CGrowthEquipToolTipBuilder::AddLevelLine(IGrowthInfo* growth) {
  if (growth) m_title += "[gc]" + FormatLine(128, "等级: %d", growth->GetLevel()) + "\r\n";
}

void CGrowthEquipToolTipBuilder::AddActivatedLine(IGrowthInfo* growth) {
  if (!growth) return;
  m_title += growth->IsActivated() ? "[:075,075,255,c]已激活\r\n" : "[:255,055,155,c]未激活\r\n";
}

// ---- extended growth equipment ------------------------------------------------------------------

int CGrowthEquipExToolTipBuilder::BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) {
  m_pOwnGrowth = nullptr;
  // This calls the equipment's build directly, past the parent class, so neither m_pGrowth nor the
  // growth record is set here; the sections below read m_pOwnGrowth instead.
  if (!CEquipToolTipBuilder::BuildForGuid(itemTypeId, guidLow, guidHigh)) return 0;
  m_pOwnGrowth = m_pItem->GetGrowthInfo();
  return 1;
}

int CGrowthEquipExToolTipBuilder::BuildForItem(int itemTypeId, IGameObject* item) {
  Clear();
  m_pItem = item;
  m_pOwnGrowth = nullptr;
  if (!item) return 0;
  m_pOwnGrowth = item->GetGrowthInfo();
  // The refine level selects the record here, where the parent's BuildForItem uses level 0.
  CopyEquipDef(itemTypeId, item->GetAttr(kItemRefine));
  return 1;
}

// The item's entries stop at its tenth: a larger slot count from the host reads no further.
int CGrowthEquipExToolTipBuilder::SlotCount() {
  // The caller must have made sure that m_pOwnGrowth is set. A host count of 12 gives 10; a
  // negative one passes through and the loops simply do not run.
  int n = m_pOwnGrowth->GetValue(GROWTH_SLOTS);
  return n < kMaxSlots ? n : kMaxSlots;
}

void CGrowthEquipExToolTipBuilder::AddSection(int sectionId) {
  if (!m_pItem) return;
  IGrowthInfo* g = m_pOwnGrowth;
  // Without a growth object only the growth sections are left out.
  const bool growth = sectionId == 1 || (sectionId >= 6 && sectionId <= 9) || (sectionId >= 33 && sectionId <= 37);
  // The cases below use g without a test and rely on this line. A new section that reads the
  // growth object has to join the condition above.
  if (growth && !g) return;
  switch (sectionId) {
    case 1:
      AddNameLine();
      break;
    case 6:
      AddValueLine("[wc]物理攻击: %d", g->GetValue(GROWTH_PHYS_ATTACK));
      break;
    case 7:
      AddValueLine("[wc]法术攻击: %d", g->GetValue(GROWTH_MAGIC_ATTACK));
      break;
    case 8:
      AddValueLine("[wc]物理防御: %d", g->GetValue(GROWTH_PHYS_DEFENCE));
      break;
    case 9:
      AddValueLine("[wc]法术防御: %d", g->GetValue(GROWTH_MAGIC_DEFENCE));
      break;
    case 33:
      AddGrowthLine(g);
      break;
    case 34:
      AddLevelLine(g);
      break;
    case 35:
      AddActivatedLine(g);
      break;
    case 36:
      AddSlots();
      break;
    case 37:
      AddCounts();
      break;
    default:  // the equipment's sections, not the growth record's
      CEquipToolTipBuilder::AddSection(sectionId);
  }
}

// The colour counts the filled slots among the item's own.
void CGrowthEquipExToolTipBuilder::AddNameLine() {
  // Tested again because this override can also be called through the base class, without passing
  // AddSection.
  if (!m_pOwnGrowth) return;
  int n = SlotCount(), filled = 0;
  for (int i = 0; i < n; ++i)
    if (m_pItem->GetExtraAttr(i)) ++filled;
  // Exactly 6, 7 or 8 filled slots have their own colour; any other count takes the last one. An
  // entry counts as filled even if it has no text.
  const char* colour = filled == 6   ? "[:227,108,010,c]"
                       : filled == 7 ? "[:255,000,000,c]"
                       : filled == 8 ? "[:153,051,255,c]"
                                     : "[:247,006,233,c]";
  m_title += colour + FieldText(m_def.name) + "\r\n";
}

void CGrowthEquipExToolTipBuilder::AddSlots() {
  int n = SlotCount();
  for (int i = 0; i < n; ++i) {
    IExtraEntry* entry = m_pItem->GetExtraAttr(i);
    const char* text = entry ? entry->GetText() : nullptr;
    if (!text) continue;
    // The state of the slot with the same index as the entry picks the colour. Both formats bring
    // their own line break.
    const char* format = m_pOwnGrowth->GetSlotState(i) ? "[:000,102,255,c]  %s \r\n" : "[:252,248,144,c]  %s \r\n";
    m_title += "[gc]" + FormatLine(128, format, text);
  }
}

void CGrowthEquipExToolTipBuilder::AddCounts() {
  m_title += "[gc]" + FormatLine(128, "可强化次数：%d", m_pOwnGrowth->GetValue(GROWTH_ENHANCE_LEFT)) + "\r\n";
  // This is the host's count as given, not the limited one, so it can exceed the number of slots
  // AddSlots lists.
  m_title += "[gc]" + FormatLine(128, "附加属性槽：%d", m_pOwnGrowth->GetValue(GROWTH_SLOTS)) + "\r\n";
}
