/*
 * Shows the skill a mount merge produced and sends the player's choice to keep or abandon it.
 * Event 100 stores the skill's id and level, the show notice turns them into the cell's icon, and
 * a button click turns them into an answer. A nonzero pair means an answer is still owed. Event
 * 100 has to come before the show notice, because the icon is set only there.
 */
#include "pets/mount/QichengMergeConfirmWnd.h"

#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "pets/mount/MountRequests.h"
#include "platform/orlith/XButton.h"

namespace {

constexpr char kSourceFile[] = "QichengMergeConfirmWnd";

}  // namespace

int CQichengMergeConfirmWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [&](IResObject* sub, int index, bool* ok) -> XWindow* {
    if (!IsLayoutType(sub, "ItemViewBox")) return nullptr;
    auto* cell = new CViewBoxButton();
    *ok = cell->Create(helper, this, sub, index) != 0;
    if (!*ok) {
      cell->Release();
      return this;  // not null: the failure stands
    }
    // The cell is stored here and in the manager because NotMade() does not hand its pointer back
    // to the creation code.
    m_pCell = cell;
    m_cellMgr.AddCell(cell);
    return NotMade();
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  struct SCheck {
    int id;
    int type;
    int line;
    XWindow** out;
  };
  // The lookup writes through XWindow**, which cannot point at XButton* members, so buttons land
  // here first and are cast once their type has been checked.
  XWindow* buttons[3] = {};
  const SCheck checks[] = {
      {0, WNDTYPE_BUTTON, 55, &buttons[0]}, {1, WNDTYPE_BUTTON, 56, &buttons[1]}, {2, WNDTYPE_BUTTON, 57, &buttons[2]},
      {3, WNDTYPE_LABEL, 58, &m_pControls[0]}, {5, WNDTYPE_LABEL, 60, &m_pControls[1]},
      {6, WNDTYPE_LABEL, 61, &m_pControls[2]}, {7, WNDTYPE_LABEL, 62, &m_pControls[3]},
  };
  for (const SCheck& check : checks)
    if (!(*check.out = FindCheckedChild(check.id, check.type, kSourceFile, check.line))) return 0;
  for (int i = 0; i < 3; ++i) m_pButtons[i] = static_cast<XButton*>(buttons[i]);
  m_pButtons[CHILD_ABANDON]->m_sigClick.connect(this, [this] { OnAbandonClick(); });
  m_pButtons[CHILD_ASK_ABANDON]->m_sigClick.connect(this, [this] { OnAskAbandonClick(); });
  m_pButtons[CHILD_KEEP]->m_sigClick.connect(this, [this] { OnKeepClick(); });
  m_cellMgr.m_onMove = [this](int x, int y) { ShowTipAt(x, y); };
  EnableShowEvents();
  return 1;
}

int CQichengMergeConfirmWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_SHOW_NOTICE: {
      const BOOL shown = p1 == 1;
      for (XWindow* w : {static_cast<XWindow*>(m_pButtons[0]), static_cast<XWindow*>(m_pButtons[2]),
                         static_cast<XWindow*>(m_pButtons[1]), m_pControls[0], static_cast<XWindow*>(m_pCell)})
        if (w) w->SetVisible(shown);
      SetMountSkillIcon(m_pCell, m_nSkillId, m_nSkillLevel);
      return 1;
    }
    case WE_QICHENGMERGECONFIRM_100:
      m_nSkillId = MountSkillId(p2);
      m_nSkillLevel = MountSkillLevel(p2);
      return 1;
    case WE_QICHENGMERGECONFIRM_1001:
      // Answers only when p1 is 4 and p2 is not zero; p2 is then the address of an i32 that gets 1
      // or 0.
      if (p1 != 4 || !p2) return 0;
      *reinterpret_cast<i32*>(intptr_t(p2)) = IsVisible() ? 1 : 0;
      return 1;
    default:
      return 1;
  }
}

void CQichengMergeConfirmWnd::Answer(bool keep) {
  SMountMergeRequest request;
  request.operation = SMountMergeRequest::OP_CONFIRM;
  request.keep = keep ? 1 : 0;
  SendMountMergeMsg(request);
}

void CQichengMergeConfirmWnd::OnKeepClick() {
  if (m_nSkillId && m_nSkillLevel) {
    Answer(true);
    // Zeroing the pair makes a further click on either button hide the window without sending
    // again.
    m_nSkillId = m_nSkillLevel = 0;
  }
  HideSelf();
}

void CQichengMergeConfirmWnd::OnAbandonClick() {
  if (m_nSkillId && m_nSkillLevel) Answer(false);
  m_nSkillId = m_nSkillLevel = 0;
  HideSelf();
}

void CQichengMergeConfirmWnd::OnAskAbandonClick() {
  // Stays disabled while the question is open, so a second one cannot be asked on top of it.
  m_pButtons[CHILD_ASK_ABANDON]->SetEnabled(FALSE);
  m_question.AskMessage(MakeAnswer([this](int result, int, int) {
                          if (result == 1) OnAbandonClick();
                          if (result == 0 || result == 1) m_pButtons[CHILD_ASK_ABANDON]->SetEnabled(TRUE);
                        }),
                        "确定要放弃吗？ ", 1, 2, 0);
}

void CQichengMergeConfirmWnd::ShowTipAt(int x, int y) {
  // Reached both from the cell manager's move hook and from the window's own mouse move.
  if (m_pCell && m_pCell->PtInWindow(x, y)) ShowSideToolTip(this, GetMountSkillTip(m_nSkillId, m_nSkillLevel), x, y);
}

BOOL CQichengMergeConfirmWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  ShowTipAt(pt.x, pt.y);
  return CEventGeneralWnd::OnMouseMove(flags, keys, pt);
}
