// The window factory: a table from window id to the class that makes the window.
// Each subsystem keeps one table of its windows (WndClassTable) and the factory
// lists those tables.
#pragma once

#include <cstddef>
#include <typeinfo>

#include "platform/orlith/OrlithHelper.h"

// Constructs the window and runs its Create; *ok tells whether Create succeeded.
typedef XWindow* (*WndMaker)(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId, bool* ok);

template <class W>
XWindow* MakeWnd(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId, bool* ok) {
  W* w = new W();
  *ok = w->Create(helper, parent, res, wndId) != 0;
  return w;
}

struct WndClassRow {
  int id;
  WndMaker make;
  const std::type_info* type;  // of the class, to check the row against the id list
};

// The row of window id made by class W.
template <class W>
constexpr WndClassRow WndRow(int wndId) {
  return {wndId, &MakeWnd<W>, &typeid(W)};
}

struct WndClassTable {
  const WndClassRow* rows;
  size_t count;
};

template <size_t N>
constexpr WndClassTable MakeWndClassTable(const WndClassRow (&rows)[N]) {
  return {rows, N};
}

// The maker of a window id, or null when no built class serves it.
WndMaker FindWndMaker(int wndId);

// Every subsystem's table, for those who check the rows.
const WndClassTable* const* GetWndClassTables(size_t* count);
