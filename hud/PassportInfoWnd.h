// Window 308: the player's account passport (level, mobile security, account name) with
// links to the account's web pages; filled by the server's answers, events 100 and 101.
#pragma once

#include "core/EventWnd.h"

class CLinkTextItem;
class XButton;

class CPassportInfoWnd : public CEventGeneralWnd {
 public:
  enum : int {
    WE_PASSPORT_INFO = 100,     // p1 the passport record (its part from byte 22)
    WE_PASSPORT_ACCOUNT = 101,  // p1 the account record (the name from byte 22)
  };
  // Child ids; they match client/layouts/hud.res.
  enum : int {
    CHILD_ACCOUNT = 2,
    CHILD_LEVEL = 3,
    CHILD_MOBILE = 4,
    CHILD_CLOSE = 5,
    CHILD_LINK_FIRST = 6,
    CHILD_LINK_ZERO_LEVEL = 14,  // shown only in mode 0 with level 0
    CHILD_LEVEL_BUTTON = 15,     // shown only in mode 0 with another level
    CHILD_SERVICE_FIRST = 16,    // 16 to 18, shown with the service flag
  };
  static constexpr int kLinks[] = {6, 11, 12, 13, 14};
  static constexpr int kRecordOffset = 22;
  static constexpr int kPassportPartSize = 16;
  static constexpr int kMaxAccountName = 127;

  CPassportInfoWnd() = default;
  // Going only restores the base: the show broadcast stays on.
  ~CPassportInfoWnd() override { m_registrations.KeepShowEvent(GetID()); }

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  void UpdateInfo();

 private:
  void ShowAccount(const char* name);
  void OnClose();
  void OnLinkClicked(const char* address);

  u32 m_flagA = 0;  // the mode: set hides both level-dependent elements
  u32 m_level = 0;
  u8 m_mobileState = 0;  // 0 not offered, 1 on, 2 off
  u32 m_flagB = 0;       // the service elements

  XWindow* m_pAccount = nullptr;
  XWindow* m_pLevel = nullptr;
  XWindow* m_pMobile = nullptr;
  XWindow* m_pZeroLevelLink = nullptr;
  XWindow* m_pLevelButton = nullptr;
  XWindow* m_pService[3] = {};
};
