// An HTML view with a fixed margin on the plain window background. Layout type
// "BorderHtml".
#pragma once

#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XHtml.h"

class CBorderHtml : public XHtml {
 public:
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
  void OnEraseBkgnd(ICanvas* canvas) override;
};
