/*
 * Lays out eight skill rows, writes each skill's name once at creation and later puts the levels
 * from the server's answer on the icons. A row's index ties these together: its name, its level's
 * place in the record and the skill number its button sends.
 */
#include "social/ClanSkillHouseWnd.h"

#include "controls/ViewBoxButtonBase.h"
#include "core/Utility.h"

namespace {

const char* const kSkillNames[CClanSkillHouseWnd::kRows] = {"铁甲术", "冥吸术", "强身术", "护身术",
                                                            "密法术", "御敌术", "迅击术", "驭法术"};

}  // namespace

// Two skills in the first line, three in each of the next two.
POINT CClanSkillHouseWnd::RowOffset(int i) {
  if (i < 2) return POINT{80 * i, 0};
  // Row 4, for example, lies at x 80 * 2 = 160 and y 100.
  if (i < 5) return POINT{80 * (i - 2), 100};
  return POINT{80 * (i - 5), 200};
}

int CClanSkillHouseWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateBuilding(helper, parent, res, wndId,
                      {{CHILD_ICON, kRows, &RowOffset, true, 127},
                       {CHILD_NAME, kRows, &RowOffset},
                       {CHILD_BUTTON, kRows, &RowOffset}}))
    return 0;
  std::vector<XWindow*> names;
  std::vector<XButton*> buttons;
  if (!RowAs(CHILD_ICON, &m_icons) || !RowAs(CHILD_NAME, &names) || !RowAs(CHILD_BUTTON, &buttons)) return 0;
  SetIcons(m_icons, GetRowIcons(CHILD_ICON));
  for (int i = 0; i < kRows; ++i) {
    names[size_t(i)]->SetWindowTextA(kSkillNames[i]);
    // Requests number the skills from 1, so row 0 sends 2=1 and row 7 sends 2=8.
    const int skill = i + 1;
    buttons[size_t(i)]->m_sigClick.connect(
        this, [this, skill] { Request(StrFormat("PELQUS_SZjianshe_RENWUjnTS?2=%d", skill), 32); });
  }
  return FinishBuilding();
}

bool CClanSkillHouseWnd::OnAnswer(const u8* record, int) {
  // Eight 4-byte levels fill exactly the 32 bytes that MinAnswerSize asks for.
  for (int i = 0; i < kRows; ++i)
    m_icons[size_t(i)]->SetLeftTopText(StrFormat("%d", ClanRecordInt(record, 4 * size_t(i))).c_str());
  return true;
}
