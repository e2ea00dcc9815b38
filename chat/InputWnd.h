// The one text or number input box of the system (window 20). Requests come as
// event 5 from IVaskel::InputBox and wait in a queue, first in, first out; the typed
// text or the cancellation goes to the requester's IMsgBoxCallback.
#pragma once

#include "chat/QueuedBox.h"
#include "contract/WindowIds.h"
#include "core/MsgBoxRequest.h"
#include "core/Utility.h"

class XButton;
class XEdit;

class CInputWnd : public CQueuedBox<SInputBoxRequest> {
 public:
  // Child ids; they must match client/layouts/chat.res.
  enum : int { CHILD_PROMPT = 0, CHILD_OK = 1, CHILD_CANCEL = 2, CHILD_EDIT = 3 };
  // The box's events.
  enum : int {
    EVENT_REQUEST = INPUTBOX_EVENT_REQUEST,  // p1 an SInputBoxRequest of p2 bytes
    EVENT_QUEUE_MODE = 6,                    // p1 2 holds the queue, else lets it go on
    EVENT_TIMER = 7,                         // p1 1 starts the raising timer, else stops it
    EVENT_FRONT_TAG = 8,                     // p1 an int that gets the tag on screen
    EVENT_DROP_ALL = 9,
  };

  CInputWnd()
      : CQueuedBox(WND_INPUTBOX, "CInputWnd::OnEvent",
                   {EVENT_REQUEST, EVENT_QUEUE_MODE, EVENT_TIMER, EVENT_FRONT_TAG, EVENT_DROP_ALL}) {}

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;
  // Escape cancels; the library must not hide the box behind it.
  BOOL CanEscape() override { return FALSE; }
  // The box takes no keys itself: the focus goes on to the edit.
  void OnSetFocus() override;
  void OnTimer(int timerId) override;

 private:
  void OnOK();
  void OnCancel();
  // False when the asker's callback destroyed the box.
  bool AnswerOK();
  bool AnswerCancel();
  void ShowRequest(const SInputBoxRequest* req) override;
  void CutTexts(SInputBoxRequest* req) override { CopyGbkCut(req->prompt, FieldText(req->prompt).c_str()); }

  XWindow* m_pPrompt = nullptr;
  XEdit* m_pEdit = nullptr;
  int m_bAllowEmpty = 0;
};
