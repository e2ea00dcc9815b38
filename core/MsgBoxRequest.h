// The request blocks the manager hands to the message box (window 10, event 6) and to
// the input box (window 20, event 5). Each window accepts a block of exactly its size.
#pragma once

#include "contract/GameHost.h"

struct SMsgBoxRequest {
  char text[1024];       // at most 1023 characters and a zero
  char checkText[1024];  // caption of the check box; empty: no check box
  int buttons[3];        // codes 1..4 of the buttons to show, in order; 0 none
  IMsgBoxCallback* callback;
  RECT anchor;
  int tag;  // the caller's mark by which queued requests are found or withdrawn
  int param;
  int checked;
};
static_assert(sizeof(SMsgBoxRequest) == 2092);

struct SInputBoxRequest {
  IMsgBoxCallback* callback;
  char prompt[1024];  // at most 1023 characters and a zero
  int digitsOnly;
  int maxLen;
  int allowEmpty;
  int password;
  int tag;
};
static_assert(sizeof(SInputBoxRequest) == 1048);

// Results of the boxes to IMsgBoxCallback::OnMsgBoxResult.
enum : int { INPUT_OK = 3, INPUT_CANCEL = 4 };

// The events that carry a request block to the boxes.
enum : int { MSGBOX_EVENT_REQUEST = 6, INPUTBOX_EVENT_REQUEST = 5 };
