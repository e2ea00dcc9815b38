/*
 * Turns the rows of the compose table into a map from artifact id to record, which callers query
 * through Find on the one shared instance; before a successful LoadTable the map is empty and Find
 * gives null.
 */
#include "refine/ArtifactComposeTable.h"

#include "core/TableCell.h"
#include "core/Utility.h"

CArtifactComposeTable* CArtifactComposeTable::GetInstance() {
  static CArtifactComposeTable table;
  return &table;
}

int CArtifactComposeTable::LoadTable(IScriptFileService* service) {
  m_records.clear();
  return Load(service);
}

void CArtifactComposeTable::StopWatching(IScriptFileService* service) {
  if (service) service->Watch(GetFileName(), this);
}

// No header row: every row is data, and a later row of a key replaces the earlier.
int CArtifactComposeTable::Parse(ITable* table) {
  if (!table) return 0;
  m_records.clear();
  CTableCell rows(table);
  for (int r = 0; r < rows.Count(); ++r) {
    CTableCell row = rows.GetAt(r);
    SArtifactComposeRec rec;
    rec.artifactId = row.GetAt(0).AsInt();
    // Each material takes three columns: j = 0 reads 1 to 3 and j = 5 reads 16 to 18, which leaves
    // column 19 for the description.
    for (int j = 0; j < 6; ++j) {
      rec.extraItemId[j] = row.GetAt(3 * j + 1).AsInt();
      rec.itemId[j] = row.GetAt(3 * j + 2).AsInt();
      rec.count[j] = row.GetAt(3 * j + 3).AsInt();
    }
    CopyGbkCut(rec.description, row.GetAt(kColumns - 1).AsString());
    m_records[rec.artifactId] = rec;
  }
  return 1;
}

// The pointer leads into the map and is no longer valid after the next LoadTable or Parse.
const SArtifactComposeRec* CArtifactComposeTable::Find(int artifactItemId) const {
  auto it = m_records.find(artifactItemId);
  return it == m_records.end() ? nullptr : &it->second;
}
