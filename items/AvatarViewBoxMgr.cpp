/*
 * Fills avatar cells with icons, grey masks and tooltip texts. The player's cells need a bound
 * container to refresh and build a tip when it is asked for; another player's cells get icons and
 * texts together in SetItems, and the tip call only looks the text up. Both take the mask from
 * GetItemStatus and hand tips out through m_tipText, so a returned pointer should be used before
 * the next tip call.
 */
#include "items/AvatarViewBoxMgr.h"

#include "contract/WindowIds.h"
#include "controls/ViewBoxButton.h"
#include "controls/ViewBoxRefs.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/ItemsShared.h"
#include "core/Utility.h"

namespace {

constexpr u32 kLinkKeys = 2;
constexpr int kNoStatus = 3;
constexpr int kUsable = 1;
constexpr int kEquipMainType = 1;
constexpr int kIconKindItem = 2;
constexpr int kMaxBonusRows = 8;  // a suit's bonus rows for 1 to 8 items worn
constexpr int kSkillsPerRow = 12;

}  // namespace

int CAvatarViewBoxMgr::GetItemStatus(u64 id) {
  IObjectStatus* status = QueryObjectStatus(IdLow(id), IdHigh(id));
  return status ? status->GetValue() : kNoStatus;
}

void CAvatarViewBoxMgr::RefreshCells(int index) {
  if (!m_pContainer) return;
  ForRefreshRange(index, [this](CViewBoxButtonBase* cell, int i) {
    IViewBoxItem* item = ShowCellItem(cell, i);
    // Only status 1 clears the mask: an empty cell, a worn item (2) and one without a status
    // object (3) all turn grey.
    cell->SetGrayMask(item && GetItemStatus(item->GetObjectId()) == kUsable ? 0 : 1);
  });
}

int CAvatarViewBoxMgr::OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) {
  // keys must be exactly 2; with another bit set, the click takes the base class's path.
  if (keys != kLinkKeys || !m_pContainer) return CItemViewBoxMgr::OnCellMouseDown(button, keys, x, y, index);
  if (IViewBoxItem* item = GetCellItem(index)) SendItemLink(item->GetObjectId());
  return 0;
}

void CAvatarViewBoxMgr::MarkFittingCells(IViewBoxItem* item) {
  IDataCenter* dc = DataCenter();
  if (!item || !dc) return;
  const int type = item->GetTypeId();
  const u64 id = item->GetObjectId();
  const SItemDef* def = dc->GetItemDef(type);
  if (!def || def->mainType != kEquipMainType) return;
  IGameObject* object = FindObject(IdLow(id), IdHigh(id));
  const SEquipDef* equip = object ? dc->GetEquipDef(type, object->GetAttr(7)) : nullptr;
  if (!equip) return;
  for (int place : {equip->position, equip->otherCells[0], equip->otherCells[1]}) {
    // Entries of -1 or from 16 up are skipped, so one item marks at most three cells.
    if (place == -1 || place >= 16) continue;
    if (auto* cell = dynamic_cast<CViewBoxButton*>(GetCell(place))) cell->SetMarked(1);
  }
}

void CAvatarViewBoxMgr::UnmarkAll() {
  for (CViewBoxButtonBase* c : m_cells)
    if (auto* cell = dynamic_cast<CViewBoxButton*>(c)) cell->SetMarked(0);
}

const char* CAvatarViewBoxMgr::GetCellTipText(int index) {
  IViewBoxItem* item = GetCellItem(index);
  if (!item || (item->GetKind() != VIEWBOX_KIND_ITEM && item->GetKind() != VIEWBOX_KIND_ITEM2)) {
    SetTipText("");
    return m_tipText.c_str();
  }
  std::string text = GetItemTipText(item);
  AppendSuitText(item, text);
  SetTipText(text.c_str());
  return m_tipText.c_str();
}

void CAvatarViewBoxMgr::AppendSuitText(IViewBoxItem* item, std::string& text) {
  IDataCenter* dc = DataCenter();
  if (!dc || !item) return;
  const int type = item->GetTypeId();
  const SEquipDef* equip = dc->GetEquipDef(type, 0);
  if (!equip || equip->id != type) return;
  const int suitId = equip->suitId;
  const auto* found = static_cast<const SSuitDef*>(dc->GetSuitDef(suitId));
  if (!found || found->pieces <= 1) return;
  // The data centre's buffer is the next lookup's: what is read is copied first.
  const int pieces = found->pieces;
  const std::string name = FieldText(found->name);
  i32 rows[kMaxBonusRows + 1][kSkillsPerRow];
  // Rows 0 to 8 are copied whole, so the record's skills must hold at least 108 values.
  memcpy(rows, found->skills, sizeof rows);
  int worn = CountActiveSetItems(GameData(), suitId);
  // Five worn items of a four-piece suit show as 4/4 and pick row 4.
  if (worn > pieces) worn = pieces;
  text += StrFormatCut(254, "\r\n[:035,255,000,c]%s (%d/%d)\r\n", name.c_str(), worn, pieces);
  ISkillText* skills = g_pGameHost ? g_pGameHost->GetSkillText() : nullptr;
  if (worn <= 0 || worn > kMaxBonusRows || !skills) return;
  // Only the row of the exact count is listed: with 3 worn, a bonus from row 2 appears only if row
  // 3 names it too.
  for (int skillId : rows[worn]) {
    if (skillId == 0) continue;
    const char* line = skills->GetText(skillId);
    text += "套装:";
    text += line ? line : "";
    text += "\r\n";
  }
}

const char* CAvatarOtherViewBoxMgr::GetCellTipText(int index) {
  SetTipText(index >= 0 && index < kCells ? m_texts[index].c_str() : "");
  return m_tipText.c_str();
}

// Entry i of the list belongs to cell i; entries past the ninth are ignored, and cells from count
// on keep what they show.
void CAvatarOtherViewBoxMgr::SetItems(const u64* ids, int count) {
  if (!ids) return;
  for (int i = 0; i < count && i < kCells; ++i) {
    CViewBoxButtonBase* cell = GetCell(i);
    if (!cell) break;
    IGameObject* object = GetObject(IdLow(ids[i]), IdHigh(ids[i]));
    if (!object) {
      // The stored text goes with the icon, or the tip would still describe the earlier item. The
      // mask is cleared here, while RefreshCells greys an empty cell.
      cell->ClearBitmaps();
      m_texts[i].clear();
      cell->SetGrayMask(0);
      continue;
    }
    const int type = int(object->GetTypeId());
    cell->SetIcon(kIconKindItem, type);
    m_texts[i] = GetTipTextByGuid(type, ids[i]);
    cell->SetGrayMask(GetItemStatus(ids[i]) == kUsable ? 0 : 1);
  }
}
