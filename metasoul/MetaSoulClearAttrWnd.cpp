/*
 * Lists the properties of one metasoul in the bag and asks the server to remove the selected one.
 * Opening records the item's id, type, cell and property codes; the remove button hides the window
 * and asks a question, and a yes comes back as EVENT_REQUEST. SendRemoveRequest then compares the
 * metasoul with the recorded codes before it calls the script, because time has passed since the
 * list was built. The list's selection and m_rows must therefore survive while the window is
 * hidden.
 */
#include "metasoul/MetaSoulClearAttrWnd.h"

#include <cstring>
#include <string>

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "metasoul/MetasoulData.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XListBox.h"

namespace {

constexpr int kX = 590, kY = 290;
const char kNoRow[] = "请确认已选择要消除的元神属性再尝试操作。";
const char kAsk[] = "您确定要消除元神的这个属性？";
const char kChanged[] = "元神的属性已经被修改，请重新使用净魂散!";

}  // namespace

// The answer reaches the window by id through an event, so this object holds no pointer to it.
int CMetaSoulClearAttrConfirm::OnMsgBoxResult(int, int result, int, int) {
  if (result == 1)
    if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_METASOUL_CLEAR_ATTR, CMetaSoulClearAttrWnd::EVENT_REQUEST, 0, 0);
  return 1;
}

int CMetaSoulClearAttrWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!res || !CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pList = Require<XListBox>(CHILD_LIST);
  auto* remove = Require<XButton>(CHILD_REMOVE);
  auto* close = Require<XButton>(CHILD_CLOSE);
  if (!RequiredFound()) return 0;
  remove->m_sigClick.connect(this, [this] { OnRemoveClick(); });
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  PlaceWindow(this, kX, kY);
  EnableShowEvents();
  return 1;
}

int CMetaSoulClearAttrWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == EVENT_OPEN) {
    const void* record = reinterpret_cast<const void*>(intptr_t(p2));
    OpenForBagCell(p1);
    // Copied because the script name in it is needed again after the confirmation, when this event
    // has long returned.
    if (record) memcpy(&m_param, record, sizeof m_param);
  } else if (eventId == EVENT_REQUEST) {
    SendRemoveRequest();
  }
  return 1;
}

void CMetaSoulClearAttrWnd::OpenForBagCell(int cell) {
  IItemContainer* bag = GetMainBag();
  IViewBoxItem* item = bag && cell >= 0 && cell < bag->GetCellCount() ? bag->GetItem(cell) : nullptr;
  if (!item) return;
  // The 64-bit object id goes to the lookup as its low and high halves.
  const u64 id = item->GetObjectId();
  IGameObject* object = FindObject(u32(id), u32(id >> 32));
  IMetasoul* soul = object ? object->GetMetasoul() : nullptr;
  if (!soul) return;
  FillPropertyList(soul);
  m_itemId = id;
  m_nItemType = int(object->GetTypeId());
  m_nCell = cell;
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(GetID(), SHOW_MODE_SHOW);
}

// Rows are the present properties from place 0 up; each row remembers its place.
void CMetaSoulClearAttrWnd::FillPropertyList(IMetasoul* soul) {
  m_pList->ResetContent();
  m_nRows = 0;
  for (int i = 0; i < kProperties; ++i) {
    IMetasoulSlot* property = soul->GetSlot(i);
    if (!property) {
      // -1 notes an empty place, so that a property appearing there later counts as a change.
      m_codes[i] = -1;
      continue;
    }
    // With properties in places 0, 2 and 4, m_rows begins 0, 2, 4, and selecting row 1 means place
    // 2.
    m_rows[m_nRows++] = i;
    m_codes[i] = property->GetCode();
    const char* text = property->GetName();
    // A property without a name still gets an empty row; skipping it would shift the later rows
    // against m_rows.
    m_pList->AddString(text ? text : "");
  }
}

void CMetaSoulClearAttrWnd::OnRemoveClick() {
  if (m_pList->GetCurSel() == -1) {
    ShowSystemMsgCut(kNoRow, 41);
    return;
  }
  HideSelf();
  m_question.AskMessage(std::make_unique<CMetaSoulClearAttrConfirm>(), kAsk, 1, 2, 0);
}

// A metasoul that is no longer there has changed as much as one whose properties did.
bool CMetaSoulClearAttrWnd::PropertiesChanged() const {
  IMetasoul* soul = FindMetasoul(m_itemId);
  if (!soul) return true;
  for (int i = 0; i < kProperties; ++i) {
    IMetasoulSlot* property = soul->GetSlot(i);
    // A present property must have the noted code, an absent one must have been noted as -1. A
    // place noted with code 7 that is now empty is a change.
    if (property ? property->GetCode() != m_codes[i] : m_codes[i] != -1) return true;
  }
  return false;
}

void CMetaSoulClearAttrWnd::SendRemoveRequest() {
  if (PropertiesChanged()) {
    ShowSystemMsgCut(kChanged, 40);
    return;
  }
  const int row = m_pList->GetCurSel();
  // Without a selection GetCurSel gives -1, which must not index m_rows.
  if (row < 0 || row >= m_nRows) return;
  m_nChosen = m_rows[row];
  // The server's script name, with its own "?" and first arguments, stays inside its field.
  const std::string prefix = FieldName(m_param.scriptName);
  // For item type 500, place 2 and bag cell 7 the text after the prefix is "&1=500&2=2&3=7". The
  // place is sent, not the list row.
  CallServerScript(StrFormatCut(255, "%s&1=%d&2=%d&3=%d", prefix.c_str(), m_nItemType, m_nChosen, m_nCell).c_str());
  HideSelf();
}
