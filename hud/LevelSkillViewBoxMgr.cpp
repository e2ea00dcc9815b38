/*
 * Overwrites the first entry or creates it, so repeated calls never lengthen the list.
 */
#include "hud/LevelSkillViewBoxMgr.h"

void CLevelSkillViewBoxMgr::SetSkill(int skillId) {
  if (m_entries.empty())
    m_entries.push_back({0, skillId});
  else
    m_entries.front() = {0, skillId};
}
