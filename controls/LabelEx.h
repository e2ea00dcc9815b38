// A label of the layout types "LabelEx" and "XLabelEx": a stock label that tells its
// owner when the pointer comes onto it and moves over it, and the base the module's
// windows derive their own labels from.
#pragma once

#include "controls/ControlHandler.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XLabel.h"

class CLabelEx : public CPointerHandlers<XLabel> {
 public:
  ~CLabelEx() override = default;
  // Takes the parent and the layout's stock properties and joins the parent; 1.
  virtual int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
};
