/*
 * Shows the skill to be reset with its learnt level, and on confirmation walks through the
 * conditions in order, stopping at the first that fails. Only when all hold does it call the
 * server script with the skill id; the client itself changes no level. The dialog closes whatever
 * the outcome.
 */
#include "skills/advanced/WashPointConfirmWnd.h"

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"

namespace {

ISkillData* Skills() { return static_cast<ISkillData*>(GetDataObject(GameData(), DATA_SKILLS)); }

}  // namespace

int CWashPointConfirmWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId != WE_SKILLDIALOG_1) return 1;
  ISkillData* skills = Skills();
  if (!skills) return 0;
  std::string name;
  SkillBaseName(p1, &name);  // "" for a skill the host does not name
  SetText(CHILD_NAME, StrFormat("%s%d级", name.c_str(), skills->GetSkillLevel(u16(p1)) & 0xFFFF).c_str());
  if (!GetDataObject(GameData(), DATA_CULTIVATION)) return 0;
  TakeSkill(p1, p2);
  return 1;
}

bool CWashPointConfirmWnd::BlockingMessage(ISkillData* skills, std::string* text) const {
  int count = 0;
  const i32* entries = skills->GetHigherSkillV2List(m_nSkillId, &count);
  for (int i = 0; entries && i < count; ++i) {
    // The list is flat with two ints per entry, the id first, so entry 2 has its id at index 4.
    const int id = entries[2 * i];
    if (id == -1) return false;
    std::string name;
    if (SkillBaseName(id, &name)) StrAppendCut(*text, kMessageSize - 1, "“%s”", name.c_str());
  }
  // The same limit covers names and reason together, so many long names can cut the reason short.
  StrAppendCut(*text, kMessageSize - 1, "%s", "进阶技能高于此进阶技能等级，无法操作");
  return true;
}

void CWashPointConfirmWnd::OnConfirm() {
  ISkillData* skills = Skills();
  auto* bag = static_cast<IBagData*>(GetDataObject(GameData(), DATA_BAGS));
  std::string text;
  // Ends without a message, as does the missing bag below; only the closing follows.
  if (m_nSkillId == -1 || !skills) {
  } else if ((skills->GetSkillLevel(u16(m_nSkillId)) & 0xFFFF) == 0) {
    ShowSystemMsg("未学习的技能不能进行洗点!", kMessageSize);
  } else if (!bag) {
  } else if (bag->CountItems(u32(kStoneItem), 1) == 0) {
    ShowSystemMsg("您没有重塑石，无法进行进阶技能洗点!", kMessageSize);
  } else if (skills->CanWashSkillV2(m_nSkillId) == 0) {
    if (BlockingMessage(skills, &text)) ShowSystemMsgCut(text.c_str(), kMessageSize);
  } else {
    // Skill 700 sends "KU_JinJieXiDian_FC?1=700".
    CallServerScript(StrFormatCut(kMessageSize - 1, "KU_JinJieXiDian_FC?1=%d", m_nSkillId).c_str());
  }
  Close();
}
