// The player's eudemon as every eudemon window reads it: its level and tacit value, its
// star ring and seven skill items, the skill items' data and definitions, the totals
// its pieces add to the character, and the texts its tooltips show. The info window
// (362) and the other player's view (900) share the set's reading and its tooltips.
#pragma once

#include <functional>
#include <string>

#include "contract/GameHost.h"

enum : int {
  ATTR_EUDEMON_LEVEL = 1078,
  ATTR_EUDEMON_TACIT = 1079,
  ATTR_COMPREHEND_TIER = 1087,
  ATTR_WEN_COINS = 1071,
  ATTR_OFFICIAL_SILVER = 1098,
  ATTR_MONEY = 1003,
};

// The eudemon's pieces: cell 0 the star ring, 1 to 7 the skills.
enum : int { EUDEMON_RING_CELL = 0, EUDEMON_SKILL_CELLS = 7, EUDEMON_PIECES = 8 };
constexpr int kEudemonGradeMask = 0x7;
constexpr int kEudemonSilverFlag = 0x8;

// "[:000,255,000,c]" … for quality 0 to 5, else empty.
const char* GetQualityColorTag(int quality);
// "绿色" … for quality 1 to 5, else empty.
const char* GetQualityName(int quality);

IEudemonTable* EudemonTable();
IDataService* EudemonService(int dataId);  // DATA_EUDEMON_EQUIP or DATA_EUDEMON_SKILLS
IItemContainer* EudemonContainer(int dataId);
int PlayerAttr(IGameData* source, int attr);

// A eudemon skill item as the windows read it: its object, skill data (a non-zero skill
// id) and a copy of its skill definition.
struct SEudemonSkillItem {
  IGameObject* object = nullptr;
  SEudemonSkillData data{};
  SEudemonSkillDef def{};
  int Grade() const { return data.flags & kEudemonGradeMask; }
  bool PaysSilver() const { return (data.flags & kEudemonSilverFlag) != 0; }
};
// False when the item, its object (usable, when checked), skill data with a skill id
// or its definition is missing.
bool ReadEudemonSkill(IViewBoxItem* item, bool checkUsable, SEudemonSkillItem* out);
bool ReadEudemonSkill(IGameObject* object, bool checkUsable, SEudemonSkillItem* out);

// ---- the star ring and seven skills ---------------------------------------------------------

// One piece as its window finds it: present when the cell holds an item; the star
// ring's definition is found by its type id, every piece's data through its object.
struct SEudemonPiece {
  bool present = false;
  u32 typeId = 0;
  IGameObject* object = nullptr;
};

struct SEudemonSetReading {
  int counted = 0;        // pieces read; eight make the set complete
  int lowestQuality = 0;  // 0: none yet
  int glowingCells = 0;   // bit i: skill cell i has grade 6 or 7
  bool ringPresent = false;
  bool ringRead = false;  // its definition and object were found
  bool stopped = false;  // the star ring's definition, object or the skill texts are missing
  SStarRingDef ring{};
  std::string ringName;  // the star ring's item name
  bool Complete() const { return counted == EUDEMON_PIECES; }
};

// What a piece adds to the character: (attribute id, value).
using EudemonAdd = std::function<void(int attr, int value)>;
// Reads the skills, then the star ring, adding each attribute, the star ring's own
// effect and, for a complete set, its bound skill's effect at the lowest quality.
SEudemonSetReading ReadEudemonSet(const SEudemonPiece pieces[EUDEMON_PIECES], IEudemonTable* table,
                                  const EudemonAdd& add);

// ---- totals -----------------------------------------------------------------------------------

// The fifteen attributes the info window tracks; composite ids add to several.
class CEudemonTotals {
 public:
  static constexpr int kCount = 15;
  static const int kIds[kCount];
  void Reset();
  // Ignored for an id below 1 or a negative value: 26 the four elemental defences, 30
  // both damage reductions, 308 both critical damage reductions, 297 an effect id.
  void Add(int attr, int value);
  int Get(int attr) const;
  int At(int index) const { return m_totals[index]; }

 private:
  // The value added to the tracked attribute of that id, if there is one.
  void AddTracked(int attr, int value);
  int m_totals[kCount] = {};
};

// ---- texts ------------------------------------------------------------------------------------

// The critical-hit lines of the totals.
std::string EudemonCriticalTip(const CEudemonTotals& totals);
// "1.3%" for 125: hundredths of a percent to one decimal, rounded half up.
std::string FormatCriticalChance(int total);
// An empty skill cell's text at that eudemon level; empty for the ring and portrait.
std::string EudemonEmptySkillTip(int cell, int level);
// The portrait's text: the bound skill of the star ring at the lowest quality, with
// its next quality offered when the ring's quality is higher; empty without the skill texts.
std::string EudemonBoundSkillTip(int lowest, const SStarRingDef& ring, const char* ringName, bool skillsFilled);
// Cells 0 to count - 1 are open, by eudemon level (the info windows' table).
int EudemonOpenCells(int level);
