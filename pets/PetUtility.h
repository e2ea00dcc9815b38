// What the war-soul windows share: the pet texts, key comparisons, summoning and
// recalling, the summoned pet's actor, and the HP auto-recovery rule.
#pragma once

#include <vector>

#include "contract/GameHost.h"

class XListBox;

class CPetUtility {
 public:
  virtual ~CPetUtility() = default;
  static CPetUtility& Get();

  // Codes count by their low byte; GetLevelWord and GetDietName take the whole value.
  static const char* GetSoulStageName(int code);
  static int GetSoulStage(int code) { return u8(code) >> 1; }
  static const char* GetTemperName(int code);
  static const char* GetTemperDesc(int code);
  static const char* GetGradeName(int code);
  static const char* GetDietName(int diet);
  static const char* GetStageLevelText(int code);
  static const char* GetSkillKindName(int kind);
  static const char* GetLevelWord(int value);

  static bool IsSameKey(const SGuid* a, const SGuid* b);
  static bool IsNullKey(const SGuid* key);
  static bool IsManualSkill(int kind) { return kind >= 4 && kind <= 7; }
  // Bands: 1 levels 40 to 79, 2 80 to 99, 4 100 and above; none below 40.
  static bool IsLevelBandInMask(unsigned mask, int level);

  // The summoned pet's live actor; null without pet data or actor.
  static IGameObject* GetSummonedPetActor();
  static const void* GetSummonedPetProps();
  // The model through the exclusion table.
  static unsigned MapResId(unsigned resId);
  // IPetData::Summon's answer; 0 for a null key or without pet data.
  static int SummonPet(const SGuid* key);
  // Codes 1 to 6 write their text (at most 127 bytes); others leave text untouched.
  static void GetSummonResultText(int code, char* text);
  static int RecallCurrentPet();
  static bool HasNoCurrentPet();
};

// Uses the chosen recovery item while the war soul's HP is below the chosen share.
class CPetReviveHelper {
 public:
  enum : u32 { kNoItem = 0xFFFFFFFF };
  enum : int { kDone = 1, kNoPet = 2, kNoHp = 3 };

  virtual ~CPetReviveHelper() = default;
  static CPetReviveHelper& Get();

  void SetItemId(unsigned id) { m_nItemId = id; }
  // Stored as given; the settings window clamps what the player types.
  void SetHpPercent(int percent) { m_nHpPercent = percent; }
  int GetHpPercent() const { return m_nHpPercent; }
  unsigned GetItemId() const { return m_nItemId; }
  int Execute();

 private:
  // Zero until the settings are applied: nothing is used before.
  i32 m_nHpPercent = 0;
  u32 m_nItemId = 0;
};

// The player's war souls by name, in the pet data's order, a row's data its index in
// keys (the keys copied); souls without a record are left out. False without pet data.
bool FillPetRows(XListBox* list, std::vector<SGuid>* keys);
