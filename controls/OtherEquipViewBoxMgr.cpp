/*
 * Turns a list of item ids into cell icons and tip texts. SetEquipList first has PrepareTotals
 * count suits and blessing grades over the whole list, because the texts quote those totals, then
 * builds the texts into m_cellTexts. GetCellTipText answers from that store, so a text changes
 * only with another SetEquipList. ShowCellTip looks the item up again by its id to choose which
 * tooltips to show.
 */
#include "controls/OtherEquipViewBoxMgr.h"

#include <algorithm>

#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/ItemsShared.h"
#include "core/Utility.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

namespace {

constexpr int kTipAlpha = 190;
constexpr int kTipText = 4096;
constexpr int kOtherGoodsMainType = 3;
constexpr int kBlessingGrade = 9, kBlessingLevel = 10, kBlessingName = 11;

IGameObject* ObjectOfId(u64 id) { return GetObject(IdLow(id), IdHigh(id)); }

}  // namespace

// m_ids has no other initial value, so GetListedId depends on this before the first list arrives.
COtherEquipViewBoxMgr::COtherEquipViewBoxMgr() { std::fill(std::begin(m_ids), std::end(m_ids), kNoItem); }

void COtherEquipViewBoxMgr::PrepareTotals(const u64* ids, int n) {
  const int m = std::min(n, int(kCells));
  m_gradeCounts.clear();
  m_gradeSums.clear();
  int suits[kCells] = {};
  for (int i = 0; i < m; ++i) {
    m_suitCounts[i] = 0;
    IGameObject* object = ObjectOfId(ids[i]);
    if (!object) continue;
    const int type = int(object->GetTypeId());
    // These subtypes count for no grade, and their suit number stays 0.
    if (IsEquipSubtype35To41(type)) continue;
    const int grade = object->GetAttr(kBlessingGrade);
    if (grade > 0) {
      ++m_gradeCounts[grade];
      AddBlessingValues(type, grade, object->GetAttr(kBlessingLevel), m_gradeSums[grade].v);
    }
    suits[i] = GetEquipSetId(type);
  }
  // Suit numbers {7, 7, 9} give counts {2, 2, 1}; the counting needs every number in place, hence
  // a second loop.
  for (int i = 0; i < m; ++i)
    m_suitCounts[i] = int(std::count(suits, suits + m, suits[i]));
}

void COtherEquipViewBoxMgr::SetEquipList(const u64* ids, int n) {
  if (!ids) n = 0;
  n = std::clamp(n, 0, int(kCells));
  PrepareTotals(ids, n);
  for (int i = 0; i < n; ++i) {
    m_ids[i] = ids[i];
    CViewBoxButtonBase* cell = GetCell(i);
    IGameObject* object = ObjectOfId(ids[i]);
    if (!object) {
      if (cell) cell->ClearBitmaps();
      m_cellTexts[i].clear();
      continue;
    }
    const int type = int(object->GetTypeId());
    if (cell) cell->SetIcon(2, type);
    std::string text = GetTipTextByGuid(type, ids[i]);
    AppendSuitText(text, type, m_suitCounts[i]);
    AppendListedBlessing(text, object);
    m_cellTexts[i] = text;
    IMetasoul* soul = object->GetMetasoul();
    // A metasoul greys the cell when either its level or its stage is 0. The mask is also set to 0
    // for other items, so a cell filled again loses its old grey.
    const bool grey = IsEquipAttr5Empty(IdLow(ids[i]), IdHigh(ids[i])) ||
                      (soul && (soul->GetEfficiencyLevel() == 0 || soul->GetStage() == 0));
    if (cell) cell->SetGrayMask(grey ? 1 : 0);
  }
}

void COtherEquipViewBoxMgr::AppendListedBlessing(std::string& text, IGameObject* object) {
  const int type = int(object->GetTypeId());
  // PrepareTotals leaves out the same subtypes, so an item that gets this text is itself in the
  // count: two listed items of grade 2 both pass a count of 2.
  if (!DataCenter() || IsEquipSubtype35To41(type)) return;
  const int grade = object->GetAttr(kBlessingGrade);
  if (grade < 1 || grade > 3) return;
  const char* name = object->GetAttrText(kBlessingName);
  const std::string blessing = name ? name : "";
  AppendBlessingText(text, grade, blessing.c_str(), m_gradeCounts[grade], m_gradeSums[grade].v);
}

const char* COtherEquipViewBoxMgr::GetCellTipText(int index) {
  SetTipText(index >= 0 && index < kCells ? m_cellTexts[index].c_str() : "");
  return m_tipText.c_str();
}

int COtherEquipViewBoxMgr::ShowCellTip(int index) {
  CViewBoxButtonBase* cell = GetCell(index);
  if (!cell || !cell->IsShowTip()) return 0;
  const std::string text = GetCellTipText(index);
  const u64 id = GetListedId(index);
  IGameObject* object = ObjectOfId(id);
  XDesktop* desktop = cell->GetDesktop();
  XTooltipGroup* group = desktop ? desktop->GetToolTipGroup() : nullptr;
  RECT r;
  cell->GetWindowRect(&r);
  if (object && object->GetMetasoul() && group) {
    m_metasoulBuilder.SetItemByGuid(IdLow(id), IdHigh(id));
    const char* soul = m_metasoulBuilder.Build(1);
    group->Clear();
    if (soul && *soul) {
      group->AddToolTip(soul, kTipAlpha);
      group->SetStartPoint(r.right, r.top);
      group->Show();
    } else {
      group->Hide();
    }
  }
  // Items of main type 3 end here with the metasoul tip left in the group; for the others the
  // group is emptied to take the second text.
  if (object && GetItemMainType(int(object->GetTypeId())) == kOtherGoodsMainType) return 0;
  if (group) group->Clear();
  IVaskel* vaskel = Manager();
  if (!object || !vaskel) return 0;
  std::string t1(kTipText, '\0'), t2(kTipText, '\0');
  const int type = int(object->GetTypeId());
  if (!vaskel->GetTipTexts(type, object, t1.data(), t2.data())) return 0;
  // Cut to the written length; at the full 4096 bytes neither string would ever count as empty
  // below.
  t1.resize(strnlen(t1.data(), kTipText - 1));
  t2.resize(strnlen(t2.data(), kTipText - 1));
  if (!IsEquipSubtype35To41(type)) t1 = StrFormatCut(kTipText - 1, "%s", text.c_str());
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  if (!t1.empty() && tip) {
    tip->SetText(t1.c_str());
    tip->Show(r.right + 30, r.top);
  }
  // The second tip is placed from the first one's rectangle, so it needs tip as well as group.
  if (!t2.empty() && group && tip) {
    group->AddToolTip(t2.c_str(), kTipAlpha);
    RECT t;
    tip->GetWindowRect(&t);
    group->SetStartPoint(t.left - 32, t.top - 32, t.right - t.left);
    group->Show();
  }
  return 0;
}
