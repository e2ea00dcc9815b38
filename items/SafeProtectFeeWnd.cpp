/*
 * Shows the fee for the item in a one-cell work-skill slot and passes the player's request on to
 * that skill. The base class binds the slot while the window is shown and calls Refresh when the
 * slot or the bag changes. Refresh goes from the slot item to its game object, and from the
 * object's type to the fee record that fills the label.
 */
#include "items/SafeProtectFeeWnd.h"

#include <cstring>

#include "controls/ChatText.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/ItemsShared.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"

namespace {

constexpr size_t kFeeTextMax = 31;

}  // namespace

// The base is constructed before m_cells and merely stores the reference, so the cell count has to
// wait for the constructor body.
CSafeProtectFeeWnd::CSafeProtectFeeWnd() : CSafeProtectSlotWnd(kWorkSkill, m_cells) { m_cells.SetCellCount(1); }

int CSafeProtectFeeWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateSlot(helper, parent, res, wndId)) return 0;
  XButton* request = Require<XButton>(CHILD_REQUEST);
  XButton* close = Require<XButton>(CHILD_CLOSE2);
  XButton* close2 = Require<XButton>(CHILD_CLOSE);
  XChat* text = Require<XChat>(CHILD_TEXT);
  m_pFee = Require<XWindow>(CHILD_FEE);
  if (!RequiredFound()) return 0;
  request->m_sigClick.connect(this, [this] {
    // The skill is looked up at each click, and the request carries no data.
    if (IWorkSkill* skill = Skill()) skill->Request(nullptr, 0);
  });
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  close2->m_sigClick.connect(this, [this] { HideSelf(); });
  IResObject* chat = res->GetSubObj(CHILD_TEXT);
  const char* own = chat ? chat->GetPropertyString("text") : nullptr;
  text->SetAutoWrap(TRUE);
  text->SetAutoScroll(FALSE);
  AddChatText(text, own ? own : "", GetFont(), WPixel(255, 0, 0), true, "CSafeProtectFeeWnd::Create add xchat err!");
  text->SetVisible(1);
  EnableShowEvents();
  MoveWindow(200, 100);
  return 1;
}

// Hidden on showing and on hiding alike, so a fee from an earlier item is not seen again before
// Refresh sets a new one.
void CSafeProtectFeeWnd::OnShowChanged(bool) { m_pFee->SetVisible(0); }

// An empty slot or a type without a fee record hides the label; when the object or the client
// helper cannot be found, the label stays as it was. A null cells skips the redraw but still
// updates the fee. A record with fee 250 gives "文钱：250".
void CSafeProtectFeeWnd::Refresh(const int* cells, int count) {
  if (cells)
    for (int i = 0; i < count; ++i) m_cells.RefreshCells(cells[i]);
  IViewBoxItem* item = SlotItem();
  if (!item) {
    m_pFee->SetVisible(0);
    return;
  }
  const u64 id = item->GetObjectId();
  IGameObject* object = FindObject(IdLow(id), IdHigh(id));
  IClientHelper* helper = g_pGameHost ? g_pGameHost->GetClientHelper() : nullptr;
  if (!object || !helper) return;
  const auto* record = static_cast<const SItemFeeDef*>(helper->GetItemFeeDef(int(object->GetTypeId())));
  if (!record) {
    m_pFee->SetVisible(0);
    return;
  }
  m_pFee->SetWindowTextA(StrFormatCut(kFeeTextMax, "文钱：%d", record->fee).c_str());
  m_pFee->SetVisible(1);
}
