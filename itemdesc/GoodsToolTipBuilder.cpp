/*
 * Writes the tooltip text of consumables and mounts by appending lines to m_title, one numbered
 * section at a time. A build starts with Clear(), copies the item record into m_def by value and
 * keeps the item pointer; the sections read nothing but that state and what the host answers, so a
 * build has to come before any AddSection call. The mount builder goes one step further: its
 * TakeMount runs after the shared build and may swap m_def for another record, from which the name
 * and description then come.
 */
#include "itemdesc/GoodsToolTipBuilder.h"

#include <cstring>

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"
#include "itemdesc/ToolTipLines.h"

namespace {

constexpr int kHorseLineSize = 256;

const char* const kMaterialKinds[] = {"未知", "矿石", "草药", "材料", "宝石", "任务物品", "其它"};
const char* const kRidingSkills[] = {"灵兽识途", "五行遁甲", "金刚不坏", "无影神行", "强化识途", "人宠合一"};

}  // namespace

// ---- goods ------------------------------------------------------------------------------------

void CGoodsToolTipBuilder::CopyItemDef(int itemTypeId) {
  // With no data center or no record m_def becomes a fresh SItemDef, so nothing of the previously
  // described item stays behind.
  IDataCenter* dc = DataCenter();
  const SItemDef* def = dc ? dc->GetItemDef(itemTypeId) : nullptr;
  m_def = def ? *def : SItemDef{};
}

// The result is 1 even for a null item or an unknown type; sections that need the item test the
// pointer themselves.
int CGoodsToolTipBuilder::BuildForItem(int itemTypeId, IGameObject* item) {
  Clear();
  CopyItemDef(itemTypeId);
  m_pItem = item;
  return 1;
}

int CGoodsToolTipBuilder::BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) {
  Clear();
  CopyItemDef(itemTypeId);
  m_pItem = GetObject(guidLow, guidHigh);
  return 1;
}

// The leading :: picks the free function; without it the member of the same name would hide it and
// the call would not compile.
void CGoodsToolTipBuilder::AddBoundLine() { ::AddBoundLine(m_title, m_def.bindOnPick, m_def.bindOnUse, m_pItem); }

void CGoodsToolTipBuilder::AddSafeMarkLine() { ::AddSafeMarkLine(m_title, m_pItem); }

// Since the price line replaces the text, this belongs before the other sections; lines added
// earlier would be lost. A price of 0 or below leaves the text as it is.
void CGoodsToolTipBuilder::AddPositivePrice(const SItemDef& record) {
  if (record.price > 0) SetSellPriceLine(m_title, record.price);
}

void CGoodsToolTipBuilder::AddNameAndGap(const SItemDef& record) {
  std::string tag = "[wc]";
  SetQualityTag(record, tag);
  m_title += tag + FieldText(record.name) + "\r\n\r\n";
}

void CGoodsToolTipBuilder::AddMarkSection(int sectionId) {
  if (sectionId == 7) AddBoundLine();
  if (sectionId == 8) AddSafeMarkLine();
}

// ---- consumables ------------------------------------------------------------------------------

int CConsumableToolTipBuilder::BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) {
  // The shared build has to fill m_def first. The rate then changes only this copy, so the data
  // center's record keeps its own price and BuildForItem still shows that one.
  CGoodsToolTipBuilder::BuildForGuid(itemTypeId, guidLow, guidHigh);
  m_def.price = ApplyPriceRate(m_def.price);
  return 1;
}

void CConsumableToolTipBuilder::AddSection(int sectionId) {
  switch (sectionId) {
    case 0:
      AddPositivePrice(m_def);
      break;
    case 1:
      AddNameLine();
      break;
    case 2:
      // No line break is appended after the description here; section 6 adds one where the caller
      // wants it.
      m_title += "[wc]" + FieldText(m_def.desc);
      break;
    case 3:
      AddRequirementLine();
      break;
    case 4:
      AddKindLine();
      break;
    case 5:
      // Sub type 0 gets no grade line, whatever grade the record holds.
      if (m_def.subType != 0) m_title += "[wc]" + FormatLine(48, "档次: %d\r\n", m_def.grade);
      break;
    case 6:
      m_title += "\r\n";
      break;
    case 7:
      AddBoundLine();
      break;
    case 8:
      AddSafeMarkLine();
      break;
    case 9:
      AddExtraTexts();
      break;
    case 10:
      AddSoulRefineLine();
      break;
    default:
      break;
  }
}

void CConsumableToolTipBuilder::AddNameLine() {
  // SetQualityTag runs last, so a quality colour it sets wins over the colours chosen by type.
  std::string tag = "[wc]";
  if (m_def.mainType == 3 && m_def.subType == 4) tag = "[:088,208,243,c]";
  if (m_def.mainType == 3 && m_def.subType >= 8 && m_def.subType <= 10) tag = "[:035,255,000,c]";
  SetQualityTag(m_def, tag);
  m_title += tag + FieldText(m_def.name) + "\r\n";
}

// An advance requirement stands alone; else the level, shown one above its stored value.
void CConsumableToolTipBuilder::AddRequirementLine() {
  // An advance level of 1 or more hides the ordinary level requirement, even when the record holds
  // both.
  if (m_def.advanceLevel >= 1) {
    bool met = PlayerAttr(ATTR_ADVANCE) >= m_def.advanceLevel;
    m_title += FormatLine(64, met ? "[wc]需要进阶等级: %d" : "[:255,000,000,c]需要进阶等级: %d", m_def.advanceLevel);
    m_title += "\r\n";
  } else if (m_def.level > 0) {
    // Both sides of the comparison are stored values, so only the shown number is raised: a stored
    // 29 is met by a player value of 29 and reads 30. A stored 0 shows no line.
    bool met = PlayerAttr(ATTR_LEVEL) >= m_def.level;
    m_title += FormatLine(64, met ? "[wc]需要等级: %d" : "[:255,000,000,c]需要等级: %d", AddClamped(m_def.level, 1));
    m_title += "\r\n";
  }
}

void CConsumableToolTipBuilder::AddKindLine() {
  // Main type 3 uses the sub type as table index, and the range 1 to 6 keeps it inside the seven
  // entries; entry 0 is not reached. Other sub types of main type 3, and other main types, add no
  // line.
  if (m_def.mainType == 2) {
    m_title += m_def.subType == 1 ? "[wc]药品\r\n" : "[wc]物品\r\n";
  } else if (m_def.mainType == 3 && m_def.subType >= 1 && m_def.subType <= 6) {
    m_title += std::string("[wc]") + kMaterialKinds[m_def.subType] + "\r\n";
  }
}

void CConsumableToolTipBuilder::AddExtraTexts() {
  // The item's kind decides whether its entries are texts to show at all; after that, empty or
  // missing entries among the ten are skipped one by one.
  IObjectKindInfo* kind = m_pItem ? m_pItem->GetKindInfo() : nullptr;
  if (!kind || !kind->HasExtraTexts()) return;
  for (int i = 0; i < 10; ++i) {
    IExtraEntry* entry = m_pItem->GetExtraAttr(i);
    const char* text = entry ? entry->GetText() : nullptr;
    if (text && *text) m_title += std::string("[:232,030,242,c]") + text + "\r\n";
  }
}

void CConsumableToolTipBuilder::AddSoulRefineLine() {
  // Only main type 2 with sub type 11 has this line. While refining is under way a fixed text
  // stands in place of the two experience numbers.
  if (m_def.mainType != 2 || m_def.subType != 11 || !m_pItem) return;
  ISoulRefine* refine = m_pItem->GetSoulRefine();
  if (!refine) return;
  m_title += "[gc]蓄积经验:";
  m_title += refine->IsRefining() ? std::string("正在炼魂中..")
                                  : FormatLine(64, "%d/%d", refine->GetExp(), refine->GetMaxExp());
  m_title += "\r\n";
}

// ---- mounts -----------------------------------------------------------------------------------

int CHorseToolTipBuilder::BuildForItem(int itemTypeId, IGameObject* item) {
  // TakeMount reads m_pItem and may overwrite m_def, so it must follow the shared build. Its
  // result is returned: 0 when there is no item.
  CGoodsToolTipBuilder::BuildForItem(itemTypeId, item);
  return TakeMount();
}

int CHorseToolTipBuilder::BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) {
  CGoodsToolTipBuilder::BuildForGuid(itemTypeId, guidLow, guidHigh);
  return TakeMount();
}

// A mount type without a mount record of its own is described by the item of that id.
int CHorseToolTipBuilder::TakeMount() {
  // Reset before the first return, so a build that finds no item or no mount data leaves m_pHorse
  // null and AddSection adds nothing.
  m_pHorse = nullptr;
  m_hasHorseDef = false;
  m_horseLevel = m_horseLife = 0;
  if (!m_pItem) return 0;
  m_pHorse = m_pItem->GetHorseData();
  if (!m_pHorse) return 1;
  // Only the low 16 bits of the value serve as the mount type.
  int type = m_pHorse->GetHorseType() & 0xFFFF;
  IDataCenter* dc = DataCenter();
  const void* record = dc ? dc->GetHorseDef(type) : nullptr;
  if (record) {
    // The record arrives as an untyped pointer; copying the bytes makes no assumption about its
    // alignment, and the two values stay available without keeping that pointer.
    SHorseDef head;
    memcpy(&head, record, sizeof head);
    m_hasHorseDef = true;
    m_horseLevel = head.level;
    m_horseLife = head.lifespan;
  } else if (type != 0) {
    // From here on m_def is the record of the item whose id is the mount type, so name,
    // description and use level come from it. Type 0 keeps the record of the item itself.
    CopyItemDef(type);
  }
  return 1;
}

void CHorseToolTipBuilder::AddUseLevelLine() {
  // No line break is added, because the two callers end the line differently.
  m_title += FormatLine(kHorseLineSize, "[:255,255,000,c]角色%d级才可使用", AddClamped(m_def.level, 1));
}

void CHorseToolTipBuilder::AddSection(int sectionId) {
  if (!m_pHorse) return;
  switch (sectionId) {
    case 0:
      m_title += "[wc]" + FieldText(m_def.name) + "\r\n";
      if (m_pHorse->IsDivine() == 1) m_title += "[:255,000,000,c]神兽\r\n";
      break;
    case 1:
      m_title += "\r\n";
      break;
    case 2:
      AddSafeMarkLine();
      break;
    case 3:
      if (m_hasHorseDef) m_title += FormatLine(kHorseLineSize, "[:035,255,000,c]等级:%d", m_horseLevel) + "\r\n";
      break;
    case 4:
      if (m_hasHorseDef) m_title += FormatLine(kHorseLineSize, "[:035,255,000,c]寿命:%d", m_horseLife) + "\r\n";
      break;
    case 5:
      m_title += FormatLine(kHorseLineSize, "[:035,255,000,c]亲密度:%d", m_pHorse->GetIntimacy() & 0xFFFF) + "\r\n";
      break;
    case 6:
      m_title += FormatLine(kHorseLineSize, "[:000,255,000,c]经验:%d", m_pHorse->GetExp() & 0xFFFF) + "\r\n";
      break;
    case 7:
      // With a mount record the use level comes before the description; without one only the
      // description is written.
      if (m_hasHorseDef) {
        m_title += "\r\n";
        AddUseLevelLine();
        m_title += "\r\n";
      }
      m_title += "[wc]" + FieldText(m_def.desc);
      break;
    case 8: {
      m_title += "[:235,025,000,c]骑乘技能:\r\n";
      u32 skills = m_pHorse->GetRidingSkills();
      for (int k = 0; k < 6; ++k) {
        // The skills are packed four bits each, the lowest first. For 0x52 the first step gives 2,
        // 五行遁甲, and the second 5, 强化识途; the remaining zeros are empty places. Values 7 to 15 are
        // skipped too, as the table has six names.
        u32 v = (skills >> (4 * k)) & 15;
        if (v >= 1 && v <= 6) m_title += FormatLine(kHorseLineSize, "[:035,255,000,c]%s", kRidingSkills[v - 1]) + "\r\n";
      }
      break;
    }
    case 9:
      // Unlike section 7 this shows either the use level or the description, not both, and then
      // the mouse hints in either case.
      if (m_hasHorseDef) {
        m_title += "\r\n";
        AddUseLevelLine();
        m_title += "\r\n\r\n";
      } else {
        m_title += "[wc]" + FieldText(m_def.desc) + "\r\n\r\n";
      }
      m_title += "[wc]右键选中可查看坐骑详情\r\n左键可拖至快捷栏使用";
      break;
    default:
      break;
  }
}
