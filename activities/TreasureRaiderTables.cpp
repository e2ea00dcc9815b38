/*
 * Loads the treasure raider's four tables through the host's script files and looks up their rows.
 * The shared ParseRows clears the old rows and hands each data row to the table's own ParseRow, so
 * a table defines only its columns and lookups. Pointers to prizes, cells and description texts
 * end with the next reload, which clears the vectors behind them.
 */
#include "activities/TreasureRaiderTables.h"

#include <cstdlib>

#include "core/HostPtr.h"
#include "core/TableCell.h"
#include "core/Utility.h"

namespace {

IScriptFileService* ScriptFiles() { return g_pGameHost ? g_pGameHost->m_pScriptFiles : nullptr; }

}  // namespace

int CTRTableLoader::LoadFromHost() { return Load(ScriptFiles()); }

int CTRTableLoader::ParseRows(ITable* table) {
  if (!table) return 0;
  CTableCell rows(table);
  if (rows.Count() == 0) return 0;
  // Cleared only after both tests, so a missing or empty table keeps the rows loaded before. A
  // table with just a header does clear them.
  ClearRows();
  for (int r = 1; r < rows.Count(); ++r) {  // row 0 is the header
    CTableCell row = rows.GetAt(r);
    ParseRow(row);
  }
  return 1;
}

CTRSecretRoomTable* CTRSecretRoomTable::GetInstance() {
  static CTRSecretRoomTable table;
  return &table;
}

const STRSecretRoomPrize* CTRSecretRoomTable::GetPrize(int index) const {
  return index >= 0 && index < GetCount() ? &m_prizes[size_t(index)] : nullptr;
}

// The file gives only the item id; the amount is 1 for every prize.
void CTRSecretRoomTable::ParseRow(CTableCell& row) { m_prizes.push_back({row.GetAt(0).AsInt(), 1}); }

CTRMazeTable* CTRMazeTable::GetInstance() {
  static CTRMazeTable table;
  return &table;
}

STRMazeCell* CTRMazeTable::GetCell(int index) {
  return index >= 0 && index < GetCount() ? &m_cells[size_t(index)] : nullptr;
}

void CTRMazeTable::ParseRow(CTableCell& row) {
  STRMazeCell cell;
  cell.type = uint8_t(row.GetAt(0).AsInt());  // one byte: 300 reads 44
  cell.x = row.GetAt(1).AsInt();
  cell.y = row.GetAt(2).AsInt();
  // index, image and value keep their zero defaults here.
  m_cells.push_back(cell);
}

CTRMazeJiPinGoodTable* CTRMazeJiPinGoodTable::GetInstance() {
  static CTRMazeJiPinGoodTable table;
  return &table;
}

int CTRMazeJiPinGoodTable::GetCount(int list) const {
  // The check also guards the array: GetAt and PickRandom go through this count before they index
  // m_lists.
  return list == LIST_ORDINARY || list == LIST_BEST ? int(m_lists[list].size()) : 0;
}

int CTRMazeJiPinGoodTable::GetAt(int list, int index) const {
  if (index < 0 || index >= GetCount(list)) return 0;
  return m_lists[list][size_t(index)];
}

int CTRMazeJiPinGoodTable::PickRandom(int list) const {
  int count = GetCount(list);
  return count > 0 ? m_lists[list][size_t(rand() % count)] : 0;
}

void CTRMazeJiPinGoodTable::ClearRows() {
  for (auto& list : m_lists) list.clear();
}

void CTRMazeJiPinGoodTable::ParseRow(CTableCell& row) {
  int list = row.GetAt(0).AsInt();
  // Rows with another list number are dropped.
  if (list == LIST_ORDINARY || list == LIST_BEST) m_lists[list].push_back(row.GetAt(1).AsInt());
}

CTRMazeTypeDescTable* CTRMazeTypeDescTable::GetInstance() {
  static CTRMazeTypeDescTable table;
  return &table;
}

const char* CTRMazeTypeDescTable::GetDesc(int type) const {
  for (const STRMazeTypeDesc& desc : m_descs)
    if (desc.type == type) return desc.text;
  return "";
}

void CTRMazeTypeDescTable::ParseRow(CTableCell& row) {
  STRMazeTypeDesc desc;
  desc.type = row.GetAt(0).AsInt();
  CopyGbkCut(desc.text, row.GetAt(1).AsString());
  m_descs.push_back(desc);
}
