/*
 * Turns mouse presses and releases on bag cells into drags, drops, stack splits, chat links and
 * item use. A press first asks which cursor operation is held: with none it can begin a drag or a
 * split, otherwise the held operation gets the item or the drag lands on the cell. Using an item
 * takes a right press and a release on the same cell, joined by m_nPendingRight. A split spans two
 * calls, a question to the player and later an answer object, which looks the item up again
 * because the bag may have changed meanwhile.
 */
#include "items/PackageViewBoxMgr.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "controls/ViewBoxDragOperation.h"
#include "core/EventWnd.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/ItemsShared.h"

namespace {

constexpr int kTipPlain = 0, kTipSplit = 2;
constexpr int kEudemonSkillSubType = 24;
constexpr int kUseItemEvent = 5;
constexpr int kInputFrontTagEvent = 8;
constexpr int kSplitTag = 2;
constexpr int kSplitMaxLen = 6;
constexpr int kInputOk = 3;


}  // namespace

// Reads the main bag directly, while the press and release handlers mostly go through
// m_pContainer. Drag code that resolves a source cell through this method therefore does not
// depend on m_pContainer being set.
IViewBoxItem* CPackageViewBoxMgr::GetCellItem(int index) {
  IItemContainer* bag = GetMainBag();
  return bag ? bag->GetItem(index) : nullptr;
}

// The bag's cells leave the tip boxes to the next tip that comes up.
int CPackageViewBoxMgr::HideCellTip(int) {
  // No cell matches -1: press on cell 4, leave it, come back and release, and the item is not
  // used.
  m_nPendingRight = -1;
  return 0;
}

int CPackageViewBoxMgr::OnCellMouseDown(u32 button, u32 keys, int, int, int index) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return 0;
  if (button == MOUSE_RIGHT) {
    m_nPendingRight = index;
    IViewBoxItem* item = m_pContainer ? m_pContainer->GetItem(index) : nullptr;
    // A mount moves to the paired container on the press itself. The release handler skips mounts,
    // so one click cannot both move and use the item.
    if (item && !item->IsLocked() && IsMountItem(item->GetTypeId())) {
      vaskel->ShowWnd(WND_HORSE_MODEL, SHOW_MODE_SHOW);
      vaskel->ShowWnd(WND_HORSE_PACKAGE, SHOW_MODE_SHOW);
      MoveToPeer(index);
    }
    return 0;
  }
  if (button != MOUSE_LEFT) return 0;
  // The key state is compared whole, so a value of 3, both bits together, neither links, splits
  // nor drags.
  if (keys == KEYS_LINK && m_pContainer) {
    if (IViewBoxItem* item = m_pContainer->GetItem(index)) SendItemLink(item->GetObjectId());
    return 0;
  }
  ICursorOperation* op = vaskel->GetCursorState();
  if (!op) {
    if (keys == KEYS_NONE) {
      BeginDrag(index);
    } else if (keys == KEYS_SPLIT) {
      IViewBoxItem* item = GetCellItem(index);
      // Both checks show their own tip. The short circuit stops after the first refusal, so a
      // single item in a full bag gives one tip, not two.
      if (item && CanSplit(item) && !IsBagFull()) AskSplitCount(item);
    }
  } else {
    const int kind = op->GetKind();
    IViewBoxItem* item = m_pContainer ? m_pContainer->GetItem(index) : nullptr;
    if (kind == CURSOR_KIND_BAG_ITEM_ID && item) {
      // The operation is handed the address of a local, which is valid only until this call
      // returns.
      u64 id = item->GetObjectId();
      op->OnTargetItem(reinterpret_cast<intptr_t>(&id), 0);
    } else if (kind == CURSOR_KIND_BAG_CELL && item) {
      op->OnTargetItem(index, 0);
    } else if (kind == CURSOR_KIND_DRAG && CanDropHere()) {
      DropOnCell(index);
    }
  }
  if (CViewBoxButtonBase* cell = GetCell(index)) cell->ReleaseCapture();
  return 0;
}

int CPackageViewBoxMgr::OnCellMouseUp(u32 button, u32, int, int, int index) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return 0;
  const int kind = vaskel->GetCursorKind();
  if (button == MOUSE_LEFT && kind == CURSOR_KIND_DRAG) {
    CViewBoxDragOperation* drag = GetHeldDrag();
    // The press that starts a drag is followed by a release on the same cell. Ignoring that
    // release keeps the item on the cursor, so a plain click picks it up and a later press puts it
    // down.
    bool sameCell = drag && drag->GetSourceMgr() == this && drag->GetSourceIndex() == index;
    if (!sameCell && CanDropHere()) DropOnCell(index);
  } else if (button == MOUSE_RIGHT && kind == CURSOR_KIND_NONE) {
    IViewBoxItem* item = m_pContainer ? m_pContainer->GetItem(index) : nullptr;
    if (m_nPendingRight == index && item && !IsMountItem(item->GetTypeId())) {
      // The event carries an address, so the id is kept in a member rather than in a local.
      m_usedItem = item->GetObjectId();
      vaskel->SendEvent(WND_PACKAGE, kUseItemEvent, item->GetTypeId(), int(reinterpret_cast<intptr_t>(&m_usedItem)));
    }
  } else if (button == MOUSE_RIGHT) {
    vaskel->ResetCursor();
  }
  return 0;
}

// Resolves the held drag to its item and then to the game object; if either is missing the drop is
// refused. Kinds without durability pass at once, and for the rest only one equipment subtype is
// turned away. An item with no equipment definition is accepted.
bool CPackageViewBoxMgr::CanDropHere() {
  CViewBoxDragOperation* drag = GetHeldDrag();
  CViewBoxMgr* source = drag ? drag->GetSourceMgr() : nullptr;
  IViewBoxItem* item = source ? source->GetCellItem(drag->GetSourceIndex()) : nullptr;
  if (!item) return false;
  const u64 id = item->GetObjectId();
  IGameObject* object = CHostHelper::FindObject(IdLow(id), IdHigh(id));
  if (!object) return false;
  IObjectKindInfo* kind = object->GetKindInfo();
  if (!kind || !kind->HasDurability()) return true;
  IDataCenter* dc = DataCenter();
  if (!dc) return false;
  const SEquipDef* def = dc->GetEquipDef(int(object->GetTypeId()), 0);
  if (def && def->subType == kEudemonSkillSubType) {
    ShowItemTip(kTipPlain, "守护神技能不能放背包！");
    return false;
  }
  return true;
}

// Refuses single items and types whose stack limit is 1. A type without a definition passes.
bool CPackageViewBoxMgr::CanSplit(IViewBoxItem* item) {
  IDataCenter* dc = DataCenter();
  if (!dc || !item || item->GetCount() == 1) {
    ShowItemTip(kTipSplit, "不能拆分物品");
    return false;
  }
  const SItemDef* def = dc->GetItemDef(item->GetTypeId());
  if (def && def->maxStack == 1) {
    ShowItemTip(kTipSplit, "该物品不支持拆分");
    return false;
  }
  return true;
}

// A missing bag counts as full. With 40 cells, 39 items leave room and 40 do not.
bool CPackageViewBoxMgr::IsBagFull() {
  if (!GameData()) {
    ShowItemTip(kTipSplit, "不能拆分");
    return true;
  }
  IItemContainer* bag = GetMainBag();
  if (bag && bag->GetItemCount() < bag->GetCellCount()) return false;
  ShowItemTip(kTipSplit, "背包已经满");
  return true;
}

void CPackageViewBoxMgr::AskSplitCount(IViewBoxItem* item) {
  IVaskel* vaskel = Manager();
  int front = 0;
  // The input box reports the tag of its front question through this address. If nothing is
  // written, front stays 0 and the split question counts as not open.
  vaskel->SendEvent(WND_INPUTBOX, kInputFrontTagEvent, int(reinterpret_cast<intptr_t>(&front)), 0);
  if (front == kSplitTag) {
    ShowItemTip(kTipPlain, "拆分窗口已经打开");
    return;
  }
  // The answer gets the id instead of the item pointer, because the stack can move or vanish
  // before the player replies.
  const u64 id = item->GetObjectId();
  m_splitQuestion.AskInput(std::make_unique<CSplitCountCallback>(this, IdLow(id), IdHigh(id)), "请输入拆分的个数",
                           kSplitMaxLen, 1, 0, 0, kSplitTag);
}

int CSplitCountCallback::OnMsgBoxResult(int, int result, int text, int length) {
  if (result != kInputOk) return 0;
  char buffer[32] = {};
  const char* typed = reinterpret_cast<const char*>(intptr_t(text));
  // At most 31 characters are copied, so the zero-filled buffer stays terminated. Text that does
  // not start with a number parses as 0.
  if (typed && length > 0) memcpy(buffer, typed, strnlen(typed, size_t(std::min(length, 31))));
  Split(int(strtol(buffer, nullptr, 10)));
  return 0;
}

void CSplitCountCallback::Split(int count) {
  if (m_pMgr->IsBagFull()) return;
  IItemContainer* bag = GetMainBag();
  if (!bag) return;
  IViewBoxItem* item = bag->FindItem(m_nLow, m_nHigh);
  if (!item) {
    ShowItemTip(kTipSplit, "目标物品已经丢失");
    return;
  }
  const int have = item->GetCount();
  // The unsigned comparison also rejects negative counts, and at least one unit must stay behind.
  // With 10 in the stack, 9 passes, while 10 and -1 (4294967295 as unsigned) are refused.
  if (u32(count) >= u32(have)) {
    ShowItemTip(kTipSplit, "拆分个数太大, 无法拆分!");
    return;
  }
  // A negative stack size looks huge in the comparison above and gets through; in that case a
  // single unit is moved.
  const int units = count < 0 || have < 0 ? 1 : std::min(count, have);
  int target = -1;
  for (int i = 0, n = bag->GetCellCount(); i < n; ++i)
    if (!bag->GetItem(i)) {
      target = i;
      break;
    }
  bag->PutItem(item, target, units);
}
