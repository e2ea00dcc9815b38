// The stand-in's data objects of the game data: states, bags and equipment, hostility,
// summons, power, camp, metasouls and the eudemon's cells.
#include "platform/host/StandInGameStateData.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/host/StandInGameState.h"
#include "platform/host/StandInGameStateKeys.h"
#include "platform/host/StandInHost.h"
#include "platform/host/StateArgs.h"

// The pointer leads into a vector, so adding a state may invalidate it. GetName and GetDesc pass
// the null of a bad index on to the text lookup.
const SStateEntry* CStandInStateList::GetEntry(int index) {
  return index >= 0 && index < int(m_entries.size()) ? &m_entries[size_t(index)] : nullptr;
}

int CStandInStateList::HasState(int stateId) {
  for (const SStateEntry& e : m_entries)
    if (e.stateId == stateId) return 1;
  return 0;
}

// Uses find, since operator[] would create an empty container for each index merely asked about.
// Map elements stay put, so the pointer survives the adding of other containers.
IItemContainer* CStandInEquipData::GetContainer(int index) {
  auto it = m_containers.find(index);
  return it == m_containers.end() ? nullptr : &it->second;
}

int CStandInBagData::GetItemCount(int itemTypeId) {
  // Summed wide: cells the keys filled may together hold more than an int.
  int64_t n = 0;
  for (const auto& c : m_mainBag.m_cells) {
    if (c && c->m_typeId == itemTypeId) n += c->m_count;
  }
  // Two cells of 2,000,000,000 sum to 4,000,000,000 and are answered as 2,147,483,647.
  return int(std::min<int64_t>(n, INT_MAX));
}

// All or nothing: with 5 held, an amount of 3 answers 5, the full number held, and an amount of 6
// answers 0.
int CStandInBagData::CountItems(u32 itemTypeId, int amount) {
  int n = GetItemCount(int(itemTypeId));
  return n >= amount ? n : 0;
}

int CStandInHostility::QueryHostility(IGameObject* character) {
  // Only the stand-in's own objects are ever handed back to it.
  auto* obj = static_cast<CStandInObject*>(character);
  // A null character counts as not hostile.
  return obj && m_enemies.count(obj->m_id) ? 1 : 0;
}

// Steps through 0 to 6 and stores the result: 2 becomes 3, and 6 becomes 0. A set mode of
// 2,147,483,647 becomes 2, where adding 1 in an int would overflow.
int CStandInHostility::NextPkMode() {
  // Wide, so that any mode the key set has a next one.
  m_pkMode = int((int64_t(m_pkMode) + 1) % 7);
  return m_pkMode;
}

// All bits set means no object here, the same value a container entry starts with.
u64 CStandInSummonList::GetId(int index) {
  return index >= 0 && index < int(m_ids.size()) ? m_ids[size_t(index)] : ~u64(0);
}

// Requires m_pHost, which Attach sets first. The handlers capture this, so they may run only while
// this object lives. Each answers false for words it does not accept.
void CStandInGameState::RegisterGameDataKeys() {
  CStandInHost* host = m_pHost;
  host->AddStateKey("power.flags", With([this](Args& a) {
                      return a.Count() == 2 && WordInt(a, 0, &m_power.m_flag1) && WordInt(a, 1, &m_power.m_flag2) &&
                             OptInt(a, "op12", &m_power.m_op12);
                    }));
  host->AddStateKey("area.kind", With([this](Args& a) { return a.Count() == 1 && WordInt(a, 0, &m_hostility.m_areaKind); }));
  host->AddStateKey("pk.mode", With([this](Args& a) { return a.Count() == 1 && WordInt(a, 0, &m_hostility.m_pkMode); }));
  host->AddStateKey("hostile", IdSetKey(&m_hostility.m_enemies));
  // ---- bags and equipment ----
  host->AddStateKey("bag.size", With([this](Args& a) {
                      int n;
                      if (a.Count() != 1 || !WordInt(a, 0, &n) || n < 0 || n > 1000) return false;
                      // A smaller size drops the entries beyond it without a change notice.
                      m_bags.m_mainBag.Resize(n);
                      return true;
                    }));
  host->AddStateKey(
      "bag", With([this](Args& a) {
        int cell, type, count;
        // Stays in force when the fourth word is left out, giving an entry without an object.
        u64 id = ~u64(0);
        if (a.Count() < 3 || a.Count() > 4 || !WordInt(a, 0, &cell) || !WordInt(a, 1, &type) || !WordInt(a, 2, &count))
          return false;
        // Put grows the bag to cell + 1, so the bound keeps this key from taking it past 1000
        // cells, the limit of the size key. The fourth word is read only when there is one.
        if (cell < 0 || cell >= 1000 || (a.Count() == 4 && !ToId(a.words[3], &id))) return false;
        // A count of 0 or less empties the cell, and SetEntryOptions then receives null.
        return SetEntryOptions(a, m_bags.m_mainBag.Put(cell, type, count, id));
      }));
  host->AddStateKey("bag.query", With([this](Args& a) {
                      int x, y, answer;
                      if (a.Count() != 3 || !WordInt(a, 0, &x) || !WordInt(a, 1, &y) || !WordInt(a, 2, &answer))
                        return false;
                      // The pair is ordered: an answer set for 1 2 is not found by Query(2, 1),
                      // which gives 0 unless set itself.
                      m_bags.m_mainBag.m_queries[{x, y}] = answer;
                      return true;
                    }));
  host->AddStateKey("equipped", With([this](Args& a) {
                      // Without a box option the item goes to the worn equipment.
                      int cell, type, box = -1;
                      u64 id;
                      if (a.Count() != 3 || !WordInt(a, 0, &cell) || !WordInt(a, 1, &type) || !ToId(a.words[2], &id))
                        return false;
                      if (cell < 0 || cell >= 1000 || !OptInt(a, "box", &box)) return false;
                      // Here operator[] is wanted: the first use of a box number creates its
                      // container, empty, and Put then grows it to fit the cell.
                      CStandInContainer& c = box < 0 ? m_equipment.m_equipped : m_equipment.m_containers[box];
                      return SetEntryOptions(a, c.Put(cell, type, 1, id));
                    }));
  host->AddStateKey("chain", With([this](Args& a) {
                      int cell;
                      // Filled apart and stored only once every option has been read, so a refused
                      // line leaves the old chain alone. Options left out become 0 and do not keep
                      // their former value. The first chain stored also makes GetChainInfo answer
                      // non-null.
                      CStandInChainInfo::SChain chain;
                      if (a.Count() != 1 || !WordInt(a, 0, &cell) || !OptInt(a, "durability", &chain.durability) ||
                          !OptInt(a, "skill", &chain.skill))
                        return false;
                      m_equipment.m_chain.m_chains[cell] = chain;
                      return true;
                    }));
  host->AddStateKey(
      "state", With([this](Args& a) {
        int id, icon = 0, remain = 0, flags = 0;
        if (a.Count() != 1 || !WordInt(a, 0, &id) || !OptInt(a, "icon", &icon) || !OptInt(a, "remain", &remain) ||
            !OptInt(a, "flags", &flags))
          return false;
        // Entries may have been added without flags, so the two lists are first brought to equal
        // length. With 3 entries and 1 flag, two zeros are added, and the new state then has index
        // 3 in both.
        m_states.m_flags.resize(m_states.m_entries.size(), 0);
        m_states.m_entries.push_back({id, icon, remain});
        m_states.m_flags.push_back(u32(flags));
        return true;
      }));
  host->AddStateKey("state.clear", With([this](Args&) {
                      // Both lists go together; otherwise entries pushed straight into m_entries
                      // afterwards would read the flags of old states.
                      m_states.m_entries.clear();
                      m_states.m_flags.clear();
                      return true;
                    }));
  host->AddStateKey("camp", With([this](Args& a) { return a.Count() == 1 && WordInt(a, 0, &m_cultivation.m_camp); }));
  host->AddStateKey("cultivation", With([this](Args& a) {
                      // Cleared first, so that a line without exp or text does not keep those of
                      // the line before.
                      m_cultivation.m_exp = 0;
                      m_cultivation.m_levelText[0] = 0;
                      return a.Count() == 1 && WordInt(a, 0, &m_cultivation.m_level) &&
                             OptInt(a, "exp", &m_cultivation.m_exp) &&
                             OptText(a, "text", m_cultivation.m_levelText, sizeof m_cultivation.m_levelText);
                    }));
  host->AddStateKey("summons", With([this](Args& a) {
                      // Each use replaces the whole list, in the order of the words; without words
                      // the list ends up empty.
                      m_summons.m_ids.clear();
                      for (const std::string& word : a.words) {
                        u64 id;
                        if (!ToId(word, &id)) return false;
                        m_summons.m_ids.push_back(id);
                      }
                      return true;
                    }));
  host->AddStateKey("metasoul.cell", With([this](Args& a) { return PutCell(a, 0, &m_metasoul.m_equipped, &m_dataCenter); }));
  // The containers' cells; setting one makes the data object present.
  host->AddStateKey("eudemon.cell", With([this, host](Args& a) {
                      // Entered before the words are read, so the first use of the key is enough
                      // to make GetService find the object.
                      host->m_gameData.m_services[DATA_EUDEMON_EQUIP] = &m_eudemonEquip;
                      return PutCell(a, 0, &m_eudemonEquip.m_cells, &m_dataCenter);
                    }));
  host->AddStateKey("eudemon.depot", With([this, host](Args& a) {
                      host->m_gameData.m_services[DATA_EUDEMON_SKILLS] = &m_eudemonDepot;
                      return PutCell(a, 0, &m_eudemonDepot.m_cells, &m_dataCenter);
                    }));
  host->AddStateKey("eudemon.depot.open", With([this, host](Args& a) {
                      int n;
                      // The limit is the depot's present cell count, 36 as built. An n of 0 opens
                      // no cell, unlike the initial -1, which counts every cell as open.
                      if (a.Count() != 1 || !WordInt(a, 0, &n) || n < 0 || n > m_eudemonDepot.m_cells.GetCellCount())
                        return false;
                      host->m_gameData.m_services[DATA_EUDEMON_SKILLS] = &m_eudemonDepot;
                      m_eudemonDepot.m_openCells = n;
                      return true;
                    }));
}
