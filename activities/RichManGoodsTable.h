// The rich-man game's goods ("data\Scp\RichmanGood.cse"): per goods type 1..3, the
// item type ids in file order. One table for the process, loaded each time the
// rich-man window is made.
#pragma once

#include <map>
#include <vector>

#include "core/CseTableLoader.h"

struct SRichDishEntry {
  int goods = 0;  // an item type id
  int type = 0;   // 1..3 from the table, 4 the server's prize, 1 the default goods
};

class CRichManGoodsTable : public CCseTableLoader {
 public:
  static constexpr int kTypeCount = 3;

  static CRichManGoodsTable* GetInstance();

  // 0 without a service; otherwise the service's answer.
  int RequestLoad(IScriptFileService* service) { return Load(service); }
  int Parse(ITable* table) override;
  const char* GetFileName() override { return "data\\Scp\\RichmanGood.cse"; }

  int GetGoods(int index, int type) const;  // 0 outside types 1..3 or past the type's rows
  int GetCount(int type) const;             // 0 outside types 1..3

 private:
  std::map<int, SRichDishEntry> m_goods[kTypeCount];
};

// Appends distinct values of [min, max] drawn with the shared C generator until the list
// holds min(count, max - min + 1) of them; nothing for an empty range.
void PickDistinctRandom(int min, int max, int count, std::vector<int>& list);
