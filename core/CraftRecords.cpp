/*
 * Helps the craft windows with record texts, level input, container use, work-skill lookups and
 * bag updates. Lookups give null when the client helper or the skill is missing.
 */
#include "core/CraftRecords.h"

#include <cstdlib>

#include "controls/ItemViewBoxMgr.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/HostRegistrations.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "platform/orlith/XEdit.h"

std::string RecordText(const void* record, int offset, int max) {
  return FieldText(static_cast<const char*>(record) + offset, size_t(max));
}

// Text that is no number reads as 0 and becomes 1; with a max of 10, "25" becomes 10.
int ReadTarget(XEdit* edit, int max) {
  char text[16] = {};
  edit->GetWindowTextA(text, sizeof text);
  int target = atoi(text);
  if (target <= 0) {
    target = 1;
    edit->SetWindowTextA("1");
  } else if (target > max) {
    target = max;
    edit->SetWindowTextA(std::to_string(max).c_str());
  }
  return target;
}

void UseCraftContainer(IItemContainer* container, int wndId, CItemViewBoxMgr* cells, bool show) {
  if (!container) return;
  if (show) {
    container->BeginUse();
    container->AttachWindow(wndId);
    cells->SetContainer(container);
    return;
  }
  container->EndUse();
  container->DetachWindow(wndId);
  cells->SetContainer(nullptr);
}

void RefreshListedCells(CItemViewBoxMgr* cells, int p1, int count) {
  // The event carries the list's address in an int, which relies on 32-bit pointers.
  const int* listed = reinterpret_cast<const int*>(intptr_t(p1));
  if (!ClientHelper() || !listed) return;
  for (int i = 0; i < count; ++i) cells->RefreshCells(listed[i]);
}

void SetWorkSkillTitle(XWindow* label, const void* info) {
  if (info && label) label->SetWindowTextA(RecordText(info, kWorkSkillNameAt, kWorkSkillNameMax).c_str());
}

const void* WorkSkillLevelDef(IWorkSkill* skill) {
  IClientHelper* helper = ClientHelper();
  // The key goes first here, while GetWorkSkillRank takes the level first. Both are cut to their
  // low byte, so 258 would be looked up as 2.
  return helper && skill ? helper->GetWorkSkillLevelDef(skill->GetRankKeyB() & 0xFF, skill->GetLevel() & 0xFF)
                         : nullptr;
}

const void* WorkSkillRank(IWorkSkill* skill) {
  IClientHelper* helper = ClientHelper();
  return helper && skill ? helper->GetWorkSkillRank(skill->GetLevel() & 0xFF, skill->GetRankKeyB() & 0xFF) : nullptr;
}

void CBagUpdateListener::Register() {
  constexpr int kKindContainer = 7;
  if (!GameData() || !MsgRegistry()) return;
  // Remembered so that Unregister names the same bag, even if the main bag has changed since.
  m_pBag = GetMainBag();
  if (m_pBag) m_regs.AddUpdateListener(m_pListener, PZUV_STATE1, kKindContainer, m_pBag, m_pTag);
}

void CBagUpdateListener::Unregister() {
  constexpr int kKindContainer = 7;
  if (!m_pBag) return;
  m_regs.UnregisterUpdateListener(m_pListener, PZUV_STATE1, kKindContainer, m_pBag);
  // Makes a second Unregister do nothing.
  m_pBag = nullptr;
}

void RequestRecipe(IWorkSkill* skill, u32 recipeId) {
  u32 record[2] = {recipeId, 1};
  // The size is passed in bytes, 8 for the two values; skill must not be null.
  skill->Request(record, sizeof record);
}
