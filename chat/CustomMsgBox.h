// The one message box of the system (window 10). Requests come as event 6 from
// IVaskel::MessageBox and wait in a queue, first in, first out; the front one is on
// screen. The answer goes to the requester's IMsgBoxCallback.
#pragma once

#include "chat/QueuedBox.h"
#include "contract/WindowIds.h"
#include "core/MsgBoxRequest.h"

class XButton;
class XChat;
class XCheckBox;

class CCustomMsgBox : public CQueuedBox<SMsgBoxRequest> {
 public:
  // Child ids; they must match client/layouts/chat.res.
  enum : int { CHILD_TEXT = 0, CHILD_BUTTON1 = 1, CHILD_BUTTON4 = 4, CHILD_CHECK = 5 };
  // The box's events.
  enum : int {
    EVENT_REQUEST = MSGBOX_EVENT_REQUEST,  // p1 an SMsgBoxRequest of p2 bytes
    EVENT_QUEUE_MODE = 8,                  // p1 2 holds the queue, else lets it go on
    EVENT_TIMER = 9,                       // p1 1 starts the raising timer, else stops it
    EVENT_SET_TEXT = 10,                   // p1 a new text for the request on screen
    EVENT_DROP_ALL = 11,
    EVENT_FRONT_TAG = 12,                  // p1 an int that gets the tag on screen
    EVENT_REMOVE_TAG = 13,                 // p1 the tag of the request to take away
    EVENT_CURSOR_TO_BUTTON = 14,           // p1 the index of a shown button
  };

  CCustomMsgBox()
      : CQueuedBox(WND_MSGBOX, "CCustomMsgBox::OnEvent",
                   {EVENT_REQUEST, EVENT_QUEUE_MODE, EVENT_TIMER, EVENT_FRONT_TAG, EVENT_DROP_ALL}) {}

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;
  // Escape answers like the last button; the library must not hide the box behind it.
  BOOL CanEscape() override { return FALSE; }
  void OnTimer(int timerId) override;

  // Presses button n (1..4) as a click does.
  // False when the asker's callback destroyed the box.
  bool OnButton(int n);

  int GetDisplayedCount() const { return m_nDisplayed; }
  int GetDisplayed(int i) const { return m_displayed[i]; }

 private:
  void ShowRequest(const SMsgBoxRequest* req) override;
  void CutTexts(SMsgBoxRequest* req) override;
  void LayoutButtons();

  COrlithHelper* m_pHelper = nullptr;
  XChat* m_pText = nullptr;
  XButton* m_pButtons[4] = {};
  XCheckBox* m_pCheck = nullptr;
  int m_nParam = 0;
  int m_nChecked = 0;
  int m_displayed[3] = {};
  int m_nDisplayed = 0;
};
