// A radio group: its radio children, in order, of which one is ticked at most. The
// user's choice is reported with the radio's index.
#pragma once

#include "platform/orlith/Signal.h"
#include "platform/orlith/XWindow.h"

class XRadio;

class ORLITH_API XRadioGroup : public XWindow {
 public:
  XRadioGroup();

  int GetRadioCount() const;
  XRadio* GetRadio(int index) const;  // null outside
  XRadio* GetSelectedRadio() const;   // null when none is ticked
  int GetIndexOfRadio(const XRadio* radio) const;  // -1 for one not in the group
  int GetSelectedIndex() const { return GetIndexOfRadio(GetSelectedRadio()); }
  // Ticks that radio and unticks the others; -1 unticks all. Reports nothing.
  void SetSelectedIndex(int index);

  // A click on an unticked radio of the group.
  void OnRadioClicked(XRadio* radio);

  Signal1<int> m_sigSelChanged;  // the index of the radio the user ticked
};
