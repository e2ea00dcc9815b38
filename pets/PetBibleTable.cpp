/*
 * Reads encyclopedia rows into a map by id, then answers lookups and fills a list box with the
 * entries of one kind.
 */
#include "pets/PetBibleTable.h"

#include <cstring>

#include "core/Utility.h"
#include "platform/orlith/XListBox.h"

namespace {

// A text the row carries replaces the field, cut at a whole character.
void ReadText(IResObject* row, const char* name, char* field, size_t size) {
  if (const char* text = row->GetPropertyString(name)) CopyGbkCut(field, size, text);
}

}  // namespace

CPetBibleTable& CPetBibleTable::Get() {
  static CPetBibleTable s_instance;
  return s_instance;
}

int CPetBibleTable::Parse(IResObject* root) {
  // Counts every child, including null ones and repeated ids, so it can exceed the number of
  // entries.
  m_nRows = root->GetSubObjCount();
  for (int i = 0; i < m_nRows; ++i) {
    IResObject* row = root->GetSubObj(i);
    if (!row) continue;
    const u32 id = u32(row->GetPropertyInt("ID", 0));
    auto [it, added] = m_entries.try_emplace(id);
    SPetBibleEntry& e = it->second;
    // Only a new entry is zeroed; a repeated id keeps the texts its later row lacks.
    if (added) memset(&e, 0, sizeof e);
    ReadText(row, "desc", e.desc, sizeof e.desc);
    ReadText(row, "name", e.name, sizeof e.name);
    ReadText(row, "typename", e.typeName, sizeof e.typeName);
    e.resId = u32(row->GetPropertyInt("ResID", 0));
    e.level = row->GetPropertyInt("lv", 0);
    e.carryLevel = row->GetPropertyInt("CarryLV", 0);
    e.phyle = row->GetPropertyInt("phyle", 0);
  }
  return 1;
}

const SPetBibleEntry* CPetBibleTable::Find(u32 id) const {
  auto it = m_entries.find(id);
  return it == m_entries.end() ? nullptr : &it->second;
}

// The id stored with each row is what the window later hands to Find. Only low bytes are compared,
// so a phyle of 258 matches kind 2.
int CPetBibleTable::FillList(XListBox* list, int kind) const {
  if (!list) return 0;
  list->ResetContent();
  for (const auto& [id, e] : m_entries)
    if (u8(e.phyle) == u8(kind)) list->AddString(e.typeName, id);
  return 1;
}
