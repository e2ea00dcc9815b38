/*
 * Evolves the main elixir in cell 0 at the cost of an assist, some materials and money. Event 100
 * brings the elixir's type and score, from which ShowRequirement looks up the record and draws the
 * material cells, which start at cell 2, with owned and needed counts. Later bag updates repeat
 * that drawing with the remembered score. OnConfirm checks scores, levels and materials before it
 * asks; event 101 sends the request and event 102 reports the outcome.
 */
#include <algorithm>

#include "controls/AnimateX.h"
#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "pets/workskill/NeiDanCraftWnd.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

namespace {

constexpr int kKindContainer = 7;
const char kGridImage[] = "Common\\Grid\\Grid.bmp";

}  // namespace

CPetNeiDanEvolveWnd::~CPetNeiDanEvolveWnd() {
  DisableShowEvents();
  // A window destroyed while shown may not have had its hide notice. A listener left on the bag
  // would then point at a dead object.
  if (IItemContainer* bag = GetMainBag()) m_registrations.UnregisterUpdateListener(this, PZUV_PACKAGEUPDATE, kKindContainer, bag);
  if (m_pGrid) CImageLoader::GetInstance()->FreeImage(m_pGrid);
}

int CPetNeiDanEvolveWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateFrame(helper, parent, res, wndId, kCells,
                   {CHILD_CLOSE, CHILD_CONFIRM, CHILD_CLOSE2, CHILD_GOLD, CHILD_GOLD + 1, CHILD_GOLD + 2, CHILD_EFFECT}))
    return 0;
  for (int i = 0; i < 3; ++i) m_pMoney[i] = Require<XWindow>(CHILD_GOLD + i);
  for (int i = 0; i < kMaterials; ++i) m_pCounts[i] = Require<XWindow>(CHILD_COUNT0 + i);
  for (int i = 0; i < 5; ++i) m_pPlaceholders[i] = Require<XWindow>(CHILD_PLACEHOLDER0 + i);
  auto* close = Require<XButton>(CHILD_CLOSE);
  auto* close2 = Require<XButton>(CHILD_CLOSE2);
  auto* confirm = Require<XButton>(CHILD_CONFIRM);
  m_pGrid = CImageLoader::GetInstance()->LoadImageA(kGridImage);
  // The cells are not among the controls the window needs: each is looked up where it
  // is drawn, so a layout with fewer still makes the window.
  if (!RequiredFound() || !m_pGrid) return 0;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  close2->m_sigClick.connect(this, [this] { HideSelf(); });
  confirm->m_sigClick.connect(this, [this] { OnConfirm(); });
  // The material tips are made in OnMouseMove.
  SetMouseMove(TRUE);
  EnableShowEvents();
  return 1;
}

int CPetNeiDanEvolveWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_PETNEIDANEVOLVE_0:
      // The area is shown first and hidden again if cell 0 turns out empty after the refresh.
      ShowRequirementArea(true);
      if (ClientHelper()) {
        RefreshListed(p1, p2);
        m_cells.RefreshCells(0);
        if (!m_cells.GetCellItem(0)) ShowRequirementArea(false);
      }
      break;
    case EVENT_SHOW_NOTICE:
      // Only a p1 of exactly 1 counts as shown; other values are handled as a hide.
      OnShowChanged(p1 == 1);
      break;
    case WE_PETNEIDANEVOLVE_100:
      // This first writes the money of the last record; ShowRequirement then replaces it, unless
      // it returns early for a zero type or score or a failed lookup.
      ShowRequirementArea(true);
      ShowRequirement(p1, u32(p2));
      break;
    case WE_PETNEIDANEVOLVE_101:
      SendRequest();
      break;
    case WE_PETNEIDANEVOLVE_102:
      if (p1 == 1) {
        Say("恭喜你，进化成功了!");
        PlayEffect(1);
        ShowRequirementArea(false);
      } else {
        Say("很抱歉，进化失败了!");
      }
      // Runs after both outcomes. After a failure the material cells stay visible while their
      // counts go blank and the money goes to 0.
      ClearRequirementTexts();
      break;
    default:
      break;
  }
  return 1;
}

void CPetNeiDanEvolveWnd::ClearRequirementTexts() {
  for (XWindow* label : m_pCounts) label->SetWindowTextA(" ");
  for (XWindow* label : m_pMoney) label->SetWindowTextA("0");
}

void CPetNeiDanEvolveWnd::OnShowChanged(int shown) {
  // The container is needed on hide too, to drop the listener that show put on it. A null skips
  // this part, but the bag listener below is still added or dropped.
  if (IItemContainer* container = BindContainer(shown)) {
    if (shown) {
      ShowRequirementArea(false);
      for (XWindow* label : m_pMoney) label->SetWindowTextA("0");
      m_registrations.AddUpdateListener(this, PZUV_PACKAGEUPDATE, kKindContainer, m_pBound, "CEquipCraveWnd");
    } else {
      ClearRequirementTexts();
      // Material icons are drawn from cell 2 on, so the grid goes back there and cells 0 and 1 are
      // left alone.
      for (int i = 2; i < kCells; ++i)
        if (CViewBoxButtonBase* cell = m_cells.GetCell(i)) cell->SetBGImage(m_pGrid);
      m_registrations.UnregisterUpdateListener(this, PZUV_PACKAGEUPDATE, kKindContainer, container);
    }
  }
  IItemContainer* bag = GetMainBag();
  if (!bag) return;
  if (shown)
    m_registrations.AddUpdateListener(this, PZUV_PACKAGEUPDATE, kKindContainer, bag, nullptr);
  else
    m_registrations.UnregisterUpdateListener(this, PZUV_PACKAGEUPDATE, kKindContainer, bag);
}

void CPetNeiDanEvolveWnd::OnUpdate(IUpdateEvent* e) {
  IItemContainer* bag = GetMainBag();
  // The bound container's updates are delivered to this method as well; only those whose source is
  // the main bag go further.
  if (!e || !bag || e->GetSource() != bag) return;
  m_cells.RefreshCells(0);
  // The update carries no score, so the one ShowRequirement stored last is used. While that is
  // still 0, ShowRequirement returns without drawing.
  if (IViewBoxItem* item = m_cells.GetCellItem(0)) ShowRequirement(item->GetTypeId(), m_dwEventScore);
}

// The counts and material cells get show and the placeholders get its opposite, so one set stands
// in for the other. Hiding sets the money labels to 0 but keeps m_dwMoney for the next show.
void CPetNeiDanEvolveWnd::ShowRequirementArea(bool show) {
  for (int i = 0; i < kMaterials; ++i) {
    m_pCounts[i]->SetVisible(show);
    if (CViewBoxButtonBase* cell = m_cells.GetCell(2 + i)) cell->SetVisible(show);
  }
  for (XWindow* label : m_pPlaceholders) label->SetVisible(!show);
  if (show) {
    XWindow* money[3] = {m_pMoney[0], m_pMoney[1], m_pMoney[2]};
    SetMoneyTexts(money, m_dwMoney);
  } else {
    for (XWindow* label : m_pMoney) label->SetWindowTextA("0");
  }
}

void CPetNeiDanEvolveWnd::ShowRequirement(int typeId, u32 score) {
  IDataCenter* dc = DataCenter();
  if (typeId == 0 || score == 0 || !dc) return;
  // Stored before the lookup, so a bag update asks again with this score even if the lookup fails
  // now.
  m_dwEventScore = score;
  if (!dc->GetNeiDanRecord(typeId, int(score), &m_main)) return;
  m_dwMoney = m_main.record.money;
  for (int i = 0; i < kMaterials; ++i) {
    m_materials[i][0] = m_main.materials[i].itemTypeId;
    m_materials[i][1] = m_main.materials[i].count;
    if (CViewBoxButtonBase* cell = m_cells.GetCell(2 + i)) {
      IBitmap* icon = GetItemIcon(int(m_materials[i][0]));
      cell->SetAllBitmaps(icon);
      if (!icon) cell->SetBGImage(m_pGrid);
    }
    // The cap applies to the label alone; OnConfirm compares the uncapped count. Owning 3 where 5
    // are needed reads 3/5.
    const int owned = std::min(GetItemCount(int(m_materials[i][0])), kMaxCount);
    m_pCounts[i]->SetWindowTextA(StrFormatCut(31, "%d/%d", owned, int(m_materials[i][1])).c_str());
  }
  XWindow* money[3] = {m_pMoney[0], m_pMoney[1], m_pMoney[2]};
  SetMoneyTexts(money, m_dwMoney);
}

BOOL CPetNeiDanEvolveWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  m_cells.RefreshCells(0);
  IViewBoxItem* item = m_cells.GetCellItem(0);
  const u64 id = item ? item->GetObjectId() : ~u64(0);
  XDesktop* desktop = GetDesktop();
  // FindObject takes the 64-bit id as its low and high halves: 0x0000000200000001 is passed as 1
  // and 2. Tips appear only while cell 0 holds an item that can be found this way.
  if (item && FindObject(u32(id), u32(id >> 32)) && ClientHelper() && desktop) {
    for (int i = 0; i < kMaterials; ++i) {
      CViewBoxButtonBase* cell = m_cells.GetCell(2 + i);
      RECT rc{};
      if (!cell) continue;
      cell->GetWindowRect(&rc);
      // The left and top edges belong to the cell, the right and bottom ones do not, so two
      // adjoining cells never both claim a point.
      if (pt.x < rc.left || pt.x >= rc.right || pt.y < rc.top || pt.y >= rc.bottom) continue;
      if (m_materials[i][0] >= 1) {
        if (XToolTip* tip = desktop->GetSysToolTip()) {
          tip->SetText(GetItemName(int(m_materials[i][0])));
          tip->Show(pt.x + 50, pt.y);
        }
      }
      // The cell under the pointer ends the search even when it holds no material and gives no
      // tip.
      break;
    }
  }
  return CNeiDanCraftWnd::OnMouseMove(flags, keys, pt);
}

void CPetNeiDanEvolveWnd::OnConfirm() {
  SAssist assist;
  if (!LoadRecords(&assist)) return;
  const u32 mainLevel = m_main.record.stageLevel;
  // Tested before the score cap, so an elixir at the top level gets this message whatever its
  // score.
  if (mainLevel >= kTopLevel) return Say("你的内丹已经到最高等级，不需要再进行进化!");
  // The score must have reached the cap of the present level: with a cap of 100, 99 is refused and
  // 100 goes on.
  if (m_dwMainScore < m_main.record.scoreCap) return Say("你的内丹目前还不没有达到该等级评价上限，不能进化");
  // A material used as the assist skips the race check, but its score and level must both be at
  // least 1.
  if (assist.isMaterial) {
    if (assist.score < 1 || m_dwMainScore == 0 || assist.level < 1) return;
    if (m_dwMainScore < assist.score) return Say("辅丹的评价分不能高于主丹!");
    if (mainLevel < assist.level) return Say("辅丹等级不能高于主丹!");
    // The margin is added to the assist's level because the main level is unsigned, and
    // subtracting from a low one would wrap. With the ten levels of the message, a main level of
    // 25 accepts an assist from 15 to 25.
    if (mainLevel > assist.level + kLevelMargin) return Say("辅丹只能比主丹低十个等级!");
  } else {
    if (!SameRace(assist)) return;
    if (assist.score == 0 || m_dwMainScore == 0) return;
    if (assist.score > m_dwMainScore) return Say("辅丹的评价分不能高于主丹!");
    if (mainLevel > assist.level + kLevelMargin || mainLevel < assist.level) return Say("辅丹只能比主丹低十个等级!");
  }
  for (int i = 0; i < kMaterials; ++i) {
    m_materials[i][0] = m_main.materials[i].itemTypeId;
    m_materials[i][1] = m_main.materials[i].count;
    // A slot with type id 0 asks for nothing. The first material that falls short ends the loop
    // and nothing is asked.
    if (m_materials[i][0] != 0 && GetItemCount(int(m_materials[i][0])) < int(m_materials[i][1]))
      return Say("你的材料不足，不能进化内丹");
  }
  m_dwMoney = m_main.record.money;
  // Nothing is sent here; SendRequest runs when event 101 arrives.
  Ask("是否确定进化内丹，进化后辅丹和物品将消失");
}
