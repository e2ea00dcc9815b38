/*
 * Works on the icon observers registered per skill: removal matches both skill id and observer
 * pointer, while telling them matches the skill id alone.
 */
#include "platform/host/StandInSkills.h"

void CStandInSkillDataState::RemoveIconObserver(int skillId, ISkillIconObserver* observer) {
  iconObservers.Remove([&](const IconObserver& o) { return o.skillId == skillId && o.observer == observer; });
}

int CStandInSkillDataState::ChangeIcons(int skillId, u32 normalIconId, u32 hoverIconId) {
  return iconObservers.Deliver([&](const IconObserver& o) { return o.skillId == skillId; },
                               [&](const IconObserver& o) { o.observer->ChangeIcon(0, normalIconId, hoverIconId); });
}
