// Item containers (bags, worn equipment, craft cells, warehouses …), the items their
// cells hold, and the services that make containers and use items.
#pragma once

#include "contract/HostTypes.h"

// What a view box shows; the host's container entries are such items. Unnamed slots are
// the host's own.
HOST_INTERFACE IViewBoxItem {
  virtual void Op0() = 0;
  virtual u64 GetObjectId() = 0;  // all ones: none
  virtual int GetCount() = 0;
  virtual int GetTypeId() = 0;
  virtual const char* GetName() = 0;
  virtual int GetParam(int index) = 0;         // 7 refine level, 9 and 10 prefix kind and level
  virtual const char* GetParamText(int index) = 0;  // 11: the attribute text
  virtual int IsLocked() = 0;
  virtual int GetState() = 0;
  virtual IItemContainer* GetContainer() = 0;  // the container that holds it
  virtual void Op10(int value) = 0;
  virtual int GetCellIndex() = 0;
  virtual void Op12(int value) = 0;
  virtual int GetKind() = 0;  // 1 or 2 item, 3 skill, 103 a reference

 protected:
  ~IViewBoxItem() = default;
};

// In slot order. A window attached with AttachWindow receives window event 0 with
// (int* changed cells, count) on every change until DetachWindow; update listeners
// registered for message 1 (kind 7) with the container as source hear of it too.
HOST_INTERFACE IItemContainer {
  virtual int AttachWindow(int wndId) = 0;
  virtual int DetachWindow(int wndId) = 0;
  virtual void Release() = 0;  // frees a container that IPackageService::CreatePackage made
  virtual int GetCellCount() = 0;
  virtual IViewBoxItem* GetItem(int cell) = 0;  // null for an empty cell
  virtual IViewBoxItem* FindItem(u32 idLow, u32 idHigh) = 0;
  virtual int CanAccept(IViewBoxItem* item, int cell) = 0;
  // Moves count of the item (from any container) into the cell, -1 the first free one.
  virtual int PutItem(IViewBoxItem* item, int cell, int count) = 0;
  virtual int TakeAllFrom(IItemContainer* other) = 0;
  virtual u32 GetId() = 0;
  virtual int GetItemCount() = 0;  // used cells
  virtual void BeginUse() = 0;     // a window using it is shown
  virtual void EndUse() = 0;       // … and hidden
  virtual void SetPairedContainer(IItemContainer* other) = 0;  // right-click transfers go there
  virtual IItemContainer* GetLinked() = 0;
  virtual int GetWindowId() = 0;
  virtual int Query(int a, int b) = 0;
  // Whether the item in that cell may be picked up now.
  virtual int CanDrag(IViewBoxItem* item, int cell) = 0;

 protected:
  ~IItemContainer() = default;
};

// The description IPackageService::CreatePackage takes (20 bytes).
struct CPackageDesc {
  u32 dwPackageId = 0;
  u32 dwCellCount = 0;
  u32 dwFlagA = 1;
  u32 dwFlagB = 1;
  u32 dwMode = 0;
};
static_assert(sizeof(CPackageDesc) == 20, "package description layout");

HOST_INTERFACE IPackageService {
  virtual IItemContainer* GetPackage(u32 packageId) = 0;  // null when unknown
  // A new container the caller owns (IItemContainer::Release); null when refused.
  virtual IItemContainer* CreatePackage(const CPackageDesc* desc, int size) = 0;

 protected:
  ~IPackageService() = default;
};

// An item effect's record (IItemUseService::GetEffect); the rest of it is the host's.
struct SItemEffectDef {
  i32 reserved0[66];
  i32 targetMode;  // 2 to 4: the game asks the player for a target
};
static_assert(offsetof(SItemEffectDef, targetMode) == 264, "item effect record layout");

// What using an item does: its effect record, whether the player may use the item (by
// its id) now, and the use itself. The position is the player's, x in its low and y in
// its high 16 bits.
HOST_INTERFACE IItemUseService {
  virtual const void* GetEffect(int effectKey) = 0;  // an SItemEffectDef; null when unknown
  virtual int CanUse(u32 idLow, u32 idHigh, u32 playerLow, u32 playerHigh, u32 position) = 0;
  virtual int Use(u32 idLow, u32 idHigh, u32 playerLow, u32 playerHigh, u32 position) = 0;

 protected:
  ~IItemUseService() = default;
};
