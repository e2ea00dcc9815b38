// The craft records the host answers as bytes, read by offset: the host's own records
// have no declared struct here beyond the ones below.
#pragma once

#include <cstring>
#include <string>

#include "contract/GameHost.h"
#include "core/HostRegistrations.h"

inline u32 ReadU32(const void* record, int offset) {
  u32 v = 0;
  memcpy(&v, static_cast<const u8*>(record) + offset, sizeof v);
  return v;
}

// A zero-ended text of at most max bytes inside a record.
std::string RecordText(const void* record, int offset, int max);

// The work-skill level record: its name.
inline constexpr int kWorkSkillNameAt = 24, kWorkSkillNameMax = 32;
// A refine recipe: the material count, then {material id, amount} pairs.
inline constexpr int kRefineCountAt = 4, kRefinePairsAt = 8;

// The 8-byte operation record a work skill takes whole: an index (-1) and a value.
struct CWorkSkillOpParam {
  i32 index = -1;
  i32 value = 0;
};
static_assert(sizeof(CWorkSkillOpParam) == 8, "work-skill operation record");

class XEdit;
// The target level typed into the edit, clamped to 1 .. max; a clamped value is written
// back ("1" or the max).
int ReadTarget(XEdit* edit, int max);

class CItemViewBoxMgr;
class XWindow;
// A work-skill window's use of the craft container: shown, it is used, the window is
// attached to it and the cells show it; hidden, all of that is undone.
void UseCraftContainer(IItemContainer* container, int wndId, CItemViewBoxMgr* cells, bool show);
// Event 0 of a craft window: the listed cells (p1, count) redrawn; nothing without the
// client helper or a list.
void RefreshListedCells(CItemViewBoxMgr* cells, int p1, int count);
// The title label's text: the name of the work skill's level record, when there is one.
void SetWorkSkillTitle(XWindow* label, const void* info);
// The level record of the work skill's key and level.
const void* WorkSkillLevelDef(IWorkSkill* skill);
// The rank record of the work skill's two keys (its title at byte 24).
const void* WorkSkillRank(IWorkSkill* skill);

// The bag's changes (message 1, kind 7) to a listener, under the pharmacy's tag, as
// the pharmacy and second refine windows take them: the bag is remembered when it is
// registered on, and Unregister goes out for a remembered bag whether or not the
// registry took the registration.
class CBagUpdateListener {
 public:
  explicit CBagUpdateListener(IUpdateListener* listener, const char* tag = "CPharmacyWnd::RegPackageUpdate")
      : m_pListener(listener), m_pTag(tag) {}
  void Register();
  void Unregister();

 private:
  IUpdateListener* m_pListener;
  const char* m_pTag;
  IItemContainer* m_pBag = nullptr;
  CHostRegistrations m_regs;
};
// The work skill's request after the player chose a recipe: {recipe id, 1}.
void RequestRecipe(IWorkSkill* skill, u32 recipeId);
