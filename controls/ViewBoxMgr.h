// The object that owns the cells of one window (or one group in it): what each cell
// shows, clicks, drags and drops between cells, tooltips and sounds. Derived
// managers bind it to their data.
#pragma once

#include <string>
#include <vector>

#include "contract/GameHost.h"
#include "itemdesc/MetasoulToolTipBuilder.h"

class CViewBoxButtonBase;
class XTooltipGroup;

// Cells report to their manager by index, and managers exchange items through this same interface.
// The destructor is protected and not virtual, so an object cannot be deleted through an
// IViewBoxMgr pointer.
class IViewBoxMgr {
 public:
  virtual void AddCell(CViewBoxButtonBase* cell) = 0;
  virtual CViewBoxButtonBase* GetCell(int index) = 0;
  virtual IViewBoxItem* GetCellItem(int index) = 0;
  virtual const char* GetCellTipText(int index) = 0;
  // During a drop this is called on the target manager, while the item may come from another
  // manager.
  virtual int MoveItem(IViewBoxItem* item, int index, int count) = 0;
  virtual void RemoveItem(IViewBoxItem* item) = 0;
  // DropOnCell asks the target before anything moves; 0 ends the drop there and leaves the drag on
  // the cursor.
  virtual int CanAccept(IViewBoxItem* item, int index) = 0;
  virtual int CheckCell(IViewBoxItem* item, int index) = 0;
  // BeginDrag asks this before it touches the cursor, so 0 leaves the cursor as it was.
  virtual int CanDrag(IViewBoxItem* item, int index) = 0;
  virtual void SetCellCount(int n) = 0;
  virtual int GetCellCount() = 0;
  virtual void UpdateCellVisibility() = 0;
  virtual void RefreshCells(int index) = 0;  // -1: all
  virtual void OnDragBegin(int index) = 0;
  virtual void OnDragEnd(int index) = 0;
  virtual void AttachWindow(int wndId) = 0;
  virtual void DetachWindow(int wndId) = 0;
  virtual int OnCellMouseUp(u32 button, u32 keys, int x, int y, int index) = 0;
  virtual int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) = 0;
  virtual int OnCellMouseMove(u32 button, u32 keys, int x, int y, int index) = 0;
  virtual int Op20(u32 button, u32 keys, int x, int y, int index) = 0;
  virtual int ShowCellTip(int index) = 0;
  virtual int HideCellTip(int index) = 0;
  virtual int GetMgrKind() = 0;
  virtual int ResetState() = 0;

 protected:
  ~IViewBoxMgr() = default;
};

class CViewBoxMgr : public IViewBoxMgr {
 public:
  CViewBoxMgr();
  CViewBoxMgr(const CViewBoxMgr&) = delete;
  CViewBoxMgr& operator=(const CViewBoxMgr&) = delete;

  void AddCell(CViewBoxButtonBase* cell) override;
  CViewBoxButtonBase* GetCell(int index) override;
  // The pointer returned here leads into m_tipText, so it holds only until the next call that
  // builds a text; copy it to keep it.
  const char* GetCellTipText(int index) override;
  void OnDragBegin(int) override {}
  void OnDragEnd(int) override {}
  void AttachWindow(int) override {}
  void DetachWindow(int) override {}
  int OnCellMouseUp(u32, u32, int, int, int) override { return 0; }
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;
  int OnCellMouseMove(u32, u32, int, int, int) override { return 0; }
  int Op20(u32, u32, int, int, int) override { return 0; }
  int ShowCellTip(int index) override;
  int HideCellTip(int index) override;
  // BuildTipText compares this with 4 to choose between two sections, so an override also changes
  // tooltip content.
  int GetMgrKind() override { return 5; }
  int ResetState() override { return -1; }

  virtual const char* GetTipTextByGuid(int itemTypeId, u64 objectId);
  virtual const char* GetItemTipText(IViewBoxItem* item);
  virtual const char* GetItemDesc(IGameObject* item);
  virtual const char* GetDescText();
  virtual const char* BuildTipText(const SItemDef* record);
  virtual void PlayPickSound(int kind, int id);
  virtual void PlayPickSoundOf(IViewBoxItem* item);
  virtual void PlayDropSound(int kind, int id);
  virtual void PlayDropSoundOf(IViewBoxItem* item);
  virtual void BeginDrag(int index);
  virtual const char* GetMetasoulTip(int index, int fromWarSoul);
  // Lets a derived manager drop section 36 from the tips of main type 1, sub types 16 and 17.
  virtual int WantsExtraSection(int) { return 1; }

  // A drop of the held drag onto one of this manager's cells; 1 when the item moved.
  int DropOnCell(int index);
  // Places the system tooltip beside the hovered cell, a second box under it.
  void ShowTipTexts(const char* text, const char* second);

  int GetHoveredIndex() const { return m_nHovered; }
  int GetCellsAdded() const { return int(m_cells.size()); }
  XTooltipGroup* GetTipGroup() const { return m_pTipGroup; }

 protected:
  // Not virtual, because the interface's destructor is not; a derived manager has to be destroyed
  // as its own type.
  ~CViewBoxMgr();
  void SetTipText(const char* text) { m_tipText = text ? text : ""; }

  // A cell's position here is the index it was given in AddCell, so reordering or erasing entries
  // would break the link.
  std::vector<CViewBoxButtonBase*> m_cells;  // the window owns them
  std::string m_descText;
  std::string m_tipText;
  // Borrowed from the desktop, never freed here. ShowCellTip sets it for equipment with a
  // metasoul, and HideOwnGroup resets it to null.
  XTooltipGroup* m_pTipGroup = nullptr;
  CMetasoulToolTipBuilder m_metasoulBuilder;
  // Written by ShowCellTip and read by ShowTipTexts to find the cell to place the tip beside;
  // hiding the tip does not reset it.
  int m_nHovered = 0;
  // 1 only while GetItemDesc runs BuildTipText, which then leaves out the optional leading
  // sections.
  int m_nBusy = 0;

 private:
  // Once set it stays set, so it means that a drag was started at some time, not that one is
  // running.
  bool m_bDragStarted = false;
  void PlaySound(int kind, int id, int action);
  void HideOwnGroup();
};
