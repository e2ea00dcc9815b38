// A started module with pets in the stand-in: records built field by field.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/MsgIds.h"
#include "core/PetRecord.h"
#include "tests/support/ModuleFixture.h"

// Bytes as the stand-in's keys write them.
inline std::string HexOf(const void* p, size_t n) {
  std::string out;
  char two[3];
  for (size_t i = 0; i < n; ++i) {
    snprintf(two, sizeof two, "%02x", static_cast<const u8*>(p)[i]);
    out += two;
  }
  return out;
}

// A 149-byte pet record.
struct PetRecordBytes {
  std::vector<u8> bytes = std::vector<u8>(PET_RECORD_SIZE, 0);
  PetRecordBytes& U8(int at, u8 v) {
    bytes[size_t(at)] = v;
    return *this;
  }
  PetRecordBytes& U16(int at, u16 v) { return Raw(at, &v, 2); }
  PetRecordBytes& U32(int at, u32 v) { return Raw(at, &v, 4); }
  PetRecordBytes& Key(const SGuid& key) { return Raw(PET_KEY, &key, sizeof key); }
  PetRecordBytes& Name(const std::string& gbk) { return Raw(PET_NAME, gbk.data(), gbk.size()); }
  PetRecordBytes& Skill(int i, u16 id) { return U16(PET_SKILLS + i * PET_SKILL_ENTRY_SIZE, id); }
  PetRecordBytes& Raw(int at, const void* p, size_t n) {
    memcpy(bytes.data() + at, p, n);
    return *this;
  }
  std::string Hex() const { return HexOf(bytes.data(), bytes.size()); }
};

// "a:b:c:d:e" of a key, as the stand-in's keys write it.
inline std::string KeyWords(const SGuid& k) {
  return std::to_string(k.data1) + ":" + std::to_string(k.data2) + ":" + std::to_string(k.data3) + ":" +
         std::to_string(k.data4) + ":" + std::to_string(k.data5);
}

class PetsTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
  }
  // A pet of the player with a record: happy, alive, named.
  PetRecordBytes AddPet(const SGuid& key, const std::string& name, bool current = false) {
    PetRecordBytes r;
    r.Key(key).Name(name).U32(PET_HAPPINESS, 100).U32(PET_LIFE, 1000);
    Set("pet", KeyWords(key) + (current ? " current=1" : ""));
    Set("pet.record", KeyWords(key) + " " + r.Hex());
    return r;
  }
  void SetRecord(const SGuid& key, const PetRecordBytes& r) { Set("pet.record", KeyWords(key) + " " + r.Hex()); }
  void Deliver(u16 id, std::vector<u8> bytes) { m_host->m_registry.DeliverAction(id, bytes); }
  void Clear() { m_host->m_trace.Clear(); }
};
