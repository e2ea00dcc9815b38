// The speech bubble of the new-player lead: a frame picture with a pointed tail and up
// to three centred lines of text, attached as a child to the window it points into.
// The manager makes one per target window and finds it again by its window type.
#pragma once

#include <string>

#include "platform/orlith/XWindow.h"

class CPlayerLeadBubbleWnd : public XWindow {
 public:
  static constexpr int kWndType = 1088;

  CPlayerLeadBubbleWnd() = default;
  ~CPlayerLeadBubbleWnd() override;

  // Shows, moves or hides the bubble on target (a null text hides it); 1 on success.
  int ShowBubble(XWindow* target, const POINT* offset, const char* text, int side);
  // Picks the frame of side and puts its tail on the point (rect's left and top).
  int Layout(RECT* rect, int side);

  void SetWindowTextA(const char* text) override;
  int GetWindowType() override { return kWndType; }
  void OnPaint(ICanvas* canvas) override;
  void OnDraw(ICanvas* canvas, const RECT* update) override;
  void OnEraseBkgnd(ICanvas* canvas) override;

  const std::string& GetLine(int i) const { return m_lines[i]; }
  int GetTextWidth() const { return m_textWidth; }
  int GetTextHeight() const { return m_textHeight; }

 private:
  std::string m_lines[3];
  int m_anchorX = 0;
  int m_anchorY = 0;
  int m_boxLeft = 0;
  int m_boxTop = 0;
  int m_boxWidth = 0;
  int m_boxHeight = 0;
  int m_textWidth = 0;
  int m_textHeight = 0;
  IBitmap* m_pFrame = nullptr;
};
