#include "login/ActorSlotInfo.h"

#include <cstring>

namespace {

const char* const kProfessionNames[5] = {"战士", "法师", "幻师", "暗巫", "弓手"};

}  // namespace

int ReadActorList(const void* block, int size, SActorSlotInfo slots[kMaxActorSlots]) {
  if (!block || size < kActorListHeaderBytes) return -1;
  int32_t count;
  memcpy(&count, block, sizeof count);
  if (count < 0 || count > kMaxActorSlots) return -1;
  if (count == 0) return 0;
  memset(slots, 0, sizeof(SActorSlotInfo) * kMaxActorSlots);
  size_t bytes = size_t(size - kActorListHeaderBytes);
  if (bytes > sizeof(SActorSlotInfo) * kMaxActorSlots) bytes = sizeof(SActorSlotInfo) * kMaxActorSlots;
  memcpy(slots, static_cast<const u8*>(block) + kActorListHeaderBytes, bytes);
  return count;
}

const char* GetProfessionName(u32 profession) {
  if (profession < 1) return "";
  return kProfessionNames[(profession - 1) % 5];
}
