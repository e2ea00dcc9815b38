/*
 * Reads the lead script into a vector of entries that other code looks up by id and changes in
 * place. Load picks a path by layout and passes this object to the script service; Parse rebuilds
 * the vector from the table it is given. Pointers from Find and Entries reach into that vector, so
 * they go stale when it is parsed again.
 */
#include "activities/NewPlayerLeadTable.h"

#include <cstdlib>
#include <cstring>

#include "core/Utility.h"
#include "core/HostPtr.h"
#include "core/TableCell.h"

namespace {

// Positions of the cells within a row: the order must match the columns of the file.
enum : int {
  COL_ID, COL_TARGET, COL_X, COL_Y, COL_SIDE, COL_TEXT, COL_LEVEL, COL_TRIGGER, COL_VALUE1, COL_VALUE2,
  COL_TEXT2, COL_MOUSE, COL_KEY, COL_FOLLOW, COL_RECT, COL_FORCE
};

// Copies a cell's text into a fixed field, cut to its size and always terminated.
template <size_t N>
void CopyText(char (&field)[N], const char* text) {
  CopyGbkCut(field, text);
}

}  // namespace

CNewPlayerLeadTable* CNewPlayerLeadTable::GetInstance() {
  static CNewPlayerLeadTable table;
  return &table;
}

int CNewPlayerLeadTable::Load(IScriptFileService* service) {
  if (!service) return 0;
  return service->Load(GetLoadPath(), this);
}

const char* CNewPlayerLeadTable::GetLoadPath() {
  return IsSmallLayout() ? "data\\Scp\\NewPlayerLeadS.cse" : "data\\Scp\\NewPlayerLead.cse";
}

const char* CNewPlayerLeadTable::GetFileName() { return "data\\Scp\\NewPlayerLead.cse"; }

int CNewPlayerLeadTable::Parse(ITable* table) {
  if (!table) return 0;
  CTableCell rows(table);
  int count = rows.Count();
  if (count <= 0) return 0;
  // Cleared only after the table proved to have rows, so an empty table leaves the earlier entries
  // in place.
  m_entries.clear();
  // Row 0 is not read as an entry; a table with that row alone gives an empty list and still
  // returns 1.
  for (int r = 1; r < count; ++r) {
    // A row short of columns reads its missing cells as nil: 0 or an empty text.
    CTableCell row = rows.GetAt(r);
    SPlayerLeadEntry e;
    e.leadId = row.GetAt(COL_ID).AsInt();
    e.targetWndId = row.GetAt(COL_TARGET).AsInt();
    e.x = row.GetAt(COL_X).AsInt();
    e.y = row.GetAt(COL_Y).AsInt();
    e.side = row.GetAt(COL_SIDE).AsInt();
    CopyText(e.text, row.GetAt(COL_TEXT).AsString());
    e.level = row.GetAt(COL_LEVEL).AsInt();
    e.triggerType = row.GetAt(COL_TRIGGER).AsInt();
    e.trigger1 = row.GetAt(COL_VALUE1).AsInt();
    e.trigger2 = row.GetAt(COL_VALUE2).AsInt();
    CopyText(e.text2, row.GetAt(COL_TEXT2).AsString());
    e.mouseMask = row.GetAt(COL_MOUSE).AsInt();
    e.key = row.GetAt(COL_KEY).AsInt();
    e.followId = row.GetAt(COL_FOLLOW).AsInt();
    ParseIntList(row.GetAt(COL_RECT).AsString(), e.rect, 4);
    e.force = row.GetAt(COL_FORCE).AsInt() > 0;
    m_entries.push_back(e);
  }
  return 1;
}

// With duplicate ids the first row in file order wins.
SPlayerLeadEntry* CNewPlayerLeadTable::Find(int leadId) {
  for (SPlayerLeadEntry& e : m_entries)
    if (e.leadId == leadId) return &e;
  return nullptr;
}

int CNewPlayerLeadTable::ParseIntList(const char* text, int* out, int max) {
  if (!text || !*text) return 0;
  int n = 0;
  const char* field = text;
  while (n < max) {
    // atoi stops at the colon: "10:20:30" stores 10, 20, 30 and returns 3, leaving out[3] as the
    // caller set it.
    out[n++] = atoi(field);
    field = strchr(field, ':');
    if (!field) break;
    ++field;
  }
  return n;
}
