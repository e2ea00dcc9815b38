// The stand-in's data objects of IGameData::GetService: states, equipment, bags,
// hostility, summons, power, metasouls, the eudemon's cells and the camp.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "contract/GameHost.h"
#include "contract/HostTypes.h"
#include "platform/host/StandInActors.h"
#include "platform/host/StandInGameStateContainers.h"

class CStandInStateList final : public IStateList {
 public:
  int GetCount() override { return int(m_entries.size()); }
  const SStateEntry* GetEntry(int index) override;
  int HasState(int stateId) override;
  const char* GetName(int index) override { return CStandInStateTexts::Name(m_pTexts, GetEntry(index)); }
  const char* GetDesc(int index) override { return CStandInStateTexts::Desc(m_pTexts, GetEntry(index)); }
  int Request(int kind, const u64* objectId, int size) override {
    return CStandInStateTexts::Request(m_pTexts, kind, objectId, size);
  }
  u32 GetFlags(int index) override {
    return index >= 0 && index < int(m_flags.size()) ? m_flags[size_t(index)] : 0;
  }
  std::vector<SStateEntry> m_entries;
  std::vector<u32> m_flags;  // by entry, `flags=`; entries past its end have none
  const CStandInStateTexts* m_pTexts = nullptr;  // null: no texts, requests refused
};

// `chain CELL durability= skill=`: the soul chains on the worn equipment.
class CStandInChainInfo final : public IChainInfo {
 public:
  struct SChain {
    int durability = 0;
    int skill = 0;
  };
  int HasChain(int cell) override { return m_chains.count(cell) ? 1 : 0; }
  int GetDurability(int cell) override { return m_chains.count(cell) ? m_chains[cell].durability : 0; }
  int GetSoulLinkSkill(int cell) override { return m_chains.count(cell) ? m_chains[cell].skill : 0; }
  std::map<int, SChain> m_chains;
};

class CStandInEquipData final : public IEquipData {
 public:
  IItemContainer* GetPackage() override { return &m_equipped; }
  int GetOpenCellCount() override { return m_equipped.GetCellCount(); }
  IItemContainer* GetEquipped() override { return &m_equipped; }
  IItemContainer* GetContainer(int index) override;
  IItemContainer* GetAvatarContainer(int key) override { return GetContainer(key); }
  // Null until a chain is set.
  IChainInfo* GetChainInfo() override { return m_chain.m_chains.empty() ? nullptr : &m_chain; }
  CStandInContainer m_equipped;
  CStandInChainInfo m_chain;
  std::map<int, CStandInContainer> m_containers;
};

class CStandInBagData final : public IBagData {
 public:
  IItemContainer* GetPackage() override { return &m_mainBag; }
  int GetOpenCellCount() override { return m_openCells < 0 ? m_mainBag.GetCellCount() : m_openCells; }
  int m_openCells = -1;  // -1: every cell
  int GetItemCount(int itemTypeId) override;  // summed over the main bag
  int CountItems(u32 itemTypeId, int amount) override;
  IItemContainer* GetMainBag() override { return &m_mainBag; }
  CStandInContainer m_mainBag;
};

class CStandInHostility final : public IHostility {
 public:
  int QueryHostility(IGameObject* character) override;
  int GetAreaKind() override { return m_areaKind; }
  int GetPkMode() override { return m_pkMode; }
  int NextPkMode() override;  // the next of the seven modes, after the last the first
  int m_areaKind = 0;
  int m_pkMode = 0;
  std::set<u64> m_enemies;
};

class CStandInSummonList final : public ISummonList {
 public:
  int GetCount() override { return int(m_ids.size()); }
  u64 GetId(int index) override;
  std::vector<u64> m_ids;
};

class CStandInPowerData final : public IPowerData {
 public:
  int GetFlag1() override { return m_flag1; }
  int GetFlag2() override { return m_flag2; }
  int Op2() override { return 0; }
  int Op3() override { return 0; }
  int Op4() override { return 0; }
  int Op5() override { return 0; }
  int Op6() override { return 0; }
  int Op7() override { return 0; }
  int Op8() override { return 0; }
  int Op9() override { return 0; }
  int Op10() override { return 0; }
  int Op11() override { return 0; }
  int Op12() override { return m_op12; }
  int m_flag1 = 0;
  int m_flag2 = 0;
  int m_op12 = 0;
};

// "metasoul.cell": the twelve metasoul slots of the equipment.
class CStandInMetasoulService final : public IMetasoulService {
 public:
  CStandInMetasoulService() { m_equipped.Resize(12); }
  IItemContainer* GetEquippedList() override { return &m_equipped; }
  CStandInContainer m_equipped;
};

// Data objects 33 (the eudemon's star ring and seven skills) and 34 (the skill depot);
// the game data serves each once a key set it.
class CStandInEudemonData final : public IDataService {
 public:
  explicit CStandInEudemonData(int cells) { m_cells.Resize(cells); }
  IItemContainer* GetPackage() override { return &m_cells; }
  int GetOpenCellCount() override { return m_openCells < 0 ? m_cells.GetCellCount() : m_openCells; }
  CStandInContainer m_cells;
  int m_openCells = -1;  // -1: every cell
};

class CStandInCultivation final : public ICultivationData {
 public:
  int GetCamp() override { return m_camp; }
  int GetCultivationLevel() override { return m_level; }
  int GetCultivationExp() override { return m_exp; }
  const char* GetLevelText() override { return m_levelText; }
  int m_camp = 0;
  int m_level = 0;
  int m_exp = 0;
  char m_levelText[64] = {};
};
