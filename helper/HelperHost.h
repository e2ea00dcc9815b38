// What the helper's automatic parts ask of the host, each answering neutrally without
// the service.
#pragma once

#include "contract/GameHost.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"

// The share of hp in maximum in percent, truncated toward zero, computed in floating
// point; the caller has checked the maximum. Capped to the int range before the
// conversion, which values from the host at their extremes would overflow.
inline int HpPercentOf(int hp, int maximum) {
  const double percent = double(hp) / double(maximum) * 100.0;
  return percent >= 2147483647.0 ? 2147483647 : percent <= -2147483648.0 ? int(-2147483647 - 1) : int(percent);
}

// The bag's count of an item type; 0 without the bag.
inline int HelperBagCount(u32 itemTypeId) {
  auto* bag = static_cast<IBagData*>(GetDataObject(GameData(), DATA_BAGS));
  return bag ? bag->GetItemCount(int(itemTypeId)) : 0;
}

// False without the area service: the check in hand then does nothing.
inline bool ReadAreaKind(int* kind) {
  auto* area = static_cast<IHostility*>(GetDataObject(GameData(), DATA_HOSTILITY));
  if (!area) return false;
  *kind = area->GetAreaKind();
  return true;
}

// The token level of the three-sovereigns token (low byte); 0 without the service.
inline int TokenLevel() {
  auto* vip = static_cast<IVipService*>(GetDataObject(GameData(), DATA_VIP));
  return vip ? vip->GetTokenLevel() & 0xFF : 0;
}

// The item used by the bag window, one of that type.
inline void UseBagItem(u32 itemTypeId) {
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(130, 5, int(itemTypeId), 0);
}
