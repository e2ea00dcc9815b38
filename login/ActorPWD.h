// The character's second password (window 228): digits typed on a keypad of ten
// buttons whose places change at every show, kept scrambled in the edit and read back
// as plain digits with event 1. The select screen learns the confirmation as 80:10.
#pragma once

#include "core/EventWnd.h"
#include "platform/orlith/TimeAxis.h"

class CButtonEx;
class XButton;
class XEdit;
class XLinkText;

class CActorPWD : public CEventMainWnd, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/login.res.
  enum : int {
    CHILD_DIGIT0 = 0,  // digits 0..9 are children 0..9
    CHILD_BACKSPACE = 10,
    CHILD_CLEAR = 11,
    CHILD_EDIT = 12,
    CHILD_OK = 13,
    CHILD_CANCEL = 14,
    CHILD_LINK1 = 19,
    CHILD_LINK2 = 21,
    CHILD_LINK3 = 22,
  };
  enum : int {
    EVENT_READ = 1,         // p1 a char buffer of p2 bytes: the typed digits
    EVENT_DELETE_MODE = 2,  // the next confirmation deletes the character
    EVENT_CLEAR = 3,
  };
  enum : int { MODE_DELETE = 0, MODE_ENTER = 1 };
  static constexpr int kMaxDigits = 60;

  CActorPWD();
  ~CActorPWD() override = default;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL OnKeyDown(uint32_t, uint32_t) override { return 0; }  // only the keypad types
  void OnTimer(int timerId) override;

  int GetMode() const { return m_nMode; }
  // The scrambled text as the edit holds it.
  const char* GetScrambled() const;

 private:
  void OnDigit(int digit);
  void OnBackspace();
  void OnClear();
  void OnOK();
  void OnCancel();
  void OnLink(const char* url);
  void ReadPassword(char* buffer, int size) const;
  void ShuffleKeypad();

  int m_offsets[kMaxDigits];
  XEdit* m_pEdit = nullptr;
  XButton* m_pBackspace = nullptr;
  XButton* m_pClear = nullptr;
  CButtonEx* m_pDigits[10] = {};
  RECT m_homes[10] = {};
  XButton* m_pOK = nullptr;
  XButton* m_pCancel = nullptr;
  XLinkText* m_pLinks[3] = {};
  int m_nMode = MODE_ENTER;
};
