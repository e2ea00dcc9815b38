// The stand-in's containers: their entries, what a change tells the module, the
// packages and the item use.
#include "platform/host/StandInGameStateContainers.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/host/Hex.h"
#include "platform/host/StandInGameState.h"
#include "platform/host/StandInGameStateKeys.h"
#include "platform/host/StandInHost.h"
#include "platform/host/StandInItemServices.h"
#include "platform/host/StateArgs.h"

namespace {

// The update a container's watchers hear of a change: message 1, kind 7.
constexpr u16 kPackageUpdate = 1;
constexpr int kContainerKind = 7;
// The two container notices that ask whether an item may be put into a cell.
constexpr u16 kContainerNotice0 = 0;
constexpr u16 kContainerNotice3 = 3;

}  // namespace

// A value set in m_params wins, even a 0: with m_params[7] = 0 the answer is 0 and the object is
// not asked.
int CStandInEntry::GetParam(int index) {
  auto it = m_params.find(index);
  if (it != m_params.end()) return it->second;
  // The refine level is the object's own (attribute 7).
  constexpr int kRefineLevel = 7;
  return index == kRefineLevel && CStandInContainer::s_pNotifier
             ? CStandInContainer::s_pNotifier->ObjectAttr(m_objectId, kRefineLevel)
             : 0;
}

// Never null; the pointer lasts only until that text is changed or the entry goes.
const char* CStandInEntry::GetParamText(int index) {
  auto it = m_paramTexts.find(index);
  return it == m_paramTexts.end() ? "" : it->second.c_str();
}

IItemContainer* CStandInEntry::GetContainer() { return m_pContainer; }

// While this is null, changes go untold, moves go unrecorded and puts are not asked about.
CStandInContainer::Notifier* CStandInContainer::s_pNotifier = nullptr;

// Refusing a duplicate keeps each window told once per change. Order counts too, since GetWindowId
// answers the front of the list.
int CStandInContainer::AttachWindow(int wndId) {
  if (std::find(m_windows.begin(), m_windows.end(), wndId) != m_windows.end()) return 0;
  m_windows.push_back(wndId);
  return 1;
}

int CStandInContainer::DetachWindow(int wndId) {
  auto it = std::find(m_windows.begin(), m_windows.end(), wndId);
  if (it == m_windows.end()) return 0;
  m_windows.erase(it);
  return 1;
}

// Null means either an empty cell or an index out of range. The container owns the entry, and Put
// on that cell destroys it, so callers should fetch it again after a change.
IViewBoxItem* CStandInContainer::GetItem(int cell) {
  return cell >= 0 && cell < int(m_cells.size()) ? m_cells[size_t(cell)].get() : nullptr;
}

IViewBoxItem* CStandInContainer::FindItem(u32 idLow, u32 idHigh) {
  // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined. High
  // 1 and low 2 give 0x100000002.
  u64 id = u64(idHigh) << 32 | idLow;
  for (const auto& c : m_cells)
    if (c && c->m_objectId == id) return c.get();
  return nullptr;
}

// A negative cell asks about the container as a whole and needs one empty cell. A given cell
// accepts when it is empty, holds this very item, or holds the same type, so that stacks can
// merge.
int CStandInContainer::CanAccept(IViewBoxItem* item, int cell) {
  if (!item || cell >= int(m_cells.size())) return 0;
  if (cell < 0) return GetItemCount() < GetCellCount() ? 1 : 0;
  const auto& there = m_cells[size_t(cell)];
  return !there || there.get() == item || there->m_typeId == item->GetTypeId() ? 1 : 0;
}

// Moves up to count units of the item into the cell and answers 1 on success. The steps are
// record, choose the cell, check, ask the listeners, check again, then take and put.
int CStandInContainer::PutItem(IViewBoxItem* item, int cell, int count) {
  if (!item) return 0;
  // Recorded before any check, so refused moves and those of 0 units appear in the trace as well.
  if (s_pNotifier) s_pNotifier->TellMove(this, item->GetObjectId(), cell, count);
  if (count == 0) return 0;  // no units asked, none moved
  if (cell < 0) {
    // A negative cell means the first empty one; it does not look for a stack of the same type to
    // join.
    for (cell = 0; cell < int(m_cells.size()) && m_cells[size_t(cell)]; ++cell) {
    }
    if (cell >= int(m_cells.size())) return 0;
  }
  if (!CanAccept(item, cell)) return 0;
  int have = item->GetCount();
  // With 5 units held, a count of 8 or -1 moves all 5, and a count of 2 moves 2.
  if (count < 0 || count > have) count = have;
  // Copied now because a listener asked below may cause the entry behind item to be destroyed.
  int typeId = item->GetTypeId();
  u64 objectId = item->GetObjectId();
  CStandInContainer* from = nullptr;
  if (auto* entry = dynamic_cast<CStandInEntry*>(item)) from = entry->m_pContainer;
  int fromCell = item->GetCellIndex();
  if (from == this && fromCell == cell) return 1;
  if (s_pNotifier && !s_pNotifier->AskPut(this, objectId, cell)) return 0;
  // A listener may have changed either container while it was asked.
  if (from) {
    // The source is looked up afresh instead of through item, which may be gone. If 5 units were
    // to move and a listener left 3, then 3 move.
    IViewBoxItem* now = from->GetItem(fromCell);
    if (!now || now->GetObjectId() != objectId || now->GetTypeId() != typeId || !CanAccept(now, cell)) return 0;
    count = std::min(count, now->GetCount());
  } else if (cell >= int(m_cells.size())) {
    return 0;
  }
  const auto& there = m_cells[size_t(cell)];
  // Two stacks the keys filled may together hold more than an int: the stack is full.
  int total = int(std::min<int64_t>(int64_t(count) + (there ? there->m_count : 0), INT_MAX));
  // Taken from its cell first: the entry may be the one the target cell replaces.
  if (from) from->Take(fromCell, count);
  // Put builds a new entry, so only type, count and object id travel; name, parameters and lock
  // state do not.
  Put(cell, typeId, total, objectId);
  return 1;
}

// 0 stands for the game's own take-all failing.
int CStandInContainer::TakeAllFrom(IItemContainer* other) {
  if (!other || other == this || m_takeAllFails) return 0;
  // Each stack needs an empty cell of its own. Once none is left the remaining stacks stay in the
  // other container, and the answer is still 1.
  for (int i = 0, n = other->GetCellCount(); i < n; ++i)
    if (IViewBoxItem* item = other->GetItem(i)) PutItem(item, -1, item->GetCount());
  return 1;
}

// Counts occupied cells, not units: a stack of 20 adds 1.
int CStandInContainer::GetItemCount() {
  int n = 0;
  for (const auto& c : m_cells) n += c ? 1 : 0;
  return n;
}

int CStandInContainer::Query(int a, int b) {
  auto it = m_queries.find({a, b});
  return it == m_queries.end() ? 0 : it->second;
}

int CStandInContainer::CanDrag(IViewBoxItem* item, int cell) {
  return m_canDrag && item && GetItem(cell) == item ? 1 : 0;
}

// Shrinking destroys the entries in the cells cut off, without telling windows or watchers.
void CStandInContainer::Resize(int cells) { m_cells.resize(size_t(cells < 0 ? 0 : cells)); }

// The answer is the new entry, or null when the cell is negative or was emptied.
CStandInEntry* CStandInContainer::Put(int cell, int typeId, int count, u64 objectId) {
  if (cell < 0) return nullptr;
  // Cell 40 in a container of 36 makes it 41 cells long.
  if (cell >= int(m_cells.size())) Resize(cell + 1);
  if (count <= 0) {
    m_cells[size_t(cell)].reset();
    Changed({cell});
    return nullptr;
  }
  auto entry = std::make_unique<CStandInEntry>();
  entry->m_typeId = typeId;
  entry->m_count = count;
  entry->m_objectId = objectId;
  entry->m_cell = cell;
  // PutItem finds the source of a move through this pointer.
  entry->m_pContainer = this;
  m_cells[size_t(cell)] = std::move(entry);
  CStandInEntry* put = m_cells[size_t(cell)].get();
  // Told only after the entry is in place, so a window that reads the cell sees the new content.
  Changed({cell});
  return put;
}

void CStandInContainer::Take(int cell, int count) {
  if (cell < 0 || cell >= int(m_cells.size()) || !m_cells[size_t(cell)]) return;
  CStandInEntry& entry = *m_cells[size_t(cell)];
  // From a stack of 5, a count of 2 leaves 3; a count of 5 or more, or of 0 or less, empties the
  // cell.
  if (count > 0 && count < entry.m_count) {
    entry.m_count -= count;
  } else {
    m_cells[size_t(cell)].reset();
  }
  Changed({cell});
}

void CStandInContainer::Changed(const std::vector<int>& cells) {
  if (!s_pNotifier || cells.empty()) return;
  // A window told of the change may detach itself or others.
  std::vector<int> windows = m_windows;
  // The loop runs over the copy but checks the live list, so a window detached meanwhile is
  // skipped and one attached meanwhile is not told of this change.
  for (int wndId : windows)
    if (std::find(m_windows.begin(), m_windows.end(), wndId) != m_windows.end())
      s_pNotifier->TellWindow(wndId, cells.data(), int(cells.size()));
  s_pNotifier->TellWatchers(this);
}

void CStandInGameState::TellWindow(int wndId, const int* cells, int count) {
  if (m_pHost && m_pHost->m_pVaskel) m_pHost->m_pVaskel->SendEvent(wndId, 0, int(intptr_t(cells)), count);
}

void CStandInGameState::TellWatchers(CStandInContainer* container) {
  if (m_pHost) m_pHost->m_registry.DeliverUpdate(kPackageUpdate, {}, {container, kContainerKind});
}

int CStandInGameState::AskPut(CStandInContainer* container, u64 objectId, int cell) {
  // Without a host there is no listener to object, so the put is allowed.
  if (!m_pHost) return 1;
  std::vector<u8> record(24, 0);
  std::memcpy(&record[8], &objectId, sizeof objectId);
  // PutItem has already turned a negative cell into a real index by now.
  const u32 at = u32(cell);
  std::memcpy(&record[16], &at, sizeof at);
  return m_pHost->m_registry.AskNotify({kContainerNotice0, kContainerNotice3}, record, {container, kContainerKind});
}

void CStandInGameState::TellMove(CStandInContainer* container, u64 objectId, int cell, int count) {
  if (!m_pHost) return;
  // The longest text is 10 + 18 + 11 + 11 characters and three spaces, 53 in all, so it fits with
  // its final zero.
  char text[80];
  snprintf(text, sizeof text, "%u 0x%llx %d %d", container->GetId(), static_cast<unsigned long long>(objectId), cell,
           count);
  m_pHost->m_trace.Add("move", text);
}

void CStandInGameState::RegisterContainerKeys() {
  CStandInHost* host = m_pHost;
  // The key handlers keep this reference, so m_items must exist before this call and must not be
  // replaced while they can run.
  CStandInItemServices& items = *m_items;
  host->AddStateKey("package", With([&items](Args& a) {
                      int id, cells;
                      if (a.Count() != 2 || !WordInt(a, 0, &id) || !WordInt(a, 1, &cells) || cells < 0 || cells > 1000)
                        return false;
                      CPackageDesc desc;
                      desc.dwPackageId = u32(id);
                      desc.dwCellCount = u32(cells);
                      return items.m_packages.CreatePackage(&desc, sizeof desc) != nullptr;
                    }));
  host->AddStateKey("package.cell", With([&items](Args& a) {
                      int id;
                      if (a.Count() < 1 || !WordInt(a, 0, &id)) return false;
                      auto* c = static_cast<CStandInContainer*>(items.m_packages.GetPackage(u32(id)));
                      return c && PutCell(a, 1, c);
                    }));
  host->AddStateKey("package.put", With([this, &items](Args& a) {
                      int id;
                      if (a.Count() < 1 || !WordInt(a, 0, &id)) return false;
                      return OfferFromBag(a, 1, &m_bags.m_mainBag, items.m_packages.GetPackage(u32(id)),
                                          std::to_string(id), &m_pHost->m_trace);
                    }));
  host->AddStateKey("itemuse.refuse", IdSetKey(&items.m_itemUse.m_unusable));
  host->AddStateKey("itemuse.effect", With([&items](Args& a) {
                      int key;
                      std::vector<u8> bytes;
                      if (a.Count() != 2 || !WordInt(a, 0, &key) || !ParseHex(a.words[1], &bytes)) return false;
                      items.m_itemUse.m_effects.Set("GetEffect", {key}, std::move(bytes));
                      return true;
                    }));
}
