// ".cse" tables (docs/table-format.md) parsed into ITable rows of tagged slots. The
// table owns its rows and keeps every text apart from the slots, since readers convert
// slots in place and a text slot may become a number.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contract/GameHost.h"

class CCseTable final : public ITable {
 public:
  int GetCount() override { return int(m_slots.size()); }
  STableSlot* GetSlot(int index) override;

  // Parses GBK text; false with *error ("line N: …") for a malformed line.
  bool Parse(const std::string& text, std::string* error);
  void Clear();

 private:
  void AddRow(std::vector<STableSlot> cells);

  std::vector<STableSlot> m_slots;  // rows: tag 4 and the row's table
  std::vector<std::unique_ptr<CCseTable>> m_rows;
  std::vector<std::unique_ptr<std::string>> m_texts;
};
