/*
 * Fills the entries with five fixed skills; without a skill table they stay empty.
 */
#include "controls/SkillListViewBoxMgr.h"

#include "core/HostPtr.h"

int CSkillListViewBoxMgr::ResetSkills() {
  m_entries.clear();
  if (!g_pGameHost || !g_pGameHost->m_pSkillTable) return 0;
  static const int kGeneral[] = {69, 70, 71, 72, 73};
  SetSkills(kGeneral, 5);
  RefreshCells(-1);
  return 1;
}
