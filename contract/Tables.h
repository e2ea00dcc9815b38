// Parsed ".cse" tables, as the host's script-file service hands them over.
#pragma once

#include "contract/HostTypes.h"

enum : u32 { TABLE_NIL = 0, TABLE_INT = 1, TABLE_DOUBLE = 2, TABLE_TEXT = 3, TABLE_TABLE = 4 };

// One element of a table: a tag and an 8-byte value at offset 8. Texts and tables are the
// table's own.
struct STableSlot {
  u32 tag;
  union alignas(8) Value {
    i32 i;
    double d;
    const char* s;
    ITable* t;
  } value;
};
static_assert(sizeof(STableSlot) == 16 && __builtin_offsetof(STableSlot, value) == 8, "table slot layout");

// A table, or one of its rows (a row's slots hold the cells).
HOST_INTERFACE ITable {
  virtual int GetCount() = 0;
  virtual STableSlot* GetSlot(int index) = 0;  // null outside 0..count-1

 protected:
  ~ITable() = default;
};
