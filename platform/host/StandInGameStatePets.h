// The stand-in's pet data of the player.
#pragma once

#include <memory>
#include <vector>

#include "contract/GameHost.h"
#include "contract/HostTypes.h"
#include "platform/host/StandInActors.h"
#include "platform/host/StandInGameStateObjects.h"

// Holds the player's pets as plain public fields and answers the IPetData calls from them. The
// current and main keys go out as pointers into this object while their m_has flags are set and as
// null otherwise, so code that sets a key must set its flag too. Calls to find, summon, recall or
// release a pet and the quick-summon key pass straight to m_more.
class CStandInPetData final : public IPetData {
 public:
  int IsLoaded() override { return m_loaded; }
  IPetInfo* GetPetInfo(const SGuid* key) override;
  const SGuid* GetCurrentPetGuid() override { return m_hasCurrent ? &m_current : nullptr; }
  SGuid m_main{};
  bool m_hasMain = false;
  u64 GetSummonedPetId() override { return m_summoned; }
  const SGuid* GetPetKeys(int* count) override;
  const void* GetPet(const SGuid* key) override { return m_more.Find(key); }
  int Summon(const SGuid* key) override { return m_more.Summon(key); }
  int Recall(const SGuid* key) override { return m_more.Recall(key); }
  int Release(const SGuid* key) override { return m_more.Release(key); }
  int SetQuickSummonKey(const SGuid* key) override { return m_more.SetQuick(key); }
  const SGuid* GetQuickSummonKey() override { return m_more.Quick(); }
  IItemContainer* GetPetEquipment(const SGuid* key) override;
  const SGuid* GetMainPetGuid() override { return m_hasMain ? &m_main : nullptr; }
  CStandInPetActions m_more;
  std::vector<SGuid> m_keys;

  CStandInPetInfo* AddPet(const SGuid& key);

  int m_loaded = 1;
  // Pets are allocated one by one, so a pointer to one survives growth of the vector.
  std::vector<std::unique_ptr<CStandInPetInfo>> m_pets;
  bool m_hasCurrent = false;
  SGuid m_current;
  u64 m_summoned = ~u64(0);
};
