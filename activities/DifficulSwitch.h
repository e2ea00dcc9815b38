// The bulletin board's difficulty (window 291): a selector moved over four labels by
// two arrow buttons; the list window reads the value with event 1 for its script
// calls, and the server's records set it through events 3 and 4.
#pragma once

#include <string>

#include "core/EventWnd.h"

class XButton;
class XChat;

class CDifficulSwitch : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/activities.res.
  enum : int {
    CHILD_CLOSE = 0,
    CHILD_TRACK = 1,  // the four places span its width
    CHILD_PREVIOUS = 6,
    CHILD_NEXT = 7,
    CHILD_SELECTOR = 8,
    CHILD_FIRST_LABEL = 9,
    CHILD_CHAT = 14,
    CHILD_CONFIRM = 16,
  };
  enum : int {
    EVENT_GET = 1,          // p1: the address of an int that gets the difficulty
    EVENT_RESET = 2,        // back to 1
    EVENT_SET_CHECKED = 3,  // p1: a difficulty, taken when 1 to 4
    EVENT_SET = 4,          // p1: a difficulty from a task record
  };
  static constexpr int kLevels = 4;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  int GetDifficulty() const { return m_nDifficulty; }
  int GetStep() const { return m_nStep; }

 private:
  void PlaceSelector();
  void OnNext();
  void OnPrevious();
  void OnConfirm();
  void SetDifficulty(int difficulty);

  XWindow* m_pSelector = nullptr;
  int m_nStep = 0;
  int m_nDifficulty = 1;
  std::string m_chatText;
  XChat* m_pChat = nullptr;
  XButton* m_pPrevious = nullptr;
  RECT m_selectorRect = {};
};
