// The data centre's fight-skill lists and the helper's protect lists, set row by row
// (`set fightskill`, `set protect.*`, docs/scenario.md); rows keep the order they were
// set in. A list's records stay where they are until rows are added to that list.
#pragma once

#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "contract/GameHost.h"

class CStandInHost;

class CStandInProtectLists {
 public:
  int GetFightSkillCount(int key);
  const SFightSkillDef* GetFightSkill(int key, int index);
  const ProtectUseRecord* const* GetHpList(int occupation, int form, int* count) {
    return Pointers(m_hp, {occupation, form}, count);
  }
  const ProtectUseRecord* const* GetOneKeyList(int occupation, int form, int* count) {
    return Pointers(m_oneKey, {occupation, form}, count);
  }
  const UpkeepGroup* const* GetUpkeepList(int occupation, int form, int* count) {
    return Pointers(m_upkeep, {occupation, form}, count);
  }
  const TeamProtectGroup* const* GetTeamList(int which, int form, int* count) {
    return Pointers(m_team, {which, form}, count);
  }

  void RegisterKeys(CStandInHost* host);

 private:
  using Key = std::pair<int, int>;
  template <class Row>
  struct SRows {
    std::deque<Row> rows;  // stable places
    std::vector<const decltype(Row::record)*> pointers;
    Row& Add() {
      rows.emplace_back();
      pointers.push_back(&rows.back().record);
      return rows.back();
    }
  };
  struct SUse {
    ProtectUseRecord record{};
  };
  struct SUpkeep {
    UpkeepGroup record{};
    std::deque<std::vector<u32>> ids;
    std::vector<UpkeepEntry> entries;
  };
  struct STeam {
    TeamProtectGroup record{};
    std::deque<std::vector<u32>> ids;
    std::vector<TeamProtectEntry> entries;
  };
  template <class Row>
  static const decltype(Row::record)* const* Pointers(std::map<Key, SRows<Row>>& lists, Key key, int* count) {
    auto it = lists.find(key);
    const int n = it == lists.end() ? 0 : int(it->second.pointers.size());
    if (count) *count = n;
    return n ? it->second.pointers.data() : nullptr;
  }

  std::map<int, std::vector<SFightSkillDef>> m_fightSkills;
  std::map<Key, SRows<SUse>> m_hp;
  std::map<Key, SRows<SUse>> m_oneKey;
  std::map<Key, SRows<SUpkeep>> m_upkeep;
  std::map<Key, SRows<STeam>> m_team;
};
