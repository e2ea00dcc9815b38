/*
 * Shows two goods with their counts and offers one of two requests for each. Create makes the
 * rows, numbers their captions and ties each button to its fixed request value; OnAnswer then
 * fills the rows and switches between the buttons. A click sends the request and hides the window.
 */
#include "social/ClanGoodsWnd.h"

#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/Utility.h"

namespace {

POINT RowOffset(int i) { return POINT{0, 65 * i}; }

// The goods' request values: button A of rows 1 and 2, then button B.
const int kValueA[CClanGoodsWnd::kRows] = {3, 4};
// With kValueA, the first row sends 3 or 1 and the second 4 or 2, depending on which button is
// visible.
const int kValueB[CClanGoodsWnd::kRows] = {1, 2};

}  // namespace

int CClanGoodsWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateBuilding(helper, parent, res, wndId,
                      {{CHILD_ICON, kRows, &RowOffset, true, 63},
                       {CHILD_NAME, kRows, &RowOffset},
                       {CHILD_NUMBER, kRows, &RowOffset},
                       {CHILD_BUTTON_A, kRows, &RowOffset},
                       {CHILD_BUTTON_B, kRows, &RowOffset}}))
    return 0;
  std::vector<XWindow*> numbers;
  if (!RowAs(CHILD_ICON, &m_icons) || !RowAs(CHILD_NAME, &m_names) || !RowAs(CHILD_NUMBER, &numbers) ||
      !RowAs(CHILD_BUTTON_A, &m_buttonsA) || !RowAs(CHILD_BUTTON_B, &m_buttonsB))
    return 0;
  SetIcons(m_icons, GetRowIcons(CHILD_ICON));
  for (int i = 0; i < kRows; ++i) {
    const size_t r = size_t(i);
    // The layout's text is the row's caption with its number.
    numbers[r]->SetWindowTextA(FormatChecked(numbers[r]->GetText(), {i + 1}, 255).c_str());
    // Captured by value, since the handlers run long after the loop has ended.
    const int a = kValueA[i], b = kValueB[i];
    m_buttonsA[r]->m_sigClick.connect(this, [this, a] { Request(StrFormat("PELQUS_SZjianshe_GOODS?2=%d", a), 32); });
    m_buttonsB[r]->m_sigClick.connect(this, [this, b] { Request(StrFormat("PELQUS_SZjianshe_GOODS?2=%d", b), 32); });
  }
  return FinishBuilding();
}

bool CClanGoodsWnd::OnAnswer(const u8* record, int) {
  for (int i = 0; i < kRows; ++i) {
    // Each row takes 12 bytes: item id, state, count. The second row starts at 12 and ends at 24,
    // the minimum answer size.
    const size_t r = size_t(i), at = 12 * r;
    m_icons[r]->SetCount(ClanRecordInt(record, at + 8));
    m_names[r]->SetWindowTextA(GetItemName(ClanRecordInt(record, at)));
    // A state below 1 shows button A, any other button B, so exactly one of them can be clicked.
    const bool first = ClanRecordInt(record, at + 4) < 1;
    m_buttonsA[r]->SetVisible(first);
    m_buttonsB[r]->SetVisible(!first);
  }
  return true;
}
