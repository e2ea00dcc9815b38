/*
 * Supplies the tooltips of the reset cells and opens their confirmation. An ordinary skill takes
 * its text from the host's skill table, while an advanced one is composed from the current-level
 * and next-level parts by the shared AppendSkillDesc in its wash-point form.
 */
#include "skills/advanced/WashPointViewBoxMgr.h"

#include "contract/WindowIds.h"
#include "core/EventWnd.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"

const char* CWashPointViewBoxMgr::GetGoodsDesc(int index) {
  m_descText.clear();
  if (index < 0 || index >= GetCellCount()) return m_descText.c_str();
  int skillId = m_entries[size_t(index)].skillId;
  int kind = KIND_NONE;
  if (!GetSkillKind(skillId, &kind)) return nullptr;
  if (kind == KIND_SKILL) {
    ISkillTable* table = g_pGameHost ? g_pGameHost->m_pSkillTable : nullptr;
    auto* skills = static_cast<ISkillData*>(GetDataObject(GameData(), DATA_SKILLS));
    IViewBoxItem* item = GetCellItem(index);
    if (!item || !table || !skills) return nullptr;
    int v = item->GetParam(0);
    u32 level = u32(skills->GetSkillLevel(u16(v)) + skills->GetAddedLevel(u16(v))) & 0xFFFF;
    char tip[kTipSize] = {};
    // The host takes level and skill packed in one value, the level in the upper 16 bits: level 3
    // of skill 500 is (3 << 16) | 500 = 197108.
    table->GetSkillTipText((level << 16) | (u32(v) & 0xFFFF), tip, int(sizeof tip));
    tip[sizeof tip - 1] = 0;
    return DescFrom(tip);
  }
  std::string text;
  BuildSkillDesc(skillId, 0, text);
  BuildSkillDesc(skillId, 1, text);
  return DescFrom(text);
}

void CWashPointViewBoxMgr::BuildSkillDesc(int skillId, int part, std::string& text) {
  AppendSkillDesc(skillId, part, text, true);
}

void CWashPointViewBoxMgr::OpenConfirmDialog(int skillId) {
  if (!GetDataObject(GameData(), DATA_SKILLS)) return;
  OpenSkillDialog(WND_WASHPOINT_CONFIRM, skillId);
}
