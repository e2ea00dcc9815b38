/*
 * Draws the cost of the next star level of the equipment in cell 0 and sends the star request. A
 * cells-changed event goes through RunCellsChanged to a lookup of the star record one level above
 * the item's, which the virtual ShowStarDef draws; ShowNotice follows if the list was not cut
 * short. The high-star window inherits this path and the event handler, and replaces the drawing,
 * the clearing and the child ids.
 */
#include "equipcraft/EquipOccpStarWnd.h"

#include "controls/ViewBoxButtonBase.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "equipcraft/CraftLabels.h"
#include "platform/orlith/XCheckBox.h"

namespace {

constexpr int kIdAt = 0, kChanceBaseAt = 68, kChanceAt = 72, kMoneyAt = 76, kSecondAmountAt = 88;
constexpr int kTextMax = 63;
const int kSockets[] = {7, 8, 9};

// The attack range when both ends are above 0, else the defence range.
std::string RangeText(const char* attackFormat, const i32 attack[2], const char* defenceFormat, const i32 defence[2]) {
  // Both ends must be above 0: attack {0, 50} with defence {10, 20} gives the defence text with
  // 10-20.
  if (attack[0] > 0 && attack[1] > 0) return StrFormatCut(kTextMax, attackFormat, attack[0], attack[1]);
  return StrFormatCut(kTextMax, defenceFormat, defence[0], defence[1]);
}

}  // namespace

// ---- 353 ---------------------------------------------------------------------------------------

int CEquipOccpStarWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateFrame(helper, parent, res, wndId)) return 0;
  FindMoneyLine(&m_money, CHILD_MONEY0, CHILD_CAPTION_A, CHILD_CAPTION_B, CHILD_SECOND_CAPTION, CHILD_SECOND_VALUE);
  // FindMoneyLine reports nothing itself, so it must run before FindOptions, whose RequiredFound
  // check also covers its children.
  if (!FindOptions(CHILD_NOTICE)) return 0;
  EnableShowEvents();
  return 1;
}

bool CEquipOccpStarWnd::FindOptions(int noticeId) {
  m_pOptionA = Require<XCheckBox>(CHILD_OPTION_A);
  m_pOptionB = Require<XCheckBox>(CHILD_OPTION_B);
  m_pNotice = Require<XWindow>(noticeId);
  if (!RequiredFound()) return false;
  m_pOptionA->m_sigState.connect(this, [this](int) { OnOption1Changed(); });
  m_pOptionB->m_sigState.connect(this, [this](int) { OnOption2Changed(); });
  return true;
}

int CEquipOccpStarWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_CELLS_CHANGED:
      OnCellsChanged(reinterpret_cast<const int*>(intptr_t(p1)), p2);
      break;
    case EVENT_SHOW_NOTICE:
      // 1 is a show and any other value a hide; both clear the view, but only when the bind went
      // through.
      if (BindWorkSkill(p1 == 1, kCode, m_nShowId, m_szTag)) ClearView();
      break;
    default:  // 98 too: nothing
      break;
  }
  return 0;
}

void CEquipOccpStarWnd::OnCellsChanged(const int* cells, int count) {
  // A false from here ends the list and skips ShowNotice, so the notice keeps its last state; an
  // empty cell returns true, so ShowNotice still runs.
  const bool done = RunCellsChanged(cells, count, [this](IViewBoxItem* item) {
    if (!item) {
      ClearView();
      return true;
    }
    IDataCenter* dc = DataCenter();
    const SEquipDef* def = dc ? dc->GetEquipDef(item->GetTypeId(), 0) : nullptr;
    if (!def || def->id != item->GetTypeId()) return false;
    u64 id = item->GetObjectId();
    IGameObject* obj = CHostHelper::FindObject(u32(id), u32(id >> 32));
    if (!obj) return false;
    // Equipment at level 4 asks for the record of level 5. The sum is made in 64 bits so that
    // adding 1 cannot overflow before the clamp.
    ShowStarDef(ClientHelper()->GetEquipStarDef(u32(def->subType), u32(def->position), ClampToInt(int64_t(obj->GetLevel()) + 1)));
    return true;
  });
  if (done) ShowNotice();
}

void CEquipOccpStarWnd::ShowNotice() {
  IViewBoxItem* item = CellItem(0);
  if (!item) return m_pNotice->SetVisible(0);
  IGameObject* obj = FindItemByGuid(item->GetObjectId());
  IObjectKindInfo* kind = obj ? obj->GetKindInfo() : nullptr;
  IDataCenter* dc = DataCenter();
  if (!kind || !kind->IsValid() || !obj->HasAttrData() || !dc) return;
  for (int socket : kSockets) {
    IExtraEntry* entry = obj->GetExtraAttr(socket);
    if (entry && dc->GetInscribeDef(entry->GetInscribeKey())) return m_pNotice->SetVisible(1);
  }
  m_pNotice->SetVisible(0);
}

void CEquipOccpStarWnd::ShowRecordMoney(const void* def) {
  ShowMoneyLine(m_money, ReadU32(def, kMoneyAt), ReadU32(def, kSecondAmountAt));
}

void CEquipOccpStarWnd::ShowStarDef(const void* def) {
  if (!def) return ClearView();
  for (int i = 0; i < kRows; ++i)
    if (ShowCostRow(def, i, true)) ShowRecordMoney(def);
}

void CEquipOccpStarWnd::ClearView() {
  ClearRows(false);
  ClearMoneyLine(m_money);
}

void CEquipOccpStarWnd::OnOption1Changed() {
  if (m_pOptionB->GetCheck()) m_pOptionB->SetCheck(0);
}

void CEquipOccpStarWnd::OnOption2Changed() {
  if (m_pOptionA->GetCheck()) m_pOptionA->SetCheck(0);
}

void CEquipOccpStarWnd::OnCloseClick() {
  ClearView();
  HideSelf();
}

void CEquipOccpStarWnd::SendStarRequest(int wndId) {
  // A gives 1, B gives 2, neither gives 0. ClearView does not reset the boxes, so a choice
  // outlives a change of equipment.
  u32 option = m_pOptionA->GetCheck() ? 1 : m_pOptionB->GetCheck() ? 2 : 0;
  SendOccpRequest(kCode, wndId, &option, sizeof option);
}

// ---- 1000046 -----------------------------------------------------------------------------------

CEquipOccpHighStarWnd::CEquipOccpHighStarWnd() {
  // The inherited OnEvent binds with these two, so without them a show would bind as window 353.
  m_nShowId = WND_HIGH_STAR;
  m_szTag = "CEquipOccpHighStarWnd";
}

int CEquipOccpHighStarWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // The base Create cannot be reused, as the same ids stand for other children here: 41 is the
  // second amount's caption, while in window 353 it is a caption of the money.
  if (!CreateFrame(helper, parent, res, wndId)) return 0;
  FindMoneyLine(&m_money, CHILD_HS_MONEY0, CHILD_HS_CAPTION_A, CHILD_HS_CAPTION_B, CHILD_HS_SECOND_CAPTION,
                CHILD_HS_SECOND_VALUE);
  m_pLabel45 = Require<XWindow>(CHILD_LABEL45);
  m_pLabel46 = Require<XWindow>(CHILD_LABEL46);
  m_pLabel53 = Require<XWindow>(CHILD_LABEL53);
  m_pRatio = Require<XWindow>(CHILD_RATIO);
  const int ranges[] = {CHILD_CUR_PHYSICAL, CHILD_CUR_MAGICAL, CHILD_NEXT_PHYSICAL, CHILD_NEXT_MAGICAL};
  for (int i = 0; i < 4; ++i) m_pRange[i] = Require<XWindow>(ranges[i]);
  m_pChance = Require<XWindow>(CHILD_CHANCE);
  if (!FindOptions(CHILD_HS_NOTICE)) return 0;
  EnableShowEvents();
  return 1;
}

void CEquipOccpHighStarWnd::ShowStarDef(const void* def) {
  if (!def) return ClearView();
  // ShowCostRow stands left of the || so that it runs for all six rows; the other way round the
  // rows after the first filled one would be skipped.
  bool filled = false;
  // No item type id in these cells, as the cost display gives: no material tooltip.
  for (int i = 0; i < kRows; ++i) filled = ShowCostRow(def, i, false) || filled;
  if (filled) ShowPreview(def);
}

void CEquipOccpHighStarWnd::ShowPreview(const void* def) {
  // The last two decimal digits of the id are the target level: 1203 gives target 3 and current 2.
  int target = int(ReadU32(def, kIdAt) % 100);
  int current = target - 1;
  SetShown({m_pLabel45, m_pLabel46, m_pLabel53}, 1);
  IDataCenter* dc = DataCenter();
  if (dc) m_pRatio->SetWindowTextA(StrFormatCut(kTextMax, "提升：%.02f%%", double(dc->GetLevelRatio(target)) * 100).c_str());
  IViewBoxItem* item = CellItem(0);
  if (item && dc) {
    const int levels[2] = {current, target};
    // Pass 0 writes ranges 0 and 1 for the current level, pass 1 writes 2 and 3 for the target. A
    // level without a definition leaves its two labels as they were.
    for (int j = 0; j < 2; ++j) {
      const SEquipDef* e = dc->GetEquipDef(item->GetTypeId(), levels[j]);
      if (!e) continue;
      m_pRange[2 * j]->SetWindowTextA(
          RangeText("物理攻击 %d-%d", e->physAttack, "物理防御 %d-%d", e->physDefence).c_str());
      m_pRange[2 * j + 1]->SetWindowTextA(
          RangeText("法术攻击 %d-%d", e->magicAttack, "法术防御 %d-%d", e->magicDefence).c_str());
    }
  }
  // As the record gives it: the chance is the field at 72 less the one at 68.
  int chance = int(ReadU32(def, kChanceAt) - ReadU32(def, kChanceBaseAt));
  m_pChance->SetWindowTextA(StrFormatCut(kTextMax, "本次成功概率：%d%%", chance).c_str());
  ShowRecordMoney(def);
}

void CEquipOccpHighStarWnd::ClearView() {
  ClearRows(false);
  SetShown({m_pLabel45, m_pLabel46, m_pLabel53}, 0);
  for (XWindow* w : {m_pRatio, m_pRange[0], m_pRange[1], m_pRange[2], m_pRange[3], m_pChance})
    if (w) w->SetWindowTextA("");
  ClearMoneyLine(m_money);
}
