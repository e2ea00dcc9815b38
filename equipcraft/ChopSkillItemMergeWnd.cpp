/*
 * Runs the smelting window, in which a main item gains smelt value step by step until it becomes a
 * stronger one. The state is the main item's id: event 108 sets it from a bag cell, the item and
 * its record are looked up from it at each use, and closing or a finished smelt clears it. Refresh
 * chooses between the empty view and the merge view, and the tooltip walk applies nearly the same
 * test. Smelt sends the request, asking the player first when the value is still zero.
 */
#include "equipcraft/ChopSkillItemMergeWnd.h"

#include <cstdint>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/ItemTipViewBoxMgr.h"
#include "controls/LayoutProps.h"
#include "controls/ProcessBarEx.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/ChildPicture.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XButton.h"

namespace {

const char kSourceFile[] = "ChopSkillItemMergeWnd";
constexpr int kSmeltValueAttr = 7;
constexpr int kDoneAt = 4, kNewTypeAt = 136;
constexpr u32 kCountCap = 999;
constexpr int kFull = 100;
constexpr int kNameCut = 128;
const char kFirstSmeltQuestion[] = "完成整个熔炼过程前无法将主印文取下，是否确定？";

}  // namespace

CChopSkillItemMergeWnd::CChopSkillItemMergeWnd() : CChopCraftWnd(m_mergeCells) {
  m_mergeCells.SetCellCount(kRows);
  m_mergeCells.m_pOwner = this;
}

int CChopSkillItemMergeWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto extra = [&](IResObject* child, int id, bool* ok) -> XWindow* {
    // Returning null hands the other children to the base, which makes its item cells from them.
    if (!IsLayoutType(child, "ProcessBarEX")) return nullptr;
    auto* bar = new CProcessBarEx();
    *ok = bar->Create(helper, this, child, id) != 0;
    return bar;
  };
  if (!CreateChop(helper, parent, res, wndId, extra)) return 0;
  // Checks the id together with the window type, which the casts below rely on. Creation stops at
  // the first child that does not fit.
  auto checked = [&](int id, int type) { return FindCheckedChild(id, type, kSourceFile, __LINE__); };
  if (!(m_pTitle = checked(CHILD_TITLE, WNDTYPE_LABEL)) || !(m_pHint = checked(CHILD_HINT, WNDTYPE_LABEL)) ||
      !(m_pValue = checked(CHILD_VALUE, WNDTYPE_LABEL)))
    return 0;
  m_pBar = static_cast<CProcessBarEx*>(checked(CHILD_BAR, WNDTYPE_PROGRESS));
  if (!m_pBar || !(m_pPicture = checked(CHILD_PICTURE, WNDTYPE_STATICBITMAP)) ||
      !(m_pBackground = checked(CHILD_BACKGROUND, WNDTYPE_STATICBITMAP)))
    return 0;
  for (int i = 0; i < kRows; ++i) {
    SRow& row = m_rows[i];
    // Each row takes four ids in the order caption, cell, name, count: row 2 starts at CHILD_ROW0
    // + 8 and its count is CHILD_ROW0 + 11.
    int first = CHILD_ROW0 + 4 * i;
    if (!(row.caption = checked(first, WNDTYPE_LABEL)) || !(row.cell = checked(first + 1, WNDTYPE_BUTTON)) ||
        !(row.name = checked(first + 2, WNDTYPE_LABEL)) || !(row.count = checked(first + 3, WNDTYPE_LABEL)))
      return 0;
  }
  auto* close = static_cast<XButton*>(checked(CHILD_CLOSE, WNDTYPE_BUTTON));
  if (!close) return 0;
  if (!(m_pSmelt = static_cast<XButton*>(checked(CHILD_SMELT, WNDTYPE_BUTTON)))) return 0;
  close->m_sigClick.connect(this, [this] { OnCloseClick(); });
  m_pSmelt->m_sigClick.connect(this, [this] { Smelt(false); });
  EnableShowEvents();
  return 1;
}

int CChopSkillItemMergeWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_CHOPMERGE_0:
      Refresh();
      break;
    case EVENT_SHOW_NOTICE:
      BindWorkSkill(p1 == 1, "CChopSkillItemMergeWnd");
      // Drawn empty on showing and on hiding; a later Refresh fills the view if a main item is
      // set.
      ShowEmpty();
      break;
    case WE_CHOPMERGE_107: {
      // Read only within the length the answer came with; a short one is "not done".
      const u8* record = reinterpret_cast<const u8*>(intptr_t(p1));
      u32 newType = 0;
      // Reads four bytes at offset 136, so kAnswerMin must not fall below 140. They are copied
      // because the address need not be aligned.
      if (record && p2 >= kAnswerMin && record[kDoneAt]) memcpy(&newType, record + kNewTypeAt, sizeof newType);
      // No new type means the smelting goes on, and the refresh shows the value reached so far.
      if (!newType) {
        Refresh();
        break;
      }
      const SItemDef* def = DataCenter() ? DataCenter()->GetItemDef(int(newType)) : nullptr;
      std::string name = def ? RecordText(def->name, 0, int(sizeof def->name)) : std::string();
      // Cut to at most 127 bytes at a character boundary, so that a two-byte GBK character is not
      // split.
      name.resize(GbkPrefixLength(name, kNameCut - 1));
      std::string text = StrFormat("恭喜您成功熔炼出一个\"%s\"，熔炼过程已经结束。", name.c_str());
      if (IVaskel* manager = Manager()) manager->MessageBox(text.c_str(), 1, 0, 0, nullptr, nullptr, 0, 0, 0, nullptr);
      // Cleared before closing: ShowEmpty then finds no record and does not ask for the item that
      // has just been used up.
      m_mainId = 0;
      OnCloseClick();
      break;
    }
    case WE_CHOPMERGE_108: {
      // Reset first, so an event with no usable cell leaves no main item rather than the previous
      // one.
      m_mainId = 0;
      const i32* cell = reinterpret_cast<const i32*>(intptr_t(p2));
      IItemContainer* bag = GetMainBag();
      IViewBoxItem* item = cell && bag && GameData() ? bag->GetItem(*cell) : nullptr;
      if (item) {
        m_mainId = item->GetObjectId();
        Refresh();
      }
      break;
    }
    case WE_CHOPMERGE_109: {
      i32* out = reinterpret_cast<i32*>(intptr_t(p1));
      const SSmeltDef* def = GetMergeDef();
      // The asker's variable is written only when a record exists; otherwise it keeps the value it
      // came with.
      if (out && def) *out = i32(def->mainType);
      break;
    }
    default:
      break;
  }
  return 0;
}

void CChopSkillItemMergeWnd::OnCloseClick() {
  // Runs while m_mainId is still set, so the hint can still name the item the record asks for.
  ShowEmpty();
  HideSelf();
  m_mainId = 0;
}

// Looks the object up by id at each call, so no pointer is kept to an item that may disappear. An
// object without valid kind information counts as absent.
IGameObject* CChopSkillItemMergeWnd::GetMainItem() {
  if (!m_mainId) return nullptr;
  IGameObject* item = CHostHelper::FindObject(u32(m_mainId), u32(m_mainId >> 32));
  IObjectKindInfo* kind = item ? item->GetKindInfo() : nullptr;
  return kind && kind->IsValid() ? item : nullptr;
}

const SSmeltDef* CChopSkillItemMergeWnd::GetMergeDef() {
  IGameObject* main = GetMainItem();
  IDataCenter* center = DataCenter();
  return main && center ? static_cast<const SSmeltDef*>(center->GetSmeltDef(int(main->GetTypeId()))) : nullptr;
}

void CChopSkillItemMergeWnd::Refresh() {
  if (!GameData() || !ClientHelper()) return;
  m_mergeCells.RefreshCells(kMainCell);
  IGameObject* main = GetMainItem();
  // An item that has not been smelted needs to lie in the main cell, while one with some value is
  // shown without it: value 0 with an empty cell gives the empty view, value 40 with an empty cell
  // the merge view.
  if (!main || (main->GetAttr(kSmeltValueAttr) == 0 && !CellItem(kMainCell)))
    ShowEmpty();
  else
    ShowMerge();
}

void CChopSkillItemMergeWnd::ShowRow(SRow& row, u32 typeId) {
  for (XWindow* w : {row.caption, row.cell, row.name}) w->SetVisible(1);
  if (auto* cell = dynamic_cast<CViewBoxButtonBase*>(row.cell)) cell->SetAllBitmaps(ItemIcon(cell, typeId));
  row.name->SetWindowTextA(GetItemName(int(typeId)));
  // Remembered for the tooltip walk, which describes the row by this type.
  row.typeId = typeId;
}

void CChopSkillItemMergeWnd::ShowMerge() {
  IGameObject* main = GetMainItem();
  const SSmeltDef* found = main ? GetMergeDef() : nullptr;
  // Without a record the view is left as it stands.
  if (!found) return;
  SSmeltDef def;
  memcpy(&def, found, sizeof def);  // the next record lookup may reuse the host's buffer
  u32 mainType = def.mainType, resultType = def.resultType;
  m_pTitle->SetForeColor(WPixel(255, 215, 0).value);
  m_pTitle->SetWindowTextA(StrFormat("%s熔炼", GetItemName(int(resultType))).c_str());
  // Rows 0 and 1 are the materials, row 2 the main item and row 3 the result.
  for (int i = 0; i < 2; ++i) {
    SRow& row = m_rows[i];
    u32 type = def.materials[i].itemTypeId, need = def.materials[i].count;
    if (!type || !need) {
      for (XWindow* w : {row.caption, row.cell, row.name, row.count}) w->SetVisible(0);
      // Zero keeps the hidden row out of the tooltip walk.
      row.typeId = 0;
      continue;
    }
    ShowRow(row, type);
    u32 have = u32(GetItemCount(int(type)));
    // Capped for the label: 1200 owned with 5 needed reads 999/5.
    if (have > kCountCap) have = kCountCap;
    row.count->SetWindowTextA(StrFormat("%d/%d", int(have), int(need)).c_str());
    row.count->SetForeColor(ChopCountColor(have >= need));
    row.count->SetVisible(1);
  }
  SRow& mainRow = m_rows[2];
  ShowRow(mainRow, mainType);
  mainRow.caption->SetWindowTextA("熔炼印文");
  mainRow.count->SetVisible(0);
  ShowRow(m_rows[3], resultType);
  m_pHint->SetWindowTextA("每次熔炼都能增加熔炼值，满100即可获得强力印文");
  m_pHint->SetForeColor(WPixel(145, 200, 80).value);
  int v = main->GetAttr(kSmeltValueAttr);
  m_pValue->SetWindowTextA(StrFormat("熔炼值：%d/100", v).c_str());
  m_pValue->SetVisible(1);
  m_pBar->SetVisible(1);
  m_pBar->SetPos(v % kFull);  // a full value shows an empty bar, as the game has it
  m_pPicture->SetVisible(1);
  // Each drawing of the merge view enables the button again, whatever had disabled it.
  m_pSmelt->SetEnabled(1);
  SetBackground("chop\\熔炼界面-2.bmp");
}

// Leaves only the main row's caption and cell in sight, as the place for the item. The type ids of
// the rows are kept, since the tooltip walk tests for a main item before it uses them.
void CChopSkillItemMergeWnd::ShowEmpty() {
  SRow& mainRow = m_rows[2];
  mainRow.caption->SetWindowTextA("主印文");
  mainRow.caption->SetVisible(1);
  mainRow.cell->SetVisible(1);
  mainRow.name->SetVisible(0);
  mainRow.count->SetVisible(0);
  for (int i : {0, 1, 3})
    for (XWindow* w : {m_rows[i].caption, m_rows[i].cell, m_rows[i].name, m_rows[i].count}) w->SetVisible(0);
  m_pTitle->SetWindowTextA("印文熔炼");
  m_pTitle->SetForeColor(WPixel(255, 255, 255).value);
  // Needs a main item, as the record is found through it. Without one the hint keeps its former
  // text and visibility.
  if (const SSmeltDef* def = GetMergeDef()) {
    std::string name = RecordText(def->name, 0, int(sizeof def->name));
    m_pHint->SetWindowTextA(StrFormat("请在\"主印文\"格子中放入【%s】", name.c_str()).c_str());
    m_pHint->SetForeColor(WPixel(255, 0, 0).value);
    m_pHint->SetVisible(1);
  }
  m_pValue->SetVisible(0);
  m_pBar->SetVisible(0);
  m_pPicture->SetVisible(0);
  SetBackground("chop\\熔炼界面-1.bmp");
}

void CChopSkillItemMergeWnd::SetBackground(const char* path) {
  // A picture that does not load leaves the one shown.
  IBitmap* image = CImageLoader::GetInstance()->LoadImageA(path);
  if (!image) return;
  GiveChildPicture(m_pBackground, image);
  // Each loaded image is released here after the child has been given it, so repeated view changes
  // do not pile up images.
  CImageLoader::GetInstance()->FreeImage(image);
}

void CChopSkillItemMergeWnd::Smelt(bool confirmed) {
  if (!GameData() || !ClientHelper()) return;
  IGameObject* main = GetMainItem();
  if (!main) return;
  bool first = main->GetAttr(kSmeltValueAttr) == 0;
  IViewBoxItem* cellItem = CellItem(kMainCell);
  // Only the first smelt requires the item in the cell; later ones go by m_mainId.
  if (first && !cellItem) {
    CHostHelper::ShowSystemText("请先在\"主印文\"中放入想要提升档次的印文!");
    return;
  }
  IWorkSkill* skill = OwnWorkSkill();
  if (!skill) return;
  // The second id is 0 when the main cell is empty, which is possible only after the first smelt.
  SChopMergeReq req = {m_mainId, cellItem ? cellItem->GetObjectId() : 0};
  // Asked before the question, so the player does not confirm a request that the skill would turn
  // down.
  if (!skill->CanRequest(&req, sizeof req)) return;
  if (first && !confirmed) {
    // Disabled while the question is open, so that a second click cannot ask again;
    // OnConfirmAnswer lifts this.
    m_pSmelt->SetEnabled(0);
    // Found by id at the answer: the window may be gone by then.
    m_confirm.AskMessage(MakeAnswer([](int result, int, int) {
                           if (auto* w = dynamic_cast<CChopSkillItemMergeWnd*>(
                                   FindExistingWnd(WND_CHOP_SKILL_ITEM_MERGE)))
                             w->OnConfirmAnswer(result);
                         }),
                         kFirstSmeltQuestion, 1, 2, 0);
    return;
  }
  skill->Request(&req, sizeof req);
}

void CChopSkillItemMergeWnd::OnConfirmAnswer(int result) {
  // Smelt runs all its checks again, because item and cell may have changed while the question was
  // open. The flag only skips the question.
  if (result == 1) Smelt(true);
  // Comes after the request, and also when the player declines. Other results leave the button as
  // it is.
  if (result == 0 || result == 1) m_pSmelt->SetEnabled(1);
}

void CChopSkillItemMergeWnd::OnMouseMoveAt(POINT pt) {
  if (!SysTip()) return;
  IGameObject* main = GetMainItem();
  // Stops when there is no merge view to describe, so type ids left over from an earlier item are
  // not used.
  if (!main || (main->GetAttr(kSmeltValueAttr) <= 0 && !CellItem(kMainCell)) || !GetMergeDef()) return;
  for (const SRow& row : m_rows) {
    // Rows without a type are passed over, and the first row under the pointer ends the walk.
    if (!row.typeId || !row.cell->PtInWindow(pt.x, pt.y)) continue;
    // The item type's own description, of no object.
    ShowMouseTip(m_cells.GetTipTextByGuid(int(row.typeId), 0), pt);
    return;
  }
}
