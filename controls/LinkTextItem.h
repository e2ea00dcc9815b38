// A hyperlink text with a tooltip and a grey disabled look.
#pragma once

#include "controls/ControlHandler.h"
#include "platform/orlith/XLinkText.h"

class CLinkTextItem : public XLinkText {
 public:
  CLinkTextItem() { m_curColor = 0; }

  // "notvisitedcolor", "visitedcolor", "rollovercolor" (colours), "url" (text).
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
  void SetLinkColor(uint16_t colour) { m_curColor = colour; }
  void SetTipText(const char* text);
  const char* GetTipText() const { return m_tip; }
  void SetEnabled(BOOL on) override;
  void OnMouseEnter() override;

  u32 m_enterArg1 = 0;
  u32 m_enterArg2 = 0;
  HandlerSlot m_pMouseEnter;

 private:
  uint16_t m_saved[3] = {0, 0, 0};
  bool m_bSaved = false;  // the colours were greyed by disabling
  char m_tip[64] = {};
};
