/*
 * Draws the mount bag's cells from the host's container, reports the chosen mount to the bag
 * window, and supplies the icons and tips of mount skills. The selection is not stored here: right
 * clicks, page changes and cells found empty send the bag an item type and cell index, or a
 * no-selection mark. Drawing stops at the open-cell count, so that count and the container must be
 * set before a page is shown. The skill functions first find which kind of record a skill has and
 * then take the icon or text from the matching source.
 */
#include "pets/mount/HorseViewBoxMgr.h"

#include <cstring>
#include <string>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "controls/ViewBoxDragOperation.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/SkillDescLines.h"
#include "core/Utility.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

namespace {

constexpr int kEventSelect = 1002;  // of the mount bag
// Sent as both type and cell. It lies outside the cell indexes 0 to 34, so it cannot be mistaken
// for a cell.
constexpr int kNoSelection = 1000;
constexpr int kTipSize = 2048;

char s_tip[kTipSize];

void SendToBag(int p1, int p2) {
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_HORSE_PACKAGE, kEventSelect, p1, p2);
}

IItemContainer* MountContainer() {
  IMountData* mounts = GetMountData();
  return mounts ? mounts->GetPackage() : nullptr;
}

// The item must be of a mount type and its object must be found in the world under its 64-bit id,
// passed as low half, then high half.
bool IsMountInWorld(IViewBoxItem* item) {
  if (!item || !IsMountItem(int(item->GetTypeId()))) return false;
  const u64 id = item->GetObjectId();
  return FindObject(u32(id), u32(id >> 32)) != nullptr;
}

ISkillTable* SkillTable() { return g_pGameHost ? g_pGameHost->m_pSkillTable : nullptr; }

}  // namespace

CHorseViewBoxMgr::CHorseViewBoxMgr() { m_blank.Load("Eudemon\\Blank.bmp"); }

CHorseViewBoxMgr::~CHorseViewBoxMgr() {
  m_blank.Release();
}

IViewBoxItem* CHorseViewBoxMgr::GetCellItem(int index) {
  IItemContainer* container = MountContainer();
  return container ? container->GetItem(index) : nullptr;
}

// Callers check m_pContainer first. An item whose state is not 0 is masked red; an empty cell
// loses the mask.
void CHorseViewBoxMgr::DrawCell(CViewBoxButtonBase* cell, int index) {
  IViewBoxItem* item = m_pContainer->GetItem(index);
  cell->ShowItem(item);
  cell->SetRedMask(item && item->GetState() != 0 ? 1 : 0);
}

void CHorseViewBoxMgr::RefreshCells(int index) {
  if (!m_pContainer) return;
  if (index == -1) {
    // Three limits hold together: 35 cells, the open count and the cells really added. With 14
    // open cells only 0 to 13 are drawn.
    for (int i = 0; i < kCells && i < m_nOpenCount && i < GetCellsAdded(); ++i) DrawCell(GetCell(i), i);
    return;
  }
  if (index < 0 || index >= kCells || index >= m_nOpenCount || index >= GetCellsAdded()) return;
  DrawCell(GetCell(index), index);
  // The bag may still show the mount that left this cell, so its selection is cleared.
  if (!m_pContainer->GetItem(index)) SendToBag(kNoSelection, kNoSelection);
}

void CHorseViewBoxMgr::ShowPage(int page) {
  if (page < 0 || page >= kPages || !m_pContainer) return;
  // The old selection is cleared before the loop; clearing it later would undo the selection made
  // there.
  SendToBag(kNoSelection, kNoSelection);
  bool selected = false;
  for (int i = 0; i < kCells; ++i) {
    // Page 2 covers the cells 14 to 20; the cells of the other pages are hidden.
    const bool onPage = i >= page * kPerPage && i < (page + 1) * kPerPage;
    CViewBoxButtonBase* cell = i < GetCellsAdded() ? GetCell(i) : nullptr;
    if (!onPage) {
      if (cell) cell->SetVisible(FALSE);
      continue;
    }
    if (!cell) break;
    // The blank picture is taken off first, since the cell may have been opened since the page was
    // last shown. Cells from m_nOpenCount on get it back.
    m_blank.ClearFrom(cell);
    if (i >= m_nOpenCount) {
      m_blank.ApplyTo(cell);
      continue;
    }
    DrawCell(cell, i);
    cell->SetEnabled(TRUE);
    cell->SetActive();
    cell->SetVisible(TRUE);
    IViewBoxItem* item = m_pContainer->GetItem(i);
    // Only the first mount found in the world on this page is reported; later ones leave the
    // selection alone.
    if (!selected && IsMountInWorld(item)) {
      selected = true;
      SendToBag(int(item->GetTypeId()), i);
    }
  }
}

int CHorseViewBoxMgr::OnCellMouseUp(u32 button, u32, int, int, int index) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return 0;
  if (button == MOUSE_LEFT) {
    // A left release matters only while something is being dragged. Letting go over the cell the
    // drag began in is no move and is ignored.
    if (vaskel->GetCursorKind() != CURSOR_KIND_DRAG) return 0;
    CViewBoxDragOperation* drag = GetHeldDrag();
    if (drag && drag->GetSourceMgr() == this && drag->GetSourceIndex() == index) return 0;
    DropOnCell(index);
  } else if (button == MOUSE_RIGHT) {
    // A right release first cancels whatever the cursor carries; it takes a second one, with a
    // free cursor, to select a mount.
    if (vaskel->GetCursorKind() != CURSOR_KIND_NONE) {
      vaskel->ResetCursor();
      return 0;
    }
    IViewBoxItem* item = GetCellItem(index);
    if (item)
      SendToBag(int(item->GetTypeId()), index);
    else
      SendToBag(kNoSelection, kNoSelection);
  }
  return 0;
}

int CHorseViewBoxMgr::HideCellTip(int) {
  m_nTipIndex = -1;
  return 0;
}

// ---- mount skills ------------------------------------------------------------------------

ISkill* GetMountSkillKind(int skillId, int* kind) {
  ISkillTable* table = SkillTable();
  ISkillGroup* group = table ? table->GetSkillGroup(skillId) : nullptr;
  if (!group) return nullptr;
  // Kind 1 is tried first, so a skill with both records counts as kind 1. Callers start with kind
  // at 0 to recognise a skill with neither.
  if (ISkill* skill = group->GetKindRecord(1)) {
    *kind = 1;
    return skill;
  }
  if (ISkill* skill = group->GetKindRecord(2)) {
    *kind = 2;
    return skill;
  }
  return nullptr;
}

void SetMountSkillIcon(CViewBoxButtonBase* cell, int skillId, int level) {
  if (!cell) return;
  if (skillId < 1 || level < 1) {
    cell->SetAllBitmaps(nullptr);
    return;
  }
  int kind = 0;
  // A skill without either record leaves kind at 0, and the cell then keeps the picture it had.
  GetMountSkillKind(skillId, &kind);
  if (kind == 1) {
    ISkillTable* table = SkillTable();
    cell->SetAllBitmaps(table ? GetIconImage(table->GetSkillIconId(u16(skillId), 0)) : nullptr);
  } else if (kind == 2) {
    cell->SetAllBitmaps(GetPetSkillIcon(skillId, 0));
  }
}

const char* GetMountSkillTip(int skillId, int level) {
  if (skillId < 0 || level < 0) return "";
  int kind = 0;
  GetMountSkillKind(skillId, &kind);
  if (kind == 1) {
    ISkillTable* table = SkillTable();
    if (!table || !GetDataObject(GameData(), DATA_SKILLS)) return nullptr;
    // Emptied first, so that text from an earlier skill cannot show if nothing is written. The
    // last byte is set to zero below to end even a full buffer.
    s_tip[0] = 0;
    table->GetSkillTipText(u32(level) << 16 | u16(skillId), s_tip, kTipSize);
    s_tip[kTipSize - 1] = 0;
    return s_tip;
  }
  if (kind == 2) {
    s_tip[0] = 0;
    BuildMountSkillTip(skillId, level, s_tip, kTipSize);
    return s_tip;
  }
  return nullptr;
}

// Builds the whole tip in a string and then copies it to the start of text, replacing what was
// there. If the kind-2 record or the level's record is missing, text stays untouched.
void BuildMountSkillTip(int skillId, int level, char* text, int size) {
  if (!text || size < 1) return;
  ISkillTable* table = SkillTable();
  ISkillGroup* group = table ? table->GetSkillGroup(skillId) : nullptr;
  ISkill* skill = group ? group->GetKindRecord(2) : nullptr;
  const SkillRecord* record = skill ? skill->GetRecord() : nullptr;
  auto* levelRecord = skill ? static_cast<const SkillLevelRecord*>(skill->GetLevelRecord(level)) : nullptr;
  if (!record || !levelRecord) return;
  // One byte is kept for the closing zero: a size of 2048 allows 2047 bytes of tip, and the copy
  // at the end takes tip.size() + 1.
  const size_t limit = size_t(size) - 1;
  const std::string name = FieldText(record->name);
  std::string tip = level == 0 ? StrFormatCut(limit, "[:088,208,243,c]%s 未学会 \r\n", name.c_str())
                               : StrFormatCut(limit, "[:088,208,243,c]%s %d级\r\n", name.c_str(), level);
  const bool active = record->active != 0;
  if (!active) StrAppendCut(tip, limit, "\r\n%s %s", skilldesc::kYellow, "被动技能");
  if (levelRecord->text[0])
    StrAppendCut(tip, limit, "\r\n[:255,255,255,c]%s\r\n ", FieldText(levelRecord->text).c_str());
  // Without the skill data the player counts as in form 0.
  skilldesc::AppendFormLine(tip, limit, record, GetCurrentForm());
  // The use and cool-down lines are looked up under the record's castSkillId, not under skillId.
  const u32 key = u32(level) << 16 | record->castSkillId;
  if (active) skilldesc::AppendUseLines(tip, limit, table, key);
  // The weapon line follows only when the cool-down line reports success. A passive skill passes
  // no level record.
  if (skilldesc::AppendCoolDownLine(tip, limit, table, key, active ? levelRecord : nullptr))
    skilldesc::AppendWeaponLine(tip, limit, record, false);
  memcpy(text, tip.c_str(), tip.size() + 1);
}

