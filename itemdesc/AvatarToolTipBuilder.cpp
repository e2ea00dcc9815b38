/*
 * Builds the tooltips of avatar items and of maze prizes. For an avatar item one of the two build
 * calls must come first, to set the item, its definition and m_pAvatar; AddSection then appends to
 * m_title, so the order of the calls is the order of the text. Without avatar data no section adds
 * anything. The prize builder has no such steps and writes its whole title in the build call.
 */
#include "itemdesc/AvatarToolTipBuilder.h"

#include <ctime>

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PetRecord.h"
#include "core/Utility.h"
#include "itemdesc/ToolTipLines.h"

namespace {

constexpr int kItemRefine = 7;
constexpr i32 kNeverExpires = -1;
constexpr size_t kPetName = 40;
constexpr size_t kPetRecordSize = 149;

const char* const kPositions[] = {"头部", "背部", "胸部"};

}  // namespace

int CAvatarToolTipBuilder::BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) {
  // Dropped first, so that a failed build leaves no pointer to the previous item's avatar data.
  m_pAvatar = nullptr;
  if (!GameData() || !CEquipToolTipBuilder::BuildForGuid(itemTypeId, guidLow, guidHigh)) return 0;
  m_pAvatar = m_pItem->GetAvatarInfo();
  return 1;
}

int CAvatarToolTipBuilder::BuildForItem(int itemTypeId, IGameObject* item) {
  Clear();
  m_pItem = item;
  m_pAvatar = nullptr;
  if (!item) return 0;
  m_pAvatar = item->GetAvatarInfo();
  // The refine level is used even for an item of plain appearance, where the equipment's version
  // takes level 0. Prices stay as in the table, without the rates BuildForGuid applies.
  CopyEquipDef(itemTypeId, item->GetAttr(kItemRefine));
  return 1;
}

void CAvatarToolTipBuilder::AddSection(int sectionId) {
  if (!m_pAvatar) return;
  switch (sectionId) {
    case 1:
      AddNameLine();
      break;
    case 36:
      AddSoulLine();
      break;
    case 37:
      AddValidityLine();
      break;
    case 38:
      AddBindingLine();
      break;
    case 39:
      AddPositionLine();
      break;
    default:
      // The ids not handled above keep their equipment meaning.
      CEquipToolTipBuilder::AddSection(sectionId);
  }
}

// Unlike the equipment's name line, this one has no prefix and no refine number.
void CAvatarToolTipBuilder::AddNameLine() {
  std::string tag = "[WC]";
  SetQualityTag(m_def, tag);
  m_title += tag + FieldText(m_def.name) + "\r\n";
}

// The soul's own record names it; a soul no longer carried has none.
void CAvatarToolTipBuilder::AddSoulLine() {
  if (!m_pAvatar->HasSoul()) return;
  const void* record = RecordOf(GetPetInfo(m_pAvatar->GetSoulKey()));
  if (record) {
    // The name starts at byte 40 of a 149-byte record, so at most the remaining 109 bytes may be
    // read.
    std::string name = FieldText(static_cast<const char*>(record) + kPetName, kPetRecordSize - kPetName);
    m_title += FormatLine(256, "\r\n%s作用战魂: %s", "[WC]", name.c_str());
  } else {
    m_title += FormatLine(256, "\r\n%s作用战魂: 战魂已不在身上", "[WC]");
  }
  m_title += "\r\n";
}

// A negative time other than "never" is no date.
void CAvatarToolTipBuilder::AddValidityLine() {
  const char* tag = "[RC]";
  if (m_pAvatar->IsEverEquipped() == 0) {
    m_title += FormatLine(100, "\r\n%s未曾装备", tag);
  } else {
    i32 expiry = m_pAvatar->GetExpireTime();
    time_t t = expiry;
    tm local{};
    // Has to be tested before the negative values, since -1 is one of them. In the date branch tm
    // counts years from 1900 and months from 0: 125 and 0 print as 2025 and 1.
    if (expiry == kNeverExpires)
      m_title += FormatLine(100, "\r\n%s有效期:永久", tag);
    else if (expiry < 0 || !localtime_r(&t, &local))
      m_title += FormatLine(100, "\r\n%s无效期", tag);
    else
      m_title += FormatLine(100, "\r\n%s有效期至:%d年%d月%d日%d点%d分", tag, local.tm_year + 1900, local.tm_mon + 1,
                            local.tm_mday, local.tm_hour, local.tm_min);
  }
  m_title += "\r\n";
}

void CAvatarToolTipBuilder::AddBindingLine() {
  m_title += m_pItem->TestFlag(2) == 0 ? "[:255,153,000,c]使用后绑定\r\n" : "[:255,153,000,c]已绑定\r\n";
}

void CAvatarToolTipBuilder::AddPositionLine() {
  // Avatar items have three places of their own; a position outside 0 to 2 gets no line.
  if (m_def.position >= 0 && m_def.position <= 2) m_title += std::string("[wc]") + kPositions[m_def.position] + "\r\n";
}

// ---- maze prizes ------------------------------------------------------------------------------

int CPrizeToolTipBuilder::BuildForGuid(int itemTypeId, u32, u32) {
  Clear();
  IDataCenter* dc = DataCenter();
  const SItemDef* def = dc ? dc->GetItemDef(itemTypeId) : nullptr;
  // An unknown prize gives an empty definition and so a title of bare tags; the result is 1 all
  // the same.
  m_def = def ? *def : SItemDef{};
  m_title = "[WC]" + FieldText(m_def.name) + "\r\n[:035,255,000,c]" + FieldText(m_def.desc);
  return 1;
}
