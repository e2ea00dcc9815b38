// The stand-in's skills: the skill table, the player's skill data and the `set` keys of
// both, of the work skills, the skill texts and the skill sets.
#include "platform/host/StandInGameStateSkills.h"

#include <algorithm>
#include <cstdio>

#include "platform/host/Hex.h"
#include "platform/host/StandInGameState.h"
#include "platform/host/StandInGameStateKeys.h"
#include "platform/host/StandInHost.h"
#include "platform/host/StandInItemServices.h"
#include "platform/host/StateArgs.h"

// Kinds count from 1 and the arrays from 0, so kind 2 reads m_kinds[1]. The flag decides, not the
// record: a kind whose flag is off gives null even if its record has been filled.
ISkill* CStandInSkillGroup::GetKindRecord(int kind) {
  if (kind < 1 || kind > 2 || !m_hasKind[kind - 1]) return nullptr;
  return &m_kinds[kind - 1];
}

// The pointer leads into the map's own element, which std::map keeps in place while other skills
// are added. Defining the same id again changes the record behind a pointer already handed out.
ISkill* CStandInSkillTable::GetSkill(int skillId) {
  auto it = m_skills.find(skillId);
  return it == m_skills.end() ? nullptr : &it->second;
}

ISkillGroup* CStandInSkillTable::GetSkillGroup(int skillId) {
  auto it = m_groups.find(skillId);
  return it == m_groups.end() ? nullptr : &it->second;
}

// An unknown skill and an index outside 0 to 3 both give 0, so a caller can't tell them from an
// icon id of 0.
u32 CStandInSkillTable::GetSkillIconId(u16 skillId, int index) {
  ISkill* skill = GetSkill(skillId);
  return skill && index >= 0 && index < 4 ? skill->GetRecord()->iconIds[index] : 0;
}

// The key carries the level in its upper 16 bits and the skill id in its lower 16, as the
// "skillvalue" key builds it.
int CStandInSkillTable::GetSkillValue(u32 key, int field) {
  auto it = m_values.find({key, field});
  return it == m_values.end() ? 0 : it->second;
}

int CStandInSkillData::GetSkillLevel(u16 skillId) {
  auto it = m_levels.find(skillId);
  return it == m_levels.end() ? 0 : it->second;
}

int CStandInSkillData::GetSkillState(int skillId) {
  auto it = m_states.find(skillId);
  return it == m_states.end() ? 0 : it->second;
}

// Without an override neither output is touched, so the caller must set *found to 0 beforehand.
// Either pointer may be null.
void CStandInSkillData::GetSkillValueOverride(u16 skillId, int* found, int* value) {
  auto it = m_overrides.find(skillId);
  if (it == m_overrides.end()) return;
  if (found) *found = 1;
  if (value) *value = it->second;
}

// The setters write into the same maps and records the getters above read, with no copy between.
// Many of them write as they parse, so a refused value can still leave part of its change behind;
// the ones that parse into locals first say so by their order.
void CStandInGameState::RegisterSkillKeys() {
  CStandInHost* host = m_pHost;
  CStandInItemServices& items = *m_items;
  host->AddStateKey("skill", PairKey(&m_skills.m_levels));
  host->AddStateKey("skill.state", PairKey(&m_skills.m_states));
  host->AddStateKey("skill.override", PairKey(&m_skills.m_overrides));
  host->AddStateKey("form", With([this](Args& a) { return a.Count() == 1 && WordInt(a, 0, &m_skills.m_form); }));
  host->AddStateKey("formswitch",
                    With([this](Args& a) { return a.Count() == 1 && WordInt(a, 0, &m_skills.m_formSwitch); }));
  host->AddStateKey("skilldef", With([this](Args& a) {
                      int id;
                      if (a.Count() != 1 || !WordInt(a, 0, &id)) return false;
                      // Indexing creates the entry if the id is new. The reset below keeps a
                      // second definition from inheriting options of the first.
                      SkillRecord& r = m_skillTable.m_skills[id].m_record;
                      r = SkillRecord{};
                      // The id itself, cut to 16 bits, serves as the cast skill, and the skill is
                      // active unless the "active" option says otherwise.
                      r.castSkillId = u16(id);
                      r.active = 1;
                      // The chain stops at the first bad option: the key then reports failure, but
                      // the skill stays in the table with the options read so far and defaults for
                      // the rest.
                      return OptInt(a, "active", &r.active) && OptInt(a, "use", &r.useType) &&
                             OptIcons(a, "icons", r.iconIds) && OptText(a, "name", r.name, sizeof r.name);
                    }));
  host->AddStateKey("skillgroup", With([this](Args& a) {
                      // These are the values of omitted options: the group has neither kind, and
                      // kind 2, if switched on, is active.
                      int id, kind1 = 0, kind2 = 0, active2 = 1;
                      if (a.Count() != 1 || !WordInt(a, 0, &id)) return false;
                      CStandInSkillGroup& g = m_skillTable.m_groups[id];
                      g = CStandInSkillGroup{};
                      // The result is held rather than returned at once, because the flags below
                      // must be set even when an option is bad. "icons2" and "name2" go to the
                      // second kind's record, while "icons" and "name" go to the group's base
                      // record.
                      bool ok = OptInt(a, "kind1", &kind1) && OptInt(a, "kind2", &kind2) &&
                                OptInt(a, "active2", &active2) && OptIcons(a, "icons", g.m_base.iconIds) &&
                                OptIcons(a, "icons2", g.m_kinds[1].m_record.iconIds) &&
                                OptText(a, "text1", g.m_base.text1, sizeof g.m_base.text1) &&
                                OptText(a, "text2", g.m_base.text2, sizeof g.m_base.text2) &&
                                OptText(a, "name", g.m_base.name, sizeof g.m_base.name) &&
                                OptText(a, "name2", g.m_kinds[1].m_record.name, sizeof g.m_kinds[1].m_record.name) &&
                                OptInt(a, "awake", &g.m_awakeCount);
                      g.m_hasKind[0] = kind1 != 0;
                      g.m_hasKind[1] = kind2 != 0;
                      // Kind 1 has no option for this and is active whenever it is present; kind 2
                      // follows "active2".
                      g.m_kinds[0].m_record.active = 1;
                      g.m_kinds[1].m_record.active = active2;
                      return ok;
                    }));
  host->AddStateKey("skillvalue", With([this](Args& a) {
                      int id, level, field, value;
                      if (a.Count() != 4 || !WordInt(a, 0, &id) || !WordInt(a, 1, &level) || !WordInt(a, 2, &field) ||
                          !WordInt(a, 3, &value))
                        return false;
                      // Level 3 of skill 1000 gives the key 3 * 65536 + 1000 = 197608. Cutting the
                      // id to 16 bits keeps it from spilling into the level.
                      m_skillTable.m_values[{(u32(level) << 16) | u16(id), field}] = value;
                      return true;
                    }));
  host->AddStateKey("workskill", With([&items](Args& a) {
                      // -1 stands for an omitted "cells", which leaves the container's size alone.
                      int type, cells = -1;
                      if (a.Count() != 1 || !WordInt(a, 0, &type) || type < 0 || type > 255) return false;
                      CStandInWorkSkill& s = items.m_workSkills.Add(type);
                      // The fee starts from the stored value, so omitting it keeps the old one.
                      // The container starts at 1, so omitting that option switches the container
                      // on, even if an earlier key had switched it off.
                      int fee = int(s.m_fee), container = 1;
                      bool ok = OptInt(a, "level", &s.m_level) && OptInt(a, "rank", &s.m_rankKey) &&
                                OptInt(a, "prof", &s.m_proficiency) && OptInt(a, "next", &s.m_nextProficiency) &&
                                OptInt(a, "fee", &fee) && OptInt(a, "canrequest", &s.m_canRequest) &&
                                OptInt(a, "container", &container) && OptInt(a, "cells", &cells);
                      if (const std::string* v = a.Named("title")) s.m_title = *v;
                      s.m_fee = u32(fee);
                      s.m_hasContainer = container != 0;
                      // Sizes are capped, so 5000 cells become 1000. 0 is a real size and is
                      // applied; a negative one is ignored.
                      if (cells >= 0) s.m_container.Resize(std::min(cells, 1000));
                      return ok;
                    }));
  host->AddStateKey("workskill.cell", With([this, &items](Args& a) {
                      int type;
                      // The type must have been added by "workskill" before. The count check also
                      // matters for the line below, where indexing an absent type would insert an
                      // empty pointer and then follow it.
                      if (a.Count() < 1 || !WordInt(a, 0, &type) || !items.m_workSkills.m_skills.count(type))
                        return false;
                      return PutCell(a, 1, &items.m_workSkills.m_skills[type]->m_container, &m_dataCenter);
                    }));
  host->AddStateKey("workskill.record", With([&items](Args& a) {
                      int type;
                      std::vector<uint8_t> bytes;
                      // The hex is parsed into a local and its size checked before anything is
                      // stored, so a refused record leaves the old one in place.
                      if (a.Count() != 2 || !WordInt(a, 0, &type) || !items.m_workSkills.m_skills.count(type) ||
                          !ParseHex(a.words[1], &bytes) || bytes.size() > CStandInWorkSkill::kControlRecordMax)
                        return false;
                      items.m_workSkills.m_skills[type]->m_controlRecord = bytes;
                      return true;
                    }));
  // The answers of the recipe-based skills' control codes (contract/Skills.h).
  auto skillOf = [&items](Args& a) -> CStandInWorkSkill* {
    int type;
    // Null covers a missing word, a word that is no number and a type not yet added, so the
    // setters below need a single test. The work skill stays owned by the map; the pointer is for
    // use within one call.
    if (a.Count() < 1 || !WordInt(a, 0, &type) || !items.m_workSkills.m_skills.count(type)) return nullptr;
    return items.m_workSkills.m_skills[type].get();
  };
  // The setters capture skillOf by value because it is a local of this method and would be gone by
  // the time a key is set.
  host->AddStateKey("workskill.recipes", With([skillOf](Args& a) {
                      CStandInWorkSkill* s = skillOf(a);
                      if (!s || a.Count() < 2) return false;
                      // The second word names the list, as text. Giving the name without ids
                      // creates an empty list, and repeating the key appends to the one already
                      // there.
                      std::vector<u32>& ids = s->m_recipes[a.words[1]];
                      for (size_t i = 2; i < a.words.size(); ++i) {
                        int id;
                        if (!WordInt(a, int(i), &id)) return false;
                        ids.push_back(u32(id));
                        // Each id goes both to the named list and to the joint one, duplicates
                        // included. Ids ahead of a bad word have already been added when the key
                        // fails.
                        s->m_allRecipes.push_back(u32(id));
                      }
                      return true;
                    }));
  host->AddStateKey("workskill.materials", With([skillOf](Args& a) {
                      CStandInWorkSkill* s = skillOf(a);
                      int recipe;
                      // 14 words are the type, the recipe and at most 12 item:count pairs.
                      if (!s || a.Count() < 2 || !WordInt(a, 1, &recipe) || a.Count() > 14) return false;
                      std::vector<std::pair<u32, u32>> pairs;
                      for (size_t i = 2; i < a.words.size(); ++i) {
                        unsigned item, count;
                        char end;
                        // The extra %c catches trailing text: "12:3" converts two fields and
                        // passes, "12:3x" converts three and "12" only one, so both are refused.
                        if (sscanf(a.words[i].c_str(), "%u:%u%c", &item, &count, &end) != 2) return false;
                        pairs.emplace_back(item, count);
                      }
                      // Stored only after every pair has parsed, so a bad pair leaves the recipe's
                      // earlier materials. A recipe without pairs gets an empty list.
                      s->m_materials[u32(recipe)] = pairs;
                      return true;
                    }));
  host->AddStateKey("workskill.categories", With([skillOf](Args& a) {
                      CStandInWorkSkill* s = skillOf(a);
                      if (!s) return false;
                      // skillOf has already required a first word, so begin() + 1 stays within the
                      // list.
                      s->m_categories.assign(a.words.begin() + 1, a.words.end());
                      // Set apart from the list so that an empty list of categories differs from
                      // none having been given.
                      s->m_hasCategories = true;
                      return true;
                    }));
  host->AddStateKey("workskill.text", With([skillOf](Args& a) {
                      CStandInWorkSkill* s = skillOf(a);
                      int item;
                      if (!s || a.Count() != 3 || !WordInt(a, 1, &item)) return false;
                      s->m_texts[item] = a.words[2];
                      return true;
                    }));
  host->AddStateKey("workskill.answer", With([skillOf](Args& a) {
                      CStandInWorkSkill* s = skillOf(a);
                      int code, first, value;
                      // Code 0 is refused; all three numbers are parsed before the answer is
                      // stored under the pair of code and first.
                      if (!s || a.Count() != 4 || !WordInt(a, 1, &code) || !WordInt(a, 2, &first) ||
                          !WordInt(a, 3, &value) || code == 0)
                        return false;
                      s->m_answers[{code, first}] = value;
                      return true;
                    }));
  host->AddStateKey("workskill.put", With([this, &items](Args& a) {
                      int type;
                      if (a.Count() < 1 || !WordInt(a, 0, &type) || !items.m_workSkills.m_skills.count(type))
                        return false;
                      // The words from the second on describe the offer, and the label ties its
                      // trace to the type, as in "workskill 7".
                      return OfferFromBag(a, 1, &m_bags.m_mainBag, items.m_workSkills.m_skills[type]->GetContainer(),
                                          "workskill " + std::to_string(type), &m_pHost->m_trace);
                    }));
  host->AddStateKey("workskill.item", With([&items](Args& a) {
                      // A nonzero "holy" puts the pair in the map of holy skills, otherwise it
                      // goes to the ordinary one. The item is the key, so a later skill for it
                      // replaces the earlier one in that map alone.
                      int item, skill, holy = 0;
                      if (a.Count() != 2 || !WordInt(a, 0, &item) || !WordInt(a, 1, &skill) || !OptInt(a, "holy", &holy))
                        return false;
                      (holy ? items.m_workSkills.m_itemHolySkills : items.m_workSkills.m_itemSkills)[item] = skill;
                      return true;
                    }));
  host->AddStateKey("skilltext", With([&items](Args& a) {
                      int id;
                      if (a.Count() != 2 || !WordInt(a, 0, &id)) return false;
                      items.m_skillText.m_texts[id] = a.words[1];
                      return true;
                    }));
  host->AddStateKey("skilleffect", With([&items](Args& a) {
                      int id, kind, value;
                      if (a.Count() != 3 || !WordInt(a, 0, &id) || !WordInt(a, 1, &kind) || !WordInt(a, 2, &value))
                        return false;
                      // There is one effect per id, so the last one set wins.
                      items.m_skillText.m_effects[id] = {kind, value};
                      return true;
                    }));
  host->AddStateKey("skillset", With([&items](Args& a) {
                      int id, level;
                      // The order matters: id and level are parsed before they are used to index
                      // the set. The set is created at that point, even if one of the words after
                      // them turns out to be bad.
                      return a.Count() >= 2 && WordInt(a, 0, &id) && WordInt(a, 1, &level) &&
                             WordInts(a, 2, &items.m_skillSets.m_sets[{id, level}]);
                    }));
}
