// The attribute and socket windows: add an attribute (355) or take one off (356), fill a
// socket (357) or empty one (358), on work skills 47 and 48. The two windows of a pair
// are never open together: showing or hiding one releases and destroys the other.
// They share one design; each class below is that design with its own table row.
#pragma once

#include "core/IconResource.h"

#include "core/EventWnd.h"
#include "equipcraft/CraftConfirm.h"
#include "equipcraft/EquipOccpAttrViewBoxMgr.h"
#include "equipcraft/WorkSkillBinding.h"

class XButton;
class XChat;
class XCheckBox;

// The requests, raw little-endian fields.
struct SAttrOpReq {
  int32_t op = 0;  // 1 add, 2 remove
  int32_t entry = -1;
};
static_assert(sizeof(SAttrOpReq) == 8, "attribute request layout");
struct SSocketOpReq {
  int32_t op = 0;
  int32_t entry = -1;
  int32_t keep = 0;
};
static_assert(sizeof(SSocketOpReq) == 12, "socket request layout");

class CEquipOccpAttrWnd : public CEventGeneralWnd, public IUpdateListener {
 public:
  enum : int { EVENT_CELLS_CHANGED = 0, EVENT_CONFIRM = 101, EVENT_ENABLE = 102, EVENT_DETACH = 110 };
  enum : int { OP_ADD = 1, OP_REMOVE = 2 };
  static constexpr int kMaxLines = 6;
  static constexpr int kSocketTypeFirst = 27586, kSocketTypeLast = 27593;

  struct SSetup {
    int wndId, sibling, skill, code;
    bool remove, sockets;
    int action, close1, close2, chat;
    int firstLine, lines, usedRows;
    int keepBox;  // -1 none
    const char* tag;
    const char* confirmText;
    int confirmTag;
  };

  explicit CEquipOccpAttrWnd(const SSetup& setup);
  ~CEquipOccpAttrWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent* e) override;

  // The entry index each row shows (remove windows), -1 for an empty row.
  int GetRowEntry(int row) const { return row >= 0 && row < kMaxLines ? m_rowEntry[row] : -1; }

 private:
  void OnShowWnd(bool shown);
  void Detach();
  void ClearView();
  void OnCellsChanged(const int* cells, int count);
  void ShowRemoveCell();
  void OnRowTicked(int row);
  void UpdateKeepOption(int row);
  void OnActionClick();
  void OnCloseClick();
  void AskRemoval();
  void SendRemoval();
  void EnableButtons(int on);
  int FirstCheckedEntry() const;
  // Cell 0's item object when its entries may be read; typeException lets 358 read an
  // item without attribute data of the listed types.
  IGameObject* ReadableEquipment(bool typeException);
  IWorkSkill* WorkSkill();
  void SetLine(XWindow* line, const char* text);

  const SSetup m_setup;
  CEquipOccpAttrViewBoxMgr m_cells;
  CIconResources m_icons;  // made afresh each time a cell shows its item
  XButton* m_pAction = nullptr;
  XButton* m_pClose[2] = {};
  XChat* m_pChat = nullptr;
  XWindow* m_pLines[kMaxLines] = {};      // add windows
  XCheckBox* m_pRows[kMaxLines] = {};     // remove windows
  int m_rowEntry[kMaxLines] = {-1, -1, -1, -1, -1, -1};
  XCheckBox* m_pKeep = nullptr;
  CCraftConfirm m_confirm;
  CWorkSkillBinding m_binding{this, &m_cells};
};

class CEquipOccpAttrAddWnd : public CEquipOccpAttrWnd {
 public:
  CEquipOccpAttrAddWnd();
};
class CEquipOccpAttrDelWnd : public CEquipOccpAttrWnd {
 public:
  CEquipOccpAttrDelWnd();
};
class CEquipOccpAttrSlotAddWnd : public CEquipOccpAttrWnd {
 public:
  CEquipOccpAttrSlotAddWnd();
};
class CEquipOccpAttrSlotDelWnd : public CEquipOccpAttrWnd {
 public:
  CEquipOccpAttrSlotDelWnd();
};
