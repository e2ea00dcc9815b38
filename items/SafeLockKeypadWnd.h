// The soft number keypad (window 368) the lock-password digits are typed on. It types
// into one entry at a time, each character carrying a per-position offset so that the
// entry never holds the digit itself, reshuffles its ten digit buttons whenever it is
// shown, hidden or retargeted, and turns an entry's characters back into digits.
#pragma once

#include "controls/DigitPad.h"
#include "core/EventWnd.h"

class CButtonEx;
class CEncryptEdit;

class CSafeLockKeypadWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/items.res. Children 0 to 9 are the digits.
  enum : int { CHILD_BACKSPACE = 10, CHILD_CLEAR = 11, CHILD_CLOSE = 13 };
  enum : int {
    EVENT_TARGET = 0,
    EVENT_FOCUS_TARGET = 1,  // p1 the entry that took the focus
    EVENT_DECODE_ENTRY = 2,  // p1 a 33-byte buffer, p2 the entry
    EVENT_RETARGET = 3,
    EVENT_DECODE_TEXT = 4,  // p1 a buffer of at least 9 bytes, p2 the text
  };
  static constexpr int kDigits = SDigitPad::kDigits;
  static constexpr int kMaxTyped = 6;
  static constexpr int kOffsets = 8;
  static constexpr int kBuffer = 33;

  CSafeLockKeypadWnd();
  ~CSafeLockKeypadWnd() override = default;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  // The digits of a typed text into out (kBuffer bytes at most written): empty for a
  // text longer than the offsets reach.
  void Decode(const char* source, char* out) const;
  int GetOffset(int position) const { return m_offsets[position]; }
  CEncryptEdit* GetTarget() const;
  CButtonEx* GetDigitButton(int digit) const { return m_digits.buttons[digit]; }

 private:
  void OnDigit(int digit);
  void OnBackspace();
  void OnClear();
  void OnCloseButton();
  void Shuffle();
  void SetTarget(int entry);

  int m_offsets[kOffsets];
  CEncryptEdit* m_pTarget = nullptr;
  SDigitPad m_digits;
};
