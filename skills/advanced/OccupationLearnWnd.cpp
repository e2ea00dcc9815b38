/*
 * Fills the learn dialog and carries out its confirmation. Event 1 stores a skill through
 * TakeSkill, and FillLines then looks up the requirement record of the level after the learnt one
 * and writes one line per condition, coloured by comparing it with the player's data. The colours
 * only inform: OnConfirm asks the host again through CheckLearnSkillV2 before it sends the learn
 * request. The dialog closes after either answer.
 */
#include "skills/advanced/OccupationLearnWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"
#include "skills/bloodline/BloodLineData.h"
#include "skills/bloodline/BloodLineNormalWnd.h"

namespace {

constexpr int kWenQianItem = 51398;  // counts as 文钱
constexpr int kNameChars = 31;
constexpr int kMessageSize = 512;

ISkillData* Skills() { return static_cast<ISkillData*>(GetDataObject(GameData(), DATA_SKILLS)); }
// Without game data an attribute reads as 0, so a requirement above 0 shows as unmet.
int Attr(int id) { return GameData() ? GameData()->GetAttr(id) : 0; }

std::string ItemName(int itemTypeId) {
  const SItemDef* def = DataCenter() ? DataCenter()->GetItemDef(itemTypeId) : nullptr;
  return def && def->id != 0 ? FieldText(def->name) : std::string();
}

}  // namespace

int COccupationLearnWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId != WE_SKILLDIALOG_1) return 1;
  // Tested before TakeSkill, so a failure leaves the earlier skill and its lines in place.
  if (!GetDataObject(GameData(), DATA_CULTIVATION)) return 0;
  TakeSkill(p1, p2);
  FillLines();
  return 1;
}

void COccupationLearnWnd::SetLine(int child, const std::string& text, bool met) {
  XWindow* w = FindWindowByID(child);
  if (!w) return;
  w->SetWindowTextA(text.c_str());
  w->SetForeColor(met ? WPixel(252, 248, 144) : WPixel(255, 0, 0));
}

void COccupationLearnWnd::FillLines() {
  ISkillData* skills = Skills();
  ISkillTable* table = g_pGameHost ? g_pGameHost->m_pSkillTable : nullptr;
  if (m_nSkillId == -1 || !skills) return;
  const int id = m_nSkillId;
  // Only the low 16 bits hold the level used here. Everything below concerns learned + 1: a skill
  // learnt to 2 shows "3级" and the requirements of level 3.
  const int learned = skills->GetSkillLevel(u16(id)) & 0xFFFF;
  ISkillGroup* group = table ? table->GetSkillGroup(id) : nullptr;
  if (!group) return;
  if (group->GetKindRecord(COccUpViewBoxMgr::KIND_SKILL) || group->GetKindRecord(COccUpViewBoxMgr::KIND_ADVANCED)) {
    std::string name;
    if (!SkillBaseName(id, &name)) return;
    SetText(CHILD_NAME, StrFormat("%s %d级", GbkPrefix(name, kNameChars).c_str(), learned + 1).c_str());
  } else {
    SetText(CHILD_NAME, "");
  }
  auto* need = static_cast<const SSkillV2Requirement*>(group->GetRequirement(learned + 1));
  if (!need) return;
  const bool awake = group->GetAwakeCount(0) > 0;

  SetLine(CHILD_ADVANCE, StrFormat("需要等级：进阶%d级", need->advancedLevel), Attr(ATTR_ADVANCE) >= need->advancedLevel);
  SetText(CHILD_QUESTION, awake ? "要学习这个觉醒技能吗？" : "要学习这个进阶技能吗？");
  if (awake) {
    // The query is a local whose address travels as an event parameter, and the receiver writes
    // its answer into result. It is read right after SendEvent, so the event must be handled
    // before that call returns. Without a manager the result stays 0.
    SBloodLineSkillQuery query{id, learned + 1, 0};
    if (IVaskel* manager = Manager())
      manager->SendEvent(WND_BLOODLINE_NORMAL, CBloodLineNormalWnd::WE_BLOODLINENORMAL_1009, int(intptr_t(&query)),
                         int(sizeof query));
    SetLine(CHILD_POINTS, StrFormat("需要力枢等级：%d级", query.result), Attr(ATTR_BLOODLINE_LISHU) >= query.result);
  } else {
    SetLine(CHILD_POINTS, need->skillPoints == 0 ? std::string("需要进阶技能点：无")
                                                 : StrFormat("需要进阶技能点：%d", need->skillPoints),
            skills->GetSkillV2Points() >= need->skillPoints);
  }
  SetLine(CHILD_MONEY, "需要澜垣币：" + MoneyPartsText(need->money), Attr(ATTR_MONEY) >= need->money);

  auto* bag = static_cast<IBagData*>(GetDataObject(GameData(), DATA_BAGS));
  if (!bag) return;
  // The currency attribute and the counted item add up: 300 in the attribute and 50 items meet a
  // need of 350.
  const u32 wenQian = u32(Attr(ATTR_WENQIAN)) + u32(bag->GetItemCount(kWenQianItem));
  SetLine(CHILD_WENQIAN, StrFormat("需要文钱：%d", need->wenQian), wenQian >= u32(need->wenQian));
  if (need->itemCount <= 0) {
    SetLine(CHILD_ITEM, "需要物品：无", true);
  } else {
    const std::string item = ItemName(need->itemId);
    SetLine(CHILD_ITEM,
            awake ? StrFormat("需要物品：%s×%d", item.c_str(), need->itemCount)
                  : StrFormat("需要物品：%s(进阶技能书)×%d", item.c_str(), need->itemCount),
            bag->CountItems(u32(need->itemId), need->itemCount) != 0);
  }
  // A line left from an earlier skill never stays.
  for (int k = 0; k < kPrereqLines; ++k) SetText(CHILD_PREREQ + k, "");
  // Slot k always writes line k, so an empty slot leaves a blank line between others and nothing
  // moves up.
  for (int k = 0; k < kPrereqLines; ++k) {
    const auto& pre = need->skills[k];
    if (pre.skillId <= 0) continue;
    const bool met = (skills->GetSkillLevel(u16(pre.skillId)) & 0xFFFF) >= pre.level;
    SetLine(CHILD_PREREQ + k, StrFormat("需要进阶技能：%s%d级", AdvancedSkillName(pre.skillId).c_str(), pre.level), met);
  }
}

void COccupationLearnWnd::OnConfirm() {
  ISkillData* skills = Skills();
  if (m_nSkillId != -1 && skills) {
    // An answer of 1 (the top level) counts as not met too.
    if (skills->CheckLearnSkillV2(m_nSkillId) != 0)
      ShowSystemMsg("不满足技能学习条件!", kMessageSize);
    else
      skills->LearnSkillV2(u16(m_nSkillId));
  }
  // Reached on every path, also when no skill is set or the skill data is absent.
  Close();
}
