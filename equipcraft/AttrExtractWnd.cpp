/*
 * Lets the player pick one stone of the item in the single cell and sends its removal through the
 * work skill. The show event stores the grade and binds the skill's container; event 0 then
 * rebuilds the rows from the item, a tick sets the selection, and the button asks for confirmation
 * through another window. The request goes out when event 101 arrives, after the selection is
 * tested again. m_nGrade, m_nSelected and m_rowEntry carry the choice between these steps.
 */
#include "equipcraft/AttrExtractWnd.h"

#include <iterator>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "equipcraft/CraftShared.h"
#include "equipcraft/EquipOccpAttrWnd.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"
#include "refine/RefineWnd.h"

namespace {

constexpr uint32_t kModalTrait = 0x100;
constexpr int kAskEvent = 100;
constexpr int kQuestionMax = 1023;  // a 1024-byte buffer
constexpr int kFirstSocket = 7, kLastSocket = 9;
const char* const kTitles[] = {"一等圣石摘除", "二等圣石摘除", "三等圣石摘除", "四等圣石摘除", "五等圣石摘除",
                               "六等圣石摘除", "七等圣石摘除", "八等圣石摘除", "九等圣石摘除", "十等圣石摘除"};
static_assert(std::size(kTitles) == CAttrExtractWnd::kGradeMax, "a title for each grade");

}  // namespace

CAttrExtractWnd::~CAttrExtractWnd() {
  // Destroyed while shown: the container is left as a hide leaves it; the work skill
  // must not keep the address of this window's grade.
  m_binding.LeaveBound();
  if (IWorkSkill* skill = CraftWorkSkill(kSkill)) skill->SetArg(nullptr);
}

int CAttrExtractWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!helper || !res) return 0;
  auto own = [&](IResObject* child, int id, bool* ok) { return MakeItemCell(helper, this, child, id, &m_cells, ok); };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  const int count = res->GetSubObjCount();
  // The buttons are the resource's last two children, while row i uses children 2i + 2 and 2i + 3:
  // row 0 has 2 and 3, row 2 has 6 and 7.
  XButton* close = Require<XButton>(count - 2);
  XButton* extract = Require<XButton>(count - 1);
  for (int i = 0; i < kRows; ++i) {
    m_pBoxes[i] = Require<XCheckBox>(2 * i + 2);
    m_pNames[i] = Require<XWindow>(2 * i + 3);
  }
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  extract->m_sigClick.connect(this, [this] { OnExtractClick(); });
  for (int i = 0; i < kRows; ++i) m_pBoxes[i]->m_sigState.connect(this, [this, i](int state) { OnRowChanged(i, state); });
  EnableShowEvents();
  SetWndTraits(kModalTrait, TRUE);
  SetVisible(0);
  return 1;
}

int CAttrExtractWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_CELLS_CHANGED:
      OnCellsChanged();
      break;
    case EVENT_SHOW_NOTICE:
      for (int i = 0; i < kRows; ++i) {
        m_pNames[i]->SetWindowTextA("");
        m_pBoxes[i]->SetState(0);
      }
      // The grade is set before Bind, which hands its address to the skill. A show with a grade
      // outside 1 to 10 clears the rows but keeps the stored grade and the binding.
      if (p1 != 1) {
        m_nGrade = 0;
        Bind(false);
      } else if (p2 >= 1 && p2 <= kGradeMax) {
        m_nGrade = p2;
        m_nSelected = -1;
        Bind(true);
        SetWindowTextA(kTitles[p2 - 1]);
      }
      break;
    case EVENT_CONFIRMED:
      SendExtract();
      break;
    default:
      break;
  }
  return 1;
}

void CAttrExtractWnd::Bind(bool shown) {
  if (!ClientHelper()) return;
  IWorkSkill* skill = CraftWorkSkill(kSkill);
  if (!skill) return;
  IItemContainer* container = skill->GetContainer();
  // No listener: the host reports the cells with event 0 only.
  m_binding.Bind(container, GetID(), shown, nullptr);
  if (!container) return;
  if (!shown) {
    for (int i = 0; i < m_cells.GetCellCount(); ++i)
      if (CViewBoxButtonBase* cell = m_cells.GetCell(i)) cell->ClearBitmaps();
  }
  // The address is passed, not the value, so m_nGrade must stay in place while the skill has it.
  skill->SetArg(&m_nGrade);
}

void CAttrExtractWnd::OnCellsChanged() {
  if (!ClientHelper()) return;
  m_cells.RefreshCells(0);
  IViewBoxItem* item = m_cells.GetCellItem(0);
  if (!item) {
    for (int i = 0; i < kRows; ++i) {
      m_pBoxes[i]->SetState(0);
      m_pBoxes[i]->SetVisible(0);
      m_pNames[i]->SetWindowTextA("");
    }
    return;
  }
  IGameObject* obj = CellObject(item);
  if (!IsObjectLoaded(obj)) return;
  u32 type = obj->GetTypeId();
  // Goes on for an item with attribute data or one whose type lies in the socket range, both ends
  // included.
  if (!obj->HasAttrData() && (type < u32(CEquipOccpAttrWnd::kSocketTypeFirst) ||
                              type > u32(CEquipOccpAttrWnd::kSocketTypeLast)))
    return;
  IDataCenter* center = DataCenter();
  int n = 0;
  for (int e = kFirstSocket; e <= kLastSocket; ++e) {
    // Clears slot e - 7, which is never below n, so rows already filled survive. Stones in entries
    // 7 and 9 give m_rowEntry {7, 9, 0}: row 1 stands for entry 9, not 8.
    m_rowEntry[e - kFirstSocket] = 0;
    IExtraEntry* entry = obj->GetExtraAttr(e);
    const auto* stone =
        entry && center ? static_cast<const SInscribeDef*>(center->GetInscribeDef(entry->GetInscribeKey())) : nullptr;
    if (!stone) continue;
    m_rowEntry[n] = e;
    m_pBoxes[n]->SetState(0);
    m_pNames[n]->SetWindowTextA(GetItemName(int(stone->itemTypeId)));
    m_pBoxes[n]->SetVisible(1);
    ++n;
  }
}

// The boxes act as a radio group: ticking row 1 stores 2 and clears rows 0 and 2; unticking stores
// -1 and clears all three.
void CAttrExtractWnd::OnRowChanged(int row, int state) {
  m_nSelected = state ? row + 1 : -1;
  for (int i = 0; i < kRows; ++i)
    if (i != row || m_nSelected == -1) m_pBoxes[i]->SetState(0);
}

bool CAttrExtractWnd::CheckSelection() {
  if (m_nSelected >= 1 && m_nSelected <= kRows) return true;
  // The host's size is the buffer's: the text is put into one of that size first.
  constexpr int kMsgSize = 64;
  // Rows fill from the first, so a hidden first box means there is no stone to offer.
  ShowSystemMsgCut(m_pBoxes[0]->IsVisible() ? "请选择可摘取的属性" : "没有可摘取的属性", kMsgSize);
  return false;
}

// Call only after CheckSelection, because m_nSelected - 1 indexes m_rowEntry. The item is read
// again since it may have changed after the tick.
const void* CAttrExtractWnd::SelectedStone() {
  IGameObject* obj = CellObject(m_cells.GetCellItem(0));
  if (!IsObjectLoaded(obj)) return nullptr;
  u32 type = obj->GetTypeId();
  if (!obj->HasAttrData() && (type < u32(CEquipOccpAttrWnd::kSocketTypeFirst) ||
                              type > u32(CEquipOccpAttrWnd::kSocketTypeLast)))
    return nullptr;
  IExtraEntry* entry = obj->GetExtraAttr(m_rowEntry[m_nSelected - 1]);
  IDataCenter* center = DataCenter();
  return entry && center ? center->GetInscribeDef(entry->GetInscribeKey()) : nullptr;
}

void CAttrExtractWnd::OnExtractClick() {
  if (!CheckSelection()) return;
  const void* stone = SelectedStone();
  if (!stone) return;
  // The text is a local string, so its address is good only until this method returns.
  std::string text = StrFormatCut(kQuestionMax, "您确定要摘取%s吗？", GetItemName(int(static_cast<const SInscribeDef*>(stone)->itemTypeId)));
  if (IVaskel* vaskel = Manager())
    vaskel->SendEvent(WND_SIMPLE_TEXT, kAskEvent, WND_ATTR_EXTRACT, int(reinterpret_cast<intptr_t>(text.c_str())));
}

void CAttrExtractWnd::SendExtract() {
  IWorkSkill* skill = CraftWorkSkill(kSkill);
  // The confirmation comes as a separate event, so the selection may be gone by now.
  if (!skill || !CheckSelection()) return;
  if (CountFreeBagSlots() < 1) {
    constexpr int kMsgSize = 24;
    ShowSystemMsgCut("您的背包需要有1个空位。", kMsgSize);
    return;
  }
  CWorkSkillOpParam req;
  req.index = m_rowEntry[m_nSelected - 1];
  req.value = m_nGrade;
  // Reset before the request, so a second confirmation stops at CheckSelection; the return for a
  // full bag above keeps the selection for another try.
  m_nSelected = -1;
  skill->Request(&req, sizeof req);
}
