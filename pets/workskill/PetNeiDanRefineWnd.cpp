/*
 * Raises the main elixir's score by using up an assist. Events 100 and 103 bring the daily count
 * and the score to expect, and both labels return to a blank form when the window is shown.
 * OnConfirm compares the main score with the cap at the top level and with the assist's score,
 * then asks; event 101 sends the request and event 102 reports the outcome.
 */
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "pets/workskill/NeiDanCraftWnd.h"
#include "platform/orlith/XButton.h"
#include "controls/ViewBoxButton.h"

namespace {

const char kDailyBlank[] = "内丹本日剩余炼丹次数: 次";
const char kPreviewBlank[] = "本次炼化能使主丹提升到    分";
constexpr int kTopLevel = 120;

}  // namespace

int CPetNeiDanRefineWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateFrame(helper, parent, res, wndId, kCells,
                   {CHILD_CLOSE, CHILD_CONFIRM, CHILD_DAILY, CHILD_CLOSE2, CHILD_EFFECT, CHILD_PREVIEW}))
    return 0;
  auto* close = Require<XButton>(CHILD_CLOSE);
  auto* close2 = Require<XButton>(CHILD_CLOSE2);
  auto* confirm = Require<XButton>(CHILD_CONFIRM);
  m_pDaily = Require<XWindow>(CHILD_DAILY);
  m_pPreview = Require<XWindow>(CHILD_PREVIEW);
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  close2->m_sigClick.connect(this, [this] { HideSelf(); });
  confirm->m_sigClick.connect(this, [this] { OnConfirm(); });
  EnableShowEvents();
  return 1;
}

int CPetNeiDanRefineWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_PETNEIDANREFINE_0:
      RefreshListed(p1, p2);
      break;
    case EVENT_SHOW_NOTICE:
      OnShowChanged(p1 == 1);
      break;
    case WE_PETNEIDANREFINE_100:
      // With a p1 of 4, p2 is the address of the count, and with 10 it is the count itself. Zero
      // is turned away first, as it would be a null address in the first form.
      if (p2 == 0) break;
      if (p1 == 4) ShowDailyCount(*reinterpret_cast<const int*>(intptr_t(p2)));
      if (p1 == 10) ShowDailyCount(p2);
      break;
    case WE_PETNEIDANREFINE_101:
      SendRequest();
      break;
    case WE_PETNEIDANREFINE_102:
      // Only the last decimal digit decides: 1, 11 and 21 are successes, 10 and 12 are not.
      if (p1 % 10 == 1) {
        Say("恭喜你，炼化成功了!");
        PlayEffect(1);
      } else {
        Say("很抱歉，炼化失败了!");
      }
      m_pDaily->SetWindowTextA(kDailyBlank);
      break;
    case WE_PETNEIDANREFINE_103:
      // The pair 10 and 10 blanks the preview, while a score comes with p2 at 0, so a score of 10
      // can still be shown. Other pairs leave the label alone.
      if (p1 == 10 && p2 == 10)
        m_pPreview->SetWindowTextA(kPreviewBlank);
      else if (p1 > 0 && p2 == 0)
        m_pPreview->SetWindowTextA(StrFormatCut(63, "本次炼化能使主丹提升到%d分", p1).c_str());
      break;
    default:
      break;
  }
  return 1;
}

// Takes the tries already used and shows those left: 0 used shows the full limit, and used equal
// to the limit shows 0. A number outside that range gives the blank form.
void CPetNeiDanRefineWnd::ShowDailyCount(int used) {
  if (used >= 0 && used <= kDailyLimit)
    m_pDaily->SetWindowTextA(StrFormatCut(63, "内丹本日剩余炼丹次数:%d次", kDailyLimit - used).c_str());
  else
    m_pDaily->SetWindowTextA(kDailyBlank);
}

void CPetNeiDanRefineWnd::OnShowChanged(int shown) {
  if (!BindContainer(shown)) return;
  if (shown) {
    m_pDaily->SetWindowTextA(kDailyBlank);
    m_pPreview->SetWindowTextA(kPreviewBlank);
    return;
  }
  for (int i = 0; i < m_cells.GetCellsAdded(); ++i) {
    if (CViewBoxButtonBase* cell = m_cells.GetCell(i)) {
      cell->ClearBitmaps();
      cell->SetCountText("");
    }
  }
}

void CPetNeiDanRefineWnd::OnConfirm() {
  SAssist assist;
  if (!LoadRecords(&assist)) return;
  IDataCenter* dc = DataCenter();
  SNeiDanRecord top{};
  // The cap is read from the record of the main elixir's race at level 120, not from the elixir's
  // present level. Without that record the method ends before asking.
  if (!dc || !dc->GetNeiDanDef(m_main.record.race, kTopLevel, &top, 1)) return;
  if (m_dwMainScore >= top.scoreCap)
    return Say("您的内丹已达到可炼化的最高评价分，请进化战魂内丹后再继续进行炼化。");
  if (!assist.isMaterial) {
    if (!SameRace(assist)) return;
    if (assist.score == 0 || m_dwMainScore == 0) return;
  } else if (assist.score < 1 || m_dwMainScore == 0) {
    return;
  }
  if (assist.score > m_dwMainScore) return Say("辅丹的评价分不能高于主丹!");
  // Adding the margin to the assist avoids a subtraction that could drop below zero. With the 300
  // of the message, a main score of 1000 accepts an assist from 700 to 1000 and refuses 699.
  if (assist.score + kScoreMargin < m_dwMainScore) return Say("辅丹的评价分低于主丹评价分300分以上，无法作为辅丹!");
  Ask("是否确定炼化内丹，炼化后辅丹将消失");
}
