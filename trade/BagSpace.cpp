#include "trade/BagSpace.h"

#include "core/HostHelpers.h"
#include "core/Utility.h"

namespace {

constexpr size_t kTipMax = 63;

}  // namespace

int64_t BagSlotsFor(int64_t count, int stack) { return (count + stack - 1) / stack; }

int CheckedItemStack(int itemId, BagTipSink tip) {
  const int stack = GetItemMaxStack(itemId);
  if (stack != 0) return stack;
  tip("所选物品数据有误, 请与客服联系!");
  return 0;
}

bool CheckFreeBagSlots(int64_t need, BagTipSink tip) {
  if (CountFreeBagSlots() >= need) return true;
  tip(StrFormatCut(kTipMax, "背包空间不足, 请确认背包有 %d 个空位!", ClampToInt(need)).c_str());
  return false;
}

bool CheckItemBagSpace(int itemId, int64_t count, BagTipSink tip) {
  const int stack = CheckedItemStack(itemId, tip);
  return stack > 0 && CheckFreeBagSlots(BagSlotsFor(count, stack), tip);
}
