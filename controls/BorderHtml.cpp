/*
 * Sets the margin once at creation and paints the background through XWindow directly, bypassing
 * XHtml's.
 */
#include "controls/BorderHtml.h"

#include "controls/LayoutProps.h"

int CBorderHtml::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  AttachControl(helper, this, parent, res, id);
  SetMargin(10);
  return 1;
}

void CBorderHtml::OnEraseBkgnd(ICanvas* canvas) { XWindow::OnEraseBkgnd(canvas); }
