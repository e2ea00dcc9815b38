/*
 * Attaches the description panel to its layout and places the points bar's marker. UpdateMarker
 * works out the rectangle that ShowMarker then applies, so it has to run first.
 */
#include "metasoul/MetasoulControls.h"

#include "controls/AnimateX.h"
#include "controls/LayoutProps.h"

int CMetasoulToolTip::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int index) {
  AttachControl(helper, this, parent, res, index);
  return 1;
}

void CMetasoulPointsBar::UpdateMarker() {
  RECT r;
  GetWindowRect(&r);
  const int width = r.right - r.left, lo = GetMin(), hi = GetMax();
  int pos = GetPos();
  if (pos < lo) pos = lo;
  if (pos > hi) pos = hi;
  // With width 200, range 0 to 100 and position 25, the offset is 50; an empty range gives 0
  // instead of dividing by zero.
  const int offset = hi > lo ? int(int64_t(width) * (pos - lo) / (hi - lo)) : 0;
  m_markerRect.left = r.left + offset - 20;
  m_markerRect.right = m_markerRect.left + 6;
  m_markerRect.top = r.top - 16;
  m_markerRect.bottom = m_markerRect.top + 13;
}

void CMetasoulPointsBar::ShowMarker() {
  if (!m_pMarker) return;
  m_pMarker->SetWindowPos(m_markerRect);
  m_pMarker->SelectSegment(0);
  m_pMarker->SetVisible(TRUE);
  m_pMarker->Play();
}
