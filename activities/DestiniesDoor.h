// What the destiny-door window (1000014) is made of: one door with its prize cell, name,
// button and animations; the table of every prize doors of a material can hold; the
// prize cell with its name tooltip; the door button that shows the shared pictures.
#pragma once

#include <string>
#include <vector>

#include "controls/ButtonEx.h"
#include "controls/ViewBoxButtonBase.h"
#include "platform/orlith/Signal.h"

class WndCAnimateX;

// Door materials: wood, iron, copper, silver, gold.
enum : int { DOOR_KIND_COUNT = 5 };

// A prize cell: hovering shows the prize's name.
class CDoorItemCell : public CViewBoxButtonBase {
 public:
  void OnMouseEnter() override;
  // A null text changes nothing.
  virtual void SetName(const char* text);
  const std::string& GetName() const { return m_name; }

 private:
  std::string m_name;
};

// A closed door: it shows only the shared door pictures, which it never loads or
// gives back through the layout.
class CDoorButton : public CButtonEx {
 public:
  BOOL LoadAllImage() override { return TRUE; }
  void ReleaseAllImage() override {}

  // The ten pictures (normal; hover and pressed) of the five materials, loaded by the
  // first door and kept while the module runs.
  static void LoadDoorImages();
  // At the module's stop, once the windows have gone: the module may be unloaded, and
  // a later start loads them again.
  static void ReleaseDoorImages();
  static IBitmap* DoorImage(int kind, bool hover);
};

// One door of the window; inert until Init has been given all its controls.
class CDestiniesDoor : public SlotHolder {
 public:
  static constexpr const char* kShufflePack = "res\\magic\\818.mfp";
  static constexpr const char* kHilitePack = "res\\magic\\824.mfp";

  CDestiniesDoor();
  ~CDestiniesDoor() override = default;

  void Init(int index, CDoorItemCell* itemCell, XWindow* nameText, CDoorButton* button, WndCAnimateX* openAnim,
            WndCAnimateX* shuffleAnim, WndCAnimateX* hiliteAnim, WndCAnimateX* idleAnim);
  // A kind outside 0..4 is wood.
  void SetKind(int kind);
  void SetItem(u32 itemTypeId, u32 count);
  void Reveal(int chosenDoor);
  void PlayShuffle();
  static void PlayAnim(WndCAnimateX* anim, int first, int last, int mode, int delay);
  void OnDoorClick();

  int GetIndex() const { return m_nIndex; }
  int GetKind() const { return m_nKind; }
  u32 GetItemId() const { return m_dwItemId; }
  u32 GetCount() const { return m_dwCount; }

 private:
  CDoorItemCell* m_pItemCell = nullptr;
  XWindow* m_pNameText = nullptr;
  CDoorButton* m_pButton = nullptr;
  WndCAnimateX* m_pOpenAnim = nullptr;
  WndCAnimateX* m_pShuffleAnim = nullptr;
  WndCAnimateX* m_pHiliteAnim = nullptr;
  WndCAnimateX* m_pIdleAnim = nullptr;  // may be null
  int m_nKind = 0;
  int m_nIndex = -1;
  u32 m_dwItemId = 0;
  u32 m_dwCount = 0;
};

// The prize table of the layout type "DoorItemViewTable": not a window, its cells are
// children of the window.
class CDoorItemViewTable {
 public:
  // "DoorGoodsCount" (five ints: the cells shown per material), "ViewCount" (cells, 0),
  // "RowCount" (cells per row; below 1 taken as 1). 0 when a cell cannot be made.
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
  void ShowCount(int kind);
  void SetCell(int index, u32 itemTypeId);
  int GetCount() const { return int(m_cells.size()); }
  bool IsFilled() const { return m_bFilled; }
  CDoorItemCell* GetCell(int index) const {
    return index >= 0 && index < GetCount() ? m_cells[size_t(index)] : nullptr;
  }
  int GetShownCount(int kind) const { return m_counts[kind < 0 || kind >= DOOR_KIND_COUNT ? 0 : kind]; }

 private:
  std::vector<CDoorItemCell*> m_cells;  // children of the window
  int32_t m_counts[DOOR_KIND_COUNT] = {};
  bool m_bFilled = false;
};
