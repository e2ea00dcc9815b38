/*
 * Fills two prize maps from script files and answers lookups on them. Load hands the table object
 * to the script-file service as listener, the service's OnFile leads to Parse, and Parse has the
 * derived class's ReadRow turn each row into a record. Lookups return pointers into the map, so a
 * pointer must not be kept across another Load or Parse, both of which empty it.
 */
#include "activities/DailyLoginTables.h"

#include "core/HostPtr.h"
#include "core/TableCell.h"
#include "core/Utility.h"

namespace {

constexpr size_t kTipBytes = 1023;

IScriptFileService* ScriptFiles() { return g_pGameHost ? g_pGameHost->m_pScriptFiles : nullptr; }

}  // namespace

// The map is emptied before the service is looked for, so without a host or service the table ends
// up empty rather than stale.
template <class Record>
int CDailyLoginTableBase<Record>::Load() {
  m_records.clear();
  IScriptFileService* service = ScriptFiles();
  if (!service) return 0;
  // A table loaded again is registered again: the service holds the listener once per
  // load, and the one Watch at the module's stop ends them all.
  return service->Load(GetFileName(), this);
}

// A null table leaves the records alone and gives 0. Rows are stored under column 0, so of two
// rows with the same ID the later one in the file wins.
template <class Record>
int CDailyLoginTableBase<Record>::Parse(ITable* table) {
  if (!table) return 0;
  m_records.clear();
  CTableCell rows(table);
  for (int r = 0; r < rows.Count(); ++r) {
    CTableCell row = rows.GetAt(r);
    Record rec;
    ReadRow(row, &rec);
    m_records[rec.ID] = std::move(rec);
  }
  return 1;
}

template <class Record>
const Record* CDailyLoginTableBase<Record>::FindByKey(int id) const {
  auto it = m_records.find(id);
  return it == m_records.end() ? nullptr : &it->second;
}

// The member templates are defined only in this source file, so both record types are instantiated
// here for the other sources to link against.
template class CDailyLoginTableBase<DailyLoginPrizeRecord>;
template class CDailyLoginTableBase<DailyLoginTotalPrizeRecord>;

// ---- day prizes -------------------------------------------------------------------------

CDailyLoginPrizeTable* CDailyLoginPrizeTable::GetInstance() {
  static CDailyLoginPrizeTable table;
  return &table;
}

const char* CDailyLoginPrizeTable::GetFileName() { return "Data\\scp\\DailyLoginPrize.cse"; }

void CDailyLoginPrizeTable::ReadRow(CTableCell& row, DailyLoginPrizeRecord* rec) {
  rec->ID = row.GetAt(0).AsInt();
  rec->Stage = row.GetAt(1).AsInt();
  rec->Day = row.GetAt(2).AsInt();
  rec->ItemID = row.GetAt(3).AsInt();
  const char* tip = row.GetAt(4).AsString();
  rec->Tip = GbkPrefix(tip ? tip : "", kTipBytes);
}

// A linear walk in ascending ID order, which is why the lowest ID wins when two rows share a stage
// and day.
const DailyLoginPrizeRecord* CDailyLoginPrizeTable::FindByStageDay(int stage, int day) const {
  for (const auto& [id, rec] : m_records)
    if (rec.Stage == stage && rec.Day == day) return &rec;
  return nullptr;
}

// ---- cumulative prizes ------------------------------------------------------------------

CDailyLoginTotalPrizeTable* CDailyLoginTotalPrizeTable::GetInstance() {
  static CDailyLoginTotalPrizeTable table;
  return &table;
}

const char* CDailyLoginTotalPrizeTable::GetFileName() { return "Data\\scp\\DailyLoginTotalPrize.cse"; }

void CDailyLoginTotalPrizeTable::ReadRow(CTableCell& row, DailyLoginTotalPrizeRecord* rec) {
  rec->ID = row.GetAt(0).AsInt();
  rec->Stage = row.GetAt(1).AsInt();
  rec->Index = row.GetAt(2).AsInt();
  rec->NeedCount = row.GetAt(3).AsInt();
  rec->ImageReady = row.GetAt(4).AsInt();
  rec->ImageNotReached = row.GetAt(5).AsInt();
  rec->ImageTaken = row.GetAt(6).AsInt();
  const char* tip = row.GetAt(7).AsString();
  rec->Tip = GbkPrefix(tip ? tip : "", kTipBytes);
}

const DailyLoginTotalPrizeRecord* CDailyLoginTotalPrizeTable::FindByStageIndex(int stage, int index) const {
  for (const auto& [id, rec] : m_records)
    if (rec.Stage == stage && rec.Index == index) return &rec;
  return nullptr;
}
