// The channel picker above the chat window's channel button (window 71): seven
// channel buttons and the switch of the host's chat display size, whose state
// "config.ini" [Option] ChatStyle follows.
#pragma once

#include "core/EventWnd.h"

class XButton;

class CChatStyleWnd : public CEventMainWnd {
 public:
  enum : int {
    EVENT_CHOOSE = 2,        // p1 1 nearby, 2 private
    EVENT_DISPLAY_SIZE = 3,  // p1 nonzero: the display is large now
  };
  static constexpr int kButtons = 8;
  static constexpr int kSizeButton = 7;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnActivate(BOOL active) override;
  BOOL IsTransparent(POINT) override { return FALSE; }

  void ShowSizeLabel(bool large);

 private:
  void Choose(int button);
  void SwitchSize();
  void Close();

  XButton* m_pButtons[kButtons] = {};
};
