// What the PIN pad and the matrix card do alike with their ten digit buttons (children
// 0 to 9): each button carries its digit as its tag, keeps its layout place, and the
// buttons trade places at every showing.
#pragma once

#include <functional>

#include "platform/win32/Win32.h"

class CButtonEx;
class SlotHolder;
class XEdit;

struct SDigitPad {
  static constexpr int kDigits = 10;
  CButtonEx* buttons[kDigits] = {};
  RECT places[kDigits] = {};

  // Tags, saved places and click handlers of buttons already found.
  void Bind(SlotHolder* owner, const std::function<void(CButtonEx*)>& onDigit);
  // Button k to place placement[k].
  void Place(const int (&placement)[kDigits]);
};

// Deletes the last character of a read-only edit.
void BackspaceReadOnlyEdit(XEdit* edit);
