/*
 * Turns a bag cell and an operation record into a script call about one chosen attribute. Event 1
 * makes Prepare test the item through the subclass, fill the list, remember the item and show the
 * window. Confirm hides the window and asks; a yes returns as event 2, and Request builds the call
 * from the remembered item, the selected row and the copied record. The subclasses supply the
 * test, the rows and the texts.
 */
#include "refine/WeaponSoulAttrWnd.h"

#include <cstring>
#include <string>

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/ItemsShared.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XListBox.h"

namespace {

constexpr int kX = 590, kY = 290;
constexpr int kTextMax = 100;
constexpr int kMsgBuffer = 256;
constexpr int kSlots = 10;
constexpr int kHolyAttrs = 4;
constexpr int kActivated = 1;

const char kClearRefused[] = "只能对物品栏内正常状态已激活的武魂或圣武魂使用。";
const char kClearNoRow[] = "请确认已选择要消除的武魂属性再尝试操作。";
const char kClearAsk[] = "您确定要消除武魂的这个属性？";
const char kUpRefused[] = "只能对物品栏内的圣武魂使用。";
const char kUpNoRow[] = "请确认已选择要提升的圣武魂属性再尝试操作。";
const char* const kAttrNames[kHolyAttrs] = {"物理攻击", "物理防御", "法术攻击", "法术防御"};

std::string ScriptName(const SOperationParam& p) {
  return FieldName(p.scriptName);
}

}  // namespace

int CWeaponSoulAttrWndBase::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pList = Require<XListBox>(CHILD_LIST);
  m_pConfirm = Require<XButton>(CHILD_CONFIRM);
  m_pClose = Require<XButton>(CHILD_CLOSE);
  // One check covers all three children, so no signal is connected when one is missing.
  if (!RequiredFound()) return 0;
  m_pConfirm->m_sigClick.connect(this, [this] { OnConfirm(); });
  m_pClose->m_sigClick.connect(this, [this] { HideSelf(); });
  PlaceWindow(this, kX, kY);
  EnableShowEvents();
  return 1;
}

// For event 1, p1 is the bag cell and p2 the address of a record with at least sizeof m_param
// readable bytes. A zero p2 keeps the record copied earlier.
int CWeaponSoulAttrWndBase::OnEvent(int eventId, int p1, int p2) {
  if (eventId == EVENT_PREPARE) {
    Prepare(p1);
    // Kept whatever the item was: the request reads the latest operation's record.
    if (const void* record = reinterpret_cast<const void*>(intptr_t(p2))) memcpy(&m_param, record, sizeof m_param);
  } else if (eventId == EVENT_REQUEST) {
    Request();
  }
  return 1;
}

// The list and m_attrs grow together, so a list index is also an index into m_attrs. Rows past
// kMaxRows are dropped from both.
void CWeaponSoulAttrWndBase::AddRow(const char* text, int attr) {
  if (m_nRows >= kMaxRows) return;
  m_attrs[m_nRows++] = attr;
  m_pList->AddString(text);
}

void CWeaponSoulAttrWndBase::Prepare(int cell) {
  IItemContainer* bag = GetMainBag();
  if (!bag) return;
  // The cell number comes from the event, so it is checked against the bag before use.
  IViewBoxItem* item = cell >= 0 && cell < bag->GetCellCount() ? bag->GetItem(cell) : nullptr;
  if (!item) return;
  const u64 id = item->GetObjectId();
  IGameObject* object = FindObject(IdLow(id), IdHigh(id));
  IObjectKindInfo* kind = object ? object->GetKindInfo() : nullptr;
  if (!kind || !kind->IsValid()) return;
  m_pSoul = object->GetWeaponSoul();
  // Accepts has already posted the refusal. The list and the remembered item stay untouched.
  if (!Accepts(m_pSoul)) return;
  // The list and the row count are reset together, or new rows would be paired with the previous
  // item's attributes.
  m_pList->ResetContent();
  m_nRows = 0;
  FillList(object, m_pSoul);
  // Type, cell and GUID are kept here because Request runs later, after the window has closed and
  // the question was answered.
  m_nItemType = object->GetTypeId();
  m_nCell = cell;
  m_itemId = object->GetGuid();
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(GetID(), SHOW_MODE_SHOW);
}

void CWeaponSoulAttrWndBase::OnConfirm() {
  const int row = m_pList->GetCurSel();
  // With no row selected the window stays open, so the player can pick one and confirm again.
  if (row < 0) {
    const char* text = NoSelectionText();
    ShowSystemMsgCut(text, int(strlen(text)) + 1);
    return;
  }
  HideSelf();
  // The answer captures the id by value and not the window, and reaches it through the manager.
  // The event carries no row; Request reads the selection again.
  const int wndId = GetID();
  m_question.AskMessage(MakeAnswer([wndId](int result, int, int) {
                          if (result != 1) return;
                          if (IVaskel* vaskel = Manager()) vaskel->SendEvent(wndId, EVENT_REQUEST, 0, 0);
                        }),
                        ConfirmText(row).c_str(), 1, 2, 0);
}

void CWeaponSoulAttrWndBase::Request() {
  const int row = m_pList->GetCurSel();
  if (row >= 0 && row < m_nRows) m_nAttr = m_attrs[row];
  // With script name S, type 500, attribute 3, cell 7 and a GUID whose high half is 1 and low half
  // 2, the call is "S&1=500&2=3&3=7&4=1&5=2".
  CallServerScript(StrFormatCut(255, "%s&1=%d&2=%d&3=%d&4=%u&5=%u", ScriptName(m_param).c_str(), m_nItemType, m_nAttr,
                                m_nCell, IdHigh(m_itemId), IdLow(m_itemId))
                       .c_str());
  HideSelf();
}

// ---- removing an attribute (374) ------------------------------------------------------

bool CWeaponSoulClearAttrWnd::Accepts(IWeaponSoul* soul) {
  // An item without a weapon soul is refused like one that is not activated.
  if (soul && soul->GetState() == kActivated) return true;
  ShowSystemMsgCut(kClearRefused, kMsgBuffer);
  return false;
}

void CWeaponSoulClearAttrWnd::FillList(IGameObject* object, IWeaponSoul*) {
  // Empty slots get no row, so a row stands for the slot it was read from.
  for (int slot = 0; slot < kSlots; ++slot)
    if (IExtraEntry* entry = object->GetExtraAttr(slot)) {
      // An entry without text still gets a row. With entries in slots 0 and 3, the list has rows 0
      // and 1, and picking row 1 sends attribute 3.
      const char* text = entry->GetText();
      AddRow(text ? text : "", slot);
    }
}

const char* CWeaponSoulClearAttrWnd::NoSelectionText() const { return kClearNoRow; }

std::string CWeaponSoulClearAttrWnd::ConfirmText(int) const { return kClearAsk; }

// ---- raising a holy weapon soul's value (377) -----------------------------------------

bool CHolyWeaponSoulAttrUpWnd::Accepts(IWeaponSoul* soul) {
  if (soul && soul->IsHoly()) return true;
  ShowSystemMsgCut(kUpRefused, kMsgBuffer);
  return false;
}

// Attribute numbers start at 1, so row 2 shows 法术攻击 and sends 3. The soul needs no null test,
// since Accepts ran before.
void CHolyWeaponSoulAttrUpWnd::FillList(IGameObject*, IWeaponSoul* soul) {
  for (int i = 0; i < kHolyAttrs; ++i)
    AddRow(StrFormatCut(kTextMax, "%s：%d", kAttrNames[i], soul->GetAttrValue(i + 1)).c_str(), i + 1);
}

const char* CHolyWeaponSoulAttrUpWnd::NoSelectionText() const { return kUpNoRow; }

std::string CHolyWeaponSoulAttrUpWnd::ConfirmText(int row) const {
  // Works because FillList adds the rows in the order of kAttrNames.
  const char* name = row >= 0 && row < kHolyAttrs ? kAttrNames[row] : "";
  return StrFormatCut(kTextMax, "您确定要提升圣武魂的[%s]属性？", name);
}
