/*
 * Lets the player choose which work skills to offer and at what price, and stores the result
 * through OnSave. While the player keeps a stall, the edits and check boxes are locked. The table
 * hook turns the page into a plain view without check boxes and Save button; OnShowEvent and
 * OnRowsOffered bring the button back.
 */
#include "skills/workskill/ResponseWorkSkill.h"

#include <cstring>
#include <string>

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XEdit.h"

namespace {

constexpr char kNotLearnt[] = "未学会";

bool PlayerStalls() {
  IGameData* data = GameData();
  u64 id = data ? data->GetPlayerGuid() : 0;
  // Without game data the answer is false, so the player counts as not stalling.
  return data && CheckActorFlag(u32(id), u32(id >> 32));
}

}  // namespace

int CResponseWorkSkill::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateRows(helper, parent, res, wndId)) return 0;
  m_pSave = Require<XButton>(CHILD_SAVE);
  // Each box is kept twice: as m_pExtra for the base class and in m_pChecks for its state. Row 2
  // has child id 25.
  for (int r = 0; r < kRows; ++r) m_pExtra[r] = m_pChecks[r] = Require<XCheckBox>(CHILD_CHECK0 + r);
  if (!RequiredFound()) return 0;
  m_pSave->m_sigClick.connect(this, [this] { OnSave(); });
  m_pSave->SetVisible(TRUE);
  return 1;
}

bool CResponseWorkSkill::IsStalling() const { return PlayerStalls(); }

void CResponseWorkSkill::EnableRows(BOOL enable) {
  for (XCheckBox* c : m_pChecks) c->SetEnabled(enable);
  EnableEdits(enable);
}

void CResponseWorkSkill::OnShowEvent(int shown) {
  ShowAllRows(TRUE);
  // OnTable may have hidden the button during an earlier showing.
  m_pSave->SetVisible(TRUE);
  ShowAllRows(FALSE);
  if (!shown) return;
  if (!IsStalling()) {
    ShowSystemMsg("请重新设置工作技能价格！", 25);
    EnableRows(TRUE);
  } else {
    EnableRows(FALSE);
  }
  RefreshRows(shown);
}

void CResponseWorkSkill::RefreshSkills(int) {
  std::string name;
  for (int r = 0; r < kRows; ++r) {
    if (!RowSkillName(r, &name)) continue;
    IWorkSkill* skill = GetWorkSkillByType(u8(kFirstType + r));
    SetLabel(r, name.c_str(), skill ? skill->GetTitle() : kNotLearnt, skill != nullptr);
    ShowRow(r, skill ? TRUE : FALSE);
  }
}

void CResponseWorkSkill::OnSave() {
  // Tested again at the click, since a stall may have been opened after the window was shown.
  if (IsStalling()) {
    ShowSystemMsg("摆摊时，不能修改工作技能价格！", 31);
    return;
  }
  auto* skills = static_cast<IWorkSkillData*>(GetDataObject(GameData(), DATA_WORKSKILLS));
  if (!skills) return;
  SWorkSkillPriceTable record;
  for (int r = 0; r < kRows; ++r) {
    record.prices[r] = RowPrice(r);
    record.offered[r] = u32(m_pChecks[r]->GetState());
  }
  skills->SetWorkSkillPrices(&record, sizeof record);
  HideSelf();
}

void CResponseWorkSkill::OnTable(const SWorkSkillPriceTable& table) {
  m_pSave->SetVisible(FALSE);
  for (int r = 0; r < kRows; ++r) {
    if (!table.offered[r]) {
      m_pLabels[r]->SetForeColor(WPixel(192, 192, 192));
      m_pLabels[r]->SetEnabled(FALSE);
    } else {
      m_pChecks[r]->SetState(1);
    }
    // The boxes of offered and unoffered rows alike are hidden; the offered ones keep their
    // checked state.
    m_pChecks[r]->SetVisible(FALSE);
  }
}

void CResponseWorkSkill::OnRowsOffered() {
  ShowAllRows(TRUE);
  m_pSave->SetVisible(TRUE);
}
