// The window factory: a table from window id to the class that makes the window.
// Each subsystem keeps one table of its windows (WndClassTable) and the factory
// lists those tables.
#pragma once

#include <cstddef>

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
};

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
