// Lines that the skill descriptions share (the genius, advanced and mount skills): the
// form the skill needs, its use costs, its cool-down and the weapon it needs, each in
// the light-yellow label colour when the player meets it and red when not. Each
// appends to text, which never grows beyond limit bytes.
#pragma once

#include <string>

#include "contract/GameHost.h"

namespace skilldesc {

inline constexpr char kRed[] = "[:255,000,000,c]";
inline constexpr char kYellow[] = "[:252,248,144,c]";

// "\r\n<colour> <form>形态下有效" when the skill needs a form.
void AppendFormLine(std::string& text, size_t limit, const SkillRecord* record, int currentForm);
// The magic cost, range and charge time of the skill's value key.
void AppendUseLines(std::string& text, size_t limit, ISkillTable* table, u32 key);
// The cool-down, through the host's skill modifier; false without one.
bool AppendCoolDownLine(std::string& text, size_t limit, ISkillTable* table, u32 key,
                        const SkillLevelRecord* levelRecord);
// The weapon an equipment cell must hold; bySubtype judges the wash-point way, by the
// item's subtype instead of its equipment record.
void AppendWeaponLine(std::string& text, size_t limit, const SkillRecord* record, bool bySubtype);

}  // namespace skilldesc
