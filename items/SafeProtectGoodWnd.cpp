/*
 * Marks or unmarks the item in a one-cell work-skill slot and keeps the two buttons and the label
 * in step with the item's mark. The base class binds the slot on showing and calls Refresh on slot
 * or bag changes. Refresh reads the mark from the game object, while a button click sends a
 * request and changes nothing in the window itself.
 */
#include "items/SafeProtectGoodWnd.h"

#include <string>

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/ItemsShared.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"

namespace {


}  // namespace

// SetCellCount belongs in the body: m_cells does not exist yet while the base takes its reference.
CSafeProtectGoodWnd::CSafeProtectGoodWnd() : CSafeProtectSlotWnd(kWorkSkill, m_cells) { m_cells.SetCellCount(1); }

int CSafeProtectGoodWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateSlot(helper, parent, res, wndId)) return 0;
  m_pMark = Require<XButton>(CHILD_MARK);
  m_pUnmark = Require<XButton>(CHILD_UNMARK);
  XButton* close = Require<XButton>(CHILD_CLOSE);
  m_pLabel = Require<XWindow>(CHILD_LABEL);
  if (!RequiredFound()) return 0;
  m_pMark->m_sigClick.connect(this, [this] { SendRequest(REQUEST_MARK); });
  m_pUnmark->m_sigClick.connect(this, [this] { SendRequest(REQUEST_UNMARK); });
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  EnableShowEvents();
  MoveWindow(250, 200);
  return 1;
}

void CSafeProtectGoodWnd::EnableButtons(bool mark, bool unmark) {
  m_pMark->SetEnabled(mark ? TRUE : FALSE);
  m_pUnmark->SetEnabled(unmark ? TRUE : FALSE);
}

// The neutral state, with both buttons enabled and no label; Refresh falls back to it when the
// slot is empty.
void CSafeProtectGoodWnd::OnShowChanged(bool) {
  EnableButtons(true, true);
  m_pLabel->SetVisible(0);
}

void CSafeProtectGoodWnd::Refresh(const int* cells, int count) {
  if (cells)
    for (int i = 0; i < count; ++i) m_cells.RefreshCells(cells[i]);
  IViewBoxItem* item = SlotItem();
  if (!item) {
    OnShowChanged(true);
    return;
  }
  const u64 id = item->GetObjectId();
  IGameObject* object = FindObject(IdLow(id), IdHigh(id));
  if (!object) return;
  // Only the exact value kSafeMarked counts as marked. An item whose unmarking is still running
  // holds a time instead, so it gets Mark enabled, Unmark disabled and the unmarked text, just
  // like an item with 0.
  const bool marked = object->GetSafeMarkTime() == kSafeMarked;
  EnableButtons(!marked, marked);
  IClientHelper* helper = g_pGameHost ? g_pGameHost->GetClientHelper() : nullptr;
  const auto* record = helper ? static_cast<const SItemOpDef*>(helper->GetItemOpDef(int(object->GetTypeId()))) : nullptr;
  // The buttons are already set at this point, so a type without a record loses its label and
  // nothing else.
  if (!record) {
    m_pLabel->SetVisible(0);
    return;
  }
  const char* text = marked ? record->markedText : record->unmarkedText;
  m_pLabel->SetWindowTextA(FieldText(text, sizeof record->markedText).c_str());
  m_pLabel->SetVisible(1);
}

void CSafeProtectGoodWnd::SendRequest(u32 value) {
  if (IWorkSkill* skill = Skill()) skill->Request(&value, sizeof value);
}
