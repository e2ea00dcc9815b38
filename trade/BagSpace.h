// The bag-space check every purchase makes before it asks the server: the item's largest
// stack, the main-bag slots the count fills and the tip when the bag is short of them.
// Each buyer keeps its own counts and where its tips go.
#pragma once

#include <cstdint>

// Where a check's tips go: the message centre's tip or a system message.
using BagTipSink = void (*)(const char* text);

// The main-bag slots that count items of that largest stack fill, rounded up.
int64_t BagSlotsFor(int64_t count, int stack);
// The item's largest stack; 0 when it has none (bad item data), after
// "所选物品数据有误, 请与客服联系!" to tip.
int CheckedItemStack(int itemId, BagTipSink tip);
// Whether the main bag has need free slots; when it has fewer, tip hears
// "背包空间不足, 请确认背包有 %d 个空位!" with need, as a 64-byte buffer holds it.
bool CheckFreeBagSlots(int64_t need, BagTipSink tip);
// The whole check for count items of one item: its stack, then the slots they fill.
bool CheckItemBagSpace(int itemId, int64_t count, BagTipSink tip);
