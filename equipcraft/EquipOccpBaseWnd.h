// The base of the equipment-occupation windows and of the artifact compose window:
// a window with a bag listener and a cell manager whose display cells describe the
// item types they stand for. The six operations below are each window's own.
//
// While shown, a window of the family is a viewer of its work skill's container and
// listens to that container and to the bag; the host reports changed cells with event
// 0. The request goes out as Control (code, window id, 5) then Request.
#pragma once

#include "core/IconResource.h"

#include <functional>

#include "core/EventWnd.h"
#include "equipcraft/EquipOccpTipViewBoxMgr.h"
#include "equipcraft/WorkSkillBinding.h"

class CEquipOccpBaseWnd : public CEventGeneralWnd, public IUpdateListener {
 public:
  // The children every window of the family has.
  enum : int {
    CHILD_CONFIRM = 8,
    CHILD_CANCEL = 9,
    CHILD_CLOSE = 10,
    CHILD_OWNED0 = 11,      // 11 to 16
    CHILD_SEPARATOR0 = 17,  // 17 to 22
    CHILD_REQUIRED0 = 23,   // 23 to 28
    CHILD_NAME0 = 29,       // 29 to 34
  };
  enum : int { EVENT_CELLS_CHANGED = 0, EVENT_REFRESH_HOOK = 98, EVENT_WINDOW = 101 };
  static constexpr int kRows = 6;
  static constexpr int kCells = 7;
  static constexpr int kThirdArg = 5;  // the third value of every Control call of the family

  CEquipOccpBaseWnd();
  ~CEquipOccpBaseWnd() override;

  virtual int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) = 0;
  virtual void OnCloseClick() = 0;
  virtual void OnConfirmClick() = 0;
  virtual void OnCancelClick() = 0;
  virtual int GetWorkSkillId() = 0;
  virtual void OnCellsChanged(const int* cells, int count) = 0;

  // A bag change redraws the owned counts through cell 0's record.
  void OnUpdate(IUpdateEvent* e) override;

  // The item object of that id; null for the id of no item or without the host's table.
  static IGameObject* FindItemByGuid(u32 low, u32 high);
  static IGameObject* FindItemByGuid(u64 id) { return FindItemByGuid(u32(id), u32(id >> 32)); }
  // The icon of an item type; null when the host makes none.
  static IBitmap* GetItemIcon(u32 itemTypeId);

  CEquipOccpTipViewBoxMgr& GetTipCells() { return m_tipCells; }

 protected:
  // The window and its children (ItemViewBox children become the cells), buttons 10,
  // 8 and 9 connected, the six rows found and hidden. False when a child is missing.
  bool CreateFrame(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  // Binds to or leaves the work skill's container and the bag, as a show or hide of
  // window wndId does; a hide runs even when nothing is bound. False, with nothing done,
  // without the host's client helper: the show or hide then does nothing else either.
  bool BindWorkSkill(bool shown, int code, int wndId, const char* tag);
  // The cells-changed notice: for the k-th entry of the list, the cell it names is
  // redrawn and show runs with the item of cell k (not of the named cell); show's false
  // ends the notice. False when it was ended so; nothing for an empty list.
  bool RunCellsChanged(const int* cells, int count, const std::function<bool(IViewBoxItem*)>& show);
  // Material row i of a cost record (count at 4, pairs from 8). True when the row was
  // filled, so the money line is written; false when left alone or hidden.
  bool ShowCostRow(const void* def, int i, bool storeItemId);
  // Hides every row's labels and clears the images of cells 1-6 (their stored ids
  // too when asked) and of cell 0.
  void ClearRows(bool clearItemIds);
  // "%d" of m / 10000, (m % 10000) / 100 and m % 100 into the three labels.
  static void ShowMoneySplit(XWindow* const labels[3], u32 money);
  // The money line of the quality and star windows: the three money labels with their
  // two captions, or, for a cost without money, the second amount with its caption.
  struct SMoneyLine {
    XWindow* money[3] = {};
    XWindow* caption[2] = {};
    XWindow* secondCaption = nullptr;
    XWindow* secondValue = nullptr;
  };
  // The line's children, money0 and the two after it for the money; what is missing
  // RequiredFound tells.
  void FindMoneyLine(SMoneyLine* line, int money0, int captionA, int captionB, int secondCaption, int secondValue);
  // The money split with its captions, or, when the money is 0, the second amount.
  static void ShowMoneyLine(const SMoneyLine& line, u32 money, u32 second);
  // The money labels read "0"; the whole line hidden.
  static void ClearMoneyLine(const SMoneyLine& line);
  // Sends the request through the work skill: Control (code, wndId, 5) then Request.
  void SendOccpRequest(int code, int wndId, const void* data, int size);
  IViewBoxItem* CellItem(int index) { return m_tipCells.GetCellItem(index); }
  // The listener on the bag, with the bag and the registry; the destructor takes it
  // back once.
  void ListenBag(bool on) { m_binding.ListenBag(on); }

  CEquipOccpTipViewBoxMgr m_tipCells;
  CIconResources m_rowIcons;  // the material cells' icons, made afresh each time a row is filled
  XWindow* m_pOwned[kRows] = {};
  XWindow* m_pSeparator[kRows] = {};
  XWindow* m_pRequired[kRows] = {};
  XWindow* m_pName[kRows] = {};

 private:
  CWorkSkillBinding m_binding{this, &m_tipCells};  // after the cells: it goes first
};
