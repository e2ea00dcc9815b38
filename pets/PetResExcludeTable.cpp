/*
 * Maps old model ids to new ones from the rows of a resource file, in one shared table built on
 * first use.
 */
#include "pets/PetResExcludeTable.h"

CPetResExcludeTable& CPetResExcludeTable::Get() {
  static CPetResExcludeTable s_instance;
  return s_instance;
}

int CPetResExcludeTable::Parse(IResObject* root) {
  for (int i = 0, n = root->GetSubObjCount(); i < n; ++i) {
    IResObject* row = root->GetSubObj(i);
    if (!row) continue;
    m_map[u32(row->GetPropertyInt("OldID", 0))] = u32(row->GetPropertyInt("NewID", 0));
  }
  return 1;
}

// A row without a NewID also gives 0, so it reads like no row.
u32 CPetResExcludeTable::Lookup(u32 modelId) const {
  auto it = m_map.find(modelId);
  return it == m_map.end() ? 0 : it->second;
}
