#include "equipcraft/EquipOccpBaseWnd.h"

#include "core/HostHelpers.h"

IGameObject* CEquipOccpBaseWnd::FindItemByGuid(u32 low, u32 high) { return FindObject(low, high); }

IBitmap* CEquipOccpBaseWnd::GetItemIcon(u32 itemTypeId) { return ::GetItemIcon(int(itemTypeId)); }
