// The host helpers of the player's pets, war souls and mounts.
#include "core/HostHelpers.h"

#include "core/HostHelpersShared.h"
#include "core/HostPtr.h"

using namespace hosthelpers;

namespace {

// The summoned pet's character, when the object table has it.
IGameObject* SummonedCharacter(IPetData* pets) {
  u64 id = pets->GetSummonedPetId();
  return FindCharacter(Low(id), High(id));
}

}  // namespace

IPetData* GetPetData() { return Data<IPetData>(DATA_PETS); }

IPetInfo* GetCurrentPetInfo() {
  IPetData* pets = GetPetData();
  const SGuid* current = pets ? pets->GetCurrentPetGuid() : nullptr;
  return current ? pets->GetPetInfo(current) : nullptr;
}

IPetInfo* GetPetInfo(const SGuid* key) {
  IPetData* pets = GetPetData();
  if (!pets || !key) return nullptr;
  IPetInfo* current = GetCurrentPetInfo();
  const SGuid* currentKey = current ? current->GetKey() : nullptr;
  // The summoned pet's live object knows more than the stored info.
  if (currentKey && *currentKey == *key) {
    IGameObject* pet = SummonedCharacter(pets);
    return pet ? pet->GetPetInfo() : nullptr;
  }
  return pets->GetPetInfo(key);
}

IGameObject* GetCurrentPet() {
  IPetData* pets = GetPetData();
  IGameObject* pet = pets ? SummonedCharacter(pets) : nullptr;
  return pet && pet->GetKindInfo()->GetKind() == OBJKIND_PET ? pet : nullptr;
}

int CountSummonedPets(IGameData* data) {
  ISummonList* list = Data<ISummonList>(data, DATA_SUMMONS);
  if (!list) return 0;
  int n = 0;
  for (int i = 0, count = list->GetCount(); i < count; ++i) {
    u64 id = list->GetId(i);
    if (FindObject(Low(id), High(id))) ++n;
  }
  return n;
}

IMountData* GetMountData() {
  return Data<IMountData>(DATA_MOUNTS);
}

IPetInfo* CHostHelper::GetWarSoulInfo(const SGuid* key) {
  IPetData* pets = key ? GetPetData() : nullptr;
  return pets ? pets->GetPetInfo(key) : nullptr;
}
