// A label of the layout types "LabelEx" and "XLabelEx": a stock label the module's
// windows derive their own labels from.
#pragma once

#include "platform/orlith/XLabel.h"

class COrlithHelper;
class IResObject;

class CLabelEx : public XLabel {
 public:
  ~CLabelEx() override = default;
  // Takes the parent and the layout's stock properties and joins the parent; 1.
  virtual int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
};
