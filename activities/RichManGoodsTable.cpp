/*
 * Keeps item ids grouped by goods type and draws distinct random numbers. Parse empties the groups
 * before it reads anything, so the lookups answer from the latest table alone, and find nothing
 * after a failed load.
 */
#include "activities/RichManGoodsTable.h"

#include <algorithm>
#include <cstdlib>

#include "core/TableCell.h"

CRichManGoodsTable* CRichManGoodsTable::GetInstance() {
  static CRichManGoodsTable table;
  return &table;
}

// A table with only its header row still counts as parsed: it returns 1 and leaves the groups
// empty.
int CRichManGoodsTable::Parse(ITable* table) {
  for (auto& goods : m_goods) goods.clear();
  if (!table) return 0;
  CTableCell rows(table);
  if (rows.Count() == 0) return 0;
  for (int r = 1; r < rows.Count(); ++r) {  // row 0 is the header
    CTableCell row = rows.GetAt(r);
    int type = row.GetAt(1).AsInt();
    if (type < 1 || type > kTypeCount) continue;
    auto& goods = m_goods[type - 1];
    // The map's size is the next free index, so each type counts from 0 without gaps: rows of
    // types 1, 2, 1 give type 1 the indices 0 and 1.
    goods[int(goods.size())] = {row.GetAt(0).AsInt(), type};
  }
  return 1;
}

int CRichManGoodsTable::GetGoods(int index, int type) const {
  if (type < 1 || type > kTypeCount) return 0;
  const auto& goods = m_goods[type - 1];
  auto it = goods.find(index);
  return it == goods.end() ? 0 : it->second.goods;
}

int CRichManGoodsTable::GetCount(int type) const {
  return type >= 1 && type <= kTypeCount ? int(m_goods[type - 1].size()) : 0;
}

void PickDistinctRandom(int min, int max, int count, std::vector<int>& list) {
  if (max < min || count <= 0) return;
  // Computed in 64 bits, since max - min + 1 can exceed an int.
  long long range = (long long)max - min + 1;
  size_t wanted = list.size() + size_t(std::min<long long>(count, range));
  while (list.size() < wanted) {
    int value = int(min + rand() % range);
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
  }
}
