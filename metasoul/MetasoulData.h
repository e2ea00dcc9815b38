// The metasoul as the metasoul windows read it from the host: its value ids, the
// tables that name those values, its icon and the records sent about it.
#pragma once

#include "contract/GameHost.h"

class IBitmap;
class XWindow;

enum EMetasoulAttr : int {
  MSATTR_KIND = 1,
  MSATTR_BODY = 2,
  MSATTR_LEVEL = 3,
  MSATTR_EQUIPLEVEL = 4,
  MSATTR_PERSONALITY = 5,
  MSATTR_QUALITY = 6,
  MSATTR_BODYRANK = 7,
  MSATTR_TIER = 8,
  MSATTR_SAP = 9,
  MSATTR_SAPMAX = 10,
  MSATTR_LIFE = 11,
  MSATTR_LIFEMAX = 12,
  MSATTR_PHYSMIN = 13,
  MSATTR_PHYSMAX = 14,
  MSATTR_MAGICMIN = 15,
  MSATTR_MAGICMAX = 16,
  MSATTR_RESISTMIN = 17,
  MSATTR_RESISTMAX = 18,
  MSATTR_PHYSPOINTS = 19,
  MSATTR_MAGICPOINTS = 20,
  MSATTR_EXP = 21,
  MSATTR_TRIGRAMS = 22,
};

enum : int { METASOUL_KIND_MARTIAL = 1, METASOUL_KIND_HEROIC = 2 };
enum : int { METASOUL_MAX_LEVEL = 50, METASOUL_SLOTS = 12, METASOUL_HEROIC_SLOTS = 8 };

struct SMetasoulStage {
  char name[16];
  i32 pointsCap;
};
static_assert(sizeof(SMetasoulStage) == 20, "metasoul stage row");

// Attach or detach on work skill 36.
struct SMetasoulOpReq {
  u32 idLow;
  u32 idHigh;
  u32 operation;  // 1 attach, 2 detach
  u32 reserved;
};
static_assert(sizeof(SMetasoulOpReq) == 16, "metasoul operation request");

enum : u32 { METASOUL_OP_ATTACH = 1, METASOUL_OP_DETACH = 2 };

struct SMetasoulFeedSetting {
  u32 valueA;
  u32 valueB;
};
static_assert(sizeof(SMetasoulFeedSetting) == 8, "metasoul feed setting");

// Every lookup outside its table gives the empty text.
const char* MetasoulQualityName(int quality);
const char* MetasoulPersonalityName(int personality);
const char* MetasoulKindName(int kind);
const char* MetasoulTierPrefix(int tier);
// Rows 0-5; null outside them.
const SMetasoulStage* MetasoulStage(int stage);
// 0-9 as (kind - 1) * 5 + form; -1 when the kind or form is outside the table.
int MetasoulIconIndex(int kind, int form);
// The item id of icon index 0-9, 0 outside.
int MetasoulIconItem(int index);
// The icon of the metasoul's kind and form; null when it has none.
IBitmap* GetMetasoulIcon(IMetasoul* metasoul);

// The metasoul of an item object the host knows and calls valid; null otherwise.
IGameObject* FindValidItem(u64 id);
IMetasoul* FindMetasoul(u64 id);
// The own container of the player's work skill; null without either.
IItemContainer* WorkSkillContainer(int skill);

// The sums over a set of metasouls: five (minimum, maximum) pairs (martial physical,
// martial magic, heroic physical, heroic magic, war-soul resistance), how many counted,
// and the trigrams each group carries (group 0 martial, 1 heroic; flag t - 1 for
// trigram t).
struct SMetasoulTotals {
  enum : int { PAIRS = 5, GROUPS = 2, TRIGRAMS = 8 };
  i32 pairs[PAIRS][2] = {};
  int count = 0;
  int trigrams[GROUPS][TRIGRAMS] = {};
};
// A metasoul counts when its state is above 1 and it is enabled; the sums wrap as the
// host's 32-bit values do.
void AddMetasoulTotals(SMetasoulTotals* totals, IMetasoul* soul);
// "%d - %d" in children firstPair to firstPair + 4, "%d%%" with the count in child
// countChild; a missing child is skipped. Nothing without the host's game data.
void ShowMetasoulTotals(XWindow* wnd, const SMetasoulTotals& totals, int firstPair, int countChild);
