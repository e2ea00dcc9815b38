/*
 * Runs a paged bar of shortcut cells that hold items (types 1 and 2) or skills (type 3). Painting,
 * tips, clicks, keys and drops work from the entry list, and one index means the same slot in the
 * cells, the entries and both observer lists. Changing a slot goes detach, write, repaint, attach,
 * because detaching reads the old entry. A used toggle skill waits for a confirmation message,
 * which then shows or clears a mark over its cell. The waiting manager, the shown mark and the
 * marked skill are static, so all managers share one of each.
 */
#include "controls/MainWndViewBoxMgr.h"

#include <algorithm>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/ViewBoxButtonBase.h"
#include "controls/ViewBoxDragOperation.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/MsgIds.h"
#include "platform/win32/Win32.h"

namespace {

constexpr int kCoolDownSkill = 1;
constexpr int kCoolDownItem = 2;
constexpr int kUseItemEvent = 5;
constexpr int kCursorKindDrag = 2;
constexpr u32 kShiftOnly = 1;  // the cells' key state for Shift
constexpr u16 kSkillExtraEvent = 0x407C;
constexpr int kPlayerKind = 3;
constexpr u16 kToggleConfirm = 0x5006;
constexpr u16 kActorDead = 0x402D;
constexpr int kToggleConfirmSize = 24;
// A left click on one of these does nothing. A right click or a key uses it and starts the wait
// for the game's confirmation.
constexpr int kToggleSkills[] = {1153, 1154, 1142, 235, 236, 245};
constexpr char kMountHint[] = "请右键点击坐骑将其放入骑乘界面，快捷键X可以打开骑乘界面";

enum : int { MAIN_USE_SKILL_SHIFT = 5, MAIN_USE_SKILL = 1 };

bool IsItemType(int type) { return type == 1 || type == 2; }

IDataService* Service(int id) { return static_cast<IDataService*>(GetDataObject(GameData(), id)); }
ICoolDown* CoolDowns() { return static_cast<ICoolDown*>(GetDataObject(GameData(), DATA_COOLDOWN)); }
ISkillData* Skills() { return static_cast<ISkillData*>(GetDataObject(GameData(), DATA_SKILLS)); }
ISkillTable* SkillTable() { return g_pGameHost ? g_pGameHost->m_pSkillTable : nullptr; }

// Compares container ids rather than pointers, so two objects for the same container match. A
// missing service, item or container gives false.
bool SameContainer(IDataService* service, IViewBoxItem* item) {
  IItemContainer* own = service ? service->GetPackage() : nullptr;
  IItemContainer* its = item ? item->GetContainer() : nullptr;
  return own && its && own->GetId() == its->GetId();
}

}  // namespace

// Shared by all managers: a mark shown by one bar is taken down when another bar shows its own.
WndCAnimateX* CMainWndViewBoxMgr::s_shownMark = nullptr;
int CMainWndViewBoxMgr::s_markedSkill = -1;
CMainWndViewBoxMgr* CMainWndViewBoxMgr::s_toggleListener = nullptr;

// No shared value and no registration may point at this manager or its mark once it is
// gone. A wait for 0x5006 is taken off with the source it was registered with, which is
// not the game data when it began before any start.
CMainWndViewBoxMgr::~CMainWndViewBoxMgr() {
  // This may already drop the 0x5006 registration and clear its flag. The next step then acts only
  // if the wait was registered with some other source.
  if (m_bObserving) StopSkillObserver();
  if (m_bConfirmRegistered)
    if (IMsgRegistry* registry = MsgRegistry())
      registry->UnregisterActionListener(this, kToggleConfirm, kPlayerKind, m_pToggleSource);
  if (s_toggleListener == this) s_toggleListener = nullptr;
  if (m_pMark && s_shownMark == m_pMark) s_shownMark = nullptr;
}

// The flag falls only when the source taken off is the one registered with. Otherwise it stays
// set, and the destructor still knows there is a registration to remove.
void CMainWndViewBoxMgr::ConfirmUnregistered(const void* source) {
  if (source == m_pToggleSource) m_bConfirmRegistered = false;
}

// Sizes the entries for all pages at once and resets them: 2 pages of 10 cells give 20 entries. A
// negative product gives none.
int CMainWndViewBoxMgr::InitPages(int pageCount, int cellsPerPage) {
  m_nPageCount = pageCount;
  m_nCellsPerPage = cellsPerPage;
  m_entries.assign(size_t(std::max(0, pageCount * cellsPerPage)), SShortcutEntry{});
  return 1;
}

void CMainWndViewBoxMgr::AddCell(CViewBoxButtonBase* cell) {
  // Cells beyond kMaxCells are dropped silently. The observers are pushed in step with the cell,
  // so one index fits all three lists.
  if (!cell || int(m_cells.size()) >= kMaxCells) return;
  CViewBoxMgr::AddCell(cell);
  m_coolDowns.push_back(std::make_unique<CCellCoolDown>());
  m_coolDowns.back()->SetCell(cell);
  m_skillObservers.push_back(std::make_unique<CCellSkillObserver>());
  m_skillObservers.back()->SetCell(cell);
}

// An index out of range answers -1, the same as an empty entry, so callers need no range check of
// their own.
int CMainWndViewBoxMgr::GetEntryType(int index) const {
  return index >= 0 && index < int(m_entries.size()) ? m_entries[size_t(index)].type : -1;
}

int CMainWndViewBoxMgr::GetEntryId(int index) const {
  return index >= 0 && index < int(m_entries.size()) ? m_entries[size_t(index)].id : 0;
}

// Writes the entry alone. Repainting the cell and attaching its observers are left to the caller.
void CMainWndViewBoxMgr::SetEntry(int index, int type, int id) {
  if (index >= 0 && index < int(m_entries.size())) m_entries[size_t(index)] = {type, id};
}

// Wraps from the last page to the first. With no pages it goes to page 0 instead of dividing by
// zero.
void CMainWndViewBoxMgr::NextPage() { SetPage(m_nPageCount ? (m_nPage + 1) % m_nPageCount : 0); }

// The page count is added before the modulo to keep the value from going negative: page 0 of 3
// gives (0 + 3 - 1) % 3 = 2.
void CMainWndViewBoxMgr::PrevPage() { SetPage(m_nPageCount ? (m_nPage + m_nPageCount - 1) % m_nPageCount : 0); }

void CMainWndViewBoxMgr::SetPage(int page) {
  m_nPage = page;
  // m_nPage must be set before both calls, since each compares against it. The page number itself
  // is not range-checked here.
  UpdateCellVisibility();
  UpdateActiveMark();
}

void CMainWndViewBoxMgr::UpdateCellVisibility() {
  if (m_nCellsPerPage <= 0) return;
  // A cell's page is its index divided by the cells per page: with 10 per page, cell 13 shows on
  // page 1.
  for (size_t i = 0; i < m_cells.size(); ++i) m_cells[i]->SetVisible(int(i) / m_nCellsPerPage == m_nPage);
}

void CMainWndViewBoxMgr::RefreshItemEntries() {
  // Runs over the entries, which may outnumber the cells. PaintEntry skips an index that has no
  // cell.
  for (int i = 0; i < int(m_entries.size()); ++i)
    if (IsItemType(m_entries[size_t(i)].type)) PaintEntry(i);
}

// An index of -1 repaints every cell; any other value repaints that one alone.
void CMainWndViewBoxMgr::RefreshCells(int index) {
  if (index != -1) return PaintEntry(index);
  for (int i = 0; i < GetCellCount(); ++i) PaintEntry(i);
}

void CMainWndViewBoxMgr::PaintEntry(int index) {
  if (!ValidCell(index)) return;
  CViewBoxButtonBase* cell = m_cells[size_t(index)];
  const SShortcutEntry& e = m_entries[size_t(index)];
  if (IsItemType(e.type)) {
    cell->SetIcon(e.type, e.id);
    int n = CountItem(e.id);
    // A mount shows no number and never gets the red mask. Other items show their count and turn
    // red when it is 0.
    bool mount = IsMountItem(e.id);
    if (mount)
      cell->SetCountText("");
    else
      cell->SetCount(n);
    cell->SetRedMask(!mount && n == 0);
    return;
  }
  if (e.type == 3) {
    CSkillRef skill;
    skill.Set(e.id, 0, this, index);
    cell->ShowItem(&skill);
  } else {
    cell->ClearBitmaps();
  }
  // Skills and emptied cells reach this point; it wipes the count and red mask that an item shown
  // here earlier may have left.
  cell->SetCountText("");
  cell->SetRedMask(0);
}

// Mounts are counted by their own data service, other items by the general item count. Without the
// mount service the answer is 0.
int CMainWndViewBoxMgr::CountItem(int typeId) {
  if (!IsMountItem(typeId)) return GetItemCount(typeId);
  auto* mounts = static_cast<IMountData*>(Service(DATA_MOUNTS));
  return mounts ? mounts->GetItemCount(typeId) : 0;
}

bool CMainWndViewBoxMgr::IsBagItem(IViewBoxItem* item) { return SameContainer(Service(DATA_BAGS), item); }

bool CMainWndViewBoxMgr::IsMountBagItem(IViewBoxItem* item) { return SameContainer(Service(DATA_MOUNTS), item); }

// Searches the mount container or the bags, depending on the type, and returns the first match.
// Empty slots are skipped; null means none is held.
IViewBoxItem* CMainWndViewBoxMgr::FindBagItem(int typeId) {
  IDataService* bags = Service(IsMountItem(typeId) ? DATA_MOUNTS : DATA_BAGS);
  IItemContainer* bag = bags ? bags->GetPackage() : nullptr;
  for (int i = 0, count = bag ? bag->GetCellCount() : 0; i < count; ++i)
    if (IViewBoxItem* item = bag->GetItem(i); item && item->GetTypeId() == typeId) return item;
  return nullptr;
}

const char* CMainWndViewBoxMgr::GetCellTipText(int index) {
  m_descText.clear();
  m_tipText.clear();
  // GetCellItem also checks the index and rejects an empty entry, which makes the entry access
  // below valid.
  if (!GetCellItem(index)) return m_tipText.c_str();
  const SShortcutEntry e = m_entries[size_t(index)];
  if (IsItemType(e.type)) {
    // A held item gives the tip of that very item. With none in the container, the tip is made
    // from the type id alone.
    IViewBoxItem* held = FindBagItem(e.id);
    return held ? GetItemTipText(held) : GetTipTextByGuid(e.id, 0);
  }
  ISkillTable* table = SkillTable();
  if (e.type != 3 || !GameData() || !table || !Skills()) return m_tipText.c_str();
  LogPrintf(HostLogger(), "CMainWndViewBoxMgr::GetGoodsDesc 1-->%d", e.id);
  int goods = table->GetGoodsSkill(e.id);
  // A positive result from the table replaces the skill's own id in the tip lookup, while the
  // level below is still read with the entry's id.
  u16 descId = u16(goods > 0 ? goods : e.id);
  LogPrintf(HostLogger(), "CMainWndViewBoxMgr::GetGoodsDesc 2-->%d", int(descId));
  char text[1024] = {};
  // Packs the id into the low 16 bits and the level into the high 16: id 1153 at level 3 gives
  // 1153 + 3 * 65536 = 197761.
  table->GetSkillTipText(u32(descId) | u32(u16(SkillLevel(e.id))) << 16, text, int(sizeof text));
  text[sizeof text - 1] = 0;
  m_tipText = text;
  return m_tipText.c_str();
}

// Takes the smaller of the two sizes, so an index below it is good for both the cells and the
// entries.
int CMainWndViewBoxMgr::GetCellCount() { return std::min(int(m_cells.size()), int(m_entries.size())); }

// Returns the one shared m_ref, which the next call overwrites with another cell's data. Don't
// hold two results at once.
IViewBoxItem* CMainWndViewBoxMgr::GetCellItem(int index) {
  if (!ValidCell(index) || m_entries[size_t(index)].type == -1) return nullptr;
  m_ref.Set(m_entries[size_t(index)].type, m_entries[size_t(index)].id, this, index);
  return &m_ref;
}

// The static values are tested as well as this manager's own, because another bar may have taken
// over the mark since. The page must match too, as the mark belongs to the page it was set on.
bool CMainWndViewBoxMgr::IsMarkedCell(int index) const {
  return m_pMark && s_shownMark == m_pMark && m_nToggleCell == index && m_nMarkPage == m_nPage && s_markedSkill > 0;
}

int CMainWndViewBoxMgr::CanAccept(IViewBoxItem* item, int index) {
  if (!item || !DataCenter() || !GameData()) return 0;
  // The cell under the active mark takes no drops, so the marked skill can't be replaced while its
  // mark is up.
  if (IsMarkedCell(index)) return 0;
  switch (item->GetKind()) {
    case VIEWBOX_KIND_ITEM:
    case VIEWBOX_KIND_ITEM2: {
      int typeId = item->GetTypeId();
      bool mount = IsMountItem(typeId);
      if (!mount && !IsBagItem(item)) return 0;
      if (mount && !IsMountBagItem(item)) {
        u32 now = GetTickCount();
        // The unsigned subtraction stays right when the tick count wraps to 0. The hint is held
        // back until kMountHintMs has passed since the last one.
        if (now - m_lastMountHint >= kMountHintMs) {
          if (IMessageCenter* center = g_pGameHost->GetMessageCenter()) center->ShowTip(kMountHint, 0);
          m_lastMountHint = now;
        }
        return 0;
      }
      return GetItemMainType(typeId) == 2 ? 1 : 0;
    }
    case VIEWBOX_KIND_SKILL:
    case VIEWBOX_KIND_SHORTCUT:
      return 1;
    default:
      return 0;
  }
}

int CMainWndViewBoxMgr::CanDrag(IViewBoxItem*, int index) {
  // The marked skill can't be dragged out of its cell, which would leave the mark over an empty
  // one.
  if (IsMarkedCell(index) && GetEntryId(index) == s_markedSkill) return 0;
  return GetEntryType(index) != -1 ? 1 : 0;
}

int CMainWndViewBoxMgr::MoveItem(IViewBoxItem* item, int index, int) {
  if (!ValidCell(index) || !item) return 0;
  // Both detach calls must come before the entry is rewritten: the cool-down one reads the old
  // type and id to find what to take off.
  DetachCoolDown(index);
  DetachSkillObserver(index);
  SShortcutEntry& e = m_entries[size_t(index)];
  switch (item->GetKind()) {
    case VIEWBOX_KIND_ITEM:
    case VIEWBOX_KIND_ITEM2:
      // An item of another main type leaves the old entry in place. The steps after the switch
      // then attach it again.
      if (GetItemMainType(item->GetTypeId()) == 2) e = {item->GetKind(), item->GetTypeId()};
      break;
    case VIEWBOX_KIND_SKILL:
      e = {3, item->GetParam(0)};
      // Parameter 2 of a skill item carries the manager it was dragged from as a number; 0 means
      // there is no source to clear.
      if (auto* owner = reinterpret_cast<CViewBoxMgr*>(intptr_t(item->GetParam(2)))) owner->RemoveItem(item);
      break;
    case VIEWBOX_KIND_SHORTCUT: {
      auto* ref = static_cast<CShortcutRef*>(item);
      e = {ref->GetType(), ref->GetID()};
      // A move: the source cell empties, and what this cell held is gone.
      if (ref->GetOwner() && !(ref->GetOwner() == this && ref->GetCellIndex() == index)) ref->GetOwner()->RemoveItem(item);
      break;
    }
    default:
      e = {};
      break;
  }
  RestoreCoolDownMask(index);
  RefreshCells(index);
  // Attaching reads the new entry, so it comes after the switch has settled it.
  AttachCoolDown(index);
  AttachSkillObserver(index);
  return 1;
}

// The cell is found by the index the item carries, not by comparing items. A null item counts as
// index -1.
void CMainWndViewBoxMgr::RemoveItem(IViewBoxItem* item) {
  int index = item ? item->GetCellIndex() : -1;
  if (!ValidCell(index)) return;
  DetachCoolDown(index);
  DetachSkillObserver(index);
  m_entries[size_t(index)] = {};
  RefreshCells(index);
  // With the entry now empty, this starts a mask of zero length, which clears any sweep still on
  // the cell.
  RestoreCoolDownMask(index);
}

void CMainWndViewBoxMgr::RemoveFlaggedSkills() {
  ISkillTable* table = SkillTable();
  for (int i = 0; table && i < GetCellCount(); ++i)
    if (m_entries[size_t(i)].type == 3 && table->GetRemoveFlag(m_entries[size_t(i)].id))
      if (IViewBoxItem* item = GetCellItem(i)) RemoveItem(item);
}

// ---- the mouse ---------------------------------------------------------------------------

int CMainWndViewBoxMgr::OnCellMouseDown(u32 button, u32, int, int, int index) {
  IVaskel* manager = Manager();
  // With something on the cursor, a left press puts it down here. Clearing m_nPressed keeps the
  // release that follows from also using the cell.
  if (button == MOUSE_LEFT && manager && manager->GetCursorState()) {
    m_nPressed = -1;
    DropOnCell(index);
  } else if (button == MOUSE_LEFT || button == MOUSE_RIGHT) {
    m_nPressed = index;
  }
  return 0;
}

int CMainWndViewBoxMgr::OnCellMouseMove(u32, u32, int, int, int index) {
  // GetAsyncKeyState is negative while the button is held, so a value of 0 or more means it is up
  // and no drag may start.
  if (m_nPressed < 0 || GetAsyncKeyState(VK_LBUTTON) >= 0) return 0;
  int pressed = m_nPressed;
  // Cleared before the drag begins, so further moves don't start another and the release doesn't
  // count as a click.
  m_nPressed = -1;
  BeginDrag(pressed);
  if (CViewBoxButtonBase* cell = GetCell(index)) cell->ReleaseCapture();
  return 0;
}

int CMainWndViewBoxMgr::HideCellTip(int index) {
  CViewBoxMgr::HideCellTip(index);
  // The press is forgotten along with the tip, so a later release on the cell doesn't use it.
  m_nPressed = -1;
  return 0;
}

int CMainWndViewBoxMgr::OnCellMouseUp(u32 button, u32 keys, int, int, int index) {
  int pressed = m_nPressed;
  // Cleared on every release, even when the code below returns early, so that no stale press is
  // left behind.
  m_nPressed = -1;
  IVaskel* manager = Manager();
  if (!manager) return 0;
  if (button == MOUSE_LEFT && manager->GetCursorKind() == kCursorKindDrag) {
    auto* drag = dynamic_cast<CViewBoxDragOperation*>(manager->GetCursorState());
    // A drag released over another cell is dropped there. Released over its own source cell it
    // falls through, and the pressed test below ends it, since starting the drag cleared
    // m_nPressed.
    if (!drag || drag->GetSourceMgr() != this || drag->GetSourceIndex() != index) {
      DropOnCell(index);
      return 0;
    }
  }
  if (pressed != index || !ValidCell(index)) return 0;
  // A copy, so the type and id stay the same for the rest of the click even if handling it changes
  // the entry.
  const SShortcutEntry e = m_entries[size_t(index)];
  if (IsItemType(e.type)) {
    UseItemOfType(e.id);
  } else if (e.type == 3) {
    if (IsToggleSkill(e.id)) {
      if (button == MOUSE_LEFT) return 0;
      // Listening starts before the use event is fired, so a confirmation that comes at once is
      // not missed.
      StartToggleListen(index);
    }
    // The skill id travels in the first parameter with Shift and in the second without it.
    if (keys == kShiftOnly)
      manager->FireEvent(WND_MAINBAR, MAIN_USE_SKILL_SHIFT, e.id, 0);
    else
      manager->FireEvent(WND_MAINBAR, MAIN_USE_SKILL, 0, e.id);
  }
  return 0;
}

// Sets *answer to 1 when there is nothing left for the caller to do: an empty cell, or an item
// used here. A skill gives 0 and its id in *skill, since this method doesn't fire it.
void CMainWndViewBoxMgr::UseEntryByKey(int index, int* answer, int* skill) {
  if (!answer) return;
  int type = GetEntryType(index);
  if (type == -1) {
    *answer = 1;
  } else if (IsItemType(type)) {
    *answer = 1;
    UseItemOfType(GetEntryId(index));
  } else if (type == 3) {
    *answer = 0;
    if (skill) *skill = GetEntryId(index);
    CheckToggleSkill(index);
  }
}

void CMainWndViewBoxMgr::UseItemOfType(int typeId) {
  if (IVaskel* manager = Manager()) manager->SendEvent(IsMountItem(typeId) ? WND_HORSE_PACKAGE : WND_PACKAGE, kUseItemEvent, typeId, 0);
}

// Picking a shortcut up and putting it down both sound like putting its thing down.
bool CMainWndViewBoxMgr::PlayShortcutSound(IViewBoxItem* item) {
  if (!item || item->GetKind() != VIEWBOX_KIND_SHORTCUT) return false;
  auto* ref = static_cast<CShortcutRef*>(item);
  PlayDropSound(ref->GetType(), ref->GetID());
  return true;
}

void CMainWndViewBoxMgr::PlayPickSoundOf(IViewBoxItem* item) {
  if (!PlayShortcutSound(item)) CViewBoxMgr::PlayPickSoundOf(item);
}

void CMainWndViewBoxMgr::PlayDropSoundOf(IViewBoxItem* item) {
  if (!PlayShortcutSound(item)) CViewBoxMgr::PlayDropSoundOf(item);
}

// ---- cool-downs --------------------------------------------------------------------------

int CMainWndViewBoxMgr::SkillLevel(int skillId) {
  ISkillData* skills = Skills();
  return skills ? (skills->GetSkillLevel(u16(skillId)) & 0xFFFF) + (skills->GetAddedLevel(u16(skillId)) & 0xFFFF) : 0;
}

int CMainWndViewBoxMgr::GetSkillCoolDownGroup(int skillId, int level) { return GetSkillCoolGroup(skillId, level); }

void CMainWndViewBoxMgr::AttachCoolDown(int index) {
  if (!ValidCell(index) || !CoolDowns()) return;
  const SShortcutEntry& e = m_entries[size_t(index)];
  CCellCoolDown& observer = *m_coolDowns[size_t(index)];
  if (IsItemType(e.type)) {
    observer.Add(kCoolDownItem, e.id);
  } else if (e.type == 3 && Skills()) {
    int group = GetSkillCoolDownGroup(e.id, SkillLevel(e.id));
    observer.Add(kCoolDownSkill, group);
    // The group is remembered because it depends on the level. After a level change, a fresh
    // lookup could name a group other than the one registered.
    m_groups[index] = group;
  }
}

// Takes off the item's or the remembered group's observer only: one a group switch
// added stays until the cell goes.
void CMainWndViewBoxMgr::DetachCoolDown(int index, int) {
  // Must run while the entry still holds the old type and id; for an entry already emptied it
  // returns without taking anything off.
  if (!ValidCell(index) || m_entries[size_t(index)].type == -1 || !CoolDowns()) return;
  const SShortcutEntry& e = m_entries[size_t(index)];
  CCellCoolDown& observer = *m_coolDowns[size_t(index)];
  m_cells[size_t(index)]->StopMask();
  if (IsItemType(e.type)) {
    observer.Remove(kCoolDownItem, e.id);
  } else if (e.type == 3 && Skills() && m_groups[index]) {
    observer.Remove(kCoolDownSkill, m_groups[index]);
    m_groups[index] = 0;
  }
}

int CMainWndViewBoxMgr::GetCoolDownRegistrations(int index) const {
  return index >= 0 && index < int(m_coolDowns.size()) ? m_coolDowns[size_t(index)]->GetRegistrationCount() : 0;
}

void CMainWndViewBoxMgr::AttachSkillObserver(int index) {
  if (!ValidCell(index) || m_entries[size_t(index)].type != 3) return;
  m_skillObservers[size_t(index)]->Attach(m_entries[size_t(index)].id);
}

void CMainWndViewBoxMgr::DetachSkillObserver(int index) {
  if (ValidCell(index)) m_skillObservers[size_t(index)]->Detach();
}

bool CMainWndViewBoxMgr::HasSkillObserver(int index) const {
  return index >= 0 && index < int(m_skillObservers.size()) && m_skillObservers[size_t(index)]->IsAttached();
}

// Picks up a cool-down that was already running when the entry was put into the cell. An empty
// entry gets a zero mask instead.
void CMainWndViewBoxMgr::RestoreCoolDownMask(int index) {
  ICoolDown* coolDowns = CoolDowns();
  if (!ValidCell(index) || !coolDowns) return;
  const SShortcutEntry& e = m_entries[size_t(index)];
  CViewBoxButtonBase* cell = m_cells[size_t(index)];
  if (e.type == -1) return cell->StartMask(0, 0);
  int kind, key;
  if (IsItemType(e.type)) {
    kind = kCoolDownItem;
    key = e.id;
  } else if (e.type == 3 && Skills()) {
    kind = kCoolDownSkill;
    key = GetSkillCoolDownGroup(e.id, SkillLevel(e.id));
  } else {
    return;
  }
  int start = coolDowns->GetStartTick(kind, key);
  // A start tick of -1 means no cool-down is running for this key.
  if (start == -1) return;
  // The subtraction is unsigned, so a wrapped tick count still works. Start 10000, now 12000 and a
  // duration of 5000 give 2000 elapsed and StartMask(5000, 3000).
  int elapsed = int(GetTickCount() - u32(start));
  int total = coolDowns->GetDuration(kind, key);
  cell->StartMask(total, total - elapsed);
}

void CMainWndViewBoxMgr::ResetSkillCoolDowns() {
  for (int i = 0; i < GetCellCount(); ++i)
    if (m_entries[size_t(i)].type == 3) {
      // Detaching takes off the remembered group; attaching then looks the group up again at the
      // current level.
      DetachCoolDown(i);
      AttachCoolDown(i);
    }
}

// Mode 1 swaps the remembered group's observer for the given group's on every cell with the skill;
// another mode swaps it back. m_groups is left alone, which is how the way back knows the old
// group.
void CMainWndViewBoxMgr::SwitchCoolDownGroup(int skillId, int group, int mode) {
  if (!Skills() || !CoolDowns()) return;
  for (int i = 0; i < GetCellCount(); ++i) {
    if (m_entries[size_t(i)].type != 3 || m_entries[size_t(i)].id != skillId) continue;
    CCellCoolDown& observer = *m_coolDowns[size_t(i)];
    int old = m_groups[i];
    if (mode == 1) {
      if (old) observer.Remove(kCoolDownSkill, old);
      observer.Add(kCoolDownSkill, group);
    } else {
      if (old) observer.Add(kCoolDownSkill, old);
      observer.Remove(kCoolDownSkill, group);
    }
  }
}

// ---- skill messages ----------------------------------------------------------------------

void CMainWndViewBoxMgr::StartSkillObserver() {
  IMsgRegistry* registry = MsgRegistry();
  IGameData* data = GameData();
  if (!registry || !data) return;
  // The source is kept so that the update listeners can be taken off with the same pointer, even
  // if the game data has changed by then.
  m_pSource = data;
  m_bObserving = true;
  registry->RegisterUpdateListener(this, PZUV_SKILLUPGRADE, kPlayerKind, data, "CMainWndViewBoxMgr::StartSkillObserver");
  registry->RegisterUpdateListener(this, kSkillExtraEvent, kPlayerKind, data,
                                   "CMainWndViewBoxMgr::StartSkillObserver-wExtraEventID");
  registry->RegisterActionListener(this, kActorDead, kPlayerKind, data, "CMainWndViewBoxMgr::OnAction");
}

// The shared toggle listener stays pointed at whoever waits: only its 0x5006 goes here.
void CMainWndViewBoxMgr::StopSkillObserver() {
  IMsgRegistry* registry = MsgRegistry();
  if (!registry) return;
  IGameData* data = GameData();
  m_bObserving = false;
  registry->UnregisterUpdateListener(this, PZUV_SKILLUPGRADE, kPlayerKind, m_pSource);
  registry->UnregisterUpdateListener(this, kSkillExtraEvent, kPlayerKind, m_pSource);
  registry->UnregisterActionListener(this, kToggleConfirm, kPlayerKind, data);
  // The flag is cleared only if the wait was registered with this same data.
  ConfirmUnregistered(data);
  registry->UnregisterActionListener(this, kActorDead, kPlayerKind, data);
}

void CMainWndViewBoxMgr::OnUpdate(IUpdateEvent* e) {
  if (!e) return;
  u16 msgId = e->GetMsgId();
  if (msgId != PZUV_SKILLUPGRADE && msgId != kSkillExtraEvent) return;
  int size = 0;
  const void* data = e->GetData(&size);
  // The payload must be exactly 6 bytes, with the skill id in the first two; other sizes are
  // ignored.
  if (!data || size != 6) return;
  u16 skillId;
  memcpy(&skillId, data, sizeof skillId);
  for (int i = 0; i < GetCellCount(); ++i)
    if (m_entries[size_t(i)].type == 3 && m_entries[size_t(i)].id == skillId) {
      // The skill may now belong to another cool-down group, so the observer is moved from the
      // remembered group to a newly looked-up one.
      DetachCoolDown(i);
      AttachCoolDown(i);
    }
}

// ---- toggle skills and their mark -----------------------------------------------------------

bool CMainWndViewBoxMgr::IsToggleSkill(int skillId) {
  return std::find(std::begin(kToggleSkills), std::end(kToggleSkills), skillId) != std::end(kToggleSkills);
}

void CMainWndViewBoxMgr::CheckToggleSkill(int index) {
  if (IsToggleSkill(GetEntryId(index))) StartToggleListen(index);
}

// Waits for the game's confirmation of the toggle used from the cell.
void CMainWndViewBoxMgr::StartToggleListen(int index) {
  if (index < 0 || index >= int(m_entries.size())) return;
  // Ends any wait first, including another bar's, before this manager takes the shared pointer.
  StopToggleListen();
  s_toggleListener = this;
  if (IMsgRegistry* registry = MsgRegistry()) {
    registry->RegisterActionListener(this, kToggleConfirm, kPlayerKind, m_pSource, "CMainWndViewBoxMgr::OnAction");
    // Remembers which source the registration used; ConfirmUnregistered and the destructor compare
    // or pass exactly this one.
    m_pToggleSource = m_pSource;
    m_bConfirmRegistered = true;
  }
  m_nToggleCell = index;
}

// One bar waits for a confirmation at a time: whichever manager listens lets it go,
// so that no bar stays registered once another took the shared pointer.
void CMainWndViewBoxMgr::StopToggleListen() {
  CMainWndViewBoxMgr* listener = s_toggleListener;
  if (!listener) return;
  // Let go before the registry is checked, so a late confirmation is ignored by OnAction even if
  // the registration could not be removed.
  s_toggleListener = nullptr;
  IMsgRegistry* registry = MsgRegistry();
  IGameData* data = GameData();
  if (!registry || !data) return;
  registry->UnregisterActionListener(listener, kToggleConfirm, kPlayerKind, data);
  listener->ConfirmUnregistered(data);
}

void CMainWndViewBoxMgr::OnAction(IAction* msg) {
  if (!msg) return;
  u16 msgId = msg->GetMsgId();
  if (msgId == kActorDead) return HideActiveMark();
  // A confirmation counts only for the manager that holds the shared pointer and has a cell
  // waiting.
  if (msgId != kToggleConfirm || m_nToggleCell < 0 || s_toggleListener != this) return;
  int size = 0;
  const void* data = msg->GetData(&size);
  if (!data || size != kToggleConfirmSize) return;
  u16 skillId;
  memcpy(&skillId, data, sizeof skillId);
  // The cell may have been given another skill since the wait began. A confirmation that doesn't
  // match leaves the wait on.
  if (skillId != GetEntryId(m_nToggleCell)) return;
  // Ends the wait but leaves m_nToggleCell as it is, so the next line still has the right cell.
  StopToggleListen();
  ToggleActiveMark(m_nToggleCell);
}

void CMainWndViewBoxMgr::ShowMark(bool show) {
  if (!m_pMark) return;
  if (show) {
    m_pMark->Play();
  } else {
    m_pMark->Stop();
  }
  m_pMark->SetVisible(show ? TRUE : FALSE);
}

void CMainWndViewBoxMgr::ToggleActiveMark(int index) {
  CViewBoxButtonBase* cell = GetCell(index);
  if (!cell) return;
  // The mark on show may belong to another bar, so it is taken down through the shared pointer,
  // not m_pMark.
  if (s_shownMark) {
    s_shownMark->Stop();
    s_shownMark->SetVisible(FALSE);
  }
  // The second confirmation: the toggle went off.
  if (GetEntryId(index) == s_markedSkill) {
    ClearActiveMark();
    return;
  }
  if (!m_pMark) return;
  RECT rect;
  cell->GetWindowRect(&rect);
  // Moves the mark 2 left and 1 up from the cell: a cell at (100, 50) puts it at (98, 49), the
  // size unchanged.
  OffsetRect(&rect, -2, -1);
  m_pMark->SetWindowPos(rect);
  ShowMark(true);
  s_shownMark = m_pMark;
  m_nMarkPage = m_nPage;
  m_nToggleCell = index;
  s_markedSkill = GetEntryId(index);
}

// Leaves s_shownMark set. IsMarkedCell and UpdateActiveMark cope with that by also asking for a
// marked skill above 0.
int CMainWndViewBoxMgr::ClearActiveMark() {
  ShowMark(false);
  s_markedSkill = -1;
  m_nMarkPage = -1;
  m_nToggleCell = -1;
  return -1;
}

void CMainWndViewBoxMgr::HideActiveMark() {
  ClearActiveMark();
  // ClearActiveMark stops this manager's own mark only; this takes down one that another bar is
  // showing.
  if (s_shownMark) {
    s_shownMark->Stop();
    s_shownMark->SetVisible(FALSE);
    s_shownMark = nullptr;
  }
}

void CMainWndViewBoxMgr::ClearActiveMarkOf(int skillId) {
  if (skillId == s_markedSkill) HideActiveMark();
}

void CMainWndViewBoxMgr::UpdateActiveMark() {
  if (!m_pMark || s_shownMark != m_pMark || s_markedSkill <= 0) return;
  // Paging away hides the mark but keeps its state, so it plays again on return to the page it was
  // set on.
  ShowMark(m_nMarkPage == m_nPage);
}
