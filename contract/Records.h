// The host's static records: the data centre (items, equipment, actors, maps,
// skills of pets, souls, mounts …) and the client helper (work skills, refine and
// compose recipes, equipment craft). Records are the host's; callers copy what they
// read, as the host may reuse one buffer on the next lookup. Offsets are fixed: the
// records are exchanged as bytes. Records no caller reads by field are byte blocks.
#pragma once

#include "contract/HostTypes.h"

struct IWorkSkillChecker;

// Item definition (IDataCenter::GetItemDef); never null, id 0 or another id when unknown.
struct SItemDef {
  i32 id;
  char name[32];
  i32 quality;
  i32 mainType;  // 1 equipment, 2 usable goods, 3 other goods
  i32 subType;
  i32 reserved12[2];
  i32 level;  // required level minus one
  i32 reserved15;
  i32 maxStack;
  i32 reserved17;
  i32 price;
  i32 reserved19;
  i32 grade;
  i32 reserved21;
  i32 bindOnPick;
  i32 bindOnUse;
  i32 flag;
  char desc[512];
  u32 iconId;
  i32 reserved154[8];
  i32 advanceLevel;
};
static_assert(sizeof(SItemDef) == 652 && __builtin_offsetof(SItemDef, mainType) == 40 &&
                  __builtin_offsetof(SItemDef, desc) == 100 && __builtin_offsetof(SItemDef, iconId) == 612,
              "item definition layout");

// Equipment definition (IDataCenter::GetEquipDef); never null. Its head repeats SItemDef's fields.
struct SEquipDef {
  i32 id;
  char name[32];
  i32 quality;
  i32 mainType;
  i32 subType;
  i32 reserved12;
  i32 classReq;
  i32 level;
  i32 weight;
  i32 reserved16;
  i32 repairPrice;
  i32 price;
  i32 unique;
  i32 grade;
  i32 reserved21;
  i32 bindOnPick;
  i32 bindOnUse;
  i32 reserved24;
  char desc[512];
  i32 reserved153[10];
  i32 blessingClass;  // its low byte picks the blessing record; whole, it keys the engraving luck record
  i32 reserved164;
  i32 position;          // 0..15; avatar items: their body place
  i32 otherCells[2];     // further equipment cells the item fits, -1 none
  i32 equipKind;         // the weapon kind a skill asks for: 12 one-handed, 15 two-handed, 18 shield
  i32 attackSpeed;       // 0..8
  i32 physAttack[2];     // min, max
  i32 physDefence[2];
  i32 magicAttack[2];
  i32 magicDefence[2];
  i32 durability;        // full durability, 1/256 of a shown point
  i32 reserved179;
  i32 modelPart1;        // neidan: 1 a soul-condensing elixir
  i32 neidanScore;       // neidan: the evaluation score
  i32 neidanStageLevel;  // neidan: the stage-level value
  i32 modelPart2;
  i32 reserved184[2];
  i32 modelPart3;
  i32 reserved187[2];
  i32 modelPart4;
  i32 reserved190[3];
  i32 modelIds[11];       // a pair a part, three values apart: sex attribute 1 first
  i32 partEffects[2][22];  // by appearance level, a table a sex
  i32 reserved248;
  i32 suitId;  // the set the piece belongs to; 0 none
  i32 levelCap;
  i32 value;
  i32 prefixedLookId;  // the record an item with a name prefix is dressed as; 0 none
  i32 officialReq;  // required official value; 0 none
  i32 skillSet;
};
static_assert(sizeof(SEquipDef) == 1020 && __builtin_offsetof(SEquipDef, blessingClass) == 652 &&
                  __builtin_offsetof(SEquipDef, position) == 660 &&
                  __builtin_offsetof(SEquipDef, attackSpeed) == 676 && __builtin_offsetof(SEquipDef, durability) == 712 &&
                  __builtin_offsetof(SEquipDef, modelPart1) == 720 && __builtin_offsetof(SEquipDef, modelPart4) == 756 &&
                  __builtin_offsetof(SEquipDef, modelIds) == 772 && __builtin_offsetof(SEquipDef, partEffects) == 816 &&
                  __builtin_offsetof(SEquipDef, suitId) == 996 &&
                  __builtin_offsetof(SEquipDef, prefixedLookId) == 1008 &&
                  __builtin_offsetof(SEquipDef, officialReq) == 1012,
              "equipment definition layout");

// An inner elixir's record by type and score (IDataCenter::GetNeiDanRecord) or by race
// and level (IDataCenter::GetNeiDanDef).
struct SNeiDanRecord {
  i32 race;
  char kindName[17];  // the word before "内丹" in the title
  u32 stageLevel;     // stage × 10 + step
  u32 scoreCap;       // the highest score of the level
  i32 shield;  // a main elixir's shield value
  u32 physAttack;  // factors, per mille of the score
  u32 magicAttack;
  u32 life;
  u32 physDefence;
  u32 fireDefence;
  u32 iceDefence;
  u32 lightningDefence;
  u32 darkDefence;
  u32 money;   // copper an evolve costs
  u32 itemId;  // the elixir item
  u8 reserved73[12];
  char auxEffect[140];
  char specialEffect[196];
} __attribute__((packed));
static_assert(sizeof(SNeiDanRecord) == 421 && __builtin_offsetof(SNeiDanRecord, stageLevel) == 21 &&
                  __builtin_offsetof(SNeiDanRecord, scoreCap) == 25 && __builtin_offsetof(SNeiDanRecord, shield) == 29 &&
                  __builtin_offsetof(SNeiDanRecord, money) == 65 && __builtin_offsetof(SNeiDanRecord, itemId) == 69 &&
                  __builtin_offsetof(SNeiDanRecord, auxEffect) == 85 &&
                  __builtin_offsetof(SNeiDanRecord, specialEffect) == 225,
              "neidan record layout");

// What IDataCenter::GetNeiDanRecord fills: the record, then the six materials an evolve
// consumes.
struct SNeiDanEvolveRecord {
  SNeiDanRecord record;
  struct {
    u32 itemTypeId;
    u32 count;
  } materials[6];
} __attribute__((packed));
static_assert(sizeof(SNeiDanEvolveRecord) == 469, "neidan evolve record layout");

// An inner elixir item's own state (IGameObject::GetNeiDanData).
struct SNeiDanState {
  u32 score;  // also the key of its record
  u32 reserved4;
  i32 cooldownStart;  // server time
  u8 reserved12[6];
  i32 flag;  // below 1: a main elixir whose cool-down counts
} __attribute__((packed));
static_assert(sizeof(SNeiDanState) == 22 && __builtin_offsetof(SNeiDanState, flag) == 18, "neidan state layout");

// A usable item's record (IDataCenter::GetUseItemDef); its head is the item record.
struct SUseItemDef {
  SItemDef item;
  i32 reserved163;
  i32 effectKey;
  i32 recipeKey;  // of its SRecipeDef
  i32 reserved166[130];
};
static_assert(sizeof(SUseItemDef) == 1184 && __builtin_offsetof(SUseItemDef, effectKey) == 656 &&
                  __builtin_offsetof(SUseItemDef, recipeKey) == 660,
              "use-item record layout");

// One material of a refining recipe; an item type id of 0 is an empty entry.
struct SRecipeMaterial {
  u32 itemTypeId;
  u32 count;
  char source[128];  // where to obtain it
};
static_assert(sizeof(SRecipeMaterial) == 136, "recipe material layout");

// A refining recipe (IDataCenter::GetRecipeDef).
struct SRecipeDef {
  u8 reserved0[260];
  i32 containerId;
  char containerSource[128];
  i32 materialCount;  // 0 to 20
  SRecipeMaterial materials[20];
  i32 minutes;  // the refining time
  char result[388];
};
static_assert(sizeof(SRecipeDef) == 3508 && __builtin_offsetof(SRecipeDef, containerId) == 260 &&
                  __builtin_offsetof(SRecipeDef, materialCount) == 392 &&
                  __builtin_offsetof(SRecipeDef, materials) == 396 && __builtin_offsetof(SRecipeDef, minutes) == 3116 &&
                  __builtin_offsetof(SRecipeDef, result) == 3120,
              "recipe record layout");

// The values of growth equipment at a growth level (IDataCenter::GetGrowthDef).
struct SGrowthDef {
  i32 reserved0[2];
  i32 physAttack;
  i32 physDefence;
  i32 magicAttack;
  i32 magicDefence;
};
static_assert(sizeof(SGrowthDef) == 24, "growth record layout");

// An inscribed gem (IDataCenter::GetInscribeDef).
struct SInscribeDef {
  i32 itemTypeId;  // the gem
  u8 reserved4[52];
  u8 level;  // 1 to 5 name the gem's colour
  u8 icon;
  u8 reserved58[2];
};
static_assert(sizeof(SInscribeDef) == 60 && __builtin_offsetof(SInscribeDef, level) == 56, "inscription record layout");

// A seal's bonuses at a refine level (IDataCenter::GetSealRefineBonus): nine
// attributes, 0 for none.
struct SSealRefineBonus {
  i32 reserved0[2];
  i32 values[9];
};
static_assert(sizeof(SSealRefineBonus) == 44, "seal refine bonus layout");

// A seal inscription (IDataCenter::GetSealInscriptionDef).
struct SSealInscriptionDef {
  i32 itemTypeId;
  u8 reserved4[24];
  char text[128];  // its effect
};
static_assert(sizeof(SSealInscriptionDef) == 156 && __builtin_offsetof(SSealInscriptionDef, text) == 28,
              "seal inscription layout");

// A natal-skill item's own data (IGameObject::GetNatalData).
struct SNatalData {
  u8 key;  // of its natal record
  u8 exp;
  u16 flags;  // bits 0-2 the level, bit 3 sold for official silver
  int16_t values[5];
} __attribute__((packed));
static_assert(sizeof(SNatalData) == 14, "natal data layout");

// The skill quality table's records (ISkillQualityTable); the host packs them.

// A natal skill (ISkillQualityTable::GetNatalDef, by its data's key).
struct SNatalDef {
  u8 reserved0[4];
  i32 quality;  // 0 to 5
  u8 reserved8[326];
  u32 expNeeded[6];  // by level, 1 to 5
  u32 goldPrice;
  u32 silverPrice;  // official silver
  u8 reserved366[8];
  i32 attrIds[5];  // of its SNatalAttrDef
} __attribute__((packed));
static_assert(sizeof(SNatalDef) == 394 && __builtin_offsetof(SNatalDef, quality) == 4 &&
                  __builtin_offsetof(SNatalDef, expNeeded) == 334 && __builtin_offsetof(SNatalDef, goldPrice) == 358 &&
                  __builtin_offsetof(SNatalDef, silverPrice) == 362 && __builtin_offsetof(SNatalDef, attrIds) == 374,
              "natal skill record layout");

// An attribute of a natal skill (ISkillQualityTable::GetAttrDef).
struct SNatalAttrDef {
  u8 reserved0[45];
  char name[128];  // ends within the field
  u8 reserved173[129];
  i32 kind;  // 0: hundredths of a percent
  u8 reserved306[4];
  i32 bounds[6];  // the grade bands' bounds
  u8 reserved334[36];
  i32 increase[8];  // by level
} __attribute__((packed));
static_assert(sizeof(SNatalAttrDef) == 402 && __builtin_offsetof(SNatalAttrDef, name) == 45 &&
                  __builtin_offsetof(SNatalAttrDef, kind) == 302 && __builtin_offsetof(SNatalAttrDef, bounds) == 310 &&
                  __builtin_offsetof(SNatalAttrDef, increase) == 370,
              "natal attribute record layout");

// A natal skill book (ISkillQualityTable::GetSkillBookDef, by the book's item type).
struct SSkillBookDef {
  u8 reserved0[4];
  i32 quality;  // the highest the skill reaches
  u8 reserved8[4];
  i32 skillId;
  u8 reserved16[60];
  char name[32];   // ends within the field
  char text[128];  // ends within the field
} __attribute__((packed));
static_assert(sizeof(SSkillBookDef) == 236 && __builtin_offsetof(SSkillBookDef, quality) == 4 &&
                  __builtin_offsetof(SSkillBookDef, skillId) == 12 && __builtin_offsetof(SSkillBookDef, name) == 76 &&
                  __builtin_offsetof(SSkillBookDef, text) == 108,
              "skill book record layout");

// Actor template (IDataCenter::GetActorDef); null when unknown.
struct SActorDef {
  char name[32];
  u32 id;
  i32 reserved9[3];
  u32 category;  // 2, 3, 4 pets; 6, 7 summoned creatures
  u32 kind;      // 16: the body a war soul's direction is recommended by
  i32 attack;    // its attack value
  i32 reserved15[36];
  u32 ownership;
  i32 reserved52[12];
};
static_assert(sizeof(SActorDef) == 256 && __builtin_offsetof(SActorDef, category) == 48 &&
                  __builtin_offsetof(SActorDef, kind) == 52 && __builtin_offsetof(SActorDef, attack) == 56 &&
                  __builtin_offsetof(SActorDef, ownership) == 204,
              "actor definition layout");

// A war soul's advance record by kind and rank (IDataCenter::GetSoulAdvanceDef); null
// when unknown.
struct SSoulAdvanceDef {
  u32 rank;
  u32 kind;
  char name[32];
  i32 modelId;
  i32 diet;        // 1..4
  i32 attackType;  // 0..4
  i32 happinessLimit;
  i32 lifeLimit;
  i32 actorId;  // the actor template of the soul's body
};
static_assert(sizeof(SSoulAdvanceDef) == 64 && __builtin_offsetof(SSoulAdvanceDef, name) == 8 &&
                  __builtin_offsetof(SSoulAdvanceDef, modelId) == 40 && __builtin_offsetof(SSoulAdvanceDef, diet) == 44 &&
                  __builtin_offsetof(SSoulAdvanceDef, attackType) == 48 &&
                  __builtin_offsetof(SSoulAdvanceDef, happinessLimit) == 52 &&
                  __builtin_offsetof(SSoulAdvanceDef, lifeLimit) == 56 && __builtin_offsetof(SSoulAdvanceDef, actorId) == 60,
              "soul advance record layout");

// An advance direction's definition (IDataCenter::GetSoulExtraPropC, by direction 1..7):
// the ten attribute deltas of the direction window's rows, its description and its six
// skills (0 empty). The description ends inside its field.
struct SSoulDirectionDef {
  i32 deltas[10];
  char desc[256];
  u16 skills[6];
};
static_assert(sizeof(SSoulDirectionDef) == 308 && __builtin_offsetof(SSoulDirectionDef, desc) == 40 &&
                  __builtin_offsetof(SSoulDirectionDef, skills) == 296,
              "soul direction record layout");

// Pet skill definition (IDataCenter::GetPetSkillDef); null when unknown.
struct SPetSkillDef {
  i32 id;
  i32 skillId;  // the skill table's id
  i32 reserved2[9];
  u8 kind;  // 0 passive, 1..3 active, 4..7 manual
  u8 reserved45[3];
  i32 reserved12[17];
  u32 iconId;
  i32 reserved30[2];
};
static_assert(sizeof(SPetSkillDef) == 128 && __builtin_offsetof(SPetSkillDef, kind) == 44 &&
                  __builtin_offsetof(SPetSkillDef, iconId) == 116,
              "pet skill definition layout");

// Power record by the state of a power (IDataCenter::GetPowerDef); null when unknown.
struct SPowerDef {
  i32 state;
  i32 value1;
  i32 value2;
  i32 reserved;
};
static_assert(sizeof(SPowerDef) == 16, "power record layout");

// The values a cultivation level grants, by level and camp (IDataCenter::GetCultivationDef).
struct SCultivationLevelDef {
  i32 limits[14];   // the level-limit rows' values
  i32 progressMax;  // the level's progress maximum
};
static_assert(sizeof(SCultivationLevelDef) == 60 && __builtin_offsetof(SCultivationLevelDef, progressMax) == 56,
              "cultivation level record layout");

// A row of a recover-item list, a fight-skill list or a protect list: the value first.
struct SOptionDef {
  u32 value;
  char name[28];
};
static_assert(sizeof(SOptionDef) == 32, "option record layout");

struct SFightSkillDef {
  u32 id;
  char name[32];
};
static_assert(sizeof(SFightSkillDef) == 36, "fight skill record layout");

// The helper's protect lists, by occupation and form. Each list is a pointer and a
// count; names end inside their fields.
struct ProtectUseRecord {  // HP protection and one-key use
  u32 id;                  // the skill to use
  char name[32];
  u32 formOnly;  // one-key use: nonzero, only through the summoned form's substitute skill
};

struct UpkeepEntry {
  const u32* ids;  // check kind 0: state ids; else definition ids of summoned objects
  int idCount;
  u32 useId;  // 0: the entry does nothing
  char name[32];
  u32 equipCondition;  // 1: equipment cell 8 holds an item; 2: it is empty
  u32 checkKind;
  u32 targetMode;  // 0 self, 1 the target lacks it, 2 the target while the player has it
  u32 atTarget;    // nonzero: the use is aimed at the target's screen position too
};

struct UpkeepGroup {
  u32 reserved;
  char name[16];
  u32 exclusive;  // nonzero: the group's boxes exclude each other
  const UpkeepEntry* entries;
  int entryCount;
};

struct TeamProtectEntry {
  const u32* stateIds;
  int stateIdCount;
  u32 kind;  // 0: a state or special entry; else an HP entry
  u32 useId;
  char name[32];
  u32 special;  // nonzero on a kind-0 entry: a special entry
};

struct TeamProtectGroup {
  u32 kind;  // 1 state entries, 4 special entries, else HP entries
  char name[16];
  const TeamProtectEntry* entries;
  int entryCount;
};

HOST_INTERFACE ISkillQualityTable {
  virtual const void* GetItemRecord(int row) = 0;
  virtual int GetQualityRate(int row, int quality) = 0;
  virtual const void* GetAttrDef(int id) = 0;       // an SNatalAttrDef
  virtual const void* GetNatalDef(int id) = 0;      // an SNatalDef
  virtual const void* GetSkillBookDef(int id) = 0;  // an SSkillBookDef

 protected:
  ~ISkillQualityTable() = default;
};

// The eudemon's static data (IEudemonTable). The windows read these fields by role; the
// rest of each record is the host's.
enum : int { EUDEMON_ATTRS = 5, EUDEMON_GRADES = 7, EUDEMON_BANDS = 6, EUDEMON_QUALITIES = 5 };

// An attribute a skill item carries: the character attribute it adds to, its name,
// whether it is a whole number (0: hundredths of a percent), the band bounds b0 < … < b5
// and the bonus added to the item's value by grade 1 to 7.
struct SEudemonAttrDef {
  i32 id;
  i32 attr;
  char name[32];
  i32 whole;
  i32 bands[EUDEMON_BANDS];
  i32 bonus[EUDEMON_GRADES];
};
static_assert(sizeof(SEudemonAttrDef) == 96, "eudemon attribute record layout");

// A eudemon skill: quality 0 to 5, name, sale prices in gold and official silver, the
// research costs, its five attribute definitions, the protection surcharges for 1 to 5
// protected attributes and the skill fragments it is worth.
struct SEudemonSkillDef {
  i32 id;
  i32 quality;
  char name[32];
  i32 goldPrice;
  i32 silverPrice;
  i32 researchGold;
  i32 researchSilver;
  i32 attrIds[EUDEMON_ATTRS];
  i32 surchargeGold[EUDEMON_ATTRS];
  i32 surchargeSilver[EUDEMON_ATTRS];
  i32 fragments;
};
static_assert(sizeof(SEudemonSkillDef) == 120, "eudemon skill record layout");

// A eudemon level: the tacit value at which it is reached and its defence bonus.
struct SEudemonLevelDef {
  i32 level;
  i32 tacit;
  i32 defence;
};
static_assert(sizeof(SEudemonLevelDef) == 12, "eudemon level record layout");

// A star ring by item type: its quality (the highest its bound skill reaches), its own
// effect, the bound skill's effect at quality 1 to 5 and the bound skill's name.
struct SStarRingDef {
  i32 type;
  i32 quality;
  i32 effect;
  i32 bound[EUDEMON_QUALITIES];
  char name[32];
};
static_assert(sizeof(SStarRingDef) == 64, "star ring record layout");

HOST_INTERFACE IEudemonTable {
  virtual const SEudemonAttrDef* GetAttrDef(int id) = 0;
  virtual const SEudemonSkillDef* GetSkillDef(int id) = 0;
  virtual const SEudemonLevelDef* GetLevelDef(int level) = 0;
  virtual const SStarRingDef* GetStarRingDef(int ringType) = 0;
  virtual int GetComprehendGoldCost(int tier) = 0;
  virtual int GetComprehendSilverCost(int tier) = 0;

 protected:
  ~IEudemonTable() = default;
};

// A territory (IDataCenter::GetTerritoryDef): names, the power level, the city's
// position and the two sides.
struct STerritoryDef {
  i32 id;
  char name[32];
  i32 powerLevel;
  char text[128];
  char desc[128];
  i32 x;
  i32 y;
  u8 sideBlocks[2][32];
  i32 sideEntry[2];
};
static_assert(sizeof(STerritoryDef) == 376 && __builtin_offsetof(STerritoryDef, powerLevel) == 36 &&
                  __builtin_offsetof(STerritoryDef, x) == 296 && __builtin_offsetof(STerritoryDef, sideBlocks) == 304 &&
                  __builtin_offsetof(STerritoryDef, sideEntry) == 368,
              "territory record layout");

// A work skill's definition (IClientHelper::GetWorkSkillDef), by work-skill type.
struct SWorkSkillDef {
  i32 type;
  char name[32];
  char desc[256];
  u32 iconId;
};
static_assert(sizeof(SWorkSkillDef) == 296 && __builtin_offsetof(SWorkSkillDef, name) == 4 &&
                  __builtin_offsetof(SWorkSkillDef, desc) == 36 && __builtin_offsetof(SWorkSkillDef, iconId) == 292,
              "work-skill definition layout");

// One level of a work skill (IClientHelper::GetWorkSkillLevelDef): what learning it
// asks for. The craft windows read only its name.
struct SWorkSkillLevelDef {
  i32 type;
  i32 level;
  u8 reserved8[16];
  char name[32];
  char title[32];
  i32 requiredLevel;  // the character level
  u32 money;          // copper
};
static_assert(sizeof(SWorkSkillLevelDef) == 96 && __builtin_offsetof(SWorkSkillLevelDef, name) == 24 &&
                  __builtin_offsetof(SWorkSkillLevelDef, title) == 56 &&
                  __builtin_offsetof(SWorkSkillLevelDef, requiredLevel) == 88 &&
                  __builtin_offsetof(SWorkSkillLevelDef, money) == 92,
              "work-skill level record layout");

// The goods of one shop category, walked in the container's own order: each goods id
// with its record (988 bytes, trade/ShopData.h), valid until the next lookup.
HOST_INTERFACE IShopCategory {
  virtual int GetCount() = 0;
  virtual int GetGoodsId(int index) = 0;         // 0 past the end
  virtual const void* GetRecord(int index) = 0;  // null past the end

 protected:
  ~IShopCategory() = default;
};

// A suit (IDataCenter::GetSuitDef): its name, the number of its pieces and, by the count
// of pieces worn, twelve skill ids (0 none).
struct SSuitDef {
  i32 id;
  char name[32];
  i32 pieces;
  i32 skills[16][12];
};
static_assert(sizeof(SSuitDef) == 808 && __builtin_offsetof(SSuitDef, name) == 4 &&
                  __builtin_offsetof(SSuitDef, pieces) == 36 && __builtin_offsetof(SSuitDef, skills) == 40,
              "suit record layout");

// A map's record (IDataCenter::GetMapDef).
struct SMapDef {
  u8 reserved0[12];
  char name[2136];  // zero-terminated; the field runs to the sound id
  u32 soundId;
  u32 width;      // map units
  u32 height;     // map units
  u32 noMarkers;  // non-zero: no icons on this map
  char picture[260];  // the picture of the world map
};
static_assert(sizeof(SMapDef) == 2424 && __builtin_offsetof(SMapDef, name) == 12 &&
                  __builtin_offsetof(SMapDef, soundId) == 2148 && __builtin_offsetof(SMapDef, width) == 2152 &&
                  __builtin_offsetof(SMapDef, height) == 2156 && __builtin_offsetof(SMapDef, noMarkers) == 2160 &&
                  __builtin_offsetof(SMapDef, picture) == 2164,
              "map record layout");

// The head of a mount's record by horse type (IDataCenter::GetHorseDef); the rest is the host's.
struct SHorseDef {
  i32 reserved0[9];
  i32 level;
  i32 reserved10[3];
  i32 lifespan;
};
static_assert(sizeof(SHorseDef) == 56 && __builtin_offsetof(SHorseDef, level) == 36 &&
                  __builtin_offsetof(SHorseDef, lifespan) == 52,
              "horse record layout");

// A mount's extended record (IDataCenter::GetMountDef, by item type id).
struct SMountDef {
  i32 id;
  i32 subType;  // 14: a mount that is called by a message of its own
  char desc[256];  // shown over the mount's picture; zero-terminated within the field
};
static_assert(sizeof(SMountDef) == 264, "mount record layout");

// A mount item's record of one kind (IDataCenter::GetMountItemDef); kind 1 holds the
// sound played when the mount is called.
struct SMountItemDef {
  i32 soundId;
};
static_assert(sizeof(SMountItemDef) == 4, "mount item record layout");

// The skills a merge may teach (IDataCenter::GetMountMergeSkillDef, by the merged
// mount's item type id and its pair-table value).
struct SMountMergeSkillDef {
  struct {
    i32 skillId;
    i32 level;
    i32 reserved;
  } skills[12];
};
static_assert(sizeof(SMountMergeSkillDef) == 144, "mount merge skill record layout");

// A seal's repair record (IDataCenter::GetRepairDef, by the seal's repair key).
struct SRepairDef {
  i32 reserved0;
  u32 pricePerPoint;  // copper a point of durability
};
static_assert(__builtin_offsetof(SRepairDef, pricePerPoint) == 4, "repair record layout");

// A metasoul level (IDataCenter::GetMetasoulLevelDef).
struct SMetasoulLevelDef {
  i32 reserved0;
  i32 nextLevelNeed;  // the experience the next level needs; 0 none
};
static_assert(__builtin_offsetof(SMetasoulLevelDef, nextLevelNeed) == 4, "metasoul level record layout");

// A clan totem at a clan position (IDataCenter::GetClanTotemDef).
struct SClanTotemDef {
  i32 reserved0[2];
  i32 bonusPercent;
};
static_assert(__builtin_offsetof(SClanTotemDef, bonusPercent) == 8, "clan totem record layout");

// A seal inscription's inlay record (IDataCenter::GetInlayFeeDef, by inscription id or
// by item type).
struct SInlayFeeDef {
  u32 itemTypeId;  // the inscription's item
  i32 reserved4[4];
  u32 fee;  // copper
};
static_assert(__builtin_offsetof(SInlayFeeDef, fee) == 20, "inlay fee record layout");

// What composing stones of an item type makes (IDataCenter::GetStoneComposeDef).
struct SStoneComposeDef {
  u32 resultType;
};
static_assert(sizeof(SStoneComposeDef) == 4, "stone compose record layout");

// The lucky stones of an engraving (IDataCenter::GetEngraveLuckDef, by the equipment
// record's subtype and blessing class and the engraving level).
struct SCraveLuckDef {
  u32 reserved0;
  u32 kind;     // 1 and any other value have a tooltip each
  u32 stoneId;  // the lucky stone's item type
  u32 cap;      // the lucky value at which the engraving succeeds for certain
};
static_assert(__builtin_offsetof(SCraveLuckDef, kind) == 4 && __builtin_offsetof(SCraveLuckDef, stoneId) == 8 &&
                  __builtin_offsetof(SCraveLuckDef, cap) == 12,
              "engraving luck record layout");

// What smelting a seal inscription takes and gives (IDataCenter::GetSmeltDef, by the
// main inscription's item type).
struct SSmeltDef {
  i32 reserved0[9];
  u32 mainType;   // the main inscription
  char name[32];  // zero-terminated within the field
  struct {
    u32 itemTypeId;
    u32 count;
  } materials[2];
  i32 reserved88[6];
  u32 resultType;
};
static_assert(sizeof(SSmeltDef) == 116 && __builtin_offsetof(SSmeltDef, mainType) == 36 &&
                  __builtin_offsetof(SSmeltDef, name) == 40 && __builtin_offsetof(SSmeltDef, materials) == 72 &&
                  __builtin_offsetof(SSmeltDef, resultType) == 112,
              "smelt record layout");

// Lookups answer null for an unknown key, except GetItemDef and GetEquipDef.
HOST_INTERFACE IDataCenter {
  virtual const SItemDef* GetItemDef(int itemTypeId) = 0;
  virtual const SEquipDef* GetEquipDef(int itemTypeId, int variant) = 0;
  virtual const SActorDef* GetActorDef(int templateId) = 0;
  virtual const SPetSkillDef* GetPetSkillDef(int petSkillId) = 0;
  virtual const SPowerDef* GetPowerDef(int state) = 0;
  virtual u32 GetLevelExpDef(int level) = 0;  // the experience that fills the level

  // Items and equipment.
  virtual const void* GetUseItemDef(int itemTypeId) = 0;  // an SUseItemDef
  virtual const void* GetRecipeDef(int recipeKey) = 0;    // an SRecipeDef
  virtual const void* GetGrowthDef(int itemTypeId, int growthLevel) = 0;  // an SGrowthDef
  virtual const void* GetInscribeDef(int contentId) = 0;  // an SInscribeDef
  // The advance level an item of that name-prefix kind requires.
  virtual int GetAdvanceLevelDef(int prefixKind, int itemTypeId) = 0;
  virtual const void* GetSealRefineBonus(int key, int refineLevel) = 0;  // an SSealRefineBonus
  virtual const void* GetSealInscriptionDef(int kind, int id) = 0;       // an SSealInscriptionDef
  virtual const void* GetSuitDef(int suitId) = 0;  // an SSuitDef
  virtual const void* GetBlessingDef(u8 grade, u8 level, u8 cls) = 0;
  virtual const void* GetBlessingSkillDef(int grade, int count) = 0;  // two skill ids
  virtual const void* GetStoneComposeDef(int itemTypeId) = 0;  // an SStoneComposeDef
  virtual int GetItemSound(int itemTypeId, int action) = 0;    // 0 pick, 1 use, 3 drop
  virtual int MapAvatarItem(int itemTypeId, int cls, int* out) = 0;
  virtual int GetDefaultPartModel(int profession, int part, int body) = 0;
  virtual int GetPropertyItemCount(const u16* codes, int count) = 0;
  virtual const char* GetClassName(int cls) = 0;
  virtual const void* GetInlayFeeDef(int keyKind, int key) = 0;             // an SInlayFeeDef
  virtual const void* GetChopRefineDef(int profession, int sealLevel) = 0;
  virtual const void* GetTemperDef(int key, int attrId) = 0;
  virtual const void* GetRepairDef(int repairKey) = 0;                      // an SRepairDef
  virtual float GetLevelRatio(int level) = 0;
  virtual const void* GetSmeltDef(int itemTypeId) = 0;  // an SSmeltDef
  virtual const void* GetEngraveLuckDef(int subType, int key, int level) = 0;  // an SCraveLuckDef

  // Experience.
  virtual u32 GetLevelUpExp(int level) = 0;
  virtual u32 GetAdvanceExp(int level) = 0;
  virtual u32 GetAdvancedLevelExp(int level) = 0;

  // Maps, territories and camps.
  virtual const void* GetMapDef(int mapId) = 0;  // an SMapDef
  virtual const void* GetTerritoryDef(int cityId) = 0;
  virtual const void* GetCultivationDef(int level, int camp) = 0;  // an SCultivationLevelDef

  // Souls, pets and mounts.
  virtual const void* GetSoulAdvanceDef(int kind, int rank) = 0;  // an SSoulAdvanceDef
  virtual u32 GetSoulAdvanceExp(int rank) = 0;
  virtual const void* GetSoulLevelDef(int level, int kind) = 0;
  // The soul computations of a pet record: B fills the caller's count values, C gives
  // the definition of an advance stage (direction), and A the pet's computed values
  // from both (value 0 the maximum HP); null when there are none.
  virtual const i32* GetSoulExtraPropA(const void* record, i32* values, const void* direction) = 0;
  virtual int GetSoulExtraPropB(const void* record, i32* values, int count) = 0;
  virtual const void* GetSoulExtraPropC(u8 stage) = 0;
  virtual int IsPetSkillForbidden(const void* gameData, int kind) = 0;
  virtual int GetNeiDanRecord(int type, int score, void* out) = 0;  // fills an SNeiDanEvolveRecord; 0 none
  virtual int GetNeiDanDef(int race, int level, void* out, int kind) = 0;  // fills an SNeiDanRecord; 0 none
  virtual const void* GetSoulBookComposeDef(int id) = 0;
  virtual ISkillQualityTable* GetSkillQualityTable() = 0;
  virtual IEudemonTable* GetEudemonTable() = 0;
  virtual const void* GetHorseDef(int type) = 0;  // an SHorseDef
  virtual const void* GetMountDef(int type) = 0;
  virtual const void* GetMountItemDef(int type, int kind) = 0;
  virtual const void* GetMountMergeSkillDef(int type, int pair) = 0;
  virtual const void* GetAwakeDef(int id) = 0;
  virtual int GetAwakeCount(int profession) = 0;
  virtual int GetAwakeIdAt(int profession, int index) = 0;
  virtual const void* GetAwakeModelDef(int id) = 0;
  virtual const void* GetAwakeStateDef(int id) = 0;

  // Metasouls and trigrams.
  virtual const void* GetMetasoulLevelDef(int rank, int level, int type) = 0;  // an SMetasoulLevelDef
  virtual int DecodeMetasoulSlot(u16 kind, u16* code, u16* level) = 0;
  virtual int GetMetasoulSlotMax(int rank, int type, int slotParam, int kind) = 0;
  virtual int GetMetasoulSpecialMax(int type, int personality, int kind) = 0;
  virtual const char* GetMetasoulSlotDesc(int kind) = 0;
  virtual const char* GetTrigramName(int trigram) = 0;
  virtual int GetTrigramSkill(int level, int trigram) = 0;

  // The clan, shops and exchanges.
  virtual const void* GetClanTotemDef(int totemId, int position) = 0;  // an SClanTotemDef
  virtual const void* GetExchangeItemDef(int id) = 0;
  virtual const void* GetShopItemDef(int id) = 0;
  virtual IShopCategory* GetShopCategory(int category) = 0;
  // The goods ids of a special list, *count of them; null when the list is unknown.
  virtual const int* GetShopSpecialList(int listId, int* count) = 0;
  virtual const void* GetExchangeGoodsDef(int id, int shopType) = 0;
  virtual IShopCategory* GetExchangeCategory(int category, int shopType) = 0;

  // Lists of the helper: recover items (1..3), fight skills, protect lists.
  virtual int GetOptionCount(int list) = 0;
  virtual const SOptionDef* GetOption(int list, int index) = 0;
  virtual int FindOption(int list, u32 value) = 0;  // the index, or negative
  virtual const char* GetSkillName(int skillId) = 0;
  virtual int GetFightSkillCount(int key) = 0;       // key: profession * 100 + form
  virtual const SFightSkillDef* GetFightSkill(int key, int index) = 0;
  // The protect lists of an occupation and form (1 while a soul is summoned): arrays
  // of *count record pointers, null and 0 when there are none. which: 0 the team
  // members' list, 1 the chosen players'.
  virtual const ProtectUseRecord* const* GetHpProtectList(int occupation, int form, int* count) = 0;
  virtual const UpkeepGroup* const* GetUpkeepList(int occupation, int form, int* count) = 0;
  virtual const ProtectUseRecord* const* GetOneKeyList(int occupation, int form, int* count) = 0;
  virtual const TeamProtectGroup* const* GetTeamProtectList(int which, int form, int* count) = 0;
  virtual void Prepare() = 0;

 protected:
  ~IDataCenter() = default;
};

// What the safety mark of an item says (IClientHelper::GetItemOpDef): a text for an
// item without the mark and one for a marked item, each ending within its field.
struct SItemOpDef {
  u8 reserved0[36];
  char unmarkedText[200];
  char markedText[200];
};
static_assert(__builtin_offsetof(SItemOpDef, unmarkedText) == 36 && __builtin_offsetof(SItemOpDef, markedText) == 236,
              "item operation record layout");

// What the safety mark of an item costs (IClientHelper::GetItemFeeDef).
struct SItemFeeDef {
  u8 reserved0[64];
  i32 fee;  // copper
};
static_assert(__builtin_offsetof(SItemFeeDef, fee) == 64, "item fee record layout");

// A work-skill type (IClientHelper::GetWorkSkillTypeInfo).
struct SWorkSkillTypeInfo {
  u8 reserved0[2];
  char name[32];  // zero-terminated within the field
};
static_assert(__builtin_offsetof(SWorkSkillTypeInfo, name) == 2, "work-skill type record layout");

// A rune stone (IClientHelper::GetRuneStoneDef).
struct SRuneStoneDef {
  i32 reserved0;
  char name[32];  // zero-terminated within the field
};
static_assert(__builtin_offsetof(SRuneStoneDef, name) == 4, "rune stone record layout");

// An attribute of an inscription (IClientHelper::GetAttrDef).
struct SCraftAttrDef {
  char name[32];  // zero-terminated within the field
};
static_assert(sizeof(SCraftAttrDef) == 32, "craft attribute record layout");

// What an item type composes in (IClientHelper::GetComposeDef).
struct SComposeDef {
  i32 reserved0;
  u32 group;  // items of one group compose together
  i32 reserved8[7];
  u32 requiredLevel;
};
static_assert(__builtin_offsetof(SComposeDef, group) == 4 && __builtin_offsetof(SComposeDef, requiredLevel) == 36,
              "compose record layout");

// What engraving an item type from a level to the next needs (IClientHelper::GetEngraveDef).
struct SCraveDef {
  u32 previewType;  // the item shown for the engraved result
  u32 reserved4;
  u32 materialCount;  // 0 to 3
  struct {
    u32 itemTypeId;
    u32 count;
  } materials[3];
  u32 reserved36[5];
  u32 price;  // copper
  u32 reserved60;
  u32 choices[2];  // the attribute ids to choose between
  u32 protectPrice;  // 0 none
  u32 protectItem;   // 0 none
  u32 protectCount;
  u32 secondProtectItem;
  u32 secondProtectCount;
};
static_assert(sizeof(SCraveDef) == 92 && __builtin_offsetof(SCraveDef, materialCount) == 8 &&
                  __builtin_offsetof(SCraveDef, materials) == 12 && __builtin_offsetof(SCraveDef, price) == 56 &&
                  __builtin_offsetof(SCraveDef, choices) == 64 && __builtin_offsetof(SCraveDef, protectPrice) == 72 &&
                  __builtin_offsetof(SCraveDef, protectItem) == 76 && __builtin_offsetof(SCraveDef, protectCount) == 80,
              "engraving record layout");

// An attribute stone (IClientHelper::GetAttrStoneDef, by its item type).
struct SAttrStoneDef {
  i32 reserved0;
  u32 attrId;  // the attribute it adds
};
static_assert(__builtin_offsetof(SAttrStoneDef, attrId) == 4, "attribute stone record layout");

// Keeping a rune's attribute (IClientHelper::GetRuneKeepDef, by its inscription key).
struct SRuneKeepDef {
  i32 reserved0[2];
  u32 price;
};
static_assert(__builtin_offsetof(SRuneKeepDef, price) == 8, "rune keep record layout");

// Records of the client helper: work skills, refining, compose, craft.
HOST_INTERFACE IClientHelper {
  virtual const void* GetItemOpDef(int itemTypeId) = 0;   // an SItemOpDef
  virtual const void* GetItemFeeDef(int itemTypeId) = 0;  // an SItemFeeDef
  virtual const void* GetWorkSkillDef(int type) = 0;                  // an SWorkSkillDef
  virtual const void* GetWorkSkillLevelDef(int type, int level) = 0;  // an SWorkSkillLevelDef
  virtual const void* GetWorkSkillTypeInfo(int type) = 0;             // an SWorkSkillTypeInfo
  virtual const void* GetWorkSkillRank(int keyA, int keyB) = 0;
  virtual const void* GetRefineDef(int itemTypeId, int level) = 0;
  virtual const void* GetRefineV2Def(int itemTypeId, int level) = 0;
  virtual const void* GetItemComposeDef(int id) = 0;
  virtual const void* GetEquipComposeDef(int id) = 0;
  virtual const void* GetComposeDef(int id) = 0;  // an SComposeDef
  virtual int GetPrescriptionCount() = 0;
  virtual int GetPrescriptionID(int index) = 0;
  virtual const void* GetPrescriptionDef(int id) = 0;
  virtual int GetCraftRecipeIDs(int* buffer, int size) = 0;
  virtual const void* GetCraftRecipeDef(int id) = 0;  // 196 bytes, an SPrescriptionRecipe
  // The second pharmacy's recipes, in the same forms.
  virtual int GetPrescriptionV2IDs(int* buffer, int size) = 0;
  virtual const void* GetPrescriptionV2Def(int id) = 0;
  virtual const void* GetHechengDef(int id) = 0;
  virtual const void* GetRuneStoneDef(int id) = 0;  // an SRuneStoneDef
  virtual const void* GetAttrDef(int id) = 0;       // an SCraftAttrDef
  virtual IWorkSkillChecker* GetServiceChecker(int type) = 0;
  virtual const void* GetEquipOccpDef(int itemTypeId) = 0;
  virtual const void* GetEquipQualityDef(int itemTypeId) = 0;
  virtual const void* GetEngraveInheritDef(int itemTypeId, int level) = 0;
  virtual const void* GetEquipStarDef(u32 a, u32 b, int level) = 0;
  virtual const void* GetSocketForgeDef(int socket) = 0;
  virtual const void* GetAttrStoneDef(int itemTypeId) = 0;  // an SAttrStoneDef
  virtual const void* GetRuneKeepDef(int contentId) = 0;    // an SRuneKeepDef
  virtual const void* GetEngraveDef(int itemTypeId, int level) = 0;  // an SCraveDef
  virtual const void* GetBlessLockDef(int key) = 0;

 protected:
  ~IClientHelper() = default;
};
