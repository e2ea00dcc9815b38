/*
 * Creates the cells one by one, places them by their position within a run, and hands them to the
 * manager.
 */
#include "controls/CellGrid.h"

#include "controls/ViewBoxMgr.h"

CViewBoxButtonBase* MakePlainCell() { return new CViewBoxButtonBase(); }

bool MakeCellGrid(COrlithHelper* helper, XWindow* parent, IResObject* cellTemplate, CViewBoxMgr* cells,
                  const SCellGrid& grid, CellMaker make) {
  const int run = grid.idsPerRun > 0 ? grid.idsPerRun : 1;
  // Only a count of 0 would divide by zero; a negative one is placed by the same arithmetic.
  const int columns = grid.columns == 0 ? 1 : grid.columns;
  for (int i = 0; i < grid.count; ++i) {
    // With 20 ids per run and 5 columns, cell 27 has j = 7: column 2, row 1, over cell 7.
    const int j = i % run;
    CViewBoxButtonBase* cell = make();
    if (!cell->Create(helper, parent, cellTemplate, grid.firstId == -1 ? j : grid.firstId + i)) {
      // Only the failed cell is deleted; those already added stay with the manager.
      delete cell;
      return false;
    }
    cell->MoveWindow((j % columns) * (cell->GetWidth() + grid.gap) + grid.left,
                     (j / columns) * (cell->GetHeight() + grid.gap) + grid.top);
    cells->AddCell(cell);
  }
  cells->UpdateCellVisibility();
  return true;
}
