// A radio button: a check box that a click only ticks; in a radio group ticking one
// unticks the others.
#pragma once

#include "platform/orlith/XCheckBox.h"

class ORLITH_API XRadio : public XCheckBox {
 public:
  XRadio();

 protected:
  void OnClicked() override;
};
