// The tooltip of an advanced skill: the current level, then the next level with what
// learning it needs, each requirement red while unmet.
#include <cstring>

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"
#include "core/SkillDescLines.h"
#include "core/Utility.h"
#include "skills/advanced/OccUpViewBoxMgr.h"
#include "skills/bloodline/BloodLineData.h"

namespace {

// Both prefixes begin with the line break, so a requirement starts its own line whichever colour
// it gets.
constexpr char kUnmetLine[] = "\r\n[:255,000,000,c]";
constexpr char kMetLine[] = "\r\n[:252,248,144,c]";
// One less than the description size, the same bound that DescFrom applies to the finished text.
constexpr size_t kLimit = COccUpViewBoxMgr::kDescSize - 1;
constexpr int kWenQianItem = 51398;  // counts as 文钱
constexpr int kNameChars = 31;
constexpr int kWashPointTop = 5;
constexpr int kEventSkillQuery = 1009;  // window 1000067

ISkillData* Skills() { return static_cast<ISkillData*>(GetDataObject(GameData(), DATA_SKILLS)); }
ISkillTable* Table() { return g_pGameHost ? g_pGameHost->m_pSkillTable : nullptr; }
int Attr(int id) { return GameData() ? GameData()->GetAttr(id) : 0; }

// A missing definition, or one with id 0, gives an empty name, and the caller's line is still
// written.
std::string ItemName(int itemTypeId) {
  const SItemDef* def = DataCenter() ? DataCenter()->GetItemDef(itemTypeId) : nullptr;
  return def && def->id != 0 ? FieldText(def->name, sizeof def->name) : std::string();
}

}  // namespace

// The name of a prerequisite skill: its ordinary skill's, else its advanced skill's.
std::string AdvancedSkillName(int skillId) {
  ISkillTable* table = Table();
  ISkillGroup* group = table ? table->GetSkillGroup(skillId) : nullptr;
  if (!group) return "";
  std::string name;
  // The ordinary record wins as soon as it exists: if its name is null the result is empty, and
  // the advanced record is not tried.
  if (ISkill* skill = group->GetKindRecord(1)) {
    name = skill->GetName() ? skill->GetName() : "";
  } else if (ISkill* advanced = group->GetKindRecord(2)) {
    if (const SkillRecord* record = advanced->GetRecord()) name = FieldText(record->name, sizeof record->name);
  }
  return GbkPrefix(name, kNameChars);
}

// 10000 units make one 金 and 100 make one 银. 20305 becomes 2金3银5铜, and 20005 becomes 2金5铜 because
// empty parts are left out. Zero gives an empty string.
std::string MoneyPartsText(int money) {
  std::string text;
  if (money / 10000 > 0) text += StrFormat("%d金", money / 10000);
  if (money % 10000 / 100 > 0) text += StrFormat("%d银", money % 10000 / 100);
  if (money % 100 > 0) text += StrFormat("%d铜", money % 100);
  return text;
}

// The name is written only when the result is true; on false the caller's string keeps what it
// had.
bool SkillBaseName(int skillId, std::string* name) {
  ISkillTable* table = Table();
  ISkillGroup* group = table ? table->GetSkillGroup(skillId) : nullptr;
  if (!group || (!group->GetKindRecord(1) && !group->GetKindRecord(2))) return false;
  const SkillBaseRecord* base = group->GetBaseRecord();
  if (!base) return false;
  *name = FieldText(base->name, sizeof base->name);
  return true;
}


// Part 0 clears the text and describes the current level; any other part appends the next level,
// so part 0 has to run first. When the skill data or the level's record is missing, the text is
// left as it was.
void COccUpViewBoxMgr::AppendSkillDesc(int skillId, int part, std::string& text, bool washPoint) {
  ISkillData* skills = Skills();
  ISkillTable* table = Table();
  if (!skills || !table) return;
  int learned = skills->GetSkillLevel(u16(skillId)) & 0xFFFF;
  int extra = skills->GetAddedLevel(u16(skillId)) & 0xFFFF;
  // Added levels count only once the skill is learned. Learned 3 with 2 added shows level 5 and
  // next level 6; learned 0 with 2 added shows 0 and next level 1.
  int level = learned + (learned > 0 ? extra : 0) + (part ? 1 : 0);
  ISkillGroup* group = table->GetSkillGroup(skillId);
  ISkill* skill = group ? group->GetKindRecord(KIND_ADVANCED) : nullptr;
  const SkillRecord* record = skill ? skill->GetRecord() : nullptr;
  auto* levelRecord = skill ? static_cast<const SkillLevelRecord*>(skill->GetLevelRecord(level)) : nullptr;
  if (!record || !levelRecord) return;
  const std::string name = FieldText(record->name, sizeof record->name);
  const bool bloodLine = !washPoint && IsBloodLineMode();
  const int top = washPoint ? kWashPointTop : GetMaxLevel();
  // With extra levels the top moves up by one; the wash-point cells know no extra levels.
  const bool extraTop = !washPoint && extra >= 1;

  if (part) {
    // With a top of 5 and one added level, learned 4 still shows a next level of 6, while learned
    // 5 would need 7 and shows none.
    if (level > (extraTop ? top + 1 : top)) return;
    StrAppendCut(text, kLimit, "\r\n\r\n[:252,248,144,c]下一级\r\n[:088,208,243,c]%s %d级\r\n", name.c_str(), level);
  } else {
    text.clear();
    if (level == 0)
      StrAppendCut(text, kLimit, "[:088,208,243,c]%s 未学会 \r\n", name.c_str());
    else if (extra == 0)
      StrAppendCut(text, kLimit, "[:088,208,243,c]%s %d级\r\n", name.c_str(), level);
    else
      StrAppendCut(text, kLimit, "[:088,208,243,c]%s %d级(含附加技能%d级)\r\n", name.c_str(), level, extra);
    StrAppendCut(text, kLimit, "\r\n%s %s", skilldesc::kYellow, record->active == 1 ? "主动技能" : "被动技能");
  }
  if (levelRecord->text[0])
    StrAppendCut(text, kLimit, "\r\n[:255,255,255,c]%s\r\n ", FieldText(levelRecord->text).c_str());
  skilldesc::AppendFormLine(text, kLimit, record, skills->GetCurrentForm());
  const bool active = record->active == 1;
  // Level in the high 16 bits, cast skill in the low ones: level 3 of skill 1000 gives 197608.
  const u32 key = (u32(level) << 16) | record->castSkillId;
  if (!part && active) skilldesc::AppendUseLines(text, kLimit, table, key);
  // A false result ends the whole text here, so requirements, weapon line and top-level line are
  // left out too.
  if (!skilldesc::AppendCoolDownLine(text, kLimit, table, key, !part && active ? levelRecord : nullptr)) return;

  if (part) {
    if (!Skills()) return;
    // The price follows the learned level without added ones: learned 3 with 2 added describes
    // level 6 but lists what learning level 4 needs.
    auto* need = static_cast<const SSkillV2Requirement*>(skill->GetRequirement(learned + 1));
    if (!need) return;
    // Writes one requirement in the colour of its state; prefix and body are each cut at kLimit.
    auto line = [&text](bool met, const std::string& body) {
      StrAppendCut(text, kLimit, "%s", met ? kMetLine : kUnmetLine);
      StrAppendCut(text, kLimit, "%s", body.c_str());
    };
    if (need->advancedLevel > 0)
      line(Attr(ATTR_ADVANCE) >= need->advancedLevel, StrFormat("\r\n需要等级：进阶%d级", need->advancedLevel));
    if (bloodLine) {
      // The result is read straight after SendEvent, so the window has to fill it in during the
      // call. Without a manager it stays 0.
      SBloodLineSkillQuery query{skillId, level, 0};
      if (IVaskel* manager = Manager())
        manager->SendEvent(WND_BLOODLINE_NORMAL, kEventSkillQuery, int(intptr_t(&query)), int(sizeof query));
      line(Attr(ATTR_BLOODLINE_LISHU) >= query.result, StrFormat("需要力枢等级：%d级", query.result));
    } else if (need->skillPoints > 0) {
      line(skills->GetSkillV2Points() >= need->skillPoints, StrFormat("需要进阶技能点：%d", need->skillPoints));
    }
    if (need->advancedExp > 0)
      line(Attr(ATTR_ADVANCE_EXP) >= need->advancedExp, StrFormat("需要进阶经验：%d", need->advancedExp));
    for (const auto& pre : need->skills) {
      if (pre.skillId <= 0) continue;
      // Only the learned level of the prerequisite counts; its added levels do not help to meet
      // it.
      bool met = (skills->GetSkillLevel(u16(pre.skillId)) & 0xFFFF) >= pre.level;
      line(met, StrFormat("需要进阶技能：%s%d级", AdvancedSkillName(pre.skillId).c_str(), pre.level));
    }
    if (need->money > 0) line(Attr(ATTR_MONEY) >= need->money, "需要澜垣币:" + MoneyPartsText(need->money));
    IBagData* bag = static_cast<IBagData*>(GetDataObject(GameData(), DATA_BAGS));
    if (need->wenQian > 0) {
      // Without bag data the amount can't be judged, and the text ends here, before the weapon
      // line.
      if (!bag) return;
      // The attribute and the carried items are added up: 300 and 200 together meet a need of 500.
      u32 have = u32(Attr(ATTR_WENQIAN)) + u32(bag->GetItemCount(kWenQianItem));
      line(have >= u32(need->wenQian), StrFormat("需要文钱:%d", need->wenQian));
    }
    if (need->itemId > 0 && need->itemCount > 0) {
      if (!bag) return;
      std::string item = ItemName(need->itemId);
      bool met = bag->CountItems(u32(need->itemId), need->itemCount) != 0;
      line(met, washPoint ? StrFormat("需要物品:%s(进阶技能书)×%d", item.c_str(), need->itemCount)
                          : StrFormat("需要物品:%s%s×%d", item.c_str(), bloodLine ? "" : "(进阶技能书)", need->itemCount));
    }
  }

  skilldesc::AppendWeaponLine(text, kLimit, record, washPoint);
  // Part 0 alone reports the top: with a top of 5 and one added level that is level 6, without
  // added levels it is 5.
  if (!part && level >= (extraTop ? top + 1 : top)) StrAppendCut(text, kLimit, "\r\n%s%s", skilldesc::kYellow, "已达到最高等级");
}
