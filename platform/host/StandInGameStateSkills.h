// The stand-in's skill table and the player's skill data.
#pragma once

#include <map>
#include <vector>

#include "contract/GameHost.h"
#include "contract/HostTypes.h"
#include "platform/host/StandInSkills.h"

// Holds one skill as a record plus raw byte blocks per level. The pointers it returns lead into
// its own members, so they last no longer than the skill does and show later changes to the
// record.
class CStandInSkill final : public ISkill {
 public:
  const SkillRecord* GetRecord() override { return &m_record; }
  const void* GetLevelRecord(int level) override { return Bytes(m_levelRecords, level); }
  const void* GetRequirement(int level) override { return Bytes(m_requirements, level); }
  const char* GetName() override { return m_record.name; }
  SkillRecord m_record{};
  std::map<int, std::vector<u8>> m_levelRecords, m_requirements;  // by level

  // A level without an entry and one with an empty block both give null. The pointer is the
  // vector's own storage and goes stale when that block is reassigned. Static so that the skill
  // group can use it for its requirements too.
  static const void* Bytes(const std::map<int, std::vector<u8>>& records, int level) {
    auto it = records.find(level);
    return it == records.end() || it->second.empty() ? nullptr : it->second.data();
  }
};

// Both kind records exist at all times, and m_hasKind tells which of them callers get to see. This
// lets a record be filled before, or without, its kind being switched on.
class CStandInSkillGroup final : public ISkillGroup {
 public:
  ISkill* GetKindRecord(int kind) override;
  const SkillBaseRecord* GetBaseRecord() override { return &m_base; }
  const void* GetRequirement(int level) override { return CStandInSkill::Bytes(m_requirements, level); }
  // The argument is ignored: one count answers for every caller.
  int GetAwakeCount(int) override { return m_awakeCount; }
  std::map<int, std::vector<u8>> m_requirements;
  int m_awakeCount = 0;

  bool m_hasKind[2] = {false, false};  // kinds 1 and 2
  CStandInSkill m_kinds[2];
  SkillBaseRecord m_base{};
};

// Skills, groups and values come from the maps below, while the remaining lookups are served from
// m_more. Lookups hand out pointers into the table, so it must outlive their users.
class CStandInSkillTable final : public ISkillTable {
 public:
  ISkill* GetSkill(int skillId) override;
  ISkillGroup* GetSkillGroup(int skillId) override;
  int GetSkillValue(u32 key, int field) override;  // 0 when not set
  u32 GetSkillIconId(u16 skillId, int index) override;
  int GetSkillTipText(u32 key, char* buffer, int size) override;
  int GetSkillName(u32 key, char* buffer, int size) override;
  int GetGoodsSkill(int skillId) override { return ValueOf(m_more.goods, skillId); }
  int GetRemoveFlag(int skillId) override { return ValueOf(m_more.removeFlags, skillId); }
  int GetTargetType(int skillId) override { return ValueOf(m_more.targetTypes, skillId); }
  const int* GetGeniusSkills(int page, int* count) override { return m_more.List(m_more.geniusPages, page, count); }
  int GetCampSkill(int camp) override { return ValueOf(m_more.campSkills, camp); }
  const int* GetSkillV2Tree(int tree, int* count) override { return m_more.List(m_more.v2Trees, tree, count); }
  int GetEquipSkillSet(int key) override { return ValueOf(m_more.equipSets, key); }
  CStandInSkillTableState m_more;

  // GetSkill returns addresses of these elements. std::map keeps them fixed as entries are added;
  // a container that moves its elements would leave callers with stale pointers.
  std::map<int, CStandInSkill> m_skills;
  std::map<int, CStandInSkillGroup> m_groups;
  // Keyed by the skill and level packed into one number, then by the field.
  std::map<std::pair<u32, int>, int> m_values;
};

// Answers come from the maps below and from m_more, whose values stand in for the game's rules.
// Confirming, refreshing and Op44 change no level or state here: they leave a record of the call
// in m_more.
class CStandInSkillData final : public ISkillData {
 public:
  int GetSkillLevel(u16 skillId) override;
  int GetSkillState(int skillId) override;
  int GetCurrentForm() override { return m_form; }
  int GetFormSkillSwitch() override { return m_formSwitch; }
  void GetSkillValueOverride(u16 skillId, int* found, int* value) override;
  int GetAddedLevel(u16 skillId) override { return ValueOf(m_more.added, skillId); }
  int GetSubstituteSkill(int skillId) override { return ValueOf(m_more.substitutes, skillId); }
  int GetStartPage() override { return m_more.startPage; }
  int GetLevelIndex(int skillId) override { return ValueOf(m_more.levelIndex, skillId); }
  void ConfirmSkill(int skillId) override { m_more.Record("confirm " + std::to_string(skillId)); }
  void RefreshSkills() override { m_more.Record("refresh"); }
  int GetSkillV2Level(int skillId) override { return ValueOf(m_more.v2Levels, skillId); }
  int GetSkillV2ExtraLevel(int skillId) override { return ValueOf(m_more.v2Extra, skillId); }
  int GetSkillV2Points() override { return m_more.v2Points; }
  int GetSpentGeniusPoints() override { return m_more.spentGenius; }
  int CheckSkillV2Item(int skillId) override { return ValueOf(m_more.itemChecks, skillId); }
  // The text belongs to m_more, so the pointer holds only until the message is next changed.
  const char* GetCheckMessage() override { return m_more.checkMessage.c_str(); }
  int CheckLearnSkillV2(int skillId) override { return ValueOf(m_more.learnChecks, skillId); }
  int LearnSkillV2(int skillId) override { return m_more.Learn(skillId); }  // "skill learn ID"
  int CanWashSkillV2(int skillId) override { return m_more.CanWash(skillId); }
  const i32* GetHigherSkillV2List(int skillId, int* count) override;
  int HasStateId(int stateId) override { return m_more.stateIds.count(stateId) ? 1 : 0; }
  void Op44(int value) override { m_more.Record("op44 " + std::to_string(value)); }  // "skill op44 VALUE"
  // Observers are entered with their skill id, and removal takes the same pair, so one observer
  // can be registered for several skills.
  void AddIconObserver(int skillId, ISkillIconObserver* o) override { m_more.iconObservers.Add({skillId, o}); }
  void RemoveIconObserver(int skillId, ISkillIconObserver* o) override { m_more.RemoveIconObserver(skillId, o); }
  CStandInSkillDataState m_more;

  // A skill without an entry has level 0.
  std::map<u16, int> m_levels;
  std::map<int, int> m_states;
  int m_form = 0;
  int m_formSwitch = 0;
  // Presence counts here, not the value: an override of 0 is still reported as found.
  std::map<u16, int> m_overrides;
};
