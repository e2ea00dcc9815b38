// A cell of a parsed ".cse" table: the table itself, a row or one value. Reading a value
// as another type converts the table's own slot in place, so every later reader of that
// element sees the converted value.
#pragma once

#include "contract/GameHost.h"

class CTableCell {
 public:
  explicit CTableCell(ITable* table);
  explicit CTableCell(STableSlot* slot);  // null: a nil cell
  CTableCell(const CTableCell& other);
  CTableCell& operator=(const CTableCell& other);

  // Row or cell index of a table cell; a nil cell outside 0..Count-1 or for a value.
  CTableCell GetAt(int index) const;
  int Count() const;  // 0 for a value

  int AsInt();
  double AsDouble();
  const char* AsString();  // empty for nil and for numbers (nothing converts to text)
  void ConvertTo(u32 tag);
  u32 GetTag() const { return m_pSlot->tag; }

 private:
  ITable* GetTable() const { return m_pSlot->tag == TABLE_TABLE ? m_pSlot->value.t : nullptr; }

  STableSlot m_inline;
  STableSlot* m_pSlot;
};
