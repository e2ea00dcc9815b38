// What the work-skill tests share: the records the client helper answers, written as
// the host keeps them.
#pragma once

#include <cstring>
#include <string>

#include "contract/GameHost.h"
#include "platform/host/Hex.h"

inline std::string WorkSkillDefHex(int type, const char* name, const char* desc, u32 icon = 0) {
  SWorkSkillDef def{};
  def.type = type;
  strncpy(def.name, name, sizeof def.name - 1);
  strncpy(def.desc, desc, sizeof def.desc - 1);
  def.iconId = icon;
  return ToHex(&def, sizeof def);
}

inline std::string WorkSkillLevelHex(const char* title, const char* name, int requiredLevel, u32 money) {
  SWorkSkillLevelDef rec{};
  strncpy(rec.title, title, sizeof rec.title - 1);
  strncpy(rec.name, name, sizeof rec.name - 1);
  rec.requiredLevel = requiredLevel;
  rec.money = money;
  return ToHex(&rec, sizeof rec);
}
