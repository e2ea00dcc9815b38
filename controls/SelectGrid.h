// A selectable picture cell: one icon centred in a box sized to it, framed while it
// is selected. Boxes joined in a group select like radio buttons.
#pragma once

#include <vector>

#include "controls/NineGrid.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/Signal.h"
#include "platform/orlith/XWindow.h"

class CSelectGridGroup;

class CSelectGrid final : public XWindow {
 public:
  enum : int { STATE_SELECTED = 0, STATE_UNSELECTED = 1 };

  explicit CSelectGrid(XWindow* parent = nullptr);
  ~CSelectGrid() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
  virtual BOOL InitParamList(const int32_t* values, int count);
  virtual int InitParams(IResObject* res);

  void SetIcon(IBitmap* icon);
  IBitmap* GetIcon() const { return m_pIcon; }
  void SetGroup(CSelectGridGroup* group);
  void SetState(int state) { m_nState = state; }
  int GetState() const { return m_nState; }

  BOOL IsTransparent(POINT) override { return m_pIcon == nullptr; }
  BOOL OnMouseUp(uint32_t button, uint32_t keys, int x, int y) override;
  void OnMouseEnter() override;
  void OnMouseExit() override;
  void OnDraw(ICanvas* canvas, const RECT* update) override;
  void OnEraseBkgnd(ICanvas* canvas) override;

  Signal0 m_sigClick;  // after the box took the selection

 private:
  int m_nState = STATE_UNSELECTED;
  uint16_t m_selectColor;
  IBitmap* m_pIcon = nullptr;
  CSelectGridGroup* m_pGroup = nullptr;
  CNineGrid m_grid;
};

class CSelectGridGroup final {
 public:
  ~CSelectGridGroup();
  void Add(CSelectGrid* box);
  void Remove(CSelectGrid* box);
  // The box (or none) becomes the selected one; every other member is unselected.
  void Select(CSelectGrid* box);
  CSelectGrid* GetCurrent() const { return m_pCurrent; }

 private:
  std::vector<CSelectGrid*> m_boxes;
  CSelectGrid* m_pCurrent = nullptr;
};
