// The sub-objects an item object carries (growth, horse, avatar, metasoul, soul
// refine, weapon soul, engraving), each a set of named values that `set object.part`
// fills; an unset value reads 0.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contract/GameHost.h"

// Looks names up with find, not operator[], so reading never adds an entry, and a value that was
// set to 0 reads the same as one never set. The destructor is not virtual, so a part must not be
// deleted through a CStandInValues pointer.
class CStandInValues {
 public:
  int Value(const std::string& name) const {
    auto it = m_values.find(name);
    return it == m_values.end() ? 0 : it->second;
  }
  // name.N, as "prop.3".
  int Indexed(const char* name, int index) const { return Value(std::string(name) + "." + std::to_string(index)); }

  // Holds plain names and indexed ones side by side; Indexed("slot", 2) reads the entry "slot.2".
  std::map<std::string, int> m_values;
  std::string m_text;
};

class CStandInGrowth final : public IGrowthInfo, public CStandInValues {
 public:
  int GetLevel() override { return Value("level"); }
  int GetGrowth() override { return Value("growth"); }
  int GetGrowthNeeded() override { return Value("needed"); }
  int IsActivated() override { return Value("active"); }
  int GetValue(int index) override { return Indexed("value", index); }
  int GetSlotState(int index) override { return Indexed("slot", index); }
};

class CStandInHorse final : public IHorseData, public CStandInValues {
 public:
  int GetHorseType() override { return Value("type"); }
  int IsDivine() override { return Value("divine"); }
  int GetIntimacy() override { return Value("intimacy"); }
  int GetExp() override { return Value("exp"); }
  // A stored -1 comes out as 0xFFFFFFFF, so a negative int can set the top bit.
  u32 GetRidingSkills() override { return u32(Value("skills")); }
};

class CStandInAvatar final : public IAvatarInfo, public CStandInValues {
 public:
  i32 GetExpireTime() override { return Value("expire"); }
  int IsEverEquipped() override { return Value("worn"); }
  // The pointer leads to the member itself, so it lives as long as this avatar. Filling m_soulKey
  // is not enough: while "soul" is 0 the answer stays null.
  const SGuid* GetSoulKey() override { return HasSoul() ? &m_soulKey : nullptr; }
  int HasSoul() override { return Value("soul"); }
  SGuid m_soulKey;
};

class CStandInMetasoulSlot final : public IMetasoulSlot {
 public:
  const char* GetName() override { return m_name.c_str(); }
  int GetCode() override { return m_code; }
  std::string m_name;
  int m_code = 0;
};

class CStandInMetasoul final : public IMetasoul, public CStandInValues {
 public:
  int GetProp(int id) override { return Indexed("prop", id); }
  // An index with no entry answers null. Map nodes keep their address, so a slot handed out stays
  // valid while other slots are added.
  IMetasoulSlot* GetSlot(int index) override {
    auto it = m_slots.find(index);
    return it == m_slots.end() ? nullptr : &it->second;
  }
  int GetStage() override { return Value("stage"); }
  int GetEfficiencyLevel() override { return Value("efficiency"); }
  int GetSlotParam() override { return Value("param"); }
  // Widened through u32 so that a negative value is not sign-extended: -1 gives
  // 0x00000000FFFFFFFF. The high half is therefore always 0.
  u64 GetItemGuid() override { return u64(u32(Value("guid"))); }
  int GetForm() override { return Value("form"); }
  int GetState() override { return Value("state"); }
  int IsEnabled() override { return Value("enabled"); }
  std::map<int, CStandInMetasoulSlot> m_slots;
};

class CStandInSoulRefine final : public ISoulRefine, public CStandInValues {
 public:
  int IsRefining() override { return Value("refining"); }
  int GetExp() override { return Value("exp"); }
  int GetMaxExp() override { return Value("max"); }
};

class CStandInWeaponSoul final : public IWeaponSoul, public CStandInValues {
 public:
  int GetState() override { return Value("state"); }
  int IsHoly() override { return Value("holy"); }
  int GetAttrValue(int index) override { return Indexed("attr", index); }
};

class CStandInEngraving final : public IEngraving, public CStandInValues {
 public:
  // Reads m_text rather than the named values; without a text it is an empty string, not null.
  const char* GetText() override { return m_text.c_str(); }
};

// The parts of one item; a part that was never set is absent (null).
struct CStandInItemParts {
  std::unique_ptr<CStandInGrowth> growth;
  std::unique_ptr<CStandInHorse> horse;
  std::unique_ptr<CStandInAvatar> avatar;
  std::unique_ptr<CStandInMetasoul> metasoul;
  std::unique_ptr<CStandInSoulRefine> soulRefine;
  std::unique_ptr<CStandInWeaponSoul> weaponSoul;
  std::unique_ptr<CStandInEngraving> engraving;

  // The part of that name, made when first asked for; null for an unknown name.
  CStandInValues* Make(const std::string& name) {
    // Names match exactly, in lower case. The returned pointer is the CStandInValues base inside
    // the part, which stays owned by its unique_ptr here.
    if (name == "growth") return Ensure(growth);
    if (name == "horse") return Ensure(horse);
    if (name == "avatar") return Ensure(avatar);
    if (name == "metasoul") return Ensure(metasoul);
    if (name == "soulrefine") return Ensure(soulRefine);
    if (name == "weaponsoul") return Ensure(weaponSoul);
    if (name == "engraving") return Ensure(engraving);
    return nullptr;
  }

 private:
  template <class T>
  static T* Ensure(std::unique_ptr<T>& part) {
    // A second call finds the part already there and returns it, so values set earlier are kept.
    if (!part) part = std::make_unique<T>();
    return part.get();
  }
};
