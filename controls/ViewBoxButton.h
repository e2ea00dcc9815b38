// The common slot: a marked cell shows the border, and only the grey tint applies.
#pragma once

#include "controls/ViewBoxButtonBase.h"

class CViewBoxButton final : public CViewBoxButtonBase {
 public:
  void SetMarked(int marked) { m_nMarked = marked; }
  int IsMarked() const { return m_nMarked; }
  void OnEraseBkgnd(ICanvas* canvas) override;

 private:
  int m_nMarked = 0;
};
