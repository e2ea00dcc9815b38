/*
 * Runs four windows from one class, with a setup row choosing the controls, the work skill and the
 * add or remove behaviour. Showing a window binds the skill's container; cell and bag changes then
 * redraw the lines or rows from the item in cell 0. An add window sends its request straight from
 * the action button. A remove window only passes the ticked entry to the work skill, asks its
 * question when EVENT_CONFIRM arrives and sends after a yes. m_rowEntry links the rows on screen
 * to the item's entry numbers, so it must be refilled whenever the rows are.
 */
#include "equipcraft/EquipOccpAttrWnd.h"

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "equipcraft/CraftShared.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XCheckBox.h"
#include "refine/RefineWnd.h"

namespace {

constexpr int kThirdArg = 5;
constexpr int kRemoveControl = 100;
constexpr int kLineMax = 1023;  // a 1024-byte buffer
constexpr int kKeepMax = 63;    // a 64-byte buffer
constexpr int kSpecialSocket = 6;
const char kKeepFormat[] = "消耗%d文钱/官银保留符文";

const WPixel kAttrColour(255, 251, 148), kSocketColour(90, 211, 247), kSpecialColour(156, 65, 255);
const WPixel kAddedColour(0, 255, 0), kClearedColour(255, 255, 255);

// Attributes are entries 0 to 4 and sockets 6 to 9; entry 5 belongs to neither range.
int FirstEntry(bool sockets) { return sockets ? 6 : 0; }
int LastEntry(bool sockets) { return sockets ? 9 : 4; }
u16 EntryColour(bool sockets, int entry) {
  return !sockets ? kAttrColour : entry == kSpecialSocket ? kSpecialColour : kSocketColour;
}

// The values are positional and must follow the member order of SSetup. Here the lines are
// children 11 to 16.
CEquipOccpAttrWnd::SSetup AddSetup() {
  return {WND_EQUIP_OCCP_ATTR_ADD, WND_EQUIP_OCCP_ATTR_DEL, 47, 14, false, false, 17, 19, 18, 4, 11, 6, 0, -1,
          "CEquipOccpAttrAddWnd", nullptr, 0};
}
CEquipOccpAttrWnd::SSetup DelSetup() {
  // Six rows exist, children 13 to 18, but usedRows is 5, one for each attribute entry; the sixth
  // stays hidden and has no tick handler.
  return {WND_EQUIP_OCCP_ATTR_DEL, WND_EQUIP_OCCP_ATTR_ADD, 47, 15, true, false, 10, 12, 11, 3, 13, 6, 5, -1,
          "CEquipOccpAttrDelWnd", "你确定要去除该装备的一个属性吗?", 13};
}
CEquipOccpAttrWnd::SSetup SlotAddSetup() {
  return {WND_EQUIP_OCCP_ATTR_SLOT_ADD, WND_EQUIP_OCCP_ATTR_SLOT_DEL, 48, 16, false, true, 15, 17, 16, 4, 10, 5, 0,
          -1, "CEquipOccpAttrSlotAddWnd", nullptr, 0};
}
CEquipOccpAttrWnd::SSetup SlotDelSetup() {
  // Four of the five rows are used, matching entries 6 to 9. This is the one setup with a keep
  // box, child 17, so m_pKeep is null in the other windows.
  return {WND_EQUIP_OCCP_ATTR_SLOT_DEL, WND_EQUIP_OCCP_ATTR_SLOT_ADD, 48, 17, true, true, 9, 11, 10, 3, 12, 5, 4, 17,
          "CEquipOccpAttrSlotDelWnd", "你确定要摘取该装备的一个属性吗?", 14};
}

}  // namespace

CEquipOccpAttrAddWnd::CEquipOccpAttrAddWnd() : CEquipOccpAttrWnd(AddSetup()) {}
CEquipOccpAttrDelWnd::CEquipOccpAttrDelWnd() : CEquipOccpAttrWnd(DelSetup()) {}
CEquipOccpAttrSlotAddWnd::CEquipOccpAttrSlotAddWnd() : CEquipOccpAttrWnd(SlotAddSetup()) {}
CEquipOccpAttrSlotDelWnd::CEquipOccpAttrSlotDelWnd() : CEquipOccpAttrWnd(SlotDelSetup()) {}

CEquipOccpAttrWnd::CEquipOccpAttrWnd(const SSetup& setup) : m_setup(setup), m_confirm(setup.wndId) {
  // An add window has a second cell for the material; a remove window needs just the equipment.
  m_cells.SetCellCount(setup.remove ? 1 : 2);
}

CEquipOccpAttrWnd::~CEquipOccpAttrWnd() {
  // Destroyed while shown: the container is left as a detach leaves it; the bag always.
  m_binding.LeaveBound();
  m_binding.ListenBag(false);
}

int CEquipOccpAttrWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [&](IResObject* child, int id, bool* ok) { return MakeItemCell(helper, this, child, id, &m_cells, ok); };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  m_pAction = Require<XButton>(m_setup.action);
  m_pClose[0] = Require<XButton>(m_setup.close1);
  m_pClose[1] = Require<XButton>(m_setup.close2);
  m_pChat = Require<XChat>(m_setup.chat);
  // Only one of the two arrays is filled: check boxes when removing, plain labels when adding.
  // Code that touches either must test m_setup.remove first.
  for (int i = 0; i < m_setup.lines; ++i) {
    if (m_setup.remove)
      m_pRows[i] = Require<XCheckBox>(m_setup.firstLine + i);
    else
      m_pLines[i] = Require<XWindow>(m_setup.firstLine + i);
  }
  if (m_setup.keepBox >= 0) m_pKeep = Require<XCheckBox>(m_setup.keepBox);
  // Past this point the controls are used without null tests, so a missing one has to end creation
  // here.
  if (!RequiredFound()) return 0;
  m_pAction->m_sigClick.connect(this, [this] { OnActionClick(); });
  for (XButton* close : m_pClose) close->m_sigClick.connect(this, [this] { OnCloseClick(); });
  for (int i = 0; i < m_setup.lines; ++i) {
    if (!m_setup.remove) {
      m_pLines[i]->SetVisible(0);
      continue;
    }
    m_pRows[i]->SetState(0);
    m_pRows[i]->SetVisible(0);
    m_pRows[i]->SetWindowTextA("");
    if (!m_setup.sockets) m_pRows[i]->SetEnabled(1);
    if (i < m_setup.usedRows) m_pRows[i]->m_sigState.connect(this, [this, i](int) { OnRowTicked(i); });
  }
  FillDescriptionChat(m_pChat, this);
  EnableShowEvents();
  return 1;
}

int CEquipOccpAttrWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_CELLS_CHANGED:
      // A remove window has a single cell and ignores the notice's list; for an add window p1
      // carries the address of the cell numbers and p2 their count.
      if (m_setup.remove)
        ShowRemoveCell();
      else
        OnCellsChanged(reinterpret_cast<const int*>(intptr_t(p1)), p2);
      break;
    case EVENT_SHOW_NOTICE:
      OnShowWnd(p1 == 1);
      break;
    case EVENT_CONFIRM:
      if (m_setup.remove) AskRemoval();
      break;
    case EVENT_ENABLE:
      if (m_setup.remove) EnableButtons(1);
      break;
    case EVENT_DETACH:
      Detach();
      break;
    default:  // 98 too: nothing
      break;
  }
  return 1;
}

void CEquipOccpAttrWnd::OnUpdate(IUpdateEvent* e) {
  if (!CWorkSkillBinding::IsBagUpdate(e)) return;
  if (m_setup.remove) return ShowRemoveCell();
  // The line for the material depends on how many entries the equipment lists, so both cells are
  // refreshed.
  const int cells[] = {0, 1};
  OnCellsChanged(cells, 2);
}

IWorkSkill* CEquipOccpAttrWnd::WorkSkill() { return CraftWorkSkill(m_setup.skill); }

void CEquipOccpAttrWnd::OnShowWnd(bool shown) {
  if (!ClientHelper()) return;
  if (IWorkSkill* skill = WorkSkill()) {
    IVaskel* vaskel = Manager();
    // Both windows of a pair use the same work skill, so the sibling must let go of the container
    // before it is destroyed and before this window binds it. This happens on hiding too.
    if (vaskel && vaskel->IsWndVisible(m_setup.sibling)) {
      vaskel->SendEvent(m_setup.sibling, EVENT_DETACH, 0, 0);
      vaskel->DestroyWnd(m_setup.sibling);
    }
    skill->Control(m_setup.code, m_setup.wndId, kThirdArg);
    m_binding.Bind(skill->GetContainer(), m_setup.wndId, shown, m_setup.tag);
  }
  m_binding.ListenBag(shown);
  ClearView();
  // AskRemoval may have left the buttons disabled when the window was hidden; they must work again
  // at the next showing.
  if (m_setup.remove) EnableButtons(1);
}

// Releases the container only; listening to the bag ends on hiding or in the destructor.
void CEquipOccpAttrWnd::Detach() {
  if (!ClientHelper()) return;
  IWorkSkill* skill = WorkSkill();
  if (IItemContainer* container = skill ? skill->GetContainer() : nullptr) m_binding.Leave(container, m_setup.wndId);
}

void CEquipOccpAttrWnd::ClearView() {
  if (!m_setup.remove) {
    for (int i = 0; i < m_setup.lines; ++i) {
      m_pLines[i]->SetForeColor(kClearedColour);
      m_pLines[i]->SetWindowTextA(" ");
      m_pLines[i]->SetVisible(0);
    }
    for (int c = 0; c < 2; ++c)
      if (CViewBoxButtonBase* cell = m_cells.GetCell(c)) {
        cell->ClearBitmaps();
        cell->SetLeftTopText("");
        cell->SetCountText("");
      }
    return;
  }
  for (int i = 0; i < m_setup.lines; ++i) {
    m_pRows[i]->SetState(0);
    m_pRows[i]->SetVisible(0);
    m_pRows[i]->SetWindowTextA("");
    // Without this reset a cleared row would still name an entry of the previous item.
    m_rowEntry[i] = -1;
  }
  if (CViewBoxButtonBase* cell = m_cells.GetCell(0)) cell->ClearBitmaps();
}

// Null or empty text leaves the line's old text in place.
void CEquipOccpAttrWnd::SetLine(XWindow* line, const char* text) {
  if (!text || !*text) return;
  line->SetWindowTextA(StrFormatCut(kLineMax, "%s", text).c_str());
}

// An item without attribute data passes only with typeException and a type from 27586 to 27593,
// both ends included. Null tells the caller to list nothing.
IGameObject* CEquipOccpAttrWnd::ReadableEquipment(bool typeException) {
  IGameObject* obj = CellObject(m_cells.GetCellItem(0));
  if (!IsObjectLoaded(obj)) return nullptr;
  if (obj->HasAttrData()) return obj;
  u32 type = obj->GetTypeId();
  return typeException && type >= u32(kSocketTypeFirst) && type <= u32(kSocketTypeLast) ? obj : nullptr;
}

void CEquipOccpAttrWnd::OnCellsChanged(const int* cells, int count) {
  IClientHelper* helper = ClientHelper();
  if (!helper) return;
  for (int k = 0; cells && k < count; ++k) m_cells.RefreshCells(cells[k]);
  int line = 0;
  for (int c = 0; c < 2; ++c) {
    IViewBoxItem* item = m_cells.GetCellItem(c);
    CViewBoxButtonBase* cell = m_cells.GetCell(c);
    if (!item) {
      if (c == 0) {
        ClearView();
      } else if (m_cells.GetCellItem(0) && line >= 0 && line < m_setup.lines) {
        m_pLines[line]->SetWindowTextA(" ");
        m_pLines[line]->SetVisible(0);
      }
      continue;
    }
    if (cell) {
      cell->SetAllBitmaps(m_icons.MakeItemIcon(cell, item->GetTypeId()));
      cell->SetVisible(1);
    }
    IGameObject* obj = CellObject(item);
    if (!obj) continue;
    if (c == 0) {
      IGameObject* readable = ReadableEquipment(false);
      if (!readable) {
        line = -1;
        continue;
      }
      for (int e = FirstEntry(m_setup.sockets); e <= LastEntry(m_setup.sockets) && line < m_setup.lines; ++e) {
        IExtraEntry* entry = readable->GetExtraAttr(e);
        if (!entry || !entry->GetText() || !*entry->GetText()) continue;
        SetLine(m_pLines[line], entry->GetText());
        m_pLines[line]->SetForeColor(EntryColour(m_setup.sockets, e));
        m_pLines[line]->SetVisible(1);
        ++line;
      }
      continue;
    }
    const void* stone = helper->GetAttrStoneDef(int(item->GetTypeId()));
    if (!stone) break;
    // With five attributes listed the material adds none; sockets always leave a line.
    const int lastLine = m_setup.sockets ? 9 : 4;
    if (line < 0 || line > lastLine || line >= m_setup.lines) continue;
    SetLine(m_pLines[line], AttrText(static_cast<const SAttrStoneDef*>(stone)->attrId));
    m_pLines[line]->SetForeColor(kAddedColour);
    m_pLines[line]->SetVisible(1);
  }
}

void CEquipOccpAttrWnd::ShowRemoveCell() {
  if (!ClientHelper()) return;
  m_cells.RefreshCells(0);
  IViewBoxItem* item = m_cells.GetCellItem(0);
  if (!item) return ClearView();
  if (CViewBoxButtonBase* cell = m_cells.GetCell(0)) {
    cell->SetAllBitmaps(m_icons.MakeItemIcon(cell, item->GetTypeId()));
    cell->SetVisible(1);
  }
  IGameObject* obj = ReadableEquipment(m_setup.sockets);
  if (!obj) return;
  int row = 0;
  for (int e = FirstEntry(m_setup.sockets); e <= LastEntry(m_setup.sockets) && row < m_setup.usedRows; ++e) {
    IExtraEntry* entry = obj->GetExtraAttr(e);
    if (!entry || !entry->GetText() || !*entry->GetText()) continue;
    // A socket with a holy stone is not listed and so can't be chosen. If 6, 7 and 8 are filled
    // and 7 holds one, rows 0 and 1 stand for entries 6 and 8.
    if (m_setup.sockets && HoldsHolyStone(entry)) continue;
    m_rowEntry[row] = e;
    m_pRows[row]->SetState(0);
    m_pRows[row]->SetForeColor(EntryColour(m_setup.sockets, e));
    m_pRows[row]->SetWindowTextA(entry->GetText());
    m_pRows[row]->SetVisible(1);
    ++row;
  }
  // Redrawing unticks the rows, and the keep option belongs to a ticked row, so it goes as well.
  if (m_pKeep) {
    m_pKeep->SetState(0);
    m_pKeep->SetVisible(0);
  }
}

void CEquipOccpAttrWnd::OnRowTicked(int row) {
  // Makes the rows exclusive. The clicked row is set to 1 whatever its state was, so a second
  // click does not untick it.
  for (int i = 0; i < m_setup.lines; ++i) m_pRows[i]->SetState(i == row ? 1 : 0);
  if (m_pKeep) UpdateKeepOption(row);
}

void CEquipOccpAttrWnd::UpdateKeepOption(int row) {
  const void* def = nullptr;
  // Called without the type exception: an item that window 358 lists only by its type gets no keep
  // option.
  IGameObject* obj = ReadableEquipment(false);
  int entryIndex = GetRowEntry(row);
  IExtraEntry* entry = obj && entryIndex >= 6 && entryIndex <= 9 ? obj->GetExtraAttr(entryIndex) : nullptr;
  if (entry && ClientHelper()) def = ClientHelper()->GetRuneKeepDef(entry->GetInscribeKey());
  // The price belongs to one rune, so a tick given for another row must not carry over.
  m_pKeep->SetState(0);
  if (!def) {
    m_pKeep->SetVisible(0);
    return;
  }
  m_pKeep->SetWindowTextA(StrFormatCut(kKeepMax, kKeepFormat, int(static_cast<const SRuneKeepDef*>(def)->price)).c_str());
  m_pKeep->SetVisible(1);
}

// Returns the entry number, not the row number, and -1 when nothing is ticked; callers pass that
// -1 on.
int CEquipOccpAttrWnd::FirstCheckedEntry() const {
  for (int i = 0; i < m_setup.usedRows; ++i)
    if (m_pRows[i]->GetState()) return m_rowEntry[i];
  return -1;
}

void CEquipOccpAttrWnd::OnActionClick() {
  IWorkSkill* skill = WorkSkill();
  if (!skill) return;
  if (m_setup.remove) {
    skill->Control(kRemoveControl, FirstCheckedEntry(), 0);
    return;
  }
  // The two windows of a pair share a work skill but have different codes, 14 and 15 or 16 and 17,
  // so the code and window are named before each request.
  skill->Control(m_setup.code, m_setup.wndId, kThirdArg);
  if (m_setup.sockets) {
    SSocketOpReq req{OP_ADD, -1, 0};
    skill->Request(&req, sizeof req);
  } else {
    SAttrOpReq req{OP_ADD, -1};
    skill->Request(&req, sizeof req);
  }
}

void CEquipOccpAttrWnd::OnCloseClick() {
  ClearView();
  HideSelf();
}

void CEquipOccpAttrWnd::AskRemoval() {
  // The buttons stay disabled after a yes; EVENT_ENABLE or a new showing turns them on again.
  EnableButtons(0);
  m_confirm.Ask(m_setup.confirmText, m_setup.confirmTag, [this] { SendRemoval(); }, [this] { EnableButtons(1); });
}

void CEquipOccpAttrWnd::SendRemoval() {
  IWorkSkill* skill = WorkSkill();
  if (!skill) return;
  // The tick is read when the player agrees, not when the question opens.
  int index = FirstCheckedEntry();
  skill->Control(m_setup.code, m_setup.wndId, kThirdArg);
  if (m_setup.sockets) {
    SSocketOpReq req{OP_REMOVE, index, m_pKeep ? m_pKeep->GetState() : 0};
    skill->Request(&req, sizeof req);
  } else {
    SAttrOpReq req{OP_REMOVE, index};
    skill->Request(&req, sizeof req);
  }
}

void CEquipOccpAttrWnd::EnableButtons(int on) {
  m_pAction->SetEnabled(on);
  for (XButton* close : m_pClose) close->SetEnabled(on);
}
