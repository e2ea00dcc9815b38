// The eudemon's static data as the stand-in data centre answers it (`set eudemon.skilldef`,
// `attrdef`, `level`, `starring`, `comprehend`): null until one record is set.
#pragma once

#include <map>

#include "contract/GameHost.h"

class CStandInEudemonTable final : public IEudemonTable {
 public:
  const SEudemonAttrDef* GetAttrDef(int id) override { return Find(m_attrs, id); }
  const SEudemonSkillDef* GetSkillDef(int id) override { return Find(m_skills, id); }
  const SEudemonLevelDef* GetLevelDef(int level) override { return Find(m_levels, level); }
  const SStarRingDef* GetStarRingDef(int ringType) override { return Find(m_rings, ringType); }
  int GetComprehendGoldCost(int tier) override { return m_comprehend.count(tier) ? m_comprehend[tier].first : 0; }
  int GetComprehendSilverCost(int tier) override { return m_comprehend.count(tier) ? m_comprehend[tier].second : 0; }

  bool IsSet() const {
    return !m_attrs.empty() || !m_skills.empty() || !m_levels.empty() || !m_rings.empty() || !m_comprehend.empty();
  }

  std::map<int, SEudemonAttrDef> m_attrs;
  std::map<int, SEudemonSkillDef> m_skills;
  std::map<int, SEudemonLevelDef> m_levels;
  std::map<int, SStarRingDef> m_rings;
  std::map<int, std::pair<int, int>> m_comprehend;  // tier: gold, silver

 private:
  template <class T>
  static const T* Find(const std::map<int, T>& records, int key) {
    auto it = records.find(key);
    return it == records.end() ? nullptr : &it->second;
  }
};
