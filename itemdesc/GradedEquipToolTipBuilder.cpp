/*
 * Replaces some sections of the equipment tooltip and adds sections 33 to 36, passing every other
 * id on to CEquipToolTipBuilder. A build by guid needs the item itself, since its refine level
 * selects the record, and fails without it; AddSection then stays silent because m_pItem is null.
 * The item's extra entries are divided among the sections: 0 to 5 are attributes, 6 is the special
 * one and 7 to 9 are gems.
 */
#include "itemdesc/GradedEquipToolTipBuilder.h"

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "itemdesc/ToolTipLines.h"

namespace {

constexpr int kItemRefine = 7;
constexpr int kItemPrefixKind = 9;
constexpr int kPlayerAdvance = 60;
// The grades follow the sub types from here: 18 is 凡品 and 22 is 极品.
constexpr int kFirstGradeSubtype = 18;

const char* const kGrades[] = {"凡品", "中品", "上品", "至尊", "极品"};
// The index is the star level: 0 is empty, then come three runs of seven, 1 to 7, 8 to 14 and 15
// to 21. Level 9, for example, is the second of the second run, ▲▲△△△△△.
const char* const kStars[] = {
    "☆☆☆☆☆☆☆", "★☆☆☆☆☆☆", "★★☆☆☆☆☆", "★★★☆☆☆☆", "★★★★☆☆☆", "★★★★★☆☆", "★★★★★★☆", "★★★★★★★",
    "▲△△△△△△", "▲▲△△△△△", "▲▲▲△△△△", "▲▲▲▲△△△", "▲▲▲▲▲△△", "▲▲▲▲▲▲△", "▲▲▲▲▲▲▲",
    "●○○○○○○", "●●○○○○○", "●●●○○○○", "●●●●○○○", "●●●●●○○", "●●●●●●○", "●●●●●●●"};
const char* const kGemColours[] = {"000,255,000", "000,162,232", "255,143,032", "237,028,036", "153,051,255"};

// The negative test comes before the cast to size_t, which would turn a negative index into a huge
// one. A null result leaves the fallback to the caller.
template <class T, size_t N>
const T* At(const T (&table)[N], int index) {
  return index >= 0 && size_t(index) < N ? &table[index] : nullptr;
}

const char* GradeName(int subType) {
  const char* const* name = At(kGrades, subType - kFirstGradeSubtype);
  return name ? *name : "";
}

}  // namespace

const char* CGradedEquipToolTipBuilder::StarString(int level) {
  const char* const* stars = At(kStars, level);
  return stars ? *stars : "";
}

int CGradedEquipToolTipBuilder::BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) {
  Clear();
  m_pItem = GetObject(guidLow, guidHigh);
  if (!m_pItem) return 0;
  // The refine level is read from the item, so the null test above has to come first.
  CopyEquipDef(itemTypeId, m_pItem->GetAttr(kItemRefine));
  return 1;
}

void CGradedEquipToolTipBuilder::AddSection(int sectionId) {
  if (!m_pItem) return;
  switch (sectionId) {
    case 1:
      AddNameLine();
      break;
    case 12:
      AddAdvanceRequirement();
      break;
    case 14:
      AddSixExtraAttrs();
      break;
    case 33:
      AddStars();
      break;
    case 34:
      AddGems();
      break;
    case 35:
      AddSpecialAttr();
      break;
    case 36:
      AddSpecialSockets();
      break;
    default:  // the ranges and sockets are the equipment's own
      CEquipToolTipBuilder::AddSection(sectionId);
  }
}

// The grade stands for the refine level, which is not shown.
void CGradedEquipToolTipBuilder::AddNameLine() {
  std::string tag = "[:255,000,255,c]";
  SetQualityTag(m_def, tag);
  m_title += tag;
  // Called between the colour tag and the name, so whatever the base section appends lands there
  // and the order of the three steps matters.
  CEquipToolTipBuilder::AddSection(31);
  m_title += FieldText(m_def.name) + "[" + GradeName(m_def.subType) + "]\r\n";
}

void CGradedEquipToolTipBuilder::AddAdvanceRequirement() {
  int level = m_def.level;
  // The low byte of the attribute is the prefix kind. A kind above 0 replaces the record's level
  // by the one listed for that kind and this item; if that is 0 or less, or there is no data
  // center, no requirement is shown.
  int kind = m_pItem->GetAttr(kItemPrefixKind) & 0xFF;
  if (kind > 0) {
    IDataCenter* dc = DataCenter();
    level = dc ? dc->GetAdvanceLevelDef(kind, m_def.id) : 0;
  }
  if (level <= 0) return;
  // The shown number is one above the stored level, hence the strict comparison: a stored 4 reads
  // 5, and a player value of 5 meets it while 4 does not.
  bool met = PlayerAttr(kPlayerAdvance) > level;
  m_title += FormatLine(48, met ? "[wc]需要进阶等级: %d" : "[:255,000,000,c]需要进阶等级: %d", AddClamped(level, 1)) + "\r\n";
}

void CGradedEquipToolTipBuilder::AddSixExtraAttrs() {
  for (int i = 0; i < 6; ++i) {
    IExtraEntry* entry = m_pItem->GetExtraAttr(i);
    const char* text = entry ? entry->GetText() : nullptr;
    // The sixth entry has a colour of its own; entries without text leave no gap.
    if (text && *text) m_title += std::string(i < 5 ? "[:252,248,144,c]" : "[:255,132,000,c]") + text + "\r\n";
  }
}

void CGradedEquipToolTipBuilder::AddStars() {
  // A level outside the table still writes the colour tag and the line break.
  m_title += std::string("[:255,000,000,c]") + StarString(m_pItem->GetAppearanceLevel()) + "\r\n";
}

// Gems with a record show their icon in their level's colour and the gem's name.
void CGradedEquipToolTipBuilder::AddGems() {
  IDataCenter* dc = DataCenter();
  for (int i = 7; i <= 9; ++i) {
    IExtraEntry* entry = m_pItem->GetExtraAttr(i);
    const char* text = entry ? entry->GetText() : nullptr;
    if (!text || !*text) continue;
    // The gem record is found by the entry's inscribe key and copied. Without one, or with a gem
    // level of 0 or less, the entry's text is shown in a plain colour with no icon or name.
    const void* found = dc ? dc->GetInscribeDef(entry->GetInscribeKey()) : nullptr;
    SInscribeDef gem{};
    if (found) gem = *static_cast<const SInscribeDef*>(found);
    if (found && gem.level > 0) {
      // Levels 1 to 5 map to indexes 0 to 4, so level 3 gives 255,143,032; a higher level takes
      // the fallback colour.
      const char* const* colour = At(kGemColours, gem.level - 1);
      std::string name = FieldText(dc->GetItemDef(gem.itemTypeId)->name);
      // The %5d pads the icon number with blanks to five characters inside the tag.
      m_title += FormatLine(128, "[:%s,ci%5d]%s ", colour ? *colour : "255,255,050", int(gem.icon), name.c_str());
    } else {
      m_title += "[:088,208,243,c]";
    }
    m_title += std::string(text) + "\r\n";
  }
}

void CGradedEquipToolTipBuilder::AddSpecialAttr() {
  IExtraEntry* entry = m_pItem->GetExtraAttr(6);
  const char* text = entry ? entry->GetText() : nullptr;
  if (text && *text) m_title += std::string("[:159,064,255,c]") + text + "\r\n";
}

void CGradedEquipToolTipBuilder::AddSpecialSockets() {
  int n = m_pItem->GetFreeSpecialSockets();
  if (n != 0) m_title += "[:159,064,255,c]" + FormatLine(32, "剩余 %d 个特殊插槽\r\n", n);
}
