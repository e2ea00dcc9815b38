/*
 * Turns table rows into records keyed by column 0. Parse drives the virtual ClearRows and AddRow,
 * so the pair table reuses its loop and changes only where rows are kept. FindRoamPair joins the
 * two tables through column 8 of the goods row.
 */
#include "core/RoamTraderTable.h"

#include "core/TableCell.h"

CRoamTraderTable g_RoamTraderTable;
CRoamMatchMapTable g_RoamMatchMapTable;

int CRoamTraderTable::Parse(ITable* table) {
  if (!table) return 0;
  CTableCell rows(table);
  int n = rows.Count();
  // A table with no rows at all leaves the earlier contents in place; one with just a header
  // clears them and still returns 1.
  if (n == 0) return 0;
  ClearRows();
  for (int r = 1; r < n; ++r) {  // row 0 is the header
    CTableCell row = rows.GetAt(r);
    AddRow(row);
  }
  return 1;
}

void CRoamTraderTable::ClearRows() {
  m_rows.clear();
  m_ids.clear();
}

void CRoamTraderTable::AddRow(CTableCell& row) {
  SRoamTraderRow record{};
  for (int c = 0; c < SRoamTraderRow::kColumns; ++c) record.col[c] = row.GetAt(c).AsInt();
  // With a repeated goods id the last row wins here, while m_ids lists the id each time.
  m_rows[record.col[0]] = record;
  m_ids.push_back(record.col[0]);
}

void CRoamTraderTable::StopWatching(IScriptFileService* service) {
  if (service) service->Watch(GetFileName(), this);
}

const SRoamTraderRow* CRoamTraderTable::Find(int goodsId) const {
  auto it = m_rows.find(goodsId);
  return it == m_rows.end() ? nullptr : &it->second;
}

int CRoamTraderTable::GetIdList(std::vector<int>& out) const {
  if (m_ids.empty()) return 0;
  out = m_ids;
  return 1;
}

void CRoamMatchMapTable::AddRow(CTableCell& row) {
  SRoamMatchRow record{};
  for (int c = 0; c < SRoamMatchRow::kColumns; ++c) record.col[c] = row.GetAt(c).AsInt();
  m_pairs[record.col[0]] = record;
}

const SRoamMatchRow* CRoamMatchMapTable::Find(int pairId) const {
  auto it = m_pairs.find(pairId);
  return it == m_pairs.end() ? nullptr : &it->second;
}

const SRoamMatchRow* FindRoamPair(int goodsId) {
  const SRoamTraderRow* row = g_RoamTraderTable.Find(goodsId);
  return row ? g_RoamMatchMapTable.Find(row->col[8]) : nullptr;
}
