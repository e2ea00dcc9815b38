// The emoticon picker (window 72): 80 animated cells; a click types the emoticon's
// code at the caret of the edit that opened the picker.
#pragma once

#include "core/EventWnd.h"
#include "platform/orlith/TimeAxis.h"

class XEdit;

class CFaceWnd : public CEventMainWnd, public ITimerCallback {
 public:
  enum : int { EVENT_SET_TARGET = 90 };
  static constexpr int kCell = 36;
  static constexpr int kColumns = 10;
  static constexpr int kFrameMs = 300;

  CFaceWnd();
  ~CFaceWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;

  void OnDraw(ICanvas* canvas, const RECT* update) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  void OnActivate(BOOL active) override;

  int GetHover() const { return m_nHover; }

 private:
  int m_nHover = -1;
  IBitmap* m_pSelection = nullptr;
  XEdit* m_pTarget = nullptr;
};
