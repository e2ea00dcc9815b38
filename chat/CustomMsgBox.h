// The one message box of the system (window 10). Requests come as event 6 from
// IVaskel::MessageBox and wait in a queue, first in, first out; the front one is on
// screen. The answer goes to the requester's IMsgBoxCallback.
#pragma once

#include "chat/QueuedBox.h"
#include "core/MsgBoxRequest.h"

class XButton;
class XChat;
class XCheckBox;

class CCustomMsgBox : public CQueuedBox<SMsgBoxRequest> {
 public:
  // Child ids; they must match client/layouts/chat.res.
  enum : int { CHILD_TEXT = 0, CHILD_BUTTON1 = 1, CHILD_BUTTON4 = 4, CHILD_CHECK = 5 };

  CCustomMsgBox() : CQueuedBox(MSGBOX_WND, "CCustomMsgBox::OnEvent") {}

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
