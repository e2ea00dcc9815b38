/*
 * Gives the work-skill windows their common behaviour and the pet list they choose from.
 * CreateFrame stores the window id and builds the children, turning GuiYuanVB layout parts into
 * item cells. A show notice loads the skill named by GetWorkSkillId, puts its container to use and
 * binds the cells to it; a hide undoes this and empties the cells. Event 0 redraws the cells it
 * lists. CPetKeyList keeps the pets' keys beside the rows, so a selection leads back to a pet.
 */
#include "pets/workskill/PetWorkSkillWnd.h"

#include <algorithm>

#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PetRecord.h"
#include "core/Utility.h"
#include "platform/assetry/Assetry.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XListBox.h"

const char kNoWorkSkillData[] = "获取不到工作技能管理器。";
const char kNoWorkSkillFmt[] = "获取不到ID为%d的工作技能。";

// A null result has been reported to the player, except when the game data itself is absent, so
// callers can simply stop.
IWorkSkill* LoadWorkSkillOrSay(u8 type) {
  IGameData* data = GameData();
  if (!data) return nullptr;
  auto* work = static_cast<IWorkSkillData*>(GetDataObject(data, DATA_WORKSKILLS));
  if (!work) {
    ShowSystemMsgCut(kNoWorkSkillData, 64);
    return nullptr;
  }
  IWorkSkill* skill = work->GetWorkSkill(type);
  if (!skill) {
    std::string text = StrFormatCut(63, kNoWorkSkillFmt, int(type));
    ShowSystemMsg(text.c_str(), int(text.size()) + 1);
  }
  return skill;
}

// ---- the pet list ----

void CPetKeyList::Refill(const std::function<bool(const void* record)>& keep) {
  IPetData* pets = GetPetData();
  // Without pet data the old rows and keys both stay and still match each other.
  if (!pets || !m_pList) return;
  m_pList->ResetContent();
  m_keys.clear();
  int count = 0;
  const SGuid* keys = pets->GetPetKeys(&count);
  // Copied first: a record lookup may replace the host's array.
  std::vector<SGuid> copy(keys, keys ? keys + std::max(count, 0) : keys);
  for (const SGuid& key : copy) {
    const void* record = RecordOf(pets->GetPetInfo(&key));
    if (!record || (keep && !keep(record))) continue;
    // The row stores the index its key is about to get, so this must come before push_back.
    // Refused pets take no index: of A, B and C with B refused, A gets 0 and C gets 1.
    m_pList->AddString(petrecord::Name(record).c_str(), u32(m_keys.size()));
    m_keys.push_back(key);
  }
}

int CPetKeyList::SelectedRow() const { return m_pList ? m_pList->GetCurSel() : -1; }

// Goes by the index stored in the row, not by the row number, so the order of the rows does not
// matter. The pointer leads into m_keys and holds only until the next Refill.
const SGuid* CPetKeyList::At(int row) const {
  if (!m_pList || row < 0 || row >= m_pList->GetCount()) return nullptr;
  u32 index = m_pList->GetItemData(row);
  return index < m_keys.size() ? &m_keys[index] : nullptr;
}

// ---- the window ----

int CPetWorkSkillWnd::CreateBase(int wndId) {
  m_nWndId = wndId;
  return 1;
}

bool CPetWorkSkillWnd::CreateFrame(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId,
                                   ChildKinds kinds, const OwnChildMaker& own) {
  // Captures this call's locals by reference, so it must not be kept after CreateFrame returns.
  auto maker = [&](IResObject* sub, int index, bool* ok) -> XWindow* {
    if (kinds == CHILDREN_WITH_CELLS && IsLayoutType(sub, "GuiYuanVB")) {
      SViewBoxArrage arrange;
      sub->GetPropertyBinary("ViewBoxArrage", &arrange, sizeof arrange);
      CreateViewBoxes(helper, sub, arrange);  // the cells made so far stay
      return NotMade();
    }
    return own ? own(sub, index, ok) : nullptr;
  };
  if (!helper || !res) return false;
  // The base part runs before the children: the window id is known to them.
  CreateBase(wndId);
  return CreateWithChildren(helper, parent, res, wndId, maker);
}

int CPetWorkSkillWnd::CreateViewBoxes(COrlithHelper* helper, IResObject* res, const SViewBoxArrage& arrange) {
  // Only a count of 0 would divide by zero; any other count is placed as it comes.
  const int columns = arrange.columns == 0 ? 1 : arrange.columns;
  for (int i = 0; i < arrange.count; ++i) {
    auto* cell = new CViewBoxButton();
    if (!cell->Create(helper, this, res, i)) {
      // The failed cell has not been added to m_cells, so it is released here.
      cell->Release();
      return 0;
    }
    // Cells fill row by row. With 4 columns, cell 6 lands in row 1, column 2; at a left of 10, a
    // width of 36 and a space of 2 its x is 10 + 2 * 38 = 86.
    const int row = i / columns, column = i % columns;
    cell->MoveWindow(arrange.left + column * (cell->GetWidth() + arrange.space),
                     arrange.top + row * (cell->GetHeight() + arrange.space));
    m_cells.AddCell(cell);
  }
  return 1;
}

int CPetWorkSkillWnd::OnEvent(int eventId, int p1, int p2) {
  // p1 is the address of an array of cell indexes and p2 its length.
  if (eventId == 0) RefreshCells(reinterpret_cast<const int*>(intptr_t(p1)), p2);
  if (eventId == EVENT_SHOW_NOTICE) OnShowChanged(p1);
  return 1;
}

int CPetWorkSkillWnd::LoadWorkSkill() {
  IWorkSkill* skill = LoadWorkSkillOrSay(GetWorkSkillId());
  if (!skill) return 0;
  m_pWorkSkill = skill;
  return 1;
}

int CPetWorkSkillWnd::OpenWorkSkill() {
  if (!LoadWorkSkill()) return 0;
  // Also reached on hide, where OnShowChanged calls EndUse on what is returned now. BeginUse and
  // EndUse pair up only if that is the container the show received.
  m_pContainer = m_pWorkSkill->CreateContainer();
  return m_pContainer ? 1 : 0;
}

void CPetWorkSkillWnd::OnShowChanged(int shown) {
  if (!OpenWorkSkill() || m_nWndId == -1) return;
  if (shown) {
    m_pContainer->BeginUse();
    m_pContainer->AttachWindow(m_nWndId);
    m_cells.SetContainer(m_pContainer);
    return;
  }
  m_pContainer->EndUse();
  m_pContainer->DetachWindow(m_nWndId);
  // Unbinding does not replace the clearing that follows: icons and counts are removed cell by
  // cell so that the next show starts empty.
  m_cells.SetContainer(nullptr);
  ClearCells();
}

void CPetWorkSkillWnd::ClearCells() {
  for (int i = 0; i < m_cells.GetCellsAdded(); ++i) {
    if (CViewBoxButtonBase* cell = m_cells.GetCell(i)) {
      cell->ClearBitmaps();
      cell->SetCountText("");
    }
  }
}

void CPetWorkSkillWnd::RefreshCells(const int* cells, int count) {
  if (!cells) return;
  for (int i = 0; i < count; ++i) m_cells.RefreshCells(cells[i]);
}

void CPetWorkSkillWnd::Confirm(const char* text, std::function<void(int result)> onAnswer, int checked) {
  // The callback is copied into the answer, because the player replies after the caller has
  // returned. Only the result is passed on; the other two values are dropped.
  m_question.AskMessage(MakeAnswer([onAnswer](int result, int, int) { onAnswer(result); }), text, 1, 2, 0, 0, 0,
                        nullptr, checked);
}

void CPetWorkSkillWnd::ConnectClose(int childId) {
  // A missing child or one that is not a button is passed over and does not fail the window.
  if (auto* button = dynamic_cast<XButton*>(FindWindowByID(childId)))
    button->m_sigClick.connect(this, [this] { HideSelf(); });
}

void CPetWorkSkillWnd::EnableButtons(std::initializer_list<XWindow*> buttons, bool enable) {
  // Null entries are allowed, so callers may pass buttons that were never found.
  for (XWindow* b : buttons)
    if (b) b->SetEnabled(enable ? TRUE : FALSE);
}
