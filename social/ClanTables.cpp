/*
 * Turns two clan tables into rows to look up: totems by level and number in a linear search,
 * consumption by clan level in a map. Each parse of a table replaces the former rows, and a
 * pointer from Find is good only until then.
 */
#include "social/ClanTables.h"

#include <strings.h>

#include "core/TableCell.h"
#include "core/Utility.h"

int CClanTotemTable::OnFile(ITable* table, IResScript*, const char*) { return Parse(table); }

int CClanTotemTable::Parse(ITable* table) {
  // Checked before the clear, so a null table leaves the loaded rows in place.
  if (!table) return 0;
  m_rows.clear();
  CTableCell rows(table);
  for (int r = 0; r < rows.Count(); ++r) {
    CTableCell row = rows.GetAt(r);
    SClanTotemRow out;
    out.level = row.GetAt(0).AsInt();
    out.totem = row.GetAt(1).AsInt();
    CopyGbkCut(out.name, row.GetAt(2).AsString());
    out.reserved = row.GetAt(3).AsInt();
    out.activateCost = row.GetAt(4).AsInt();
    CopyGbkCut(out.effect, row.GetAt(5).AsString());
    out.needClanLevel = row.GetAt(6).AsInt();
    out.needFunds = row.GetAt(7).AsInt();
    // Item and count alternate: k = 0 reads columns 8 and 9, k = 3 reads 14 and 15, and the
    // activity follows in 16.
    for (int k = 0; k < 4; ++k) {
      out.needItem[k] = row.GetAt(8 + 2 * k).AsInt();
      out.needCount[k] = row.GetAt(9 + 2 * k).AsInt();
    }
    out.needActivity = row.GetAt(16).AsInt();
    m_rows.push_back(out);
  }
  return 1;
}

const SClanTotemRow* CClanTotemTable::Find(int level, int totem) const {
  for (const SClanTotemRow& row : m_rows)
    if (row.level == level && row.totem == totem) return &row;
  return nullptr;
}

int CClanConsumeTable::Take(ITable* table, const char* path) {
  if (!path || strcasecmp(path, kPath) != 0) return 0;
  return Parse(table);
}

int CClanConsumeTable::Parse(ITable* table) {
  if (!table) return 0;
  m_byLevel.clear();
  CTableCell rows(table);
  for (int r = 0; r < rows.Count(); ++r) {
    CTableCell row = rows.GetAt(r);
    SClanConsumeRow out{row.GetAt(0).AsInt(), row.GetAt(1).AsInt(), row.GetAt(2).AsInt()};
    // Assigned and not inserted, so for a level listed twice the later row wins.
    m_byLevel[out.level] = out;
  }
  return 1;
}

const SClanConsumeRow* CClanConsumeTable::Find(int level) const {
  auto it = m_byLevel.find(level);
  return it == m_byLevel.end() ? nullptr : &it->second;
}
