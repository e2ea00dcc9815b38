// The notice panel of the login stage (window 230): a text and a web link the game
// client sends, with a close button or the account-security button.
#pragma once

#include <cstdint>

#include "core/EventWnd.h"

class XChat;
class XButton;

// What the game client passes with event 1.
struct SLoginNotice {
  const char* text;
  const char* linkCaption;
  const char* linkAddress;
  int32_t mode;  // 1: the account-security button instead of the close button
};
static_assert(sizeof(SLoginNotice) == 16, "four 32-bit fields");

class CLoginNoticeWnd : public CEventGeneralWnd {
 public:
  enum : int { WE_LOGINNOTICE_1 = 1 };  // p1 an SLoginNotice
  // Child ids; they match client/layouts/login.res.
  enum : int { CHILD_TEXT = 0, CHILD_SECURITY = 1, CHILD_CLOSE = 2 };

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

 private:
  void ShowNotice(const SLoginNotice* notice);

  XChat* m_pNoticeChat = nullptr;
  XButton* m_pSecurityButton = nullptr;
  XButton* m_pCloseButton = nullptr;
};
