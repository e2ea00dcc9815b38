// The holy water window (293): when a feature that takes holy water pays its final
// reward, the game sends event 1; the player ticks whether to use holy water and the
// confirm button sends the feature's own script call with the choice.
#pragma once

#include <string>

#include "core/EventWnd.h"

class XChat;
class XCheckBox;

class CHolyWaterWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/activities.res.
  enum : int { CHILD_CLOSE = 0, CHILD_CHAT = 6, CHILD_CONFIRM = 8, CHILD_CHECK = 9, CHILD_CLOSE2 = 10 };
  enum : int { EVENT_OPEN = 1 };  // p1 the feature's value, p2 its TaskUrlID
  static constexpr int kTwoArgumentFeature = 2;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

 private:
  void OnConfirm();

  std::string m_chatText;
  std::string m_script;
  XChat* m_pChat = nullptr;
  XCheckBox* m_pCheck = nullptr;
  int m_nValue = 0;
  int m_nTaskUrlId = 0;
  int m_nItemId = -1;  // -1 while no feature is loaded
  int m_nNeeded = 0;
};
