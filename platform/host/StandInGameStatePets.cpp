// The stand-in's pets: the player's pet data and their `set` keys.
#include "platform/host/StandInGameStatePets.h"

#include "platform/host/Hex.h"
#include "platform/host/StandInGameState.h"
#include "platform/host/StandInHost.h"
#include "platform/host/StateArgs.h"

// Keys are compared by value, so the caller may pass its own copy. A null or unknown key answers
// null.
IPetInfo* CStandInPetData::GetPetInfo(const SGuid* key) {
  if (!key) return nullptr;
  for (auto& pet : m_pets) {
    if (pet->m_key == *key) return pet.get();
  }
  return nullptr;
}

const SGuid* CStandInPetData::GetPetKeys(int* count) {
  // The array is rebuilt at each call, in the order the pets were added. The pointer returned
  // earlier is no longer good after another call, and with no pets the answer is null with a count
  // of 0.
  m_keys.clear();
  for (const auto& pet : m_pets) m_keys.push_back(pet->m_key);
  if (count) *count = int(m_keys.size());
  return m_keys.empty() ? nullptr : m_keys.data();
}

CStandInPetInfo* CStandInPetData::AddPet(const SGuid& key) {
  // A known key returns the pet already there, so no key occurs twice. The downcast holds because
  // m_pets has only CStandInPetInfo elements.
  if (IPetInfo* known = GetPetInfo(&key)) return static_cast<CStandInPetInfo*>(known);
  // Each pet is allocated on its own, so pointers handed out stay good when the vector grows.
  m_pets.push_back(std::make_unique<CStandInPetInfo>());
  m_pets.back()->m_key = key;
  m_pets.back()->m_pRecords = &m_more;
  return m_pets.back().get();
}

void CStandInGameState::RegisterPetKeys() {
  CStandInHost* host = m_pHost;
  host->AddStateKey("pets.loaded", With([this](Args& a) { return a.Count() == 1 && WordInt(a, 0, &m_pets.m_loaded); }));
  host->AddStateKey("pet", With([this](Args& a) {
                      SGuid key;
                      int current = 0, main = 0;
                      // All options are parsed before anything changes, so a refused line leaves
                      // the pets untouched.
                      if (a.Count() != 1 || !ParseGuid(a.words[0], &key) || !OptInt(a, "current", &current) ||
                          !OptInt(a, "main", &main))
                        return false;
                      m_pets.AddPet(key);
                      // Zero does not clear anything: a pet stays current until another one is
                      // named with current=1, and main works the same way.
                      if (current) {
                        m_pets.m_current = key;
                        m_pets.m_hasCurrent = true;
                      }
                      if (main) {
                        m_pets.m_main = key;
                        m_pets.m_hasMain = true;
                      }
                      return true;
                    }));
  host->AddStateKey("soul.props", With([this](Args& a) {
                      SGuid key;
                      std::vector<int> values;
                      if (a.Count() != 2 || !ParseGuid(a.words[0], &key) || !IntList(a.words[1], &values, 64))
                        return false;
                      // The module reads up to the 44 values of a pet's computation.
                      if (values.size() < 44) values.resize(44, 0);
                      auto& props = m_dataCenter.m_soulProps;
                      // The properties are a list of pairs, so a known key is searched for and
                      // overwritten in place; appending without this search would leave two rows
                      // for one soul.
                      for (auto& [soul, known] : props) {
                        if (soul == key) {
                          known.assign(values.begin(), values.end());
                          return true;
                        }
                      }
                      props.emplace_back(key, std::vector<i32>(values.begin(), values.end()));
                      return true;
                    }));
  host->AddStateKey("soul.direction", With([this](Args& a) {
                      int stage;
                      std::vector<u8> bytes;
                      if (a.Count() != 2 || !WordInt(a, 0, &stage) || stage < 0 || stage > 255 ||
                          !ParseHex(a.words[1], &bytes))
                        return false;
                      // A direction definition is read whole: zero behind a shorter one.
                      if (bytes.size() < sizeof(SSoulDirectionDef)) bytes.resize(sizeof(SSoulDirectionDef), 0);
                      // The stage is the record's argument, so each stage has a definition of its
                      // own. The bytes are moved and must not be used after this call.
                      m_dataCenter.m_records.Set("GetSoulExtraPropC", {stage}, std::move(bytes));
                      return true;
                    }));
  host->AddStateKey("pet.summoned",
                    With([this](Args& a) { return a.Count() == 1 && ToId(a.words[0], &m_pets.m_summoned); }));
}
