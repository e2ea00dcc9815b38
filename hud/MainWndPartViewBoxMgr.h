// The war-soul bar's eleven cells: laid out and paged like the extra bar's, but every
// cell is free, cell 0 too.
#pragma once

#include "hud/ExtraShortCutViewBoxMgr.h"

class CMainWndPartViewBoxMgr final : public CExtraShortCutViewBoxMgr {
 public:
  ~CMainWndPartViewBoxMgr() override = default;
  int CanAccept(IViewBoxItem* item, int index) override { return CMainWndViewBoxMgr::CanAccept(item, index); }
  int CheckCell(IViewBoxItem* item, int index) override { return CMainWndViewBoxMgr::CheckCell(item, index); }
  int CanDrag(IViewBoxItem* item, int index) override { return CMainWndViewBoxMgr::CanDrag(item, index); }
  void RefreshCells(int index) override { CMainWndViewBoxMgr::RefreshCells(index); }
};
