// The stand-in's containers and the entries of their cells.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contract/GameHost.h"
#include "contract/HostTypes.h"

class CStandInContainer;

class CStandInEntry final : public IViewBoxItem {
 public:
  void Op0() override {}
  u64 GetObjectId() override { return m_objectId; }
  int GetCount() override { return m_count; }
  int GetTypeId() override { return m_typeId; }
  const char* GetName() override { return m_name.c_str(); }
  int GetParam(int index) override;
  const char* GetParamText(int index) override;
  int IsLocked() override { return m_locked; }
  int GetState() override { return m_state; }
  IItemContainer* GetContainer() override;
  void Op10(int) override {}
  int GetCellIndex() override { return m_cell; }
  void Op12(int) override {}
  int GetKind() override { return m_kind; }

  u64 m_objectId = ~u64(0);
  int m_count = 1;
  int m_typeId = 0;
  int m_cell = 0;
  int m_kind = 1;
  int m_locked = 0;
  int m_state = 0;
  std::string m_name;
  std::map<int, int> m_params;
  std::map<int, std::string> m_paramTexts;
  CStandInContainer* m_pContainer = nullptr;
};

// A container tells every change to the windows attached to it (window event 0 with
// the changed cells and their count) and to the update listeners registered for
// message 1, kind 7, with it as source. Changes made while a window is told of one
// wait for the next change.
// Before it takes an item in, it asks the notify listeners registered for message 0
// or 3, kind 7, with it as source (the 24-byte put record: 8 zero bytes, the u64
// object id, the u32 cell, 4 zero bytes); one answering 0 keeps the item out.
class CStandInContainer final : public IItemContainer {
 public:
  // How the containers reach the host; set while a host is attached.
  struct Notifier {
    virtual void TellWindow(int wndId, const int* cells, int count) = 0;
    virtual void TellWatchers(CStandInContainer* container) = 0;
    // An attribute of the object of that id; 0 without one.
    virtual int ObjectAttr(u64 objectId, int attr) = 0;
    // Whether the container's put-check listeners let the object into the cell.
    virtual int AskPut(CStandInContainer* container, u64 objectId, int cell) = 0;
    // Records each move asked of a container, as the module passed it.
    virtual void TellMove(CStandInContainer* container, u64 objectId, int cell, int count) = 0;

   protected:
    ~Notifier() = default;
  };
  static Notifier* s_pNotifier;

  explicit CStandInContainer(u32 id = 0) : m_id(id) {}
  CStandInContainer(const CStandInContainer&) = delete;
  CStandInContainer& operator=(const CStandInContainer&) = delete;

  int AttachWindow(int wndId) override;
  int DetachWindow(int wndId) override;
  // Freed with the host: a window may still read a container it released.
  void Release() override { m_released = true; }
  int GetCellCount() override { return int(m_cells.size()); }
  IViewBoxItem* GetItem(int cell) override;
  IViewBoxItem* FindItem(u32 idLow, u32 idHigh) override;
  int CanAccept(IViewBoxItem* item, int cell) override;
  int PutItem(IViewBoxItem* item, int cell, int count) override;
  int TakeAllFrom(IItemContainer* other) override;
  u32 GetId() override { return m_id; }
  int GetItemCount() override;
  void BeginUse() override { ++m_uses; }
  int GetUses() const { return m_uses; }  // BeginUse less EndUse, for the tests
  void EndUse() override {
    if (m_uses > 0) --m_uses;
  }
  void SetPairedContainer(IItemContainer* other) override { m_pPaired = other; }
  IItemContainer* GetLinked() override { return m_pPaired; }
  int GetWindowId() override { return m_windows.empty() ? 0 : m_windows.front(); }
  int Query(int a, int b) override;
  int CanDrag(IViewBoxItem* item, int cell) override;

  void Resize(int cells);
  // Fills the cell (growing the container when needed); count 0 empties it. Tells
  // the change.
  CStandInEntry* Put(int cell, int typeId, int count, u64 objectId);
  // The entry leaves its cell, whole or count of it; tells the change.
  void Take(int cell, int count);
  void Changed(const std::vector<int>& cells);

  u32 m_id;
  std::vector<std::unique_ptr<CStandInEntry>> m_cells;
  std::map<std::pair<int, int>, int> m_queries;
  std::vector<int> m_windows;  // attached, in order
  int m_uses = 0;
  IItemContainer* m_pPaired = nullptr;
  bool m_released = false;
  bool m_owned = false;  // made by CreatePackage: Release frees it
  int m_canDrag = 1;      // 0: nothing may be picked up
  int m_takeAllFails = 0;  // TakeAllFrom answers 0 (the game's take-all failed)
};
