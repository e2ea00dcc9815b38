// The chat colour picker (window 74): twelve swatches. In mode 0 a click types the
// colour's code at the caret of the edit that opened it; in any other mode it sets
// that edit's text colour. Event 73 answers the colour of a code.
#pragma once

#include "core/EventWnd.h"

class XEdit;

class CChatColorWnd : public CEventMainWnd {
 public:
  enum : int {
    EVENT_GET_COLOR = 73,   // p1 a u16* that gets the colour of code p2
    EVENT_SET_TARGET = 90,  // p1 the edit, p2 the mode
  };
  static constexpr int kSwatch = 20;
  static constexpr int kColumns = 4;

  CChatColorWnd();
  ~CChatColorWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  void OnDraw(ICanvas* canvas, const RECT* update) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  void OnActivate(BOOL active) override;
  BOOL IsTransparent(POINT pt) override;

 private:
  int m_nHover = -1;
  IBitmap* m_pSelection = nullptr;
  XEdit* m_pTarget = nullptr;
  int m_nMode = 0;
};
