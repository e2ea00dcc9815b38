/*
 * Joins the label to its parent, refusing a null helper or layout.
 */
#include "controls/LabelEx.h"

#include "controls/LayoutProps.h"

int CLabelEx::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  if (!helper || !res) return 0;
  AttachControl(helper, this, parent, res, id);
  return 1;
}
