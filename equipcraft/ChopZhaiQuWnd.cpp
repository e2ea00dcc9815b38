#include "equipcraft/ChopZhaiQuWnd.h"

#include <cstdint>
#include <cstring>

#include "controls/ItemTipViewBoxMgr.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XWindow.h"

namespace {

constexpr int kSealCell = 0, kSlots = 5;
constexpr int kInscriptionById = 2;
const char kSourceFile[] = "ChopZhaiQuWnd";

}  // namespace

CChopZhaiQuWnd::CChopZhaiQuWnd() : CChopCraftWnd(m_zhaiQuCells) {
  m_zhaiQuCells.SetCellCount(kCells);
  m_zhaiQuCells.m_pOwner = this;
}

int CChopZhaiQuWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateChop(helper, parent, res, wndId)) return 0;
  auto* close = static_cast<XButton*>(FindCheckedChild(CHILD_CLOSE, WNDTYPE_BUTTON, kSourceFile, __LINE__));
  if (!close) return 0;
  auto* extract = static_cast<XButton*>(FindCheckedChild(CHILD_EXTRACT, WNDTYPE_BUTTON, kSourceFile, __LINE__));
  if (!extract) return 0;
  auto* cancel = static_cast<XButton*>(FindCheckedChild(CHILD_CANCEL, WNDTYPE_BUTTON, kSourceFile, __LINE__));
  if (!cancel) return 0;
  for (int i = 0; i < 2; ++i)
    if (!(m_pHints[i] = FindCheckedChild(CHILD_HINT0 + i, WNDTYPE_LABEL, kSourceFile, __LINE__))) return 0;
  close->m_sigClick.connect(this, [this] { OnCloseClick(); });
  extract->m_sigClick.connect(this, [this] { OnExtractClick(); });
  cancel->m_sigClick.connect(this, [this] { OnCloseClick(); });
  // Each cell is looked up where it is used: the layout's cells are not among the
  // children the window needs.
  for (int i = 0; i < kCells; ++i)
    if (CViewBoxButtonBase* cell = Cell(i)) cell->SetVisible(1);
  for (int i = 1; i < kCells; ++i) ApplyBlank(i);
  EnableShowEvents();
  return 1;
}

int CChopZhaiQuWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_CHOPZHAIQU_0:
      Refresh();
      break;
    case EVENT_SHOW_NOTICE:
      BindWorkSkill(p1 == 1, nullptr);
      ShowEmpty();
      break;
    case WE_CHOPZHAIQU_107: {
      // The answer is read only within the length it came with.
      const u8* record = reinterpret_cast<const u8*>(intptr_t(p1));
      u16 done = 0;
      if (record && p2 >= kAnswerMin) memcpy(&done, record + 2, sizeof done);
      if (done)
        OnCloseClick();
      else
        Refresh();
      break;
    }
    default:
      break;
  }
  return 0;
}

void CChopZhaiQuWnd::OnCloseClick() {
  ShowEmpty();
  HideSelf();
}

void CChopZhaiQuWnd::Refresh() {
  if (!ClientHelper()) return;
  m_zhaiQuCells.RefreshCells(kSealCell);
  if (!CellItem(kSealCell))
    ShowEmpty();
  else
    ShowSeal();
}

IGameObject* CChopZhaiQuWnd::FindSeal() {
  IGameObject* seal = FindItem(CellItem(kSealCell));
  IObjectKindInfo* kind = seal ? seal->GetKindInfo() : nullptr;
  return kind && kind->IsValid() && seal->IsUsable() ? seal : nullptr;
}

void CChopZhaiQuWnd::ShowSeal() {
  for (XWindow* hint : m_pHints) hint->SetVisible(0);
  IDataCenter* center = DataCenter();
  IGameObject* seal = center ? FindSeal() : nullptr;
  if (!seal) return;
  for (int s = 0; s < kSlots; ++s) {
    CViewBoxButtonBase* cell = Cell(s + 1);
    if (!cell) continue;
    cell->SetVisible(1);
    u16 id = seal->GetSealTextId(s);
    if (id == 0) {
      ApplyBlank(s + 1);
      continue;
    }
    if (const auto* record = static_cast<const SInlayFeeDef*>(center->GetInlayFeeDef(kInscriptionById, id)))
      cell->SetAllBitmaps(ItemIcon(cell, record->itemTypeId));
  }
}

void CChopZhaiQuWnd::ShowEmpty() {
  for (int i = 0; i < kCells; ++i)
    if (CViewBoxButtonBase* cell = Cell(i)) cell->SetVisible(1);
  if (CViewBoxButtonBase* seal = Cell(kSealCell)) seal->SetAllBitmaps(nullptr);
  for (int i = 1; i < kCells; ++i) ApplyBlank(i);
  for (XWindow* hint : m_pHints) hint->SetVisible(1);
}

void CChopZhaiQuWnd::OnExtractClick() {
  if (!GameData() || !ClientHelper()) return;
  if (!CellItem(kSealCell)) {
    CHostHelper::ShowSystemText("请先将您的官印放入指定位置");
    return;
  }
  int marked = m_zhaiQuCells.GetMarkedCell();
  if (marked < 1) {
    CHostHelper::ShowSystemText("请先选择想要摘取的印文");
    return;
  }
  // Whether the slot holds an inscription is the server's to judge.
  i32 slot = marked - 1;
  if (IWorkSkill* skill = OwnWorkSkill()) skill->Request(&slot, sizeof slot);
}

void CChopZhaiQuWnd::OnMouseMoveAt(POINT pt) {
  if (!SysTip()) return;
  for (int i = 1; i < kCells; ++i) {
    CViewBoxButtonBase* cell = Cell(i);
    if (!cell || !cell->PtInWindow(pt.x, pt.y)) continue;
    IGameObject* seal = CellItem(kSealCell) ? FindItem(CellItem(kSealCell)) : nullptr;
    IDataCenter* center = DataCenter();
    u16 id = seal && center ? seal->GetSealTextId(i - 1) : 0;
    const auto* record = id ? static_cast<const SInlayFeeDef*>(center->GetInlayFeeDef(kInscriptionById, id)) : nullptr;
    // The item type's own description, of no object.
    if (record) ShowMouseTip(m_cells.GetTipTextByGuid(int(record->itemTypeId), 0), pt);
    return;
  }
}
