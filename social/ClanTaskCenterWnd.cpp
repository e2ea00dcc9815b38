/*
 * Shows four tasks with three buttons a row; Create binds the usable buttons to their requests,
 * and OnAnswer decides which one of the three shows. Rows 0 and 1 switch between A and B by the
 * record, rows 2 and 3 have only C, and an answer hides the buttons that have no request.
 */
#include "social/ClanTaskCenterWnd.h"

#include "controls/ViewBoxButtonBase.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"

namespace {

POINT RowOffset(int i) { return POINT{0, 65 * i}; }

const char* const kTaskNames[CClanTaskCenterWnd::kRows] = {"氏族杀怪任务", "氏族收集任务", "氏族行军布阵", "氏族押镖"};

}  // namespace

int CClanTaskCenterWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateBuilding(helper, parent, res, wndId,
                      {{CHILD_ICON, kRows, &RowOffset, true, 63},
                       {CHILD_NAME, kRows, &RowOffset},
                       {CHILD_COUNT, kRows, &RowOffset},
                       {CHILD_BUTTON_A, kRows, &RowOffset},
                       {CHILD_BUTTON_B, kRows, &RowOffset},
                       {CHILD_BUTTON_C, kRows, &RowOffset}}))
    return 0;
  std::vector<CViewBoxButtonBase*> icons;
  if (!RowAs(CHILD_ICON, &icons) || !RowAs(CHILD_NAME, &m_names) || !RowAs(CHILD_COUNT, &m_counts) ||
      !RowAs(CHILD_BUTTON_A, &m_buttons[0]) || !RowAs(CHILD_BUTTON_B, &m_buttons[1]) ||
      !RowAs(CHILD_BUTTON_C, &m_buttons[2]))
    return 0;
  SetIcons(icons, GetRowIcons(CHILD_ICON));
  // The click handler keeps only the pointer, so text must outlive the window, as the string
  // literals below do.
  auto call = [this](XButton* button, const char* text) {
    button->m_sigClick.connect(this, [this, text] { Request(text, 64); });
  };
  call(m_buttons[0][0], "PELQUS_NPC_SZRW_1?2=1");
  call(m_buttons[0][1], "CShiZuCircleTaskAccept?2=1");
  call(m_buttons[1][0], "PELQUS_SZJS_JL?2=1");
  call(m_buttons[1][1], "CShiZuCircleTaskFinish?2=1");
  m_buttons[2][2]->m_sigClick.connect(this, [this] { BeginClanActivity(); });
  call(m_buttons[2][3], "QN_Escort_Transfer");
  return FinishBuilding();
}

void CClanTaskCenterWnd::BeginClanActivity() {
  // The player id is read at the click, so this request cannot be a fixed text like the others.
  IGameData* data = GameData();
  if (!data) return;
  Request(StrFormat("RTV_BeginClanActivity?1=%d", int(data->GetPlayerId())), 64);
}

bool CClanTaskCenterWnd::OnAnswer(const u8* record, int) {
  for (int r = 0; r < kRows; ++r) m_names[size_t(r)]->SetWindowTextA(kTaskNames[r]);
  // Each of the first two tasks has 8 bytes, a state and a count: row 1 reads at bytes 8 and 12,
  // which ends the 16-byte minimum.
  for (size_t r = 0; r < 2; ++r) {
    // A state of 0 or below shows button A, 1 and above shows B.
    const bool first = ClanRecordInt(record, 8 * r) < 1;
    m_buttons[0][r]->SetVisible(first);
    m_buttons[1][r]->SetVisible(!first);
    m_buttons[2][r]->SetVisible(FALSE);
    m_counts[r]->SetWindowTextA(StrFormat("可接次数：%d", ClanRecordInt(record, 8 * r + 4)).c_str());
  }
  for (size_t r = 2; r < 4; ++r) {
    m_buttons[0][r]->SetVisible(FALSE);
    m_buttons[1][r]->SetVisible(FALSE);
    m_buttons[2][r]->SetVisible(TRUE);
  }
  m_counts[2]->SetWindowTextA("1天只能发布1次");
  return true;
}
