// The cells of an item window, all made from its layout's one cell template.
#pragma once

#include "controls/ViewBoxButtonBase.h"

class COrlithHelper;
class CViewBoxMgr;
class IResObject;
class XWindow;

// Cell i has the id i mod idsPerRun (the pages of a paged window share their ids) and
// lies in a grid of the given columns from (left, top), gap pixels apart.
struct SCellGrid {
  int count;
  int idsPerRun;
  int columns;
  int gap;
  int left;
  int top;
  int firstId = -1;  // not -1: cell i has the id firstId + i instead
};

using CellMaker = CViewBoxButtonBase* (*)();
CViewBoxButtonBase* MakePlainCell();

// Adds the cells to cells, which then shows them. False when a cell cannot be made.
bool MakeCellGrid(COrlithHelper* helper, XWindow* parent, IResObject* cellTemplate, CViewBoxMgr* cells,
                  const SCellGrid& grid, CellMaker make = MakePlainCell);
