// The roaming trader's two tables: its goods ("data\Scp\RoamTrader.cse") and their pair
// offers ("data\Scp\RoamMatchMap.cse"). Each load replaces the whole table.
#pragma once

#include <unordered_map>
#include <vector>

#include "core/CseTableLoader.h"

class CTableCell;

struct SRoamTraderRow {
  enum : int { kColumns = 11 };
  i32 col[kColumns];  // 0 goods, 1 count, 2 list, 3 silver, 4 gold, 5 VIP, 8 pair, 9 pay kinds, 10 limit
};

struct SRoamMatchRow {
  enum : int { kColumns = 14 };
  i32 col[kColumns];  // 0 pair, 1/2/3 first item, 4/5/6 second, 7 silver, 8 gold, 9 VIP, 12 pay kinds, 13 limit
};

class CRoamTraderTable : public CCseTableLoader {
 public:
  CRoamTraderTable() : m_rows(100) {}
  ~CRoamTraderTable() override = default;

  int Parse(ITable* table) override;
  const char* GetFileName() override { return "data\\Scp\\RoamTrader.cse"; }
  // Ends the host's registration of the table.
  void StopWatching(IScriptFileService* service);

  const SRoamTraderRow* Find(int goodsId) const;
  // The goods ids in table order, repeats kept; 0 when there are none.
  int GetIdList(std::vector<int>& out) const;

 protected:
  virtual void ClearRows();
  virtual void AddRow(CTableCell& row);

 private:
  std::unordered_map<int, SRoamTraderRow> m_rows;
  std::vector<int> m_ids;
};

class CRoamMatchMapTable final : public CRoamTraderTable {
 public:
  const char* GetFileName() override { return "data\\Scp\\RoamMatchMap.cse"; }
  const SRoamMatchRow* Find(int pairId) const;

 protected:
  void ClearRows() override { m_pairs.clear(); }
  void AddRow(CTableCell& row) override;

 private:
  std::unordered_map<int, SRoamMatchRow> m_pairs{100};
};

extern CRoamTraderTable g_RoamTraderTable;
extern CRoamMatchMapTable g_RoamMatchMapTable;

// The pair row the goods' trader row names; null when either is missing.
const SRoamMatchRow* FindRoamPair(int goodsId);
