/*
 * Reads the board's three data files into memory: the categories from table rows, the task texts
 * and holy water entries from resource properties. Each table is created on the first GetInstance
 * call, and parsing again replaces its records.
 */
#include "activities/BoardTaskTables.h"

#include "core/TableCell.h"
#include "core/Utility.h"

namespace {

enum : int { COL_ID, COL_NAME, COL_SUMMARY, COL_DESC };

int ReadInt(IResObject* res, const char* name) { return res->GetPropertyInt(name, 0); }

std::string ReadText(IResObject* res, const char* name) {
  const char* v = res->GetPropertyString(name);
  // Building a std::string from a null pointer is undefined, so a missing property becomes empty
  // text.
  return v ? v : "";
}

}  // namespace

CBoardTaskTable* CBoardTaskTable::GetInstance() {
  static CBoardTaskTable table;
  return &table;
}

const char* CBoardTaskTable::GetFileName() { return "data\\Scp\\ZuvBroadTask.cse"; }

// A null or empty table returns before the clear and so keeps the records loaded earlier. A header
// row alone succeeds and leaves none. Loading again invalidates pointers from FindById and
// iterators.
int CBoardTaskTable::Parse(ITable* table) {
  if (!table) return 0;
  CTableCell rows(table);
  int count = rows.Count();
  if (count <= 0) return 0;
  m_records.clear();
  for (int r = 1; r < count; ++r) {
    CTableCell row = rows.GetAt(r);
    BoardTaskRecord rec;
    rec.ID = row.GetAt(COL_ID).AsInt();
    CopyGbkCut(rec.Name, row.GetAt(COL_NAME).AsString());
    CopyGbkCut(rec.Summary, row.GetAt(COL_SUMMARY).AsString());
    CopyGbkCut(rec.Desc, row.GetAt(COL_DESC).AsString());
    m_records.push_back(rec);
  }
  return 1;
}

const BoardTaskRecord* CBoardTaskTable::FindById(int id) const {
  for (const BoardTaskRecord& rec : m_records)
    if (rec.ID == id) return &rec;
  return nullptr;
}

CBoardTaskTextTable* CBoardTaskTextTable::GetInstance() {
  static CBoardTaskTextTable table;
  return &table;
}

const char* CBoardTaskTextTable::GetFileName() { return "Data\\scp\\ZuvBroadTaskData.res"; }

// The returned value becomes the key under which CKeyedResTable::Parse stores the record.
int CBoardTaskTextTable::ReadRecord(IResObject* sub, BoardTaskTextRecord* rec) {
  rec->TaskType = ReadInt(sub, "TaskType");
  rec->DESC = ReadText(sub, "DESC");
  rec->result = ReadText(sub, "result");
  return rec->TaskType;
}

CHolyWaterTable* CHolyWaterTable::GetInstance() {
  static CHolyWaterTable table;
  return &table;
}

const char* CHolyWaterTable::GetFileName() { return "Data\\scp\\ZuvHolyWaterData.res"; }

int CHolyWaterTable::ReadRecord(IResObject* sub, HolyWaterRecord* rec) {
  rec->TaskUrlID = ReadInt(sub, "TaskUrlID");
  rec->Url = ReadText(sub, "Url");
  rec->GoodID = ReadInt(sub, "GoodID");
  rec->NeedGoodNum = ReadInt(sub, "NeedGoodNum");
  return rec->TaskUrlID;
}
