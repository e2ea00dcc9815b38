/*
 * Writes each event, message box and input box to the trace, then passes the call with its
 * arguments unchanged to the target manager.
 */
#include "platform/host/RecordingVaskel.h"

#include <string>

int CRecordingVaskel::SendEvent(int wndId, int eventId, int p1, int p2) {
  if (m_onNamed) m_onNamed(wndId);
  // Added before the call, so whatever the target records while it handles the event comes after
  // it; 5, 2, 0, 1 reads "5:2 0 1".
  m_pTrace->Add("event", std::to_string(wndId) + ":" + std::to_string(eventId) + " " + std::to_string(p1) + " " +
                             std::to_string(p2));
  return m_pTarget->SendEvent(wndId, eventId, p1, p2);
}

void CRecordingVaskel::MessageBox(const char* text, int button1, int button2, int button3,
                                  IMsgBoxCallback* callback, const RECT* anchor, int param, int checked, int tag,
                                  const char* checkText) {
  // A std::string cannot be built from null, so null is noted as empty while the target still
  // receives the null.
  m_pTrace->Add("msgbox", text ? text : "");
  m_pTarget->MessageBox(text, button1, button2, button3, callback, anchor, param, checked, tag, checkText);
}

void CRecordingVaskel::InputBox(const char* prompt, IMsgBoxCallback* callback, int maxLen, int digitsOnly,
                                int allowEmpty, int password, int tag) {
  m_pTrace->Add("msgbox", prompt ? prompt : "");
  m_pTarget->InputBox(prompt, callback, maxLen, digitsOnly, allowEmpty, password, tag);
}
