// What the helper's automatic parts ask of the host, each answering neutrally without
// the service.
#pragma once

#include "core/GameHost.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"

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
