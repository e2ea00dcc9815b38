/*
 * Turns the host's metasoul values into names, stages, icons and sums for the windows. The lookups
 * check their index and fall back to empty text, null, 0 or -1, so callers can pass host values
 * straight in. For sums, a caller feeds metasouls one by one to AddMetasoulTotals and then hands
 * the result to ShowMetasoulTotals.
 */
#include "metasoul/MetasoulData.h"

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XWindow.h"

namespace {

const char* const kQualities[] = {"普通", "优秀", "杰出", "卓越", "完美"};
const char* const kPersonalities[] = {"", "胆小", "谨慎", "精明", "忠诚", "普通", "勇敢", "无谋"};
const char* const kKinds[] = {"", "武", "英"};
const char* const kTiers[] = {"", "人阶·", "地阶·", "天阶·"};
const SMetasoulStage kStages[] = {{"初生", 400}, {"幼年", 600}, {"成熟", 900},
                                  {"精英", 1200}, {"禁卫", 1600}, {"未知", 2000}};
// Ordered by MetasoulIconIndex: five forms of kind 1, then five of kind 2. Reordering the rows
// changes which icon a metasoul gets.
const int kIconItems[] = {51338, 51339, 51340, 51341, 51342, 51333, 51334, 51335, 51336, 51337};
constexpr int kForms = 5;

// The size comes from the table itself, so a name added to a table is in range at once.
template <size_t N>
const char* Lookup(const char* const (&table)[N], int index) {
  return index >= 0 && index < int(N) ? table[index] : "";
}

}  // namespace

const char* MetasoulQualityName(int quality) { return Lookup(kQualities, quality); }
const char* MetasoulPersonalityName(int personality) { return Lookup(kPersonalities, personality); }
const char* MetasoulKindName(int kind) { return Lookup(kKinds, kind); }
const char* MetasoulTierPrefix(int tier) { return Lookup(kTiers, tier); }

const SMetasoulStage* MetasoulStage(int stage) {
  return stage >= 0 && stage < int(sizeof kStages / sizeof kStages[0]) ? &kStages[stage] : nullptr;
}

int MetasoulIconIndex(int kind, int form) {
  if (kind < METASOUL_KIND_MARTIAL || kind > METASOUL_KIND_HEROIC || form < 0 || form >= kForms) return -1;
  // Kind 2 with form 3 gives (2 - 1) * 5 + 3 = 8, which is item 51336.
  return (kind - 1) * kForms + form;
}

int MetasoulIconItem(int index) {
  return index >= 0 && index < int(sizeof kIconItems / sizeof kIconItems[0]) ? kIconItems[index] : 0;
}

IBitmap* GetMetasoulIcon(IMetasoul* metasoul) {
  if (!metasoul) return nullptr;
  // An index of -1 passes through MetasoulIconItem as 0, which ends in a null icon.
  int item = MetasoulIconItem(MetasoulIconIndex(metasoul->GetProp(MSATTR_KIND), metasoul->GetForm()));
  return item ? GetItemIcon(item) : nullptr;
}

IGameObject* FindValidItem(u64 id) {
  IGameObject* item = FindObject(u32(id), u32(id >> 32));
  IObjectKindInfo* kind = item ? item->GetKindInfo() : nullptr;
  return kind && kind->IsValid() ? item : nullptr;
}

// Unlike FindValidItem, this does not ask whether the item is valid.
IMetasoul* FindMetasoul(u64 id) {
  IGameObject* item = FindObject(u32(id), u32(id >> 32));
  return item ? item->GetMetasoul() : nullptr;
}

IItemContainer* WorkSkillContainer(int skill) {
  IWorkSkill* ws = GetWorkSkill(u8(skill));
  return ws ? ws->GetContainer() : nullptr;
}

void AddMetasoulTotals(SMetasoulTotals* totals, IMetasoul* soul) {
  if (!soul || soul->GetState() <= 1 || !soul->IsEnabled()) return;
  const int kind = soul->GetProp(MSATTR_KIND);
  auto add = [&](int pair, int minAttr, int maxAttr) {
    // Added as unsigned because signed overflow is undefined in C++, while unsigned sums wrap.
    totals->pairs[pair][0] = i32(u32(totals->pairs[pair][0]) + u32(soul->GetProp(minAttr)));
    totals->pairs[pair][1] = i32(u32(totals->pairs[pair][1]) + u32(soul->GetProp(maxAttr)));
  };
  if (kind == METASOUL_KIND_MARTIAL || kind == METASOUL_KIND_HEROIC) {
    // Kind 1 fills pairs 0 and 1, kind 2 pairs 2 and 3. Any other kind adds only to pair 4 and the
    // count.
    const int first = kind == METASOUL_KIND_MARTIAL ? 0 : 2;
    add(first, MSATTR_PHYSMIN, MSATTR_PHYSMAX);
    add(first + 1, MSATTR_MAGICMIN, MSATTR_MAGICMAX);
  }
  add(4, MSATTR_RESISTMIN, MSATTR_RESISTMAX);
  ++totals->count;
  if (soul->GetProp(MSATTR_TIER) <= 0 || (kind != METASOUL_KIND_MARTIAL && kind != METASOUL_KIND_HEROIC)) return;
  // Two trigrams sit in the low two bytes: 0x0503 holds 3 and 5, setting flags 2 and 4. A byte of
  // 0 or above 8 is ignored, and a repeated trigram leaves its flag at 1.
  const int trigrams = soul->GetProp(MSATTR_TRIGRAMS);
  for (int t : {trigrams & 0xFF, (trigrams >> 8) & 0xFF})
    if (t >= 1 && t <= SMetasoulTotals::TRIGRAMS) totals->trigrams[kind - 1][t - 1] = 1;
}

// The window pointer is used unchecked, so the caller must pass a real one.
void ShowMetasoulTotals(XWindow* wnd, const SMetasoulTotals& totals, int firstPair, int countChild) {
  if (!GameData()) return;
  for (int p = 0; p < SMetasoulTotals::PAIRS; ++p)
    if (XWindow* text = wnd->FindWindowByID(firstPair + p))
      text->SetWindowTextA(StrFormatCut(63, "%d - %d", totals.pairs[p][0], totals.pairs[p][1]).c_str());
  // The share of 100 is the count itself.
  if (XWindow* text = wnd->FindWindowByID(countChild))
    text->SetWindowTextA(StrFormatCut(63, "%d%%", totals.count * 100 / 100).c_str());
}
