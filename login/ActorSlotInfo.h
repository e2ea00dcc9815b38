// The character records of the account as the host hands them to the select screen.
#pragma once

#include "contract/GameHost.h"

// One character, a layout shared with the host (little-endian).
struct SActorSlotInfo {
  char name[32];  // GBK, zero-terminated unless it fills the field
  u32 id;         // 0: an empty slot
  u32 body;
  u32 level;  // above 119 the advanced levels
  u32 reserved44;
  u32 profession;  // 1-based
  u8 reserved52[8];
  u32 partModels[32];  // 0 or all ones: the default model of the part
  u32 partExtras[32];  // the low byte is passed on; all ones means 0
  u8 reserved316[110];
  u8 padding[2];
  u32 banned;
};
static_assert(sizeof(SActorSlotInfo) == 432 && __builtin_offsetof(SActorSlotInfo, partModels) == 60 &&
                  __builtin_offsetof(SActorSlotInfo, partExtras) == 188 &&
                  __builtin_offsetof(SActorSlotInfo, banned) == 428,
              "character record layout");

// The character list block: a 52-byte header whose first i32 is the count, then the
// records in slot order.
constexpr int kActorListHeaderBytes = 52;
constexpr int kMaxActorSlots = 3;

// Reads a list block of size bytes into slots. The count, 0..3, or -1 for a block too
// short or a count outside 0..3, when slots are left as they were. With a count of 1 to
// 3 the slots are zeroed first and filled from no more than the bytes given, as they
// came: the host is handed them back, so a name that fills its field stays whole and is
// read within its field.
int ReadActorList(const void* block, int size, SActorSlotInfo slots[kMaxActorSlots]);

// The profession's name, "" for one below 1.
const char* GetProfessionName(u32 profession);
