/*
 * Fills the fight-skill and protect lists from state commands and answers lookups in the
 * fight-skill lists. RegisterKeys binds a handler to each key; a handler parses the command into
 * zeroed locals and touches the maps only after its checks have passed, so a refused command
 * leaves the lists as they were. A group has to be set before its entries, because an entry names
 * its group by position. Group records point into storage held beside them, and each added entry
 * renews those pointers.
 */
#include "platform/host/StandInProtectLists.h"

#include <cstring>

#include "platform/host/StateArgs.h"

namespace {

// A name of the field's full size is kept without its end, as a record may hold it.
template <size_t N>
bool FillField(const std::string& text, char (&field)[N]) {
  // An overlong text is refused rather than cut, with the field untouched. For N = 4, "abc" is
  // stored with one zero after it, "abcd" fills the field and "abcde" fails, so readers must stop
  // at N bytes and not rely on a closing zero.
  if (text.size() > N) return false;
  memset(field, 0, N);
  memcpy(field, text.data(), text.size());
  return true;
}

// A missing argument is a success that adds nothing to out, so the caller's list stays empty; only
// a value that IntList refuses makes the command fail.
bool U32List(Args& a, const std::string& name, std::vector<u32>* out) {
  const std::string* v = a.Named(name);
  if (!v) return true;
  std::vector<int> list;
  if (!IntList(*v, &list, 64)) return false;
  // Values are parsed as signed and keep their bits, so -1 becomes 0xFFFFFFFF.
  for (int x : list) out->push_back(u32(x));
  return true;
}

// The field's present value goes in as the starting value, so it stands if OptInt succeeds without
// writing. On failure the field is not written.
bool OptU32(Args& a, const std::string& name, u32* out) {
  int v = int(*out);
  if (!OptInt(a, name, &v)) return false;
  *out = u32(v);
  return true;
}

}  // namespace

// Looks up with find, because operator[] would add an empty list for every unknown key asked
// about.
int CStandInProtectLists::GetFightSkillCount(int key) {
  auto it = m_fightSkills.find(key);
  return it == m_fightSkills.end() ? 0 : int(it->second.size());
}

const SFightSkillDef* CStandInProtectLists::GetFightSkill(int key, int index) {
  auto it = m_fightSkills.find(key);
  // The signed index is tested for below zero before the cast to size_t, which would turn -1 into
  // a huge number.
  if (it == m_fightSkills.end() || index < 0 || index >= int(it->second.size())) return nullptr;
  return &it->second[size_t(index)];
}

// The handlers capture this as a plain pointer, so the object must stay at its address for as long
// as the host may run them.
void CStandInProtectLists::RegisterKeys(CStandInHost* host) {
  host->AddStateKey("fightskill", With([this](Args& a) {
                      int key, id;
                      SFightSkillDef row{};
                      // The count is tested first, so the short-circuit keeps words[2] from being
                      // read when the command has a different number of words.
                      if (a.Count() != 3 || !WordInt(a, 0, &key) || !WordInt(a, 1, &id) ||
                          !FillField(a.words[2], row.name))
                        return false;
                      row.id = u32(id);
                      m_fightSkills[key].push_back(row);
                      return true;
                    }));
  // Makes the handler for both use lists, which differ in the target map and in "formonly": for
  // protect.hp that argument is not looked at and the field stays 0. oneKey is captured by value
  // because the handler outlives this call.
  auto useKey = [this](bool oneKey) {
    return With([this, oneKey](Args& a) {
      int occupation, form, id, formOnly = 0;
      ProtectUseRecord row{};
      if (a.Count() != 4 || !WordInt(a, 0, &occupation) || !WordInt(a, 1, &form) || !WordInt(a, 2, &id) ||
          !FillField(a.words[3], row.name) || (oneKey && !OptInt(a, "formonly", &formOnly)))
        return false;
      row.id = u32(id);
      row.formOnly = u32(formOnly);
      (oneKey ? m_oneKey : m_hp)[{occupation, form}].Add().record = row;
      return true;
    });
  };
  host->AddStateKey("protect.hp", useKey(false));
  host->AddStateKey("protect.onekey", useKey(true));
  host->AddStateKey("protect.upkeep", With([this](Args& a) {
                      int occupation, form, exclusive = 0;
                      UpkeepGroup group{};
                      if (a.Count() != 3 || !WordInt(a, 0, &occupation) || !WordInt(a, 1, &form) ||
                          !FillField(a.words[2], group.name) || !OptInt(a, "exclusive", &exclusive))
                        return false;
                      group.exclusive = u32(exclusive);
                      // The group starts with no entries. Its place under this occupation and
                      // form, counted from 0, is the index that protect.upkeepentry takes: the
                      // second group set has index 1.
                      m_upkeep[{occupation, form}].Add().record = group;
                      return true;
                    }));
  host->AddStateKey("protect.upkeepentry", With([this](Args& a) {
                      int occupation, form, index, useId;
                      UpkeepEntry entry{};
                      std::vector<u32> ids;
                      if (a.Count() != 5 || !WordInt(a, 0, &occupation) || !WordInt(a, 1, &form) ||
                          !WordInt(a, 2, &index) || !WordInt(a, 3, &useId) || !FillField(a.words[4], entry.name) ||
                          !U32List(a, "ids", &ids) || !OptU32(a, "equip", &entry.equipCondition) ||
                          !OptU32(a, "check", &entry.checkKind) || !OptU32(a, "target", &entry.targetMode) ||
                          !OptU32(a, "attarget", &entry.atTarget))
                        return false;
                      // find keeps an entry for an unknown occupation and form from creating an
                      // empty list; such an entry fails, as does an index with no group yet.
                      auto list = m_upkeep.find({occupation, form});
                      if (list == m_upkeep.end() || index < 0 || index >= int(list->second.rows.size())) return false;
                      SUpkeep& group = list->second.rows[size_t(index)];
                      // The id list is moved to its final place before its address is taken. The
                      // outer container is a deque, so adding at its end does not move the earlier
                      // lists that older entries point to.
                      group.ids.push_back(std::move(ids));
                      entry.ids = group.ids.back().data();
                      entry.idCount = int(group.ids.back().size());
                      entry.useId = u32(useId);
                      group.entries.push_back(entry);
                      // entries is a vector and may move when it grows, so the record's pointer
                      // and count must be set again after each push_back, or the record would show
                      // freed memory.
                      group.record.entries = group.entries.data();
                      group.record.entryCount = int(group.entries.size());
                      return true;
                    }));
  host->AddStateKey("protect.team", With([this](Args& a) {
                      int which, form, kind;
                      TeamProtectGroup group{};
                      if (a.Count() != 4 || !WordInt(a, 0, &which) || !WordInt(a, 1, &form) ||
                          !WordInt(a, 2, &kind) || !FillField(a.words[3], group.name))
                        return false;
                      group.kind = u32(kind);
                      m_team[{which, form}].Add().record = group;
                      return true;
                    }));
  // Works as protect.upkeepentry does, on the team groups: the group must exist, and its index
  // counts the protect.team rows set for the same which and form.
  host->AddStateKey("protect.teamentry", With([this](Args& a) {
                      int which, form, index, useId;
                      TeamProtectEntry entry{};
                      std::vector<u32> ids;
                      if (a.Count() != 5 || !WordInt(a, 0, &which) || !WordInt(a, 1, &form) ||
                          !WordInt(a, 2, &index) || !WordInt(a, 3, &useId) || !FillField(a.words[4], entry.name) ||
                          !U32List(a, "states", &ids) || !OptU32(a, "kind", &entry.kind) ||
                          !OptU32(a, "special", &entry.special))
                        return false;
                      auto list = m_team.find({which, form});
                      if (list == m_team.end() || index < 0 || index >= int(list->second.rows.size())) return false;
                      STeam& group = list->second.rows[size_t(index)];
                      // Same order as for upkeep entries: store the ids, point the entry at them,
                      // append the entry, then renew the record's pointer and count.
                      group.ids.push_back(std::move(ids));
                      entry.stateIds = group.ids.back().data();
                      entry.stateIdCount = int(group.ids.back().size());
                      entry.useId = u32(useId);
                      group.entries.push_back(entry);
                      group.record.entries = group.entries.data();
                      group.record.entryCount = int(group.entries.size());
                      return true;
                    }));
}
