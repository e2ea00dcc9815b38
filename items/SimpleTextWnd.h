// A small confirmation (window 1000011): another window sends its id and a text, the
// player confirms (that window gets event 101) or closes it.
#pragma once

#include "core/EventWnd.h"

class XChat;

class CSimpleTextWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/items.res.
  enum : int { CHILD_TEXT = 0, CHILD_CLOSE = 1, CHILD_CONFIRM = 2, CHILD_CLOSE2 = 3 };
  enum : int {
    WE_SIMPLETEXT_SHOW = 100,     // p1 the asking window, p2 the text
    WE_SIMPLETEXT_CONFIRMED = 101,  // sent to the asking window with (1, 0)
  };

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  int GetAsker() const { return m_nAsker; }

 private:
  void ShowText(const char* text);
  void Close();
  void Confirm();

  int m_nAsker = 0;
  XChat* m_pText = nullptr;
};
