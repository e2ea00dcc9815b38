/*
 * Lists another player's services row by row and turns a click on a label into a request to the
 * seller. Showing the window hides the rows, locks the edits and refreshes the labels from
 * m_levels, while the table hook decides which labels are enabled.
 */
#include "skills/workskill/RequestWorkSkill.h"

#include <cstring>
#include <string>

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XEdit.h"

namespace {

constexpr char kNotLearnt[] = "未学会";

}  // namespace

int CRequestWorkSkill::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateRows(helper, parent, res, wndId)) return 0;
  // Capturing r by value gives each handler its own row; a reference would outlive the loop
  // variable.
  for (int r = 0; r < kRows; ++r) m_pLabels[r]->m_sigClick.connect(this, [this, r] { RequestRow(r); });
  return 1;
}

void CRequestWorkSkill::OnShowEvent(int shown) {
  ShowAllRows(FALSE);
  if (!shown) return;
  EnableEdits(FALSE);
  RefreshRows(shown);
}

void CRequestWorkSkill::RefreshOffer(int) {
  IClientHelper* helper = ClientHelper();
  if (!helper) return;
  std::string name;
  for (int r = 0; r < kRows; ++r) {
    if (!RowSkillName(r, &name)) continue;
    // Level 0 marks a skill not learnt, whose row is hidden; a level without a definition hides
    // its row as well.
    if (m_levels[r] == 0) {
      SetLabel(r, name.c_str(), kNotLearnt, false);
      ShowRow(r, FALSE);
      continue;
    }
    auto* level = static_cast<const SWorkSkillLevelDef*>(helper->GetWorkSkillLevelDef(kFirstType + r, m_levels[r]));
    std::string title = level ? FieldText(level->title) : "";
    SetLabel(r, name.c_str(), title.c_str(), true);
    ShowRow(r, level ? TRUE : FALSE);
  }
}

void CRequestWorkSkill::RequestRow(int row) {
  auto* skills = static_cast<IWorkSkillData*>(GetDataObject(GameData(), DATA_WORKSKILLS));
  if (!skills || row < 0 || row >= kRows || m_levels[row] == 0) return;
  // The 64-bit seller id goes out as low half, then high half, and row 2 asks for type kFirstType
  // + 2.
  skills->RequestService(u32(m_seller), u32(m_seller >> 32), kFirstType + row);
  HideSelf();
}

void CRequestWorkSkill::OnTable(const SWorkSkillPriceTable& table) {
  for (int r = 0; r < kRows; ++r) m_pLabels[r]->SetEnabled(table.offered[r] ? TRUE : FALSE);
}

void CRequestWorkSkill::OnRowsOffered() {
  ShowAllRows(TRUE);
  for (int r = 0; r < kRows; ++r)
    for (XEdit* e : m_pEdits[r]) e->SetWindowTextA("0");
}
