// The white veil over a locked warehouse page (layout type "LockLabel").
#pragma once

#include "controls/LabelEx.h"

class CLockLabel final : public CLabelEx {
 public:
  void SetLocked(int locked) { m_nLocked = locked; }
  int IsLocked() const { return m_nLocked; }

  BOOL IsTransparent(POINT) override { return TRUE; }
  void OnDraw(ICanvas*, const RECT*) override {}
  void OnEraseBkgnd(ICanvas* canvas) override;

 private:
  int m_nLocked = 0;
};
