// The PIN pad (window 213): ten digit buttons whose places are shuffled at every
// showing; what is typed stays scrambled in a read-only edit until the game reads it
// with event 2.
#pragma once

#include "controls/DigitPad.h"
#include "core/EventWnd.h"

class CButtonEx;
class XEdit;

class CPinPadWnd : public CEventMainWnd {
 public:
  enum : int { WE_PINPAD_READ = 2 };  // p1 a buffer of kMaxDigits + 1 bytes
  // Child ids; they match client/layouts/login.res. Children 0 to 9 are the digits.
  enum : int { CHILD_BACKSPACE = 10, CHILD_CLEAR = 11, CHILD_EDIT = 12 };
  static constexpr int kDigits = SDigitPad::kDigits;
  static constexpr int kMaxDigits = 6;

  CPinPadWnd();
  ~CPinPadWnd() override = default;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnPaint(ICanvas*) override {}

  // The typed digits into out (at least kMaxDigits + 1 bytes), with their zero.
  void ReadBack(char* out) const;
  int GetOffset(int position) const { return m_offsets[position]; }
  XEdit* GetEdit() const { return m_pEdit; }

 private:
  void OnDigit(CButtonEx* button);
  void Reshuffle();

  int m_offsets[8];
  XEdit* m_pEdit = nullptr;
  SDigitPad m_digits;
};
