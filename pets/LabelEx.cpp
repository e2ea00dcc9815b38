/*
 * Hooks the label up to its parent and layout through AttachControl.
 */
#include "pets/LabelEx.h"

#include "controls/LayoutProps.h"

int CLabelEx::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int index) {
  AttachControl(helper, this, parent, res, index);
  return 1;
}
