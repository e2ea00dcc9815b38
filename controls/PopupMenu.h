// A context menu from a window's layout: the owner pops it up at a point, a click on
// an enabled item hides it and reports the item's id; a click elsewhere, a key or
// the loss of the focus closes it.
#pragma once

#include <string>
#include <vector>

#include "controls/NineGrid.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/Signal.h"
#include "platform/orlith/XWindow.h"

class CPopupMenu final : public XWindow {
 public:
  static constexpr int kSpareHeight = 4;

  explicit CPopupMenu(XWindow* parent = nullptr);

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
  virtual BOOL InitParamList(const int32_t* values, int count);
  virtual int LoadItems(IResObject* res);
  virtual int GetItemCount() { return int(m_items.size()); }
  virtual const char* GetItemText(int id);
  virtual int IsItemEnabled(int id);
  virtual void EnableItem(int id, int enabled);
  virtual void Popup(const POINT* at);
  virtual int HitTest(const POINT* pt);
  virtual void SetHoverItem(int id);

  int GetHoverIndex() const { return m_nHover; }
  int GetMenuHeight() const { return m_nMenuHeight; }

  BOOL IsTransparent(POINT) override { return FALSE; }
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;
  void OnKillFocus() override;
  void OnMouseEnter() override { SetCursor(0); }
  void OnMouseExit() override { SetCursor(0); }
  void OnDraw(ICanvas* canvas, const RECT* update) override;
  void OnEraseBkgnd(ICanvas* canvas) override;

  Signal1<int> m_sigItemChosen;

 private:
  struct SItem {
    int id;
    int enabled;
    std::string caption;
  };
  SItem* Find(int id);
  void Close();

  std::vector<SItem> m_items;
  int m_nItemHeight;
  int m_nFontHeight;
  int m_nMenuHeight = 0;
  int m_nMenuWidth = 50;
  int m_nHover = -1;
  uint16_t m_disableColor;
  uint16_t m_menuBarColor;
  CNineGrid m_grid;
};
