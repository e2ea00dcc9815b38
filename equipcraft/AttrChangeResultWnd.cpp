/*
 * Fills five text rows from a record that arrives with event 108 and lets either close button hide
 * the window. Create starts with the rows hidden; each record then decides row by row what is
 * shown.
 */
#include "equipcraft/AttrChangeResultWnd.h"

#include "core/Utility.h"
#include "equipcraft/CraftShared.h"
#include "platform/orlith/XButton.h"

namespace {

constexpr int kRowMax = 255;  // a 256-byte buffer

// Passing null to %s is undefined, so a missing text prints as nothing.
const char* OrEmpty(const char* text) { return text ? text : ""; }

}  // namespace

int CAttrChangeResultWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XButton* close2 = Require<XButton>(CHILD_CLOSE2);
  XWindow* shown[] = {Require<XWindow>(1), Require<XWindow>(2)};
  for (int i = 0; i < kRows; ++i) m_pRows[i] = Require<XWindow>(CHILD_ROW0 + i);
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  close2->m_sigClick.connect(this, [this] { HideSelf(); });
  for (XWindow* w : shown) w->SetVisible(1);
  for (XWindow* row : m_pRows) row->SetVisible(0);
  EnableShowEvents();
  return 1;
}

int CAttrChangeResultWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == EVENT_RESULT && p1) ShowResult(*reinterpret_cast<const SAttrChangeResult*>(intptr_t(p1)));
  return 1;
}

void CAttrChangeResultWnd::ShowResult(const SAttrChangeResult& record) {
  for (int i = 0; i < kRows; ++i) {
    // Both values must be nonzero. With before {5, 0} and after {6, 7}, row 0 is shown and row 1
    // hidden; later rows do not move up to fill the gap.
    if (!record.before[i] || !record.after[i]) {
      m_pRows[i]->SetVisible(0);
      continue;
    }
    m_pRows[i]->SetWindowTextA(StrFormatCut(kRowMax, "%s → %s", OrEmpty(AttrText(record.before[i])),
                                            OrEmpty(AttrText(record.after[i])))
                                   .c_str());
    m_pRows[i]->SetVisible(1);
    m_pRows[i]->SetForeColor(WPixel(255, 255, 0));
  }
}
