#include "core/WndFactory.h"

// Each subsystem's windows.
static const WndClassTable* const kTables[] = {
    nullptr,
};

WndMaker FindWndMaker(int wndId) {
  for (const WndClassTable* table : kTables) {
    if (!table) continue;
    for (size_t i = 0; i < table->count; ++i)
      if (table->rows[i].id == wndId) return table->rows[i].make;
  }
  return nullptr;
}
