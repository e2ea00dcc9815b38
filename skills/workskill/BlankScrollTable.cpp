/*
 * Turns the rows of the recipe file into a map keyed by item id and answers lookups from it.
 * LoadFor hands the service to the loader, Parse fills the map, and the queries read what the last
 * successful Parse left there.
 */
#include "skills/workskill/BlankScrollTable.h"

#include "core/TableCell.h"

namespace {

constexpr int kTypeColumn = 13, kTimeColumn = 14;

}  // namespace

CBlankScrollTable* CBlankScrollTable::GetInstance() {
  static CBlankScrollTable table;
  return &table;
}

int CBlankScrollTable::LoadFor(IScriptFileService* service) {
  if (service) m_bLoaded = true;
  return Load(service);
}

void CBlankScrollTable::StopWatching(IScriptFileService* service) {
  if (!service || !m_bLoaded) return;
  m_bLoaded = false;
  service->Watch(GetFileName(), this);
}

int CBlankScrollTable::Parse(ITable* table) {
  if (!table) return 0;
  CTableCell rows(table);
  int count = rows.Count();
  // An empty table returns before the clear, so the earlier recipes stay; a table with just its
  // header empties the map and returns 1.
  if (count == 0) return 0;
  m_recipes.clear();
  for (int r = 1; r < count; ++r) {  // row 0 is the header
    CTableCell row = rows.GetAt(r);
    SBlankScrollRecipe rec;
    rec.itemId = row.GetAt(0).AsInt();
    for (int k = 0; k < SBlankScrollRecipe::kMaterials; ++k) {
      // The pairs fill columns 1 to 12: k = 0 reads 1 and 2, k = 5 reads 11 and 12, just before
      // the type in column 13.
      int id = row.GetAt(2 * k + 1).AsInt();
      if (id) rec.materials[k] = {id, row.GetAt(2 * k + 2).AsInt()};
    }
    rec.workSkillType = row.GetAt(kTypeColumn).AsInt();
    rec.makeMs = row.GetAt(kTimeColumn).AsInt();
    m_recipes[u32(rec.itemId)] = rec;
  }
  return 1;
}

int CBlankScrollTable::GetAllIds(std::vector<u32>& ids) const {
  for (const auto& entry : m_recipes) ids.push_back(entry.first);
  return int(m_recipes.size());
}

int CBlankScrollTable::GetMaterials(u32 itemId, std::vector<SGoodsEntry>& list) const {
  const SBlankScrollRecipe* rec = Find(itemId);
  if (!rec) return 0;
  int n = 0;
  for (const SGoodsEntry& m : rec->materials)
    if (m.itemTypeId) {
      list.push_back(m);
      ++n;
    }
  return n;
}

// The pointer leads into the map, so it must not be kept across a Parse, which clears the map.
const SBlankScrollRecipe* CBlankScrollTable::Find(u32 itemId) const {
  auto it = m_recipes.find(itemId);
  return it == m_recipes.end() ? nullptr : &it->second;
}
