/*
 * Finds the maker of a window by walking the subsystems' tables, which are joined here through a
 * list of their addresses. A table that is not in that list is not searched, so a new subsystem
 * needs both a declaration and an entry.
 */
#include "core/WndFactory.h"

// Each subsystem's windows, defined in <folder>/<Folder>Windows.cpp.
extern const WndClassTable g_chatWndClasses;
extern const WndClassTable g_activitiesWndClasses;
extern const WndClassTable g_controlsWndClasses;
extern const WndClassTable g_loginWndClasses;
extern const WndClassTable g_loginSelectWndClasses;
extern const WndClassTable g_hudWndClasses;
extern const WndClassTable g_mapsWndClasses;
extern const WndClassTable g_skillsWndClasses;
extern const WndClassTable g_socialWndClasses;
extern const WndClassTable g_refineWndClasses;
extern const WndClassTable g_equipcraftWndClasses;
extern const WndClassTable g_itemsWndClasses;
extern const WndClassTable g_tradeWndClasses;
extern const WndClassTable g_petsWndClasses;
extern const WndClassTable g_mountWndClasses;
extern const WndClassTable g_metasoulWndClasses;
extern const WndClassTable g_helperWndClasses;

// Entries are addresses only, so building this list reads no row of a table; the order matters
// just where two rows share an id.
static const WndClassTable* const kTables[] = {
    &g_chatWndClasses,
    &g_activitiesWndClasses,
    &g_controlsWndClasses,
    &g_loginWndClasses,
    &g_loginSelectWndClasses,
    &g_hudWndClasses,
    &g_mapsWndClasses,
    &g_skillsWndClasses,
    &g_socialWndClasses,
    &g_refineWndClasses,
    &g_equipcraftWndClasses,
    &g_itemsWndClasses,
    &g_tradeWndClasses,
    &g_petsWndClasses,
    &g_mountWndClasses,
    &g_metasoulWndClasses,
    &g_helperWndClasses,
};

const WndClassTable* const* GetWndClassTables(size_t* count) {
  *count = sizeof kTables / sizeof kTables[0];
  return kTables;
}

// The first row with the id wins, and an id in no table gives null, which the caller must test
// before calling.
WndMaker FindWndMaker(int wndId) {
  for (const WndClassTable* table : kTables)
    for (size_t i = 0; i < table->count; ++i)
      if (table->rows[i].id == wndId) return table->rows[i].make;
  return nullptr;
}
