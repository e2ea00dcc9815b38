// A chat view: lines of text items drawn from the top; with auto scroll the last
// lines stay in sight.
#pragma once

#include "platform/orlith/XChatItems.h"
#include "platform/orlith/XWindow.h"

class ORLITH_API XChat : public XWindow {
 public:
  XChat();

  XItemContainer* GetItemContainer() { return &m_items; }
  // A text item in the colour; with newLine it starts a new line.
  void AddText(const char* text, uint16_t colour, BOOL newLine = TRUE);
  void Clear() { m_items.Clear(); }
  int GetLineCount() const { return m_items.GetLineCount(); }
  void SetAutoScroll(BOOL on) { m_bAutoScroll = on; }
  void SetAutoWrap(BOOL on) { m_bAutoWrap = on; }

  void OnDraw(ICanvas* canvas, const RECT* update) override;

 protected:
  XItemContainer m_items;
  BOOL m_bAutoScroll = TRUE;
  BOOL m_bAutoWrap = FALSE;
};
