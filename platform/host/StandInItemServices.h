// The item side of the host's services: containers by package id and the ones the
// module makes, item use, work skills with their checkers, the client helper's
// records, the word filter, skill texts and equipment skill sets. What the module
// asks of them becomes trace records ("workskill …", "useitem …"); tests and
// scenarios set the answers (docs/scenario.md).
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "contract/GameHost.h"
#include "platform/host/StandInGameState.h"
#include "platform/host/StandInRecords.h"
#include "platform/host/Trace.h"

class CStandInPackageService final : public IPackageService {
 public:
  IItemContainer* GetPackage(u32 packageId) override;
  // Refuses a description of another size. The container lives until the host ends;
  // Release only takes it out of GetPackage's view.
  IItemContainer* CreatePackage(const CPackageDesc* desc, int size) override;

  std::map<u32, CStandInContainer*> m_packages;  // the game's own; not owned
  std::vector<std::unique_ptr<CStandInContainer>> m_made;
  std::vector<CPackageDesc> m_descs;  // every description CreatePackage took, in order
};

class CStandInItemUse final : public IItemUseService {
 public:
  explicit CStandInItemUse(CTrace* trace) : m_pTrace(trace) {}
  const void* GetEffect(int effectKey) override { return m_effects.Get("GetEffect", {effectKey}); }
  int CanUse(u32 idLow, u32 idHigh, u32 playerLow, u32 playerHigh, u32 position) override;
  // "useitem OBJECTID X Y" (the player's position); answers m_useAnswer.
  int Use(u32 idLow, u32 idHigh, u32 playerLow, u32 playerHigh, u32 position) override;

  CStandInRecordStore m_effects;
  std::set<u64> m_unusable;  // item ids CanUse refuses
  int m_useAnswer = 1;

 private:
  CTrace* m_pTrace;
};

class CStandInWorkSkillChecker final : public IWorkSkillChecker {
 public:
  int CheckItems(IItemContainer* container, int providerLevel, const void* data, int size) override;

  int m_answer = 1;
  int m_calls = 0;
  int m_lastLevel = 0;
};

// One work skill. Requests become "workskill TYPE request HEX" records; Control
// calls "workskill TYPE control CODE A B", code 0 writing the fee; code 3 with a
// record (the refine of a service) shows its 32 bytes in place of A. A skill given
// recipes, materials, categories or furnace texts answers those codes in their forms
// (contract/Skills.h); CreateContainer hands out the skill's own container.
class CStandInWorkSkill final : public IWorkSkill {
 public:
  CStandInWorkSkill(int type, CTrace* trace) : m_type(type), m_container(0), m_pTrace(trace) {}

  int GetType() override { return m_type; }
  int CanRequest(const void* record, int size) override;
  int Request(const void* record, int size) override;
  int GetLevel() override { return m_level & 0xFF; }
  int GetRankKeyB() override { return m_rankKey & 0xFF; }
  int GetProficiency() override { return m_proficiency & 0xFFFF; }
  int GetNextProficiency() override { return m_nextProficiency; }
  const char* GetTitle() override { return m_title.c_str(); }
  IItemContainer* GetContainer() override { return m_hasContainer ? &m_container : nullptr; }
  int Control(int code, intptr_t a, intptr_t b) override;
  void SetArg(int* arg) override;
  IItemContainer* CreateContainer() override;

  int m_type;
  int m_level = 1;
  int m_rankKey = 0;
  int m_proficiency = 0;
  int m_nextProficiency = -1;
  std::string m_title;
  bool m_hasContainer = true;
  CStandInContainer m_container;
  int m_canRequest = 1;
  u32 m_fee = 0;
  int* m_pArg = nullptr;
  // The recipe forms: the ids of each category and of all, in the order set; each
  // recipe's materials; the category names; the furnace's texts by item type.
  std::map<std::string, std::vector<u32>> m_recipes;
  std::vector<u32> m_allRecipes;
  std::map<u32, std::vector<std::pair<u32, u32>>> m_materials;
  std::vector<std::string> m_categories;
  // What control code 1 copies into the caller's record (a refine material list, the
  // compose record of the cells): at most kControlRecordMax bytes; empty, nothing.
  static constexpr size_t kControlRecordMax = 64;
  std::vector<uint8_t> m_controlRecord;
  bool m_hasCategories = false;
  std::map<int, std::string> m_texts;
  // `workskill.answer TYPE CODE A VALUE`: Control (CODE, A, b) writes VALUE as an i32 at b.
  std::map<std::pair<int, int>, i32> m_answers;

 private:
  // The typed answers of codes 1, 2 and 4; false when the skill was given none.
  bool AnswerRecipeForm(int code, intptr_t a, intptr_t b);

  CTrace* m_pTrace;
};

class CStandInWorkSkills final : public IWorkSkillData {
 public:
  explicit CStandInWorkSkills(CTrace* trace) : m_pTrace(trace) {}

  IWorkSkill* GetWorkSkill(u8 type) override;
  int ForgetWorkSkill(u8 type) override;
  int SetWorkSkillPrices(const void* record, int size) override { return Record("prices", 0, record, size); }
  int GetItemWorkSkill(int itemTypeId) override;
  int GetItemHolyWorkSkill(int itemTypeId) override;
  int RequestService(u32 idLow, u32 idHigh, int type) override;
  int OfferServicePrice(u32 idLow, u32 idHigh, int type, int price, const void* extra, int extraSize) override;
  int PerformService(u32 idLow, u32 idHigh, int type, const void* data, int size) override;
  int SendServiceRecord(int type, const void* record, int size, int kind) override;
  int SendServiceReply(int kind, const void* data, int size) override { return Record("reply", kind, data, size); }
  int EndService(int type) override { return Record("end", type, nullptr, 0); }

  // The work skill of that type, made when first asked for.
  CStandInWorkSkill& Add(int type);

  std::map<int, std::unique_ptr<CStandInWorkSkill>> m_skills;
  std::map<int, int> m_itemSkills;      // item type -> work skill
  std::map<int, int> m_itemHolySkills;  // item type -> work skill

 private:
  // "workskill WHAT N HEX"; answers 1.
  int Record(const char* what, int n, const void* data, int size, const std::string& more = "");

  CTrace* m_pTrace;
};

class CStandInClientHelper final : public IClientHelper {
 public:
  const void* GetItemOpDef(int t) override { return m_records.Get("GetItemOpDef", {t}); }
  const void* GetItemFeeDef(int t) override { return m_records.Get("GetItemFeeDef", {t}); }
  const void* GetWorkSkillDef(int t) override { return m_records.Get("GetWorkSkillDef", {t}); }
  const void* GetWorkSkillLevelDef(int t, int l) override { return m_records.Get("GetWorkSkillLevelDef", {t, l}); }
  const void* GetWorkSkillTypeInfo(int t) override { return m_records.Get("GetWorkSkillTypeInfo", {t}); }
  const void* GetWorkSkillRank(int a, int b) override { return m_records.Get("GetWorkSkillRank", {a, b}); }
  const void* GetRefineDef(int t, int l) override { return m_records.Get("GetRefineDef", {t, l}); }
  const void* GetRefineV2Def(int t, int l) override { return m_records.Get("GetRefineV2Def", {t, l}); }
  const void* GetItemComposeDef(int id) override { return m_records.Get("GetItemComposeDef", {id}); }
  const void* GetEquipComposeDef(int id) override { return m_records.Get("GetEquipComposeDef", {id}); }
  const void* GetComposeDef(int id) override { return m_records.Get("GetComposeDef", {id}); }
  int GetPrescriptionCount() override { return int(m_prescriptions.size()); }
  int GetPrescriptionID(int index) override;
  const void* GetPrescriptionDef(int id) override { return m_records.Get("GetPrescriptionDef", {id}); }
  // Fills at most size ids; the answer is how many were written.
  int GetCraftRecipeIDs(int* buffer, int size) override;
  const void* GetCraftRecipeDef(int id) override { return m_records.Get("GetCraftRecipeDef", {id}); }
  int GetPrescriptionV2IDs(int* buffer, int size) override;
  const void* GetPrescriptionV2Def(int id) override { return m_records.Get("GetPrescriptionV2Def", {id}); }
  const void* GetHechengDef(int id) override { return m_records.Get("GetHechengDef", {id}); }
  const void* GetRuneStoneDef(int id) override { return m_records.Get("GetRuneStoneDef", {id}); }
  const void* GetAttrDef(int id) override { return m_records.Get("GetAttrDef", {id}); }
  IWorkSkillChecker* GetServiceChecker(int type) override;
  const void* GetEquipOccpDef(int t) override { return m_records.Get("GetEquipOccpDef", {t}); }
  const void* GetEquipQualityDef(int t) override { return m_records.Get("GetEquipQualityDef", {t}); }
  const void* GetEngraveInheritDef(int t, int l) override { return m_records.Get("GetEngraveInheritDef", {t, l}); }
  const void* GetEquipStarDef(u32 a, u32 b, int l) override {
    return m_records.Get("GetEquipStarDef", {int(a), int(b), l});
  }
  const void* GetSocketForgeDef(int s) override { return m_records.Get("GetSocketForgeDef", {s}); }
  const void* GetAttrStoneDef(int t) override { return m_records.Get("GetAttrStoneDef", {t}); }
  const void* GetRuneKeepDef(int c) override { return m_records.Get("GetRuneKeepDef", {c}); }
  const void* GetEngraveDef(int t, int l) override { return m_records.Get("GetEngraveDef", {t, l}); }
  const void* GetBlessLockDef(int k) override { return m_records.Get("GetBlessLockDef", {k}); }

  CStandInRecordStore m_records;
  std::vector<int> m_prescriptions;
  std::vector<int> m_craftRecipes;
  std::vector<int> m_prescriptionsV2;
  int m_idsAnswer = -1;  // >= 0: what the id lookups answer, whatever they wrote
  std::map<int, std::unique_ptr<CStandInWorkSkillChecker>> m_checkers;
};

// Each forbidden word found is replaced by as many '*' as it has bytes.
class CStandInWordFilter final : public IWordFilter {
 public:
  int HasForbiddenWords(const char* text, char* out, int outSize, int flags) override;
  std::vector<std::string> m_words;  // GBK
};

class CStandInSkillText final : public ISkillText {
 public:
  int GetEffectKind(int effectId) override;
  int GetEffectValue(int effectId) override;
  const char* GetText(int id) override;

  std::map<int, std::pair<int, int>> m_effects;  // id -> (kind, value)
  std::map<int, std::string> m_texts;
};

class CStandInSkillSets final : public ISkillSetService {
 public:
  const int* GetSkills(int setId, int level, int* count) override;
  std::map<std::pair<int, int>, std::vector<int>> m_sets;  // by (set, level)
};

// All of the above, put into the host by Attach.
struct CStandInItemServices {
  explicit CStandInItemServices(CTrace* trace) : m_itemUse(trace), m_workSkills(trace) {}

  CStandInPackageService m_packages;
  CStandInItemUse m_itemUse;
  CStandInWorkSkills m_workSkills;
  CStandInClientHelper m_clientHelper;
  CStandInWordFilter m_wordFilter;
  CStandInSkillText m_skillText;
  CStandInSkillSets m_skillSets;
};
