// The label of the layout type "LabelEx": a plain label that tells its owner when the
// pointer comes onto it and moves over it.
#pragma once

#include "controls/ControlHandler.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XLabel.h"

class CLabelEx : public CPointerHandlers<XLabel> {
 public:
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int index);
};
