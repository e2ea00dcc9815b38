/*
 * Builds a hyperlink text from layout properties, shows a tooltip when the mouse enters and greys
 * its colours while disabled. Create attaches the control first and then applies the colours and
 * address the layout gives. SetEnabled keeps the live colours in m_saved until the link is enabled
 * again.
 */
#include "controls/LinkTextItem.h"

#include <cstring>

#include "core/Utility.h"
#include "controls/LayoutProps.h"

int CLinkTextItem::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  AttachControl(helper, this, parent, res, id);
  uint16_t c;
  if (ReadLayoutColor(res, "notvisitedcolor", &c)) SetNotVisitedColor(c);
  if (ReadLayoutColor(res, "visitedcolor", &c)) SetVisitedColor(c);
  if (ReadLayoutColor(res, "rollovercolor", &c)) SetRollOverColor(c);
  if (res)
    if (const char* url = res->GetPropertyString("url")) SetURL(url);
  return 1;
}

void CLinkTextItem::SetTipText(const char* text) {
  CopyGbkCut(m_tip, text);
}

void CLinkTextItem::SetEnabled(BOOL on) {
  // Without this early return, disabling twice would save the grey over the real colours.
  if (bool(on) == bool(IsEnabled())) return;
  if (!on) {
    m_saved[0] = m_notVisitedColor;
    m_saved[1] = m_visitedColor;
    m_saved[2] = m_rollOverColor;
    const uint16_t grey = RGB565(172, 168, 153);
    m_notVisitedColor = m_visitedColor = m_rollOverColor = m_curColor = grey;
    m_bSaved = true;
  } else if (m_bSaved) {
    // Restored whatever they were, black included.
    m_bSaved = false;
    m_notVisitedColor = m_saved[0];
    m_visitedColor = m_saved[1];
    m_rollOverColor = m_saved[2];
    m_curColor = m_saved[1];
  }
  XLinkText::SetEnabled(on);
}

void CLinkTextItem::OnMouseEnter() {
  if (m_tip[0]) ToolTipSetInfo(nullptr, m_tip, RGB565(0, 0, 0), RGB565(255, 245, 200), 0);
  // The owner's handler runs before the base class's own enter handling.
  Fire(m_pMouseEnter, this, m_enterArg1, m_enterArg2);
  XLinkText::OnMouseEnter();
}
