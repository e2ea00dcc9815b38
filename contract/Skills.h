// Skills: the skill table's records, the player's skill data, cool-downs, the skill
// modifier and texts, and the work skills (crafting and spirit operations) with their
// checker.
#pragma once

#include "contract/GameData.h"

// Skill records of the skill table.
struct SkillRecord {
  char name[32];
  i32 active;  // 1 active, else passive
  u16 castSkillId;
  u16 reserved;
  i32 useType;
  i32 equipCell;
  i32 weaponKind;
  i32 topLevel;
  i32 form;
  u32 iconIds[4];
};
static_assert(sizeof(SkillRecord) == 76, "skill record layout");

// The record of a skill group, shared by its variants.
struct SkillBaseRecord {
  char name[32];
  u32 iconIds[4];
  char text1[128];
  char text2[128];
};
static_assert(sizeof(SkillBaseRecord) == 304, "skill group record layout");

// (level << 16) | skill id.
typedef u32 SkillKey;

// One level of a skill, as ISkill::GetLevelRecord gives it.
struct SkillLevelRecord {
  char text[256];  // the level's description
  i32 cultivationCost;
  i32 skillCount;  // prerequisite skills used of skills[]
  struct {
    i32 skillId;
    i32 level;
  } skills[4];
  i32 geniusCount;  // prerequisite genius skills used of genius[]
  struct {
    i32 skillId;
    i32 level;
  } genius[4];
  i32 spentGenius;  // cultivation points already spent on genius skills
  i32 fixedCoolDown;  // 1: coolDownMs holds the cool-down
  i32 coolDownMs;
};
static_assert(sizeof(SkillLevelRecord) == 344, "skill level record layout");

// What learning a level of an advanced skill needs (ISkill::GetRequirement).
struct SSkillV2Requirement {
  i32 advancedLevel;
  i32 skillPoints;
  i32 advancedExp;
  struct {
    i32 skillId;
    i32 level;
  } skills[3];
  i32 money;  // copper
  i32 wenQian;  // compared unsigned
  i32 itemId;
  i32 itemCount;
};
static_assert(sizeof(SSkillV2Requirement) == 52, "advanced skill requirement layout");

HOST_INTERFACE ISkill {
  virtual const SkillRecord* GetRecord() = 0;
  virtual const void* GetLevelRecord(int level) = 0;
  virtual const void* GetRequirement(int level) = 0;
  virtual const char* GetName() = 0;

 protected:
  ~ISkill() = default;
};

HOST_INTERFACE ISkillGroup {
  virtual ISkill* GetKindRecord(int kind) = 0;  // kinds 1 and 2; null when the group has none
  virtual const SkillBaseRecord* GetBaseRecord() = 0;
  virtual const void* GetRequirement(int level) = 0;
  virtual int GetAwakeCount(int kind) = 0;

 protected:
  ~ISkillGroup() = default;
};

HOST_INTERFACE ISkillTable {
  virtual ISkill* GetSkill(int skillId) = 0;
  virtual ISkillGroup* GetSkillGroup(int skillId) = 0;
  // key: (level << 16) | skill id; field 0 range, 2 magic cost, 6 cool-down, 7 charge time,
  // 10-13 item cost.
  virtual int GetSkillValue(u32 key, int field) = 0;
  virtual u32 GetSkillIconId(u16 skillId, int index) = 0;
  // The tip text of (level << 16) | id into buffer; the answer is its length, 0 none.
  virtual int GetSkillTipText(u32 key, char* buffer, int size) = 0;
  virtual int GetSkillName(u32 key, char* buffer, int size) = 0;
  virtual int GetGoodsSkill(int skillId) = 0;
  virtual int GetRemoveFlag(int skillId) = 0;
  virtual int GetTargetType(int skillId) = 0;
  virtual const int* GetGeniusSkills(int page, int* count) = 0;
  virtual int GetCampSkill(int camp) = 0;
  virtual const int* GetSkillV2Tree(int tree, int* count) = 0;
  virtual int GetEquipSkillSet(int key) = 0;  // set x 1000 + level; 0 none

 protected:
  ~ISkillTable() = default;
};

// Told the icon ids a skill shows from now on: normal (up, down, disabled) and hover.
HOST_INTERFACE ISkillIconObserver {
  virtual void ChangeIcon(int unused, u32 normalIconId, u32 hoverIconId) = 0;

 protected:
  ~ISkillIconObserver() = default;
};

HOST_INTERFACE ISkillData : IDataObject {  // 4
  virtual int GetSkillLevel(u16 skillId) = 0;
  virtual int GetSkillState(int skillId) = 0;
  virtual int GetCurrentForm() = 0;
  virtual int GetFormSkillSwitch() = 0;
  // A value of the skill that overrides the table's; *found non-zero when there is one.
  virtual void GetSkillValueOverride(u16 skillId, int* found, int* value) = 0;
  virtual int GetAddedLevel(u16 skillId) = 0;
  virtual int GetSubstituteSkill(int skillId) = 0;
  virtual int GetStartPage() = 0;
  virtual int GetLevelIndex(int skillId) = 0;
  virtual void ConfirmSkill(int skillId) = 0;
  virtual void RefreshSkills() = 0;
  virtual int GetSkillV2Level(int skillId) = 0;
  virtual int GetSkillV2ExtraLevel(int skillId) = 0;
  virtual int GetSkillV2Points() = 0;
  virtual int GetSpentGeniusPoints() = 0;
  virtual int CheckSkillV2Item(int skillId) = 0;
  virtual const char* GetCheckMessage() = 0;
  virtual int CheckLearnSkillV2(int skillId) = 0;  // 1 top level, other nonzero refused
  virtual int LearnSkillV2(int skillId) = 0;
  virtual int CanWashSkillV2(int skillId) = 0;
  // count entries of two words, the first a skill id (-1 ends the list for its readers).
  virtual const i32* GetHigherSkillV2List(int skillId, int* count) = 0;
  virtual int HasStateId(int stateId) = 0;
  virtual void Op44(int value) = 0;
  // Observers of a skill's icons; added twice, an observer is told twice.
  virtual void AddIconObserver(int skillId, ISkillIconObserver* observer) = 0;
  virtual void RemoveIconObserver(int skillId, ISkillIconObserver* observer) = 0;

 protected:
  ~ISkillData() = default;
};

// Told the duration when a watched cool-down starts.
HOST_INTERFACE ICoolDownListener {
  virtual void OnCoolDown(int durationMs) = 0;

 protected:
  ~ICoolDownListener() = default;
};

// Cool-downs by (kind, key): kind 1 a skill's cool-down group, 2 an item type id.
HOST_INTERFACE ICoolDown : IDataObject {  // 8
  virtual void AddObserver(int kind, int key, ICoolDownListener* observer) = 0;
  virtual void RemoveObserver(int kind, int key, ICoolDownListener* observer) = 0;
  virtual int GetStartTick(int kind, int key) = 0;  // -1 none
  virtual int GetDuration(int kind, int key) = 0;
  virtual int IsReady(int kind, int key) = 0;
  virtual int GetCoolGroupOf(int skillId) = 0;

 protected:
  ~ICoolDown() = default;
};

HOST_INTERFACE ISkillModifier {
  virtual int Modify(int kind, int baseMs) = 0;  // the effective time

 protected:
  ~ISkillModifier() = default;
};

HOST_INTERFACE ISkillText {
  virtual int GetEffectKind(int effectId) = 0;
  virtual int GetEffectValue(int effectId) = 0;
  virtual const char* GetText(int id) = 0;  // null when unknown

 protected:
  ~ISkillText() = default;
};

// The skill ids of an equipment skill set at one level.
HOST_INTERFACE ISkillSetService {
  virtual const int* GetSkills(int setId, int level, int* count) = 0;

 protected:
  ~ISkillSetService() = default;
};

// One work skill, in slot order. Control codes (code, a, b): 0 the fee into a u32, 1 a
// refine material record, 4 the container to show; the rest as the windows say. The
// recipe-based skills (the compose window's) take instead:
//   1 (std::vector<u32>* recipe ids appended, const char* category or 0 for every recipe)
//   2 (SGoodsEntry[12] filled: {u32 item type id, u32 amount}, the recipe's item type id)
//   3 (0, 0) the selection changed; the skill answers with window events 1 and 4
//   4 (std::vector<std::string>* category names appended, 0)
// and the demon-refining furnace (42):
//   1 (the item type id, char[512] filled with what the item will give)
enum : int {
  WORKSKILL_CONTROL_RECIPES = 1,
  WORKSKILL_CONTROL_MATERIALS = 2,
  WORKSKILL_CONTROL_SELECTED = 3,
  WORKSKILL_CONTROL_CATEGORIES = 4,
  WORKSKILL_CONTROL_FURNACE_TEXT = 1,
};
inline constexpr int kWorkSkillMaterialCount = 12;
inline constexpr int kWorkSkillFurnaceTextSize = 512;
HOST_INTERFACE IWorkSkill {
  virtual int GetType() = 0;
  virtual int CanRequest(const void* record, int size) = 0;  // nonzero: the request may go now
  virtual int Request(const void* record, int size) = 0;     // the host reports refusals
  virtual int GetLevel() = 0;                                // 8 bits; 5 grandmaster
  virtual int GetRankKeyB() = 0;  // 8 bits: selects, with the level, the title record
  virtual int GetProficiency() = 0;                          // 16 bits
  virtual int GetNextProficiency() = 0;                      // -1 at the top
  virtual const char* GetTitle() = 0;
  virtual IItemContainer* GetContainer() = 0;                // the craft cells, or null
  virtual int Control(int code, intptr_t a, intptr_t b) = 0;
  virtual void SetArg(int* arg) = 0;
  virtual IItemContainer* CreateContainer() = 0;

 protected:
  ~IWorkSkill() = default;
};

// Whether a container's items fit a work-skill service of a provider's level.
HOST_INTERFACE IWorkSkillChecker {
  virtual int CheckItems(IItemContainer* container, int providerLevel, const void* data, int size) = 0;

 protected:
  ~IWorkSkillChecker() = default;
};

HOST_INTERFACE IWorkSkillData : IDataObject {  // 14
  virtual IWorkSkill* GetWorkSkill(u8 type) = 0;
  virtual int ForgetWorkSkill(u8 type) = 0;
  virtual int SetWorkSkillPrices(const void* record, int size) = 0;
  virtual int GetItemWorkSkill(int itemTypeId) = 0;
  virtual int GetItemHolyWorkSkill(int itemTypeId) = 0;
  // A service of another player's work skill: ask, price, perform, answer, end.
  virtual int RequestService(u32 idLow, u32 idHigh, int type) = 0;
  virtual int OfferServicePrice(u32 idLow, u32 idHigh, int type, int price, const void* extra, int extraSize) = 0;
  virtual int PerformService(u32 idLow, u32 idHigh, int type, const void* data, int size) = 0;
  virtual int SendServiceRecord(int type, const void* record, int size, int kind) = 0;
  virtual int SendServiceReply(int kind, const void* data, int size) = 0;
  virtual int EndService(int type) = 0;

 protected:
  ~IWorkSkillData() = default;
};
