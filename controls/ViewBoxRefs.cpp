/*
 * Fills the two kinds of reference in one call each and answers a skill's parameters by index,
 * with 0 for an unknown index. The manager is kept as a plain pointer that is not owned.
 */
#include "controls/ViewBoxRefs.h"

#include <cstdint>

int CShortcutRef::Set(int type, int id, CViewBoxMgr* owner, int index) {
  m_nType = type;
  m_nId = id;
  m_pOwner = owner;
  m_nIndex = index;
  return 1;
}

int CSkillRef::Set(int skillId, int secondValue, CViewBoxMgr* owner, int index) {
  m_nSkillId = skillId;
  m_nSecond = secondValue;
  m_pOwner = owner;
  m_nIndex = index;
  return 1;
}

// The owner travels as an int, as the 32-bit client passes pointers.
int CSkillRef::GetParam(int index) {
  switch (index) {
    case 0:
      return m_nSkillId;
    case 1:
      return m_nSecond;
    case 2:
      return int(reinterpret_cast<intptr_t>(m_pOwner));
    default:
      return 0;
  }
}
