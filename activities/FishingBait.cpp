/*
 * Keeps the bait table read from the resource file and fills the cells that show those baits. The
 * table is one shared object: Parse stores baits by row, and GetBait and GetBaitList hand out
 * pointers into it. The cell manager takes item ids through AddBait, and RefreshCells then draws
 * icons and carried counts. ArrangeViewBoxes makes the cells themselves and should run before the
 * first refresh, which draws just the cells that exist.
 */
#include "activities/FishingBait.h"

#include <algorithm>
#include <cstring>

#include "contract/Records.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/OrlithHelper.h"

namespace {
// A statically held table: the module's load and unload make and free it.
CFishingBaitTable* g_table = CFishingBaitTable::GetInstance();
}  // namespace

CFishingBaitTable* CFishingBaitTable::GetInstance() {
  static CFishingBaitTable table;
  return &table;
}

int CFishingBaitTable::Parse(IResObject* root) {
  for (int i = 0; i < root->GetSubObjCount(); ++i) {
    IResObject* group = root->GetSubObj(i);
    // Groups of other types are skipped. The row is the position inside its group, so a second
    // BaitType group would overwrite rows from 0 on.
    if (!IsLayoutType(group, "BaitType")) continue;
    for (int j = 0; j < group->GetSubObjCount(); ++j) AddRow(group->GetSubObj(j), j);
  }
  return 1;
}

void CFishingBaitTable::AddRow(IResObject* obj, int row) {
  if (!obj) return;
  const char* desc = obj->GetPropertyString("Desc");
  // A row that exists already is overwritten in place, so pointers from GetBait stay valid and see
  // the new values.
  SFishingBait& bait = m_baits[row];
  bait.ID = obj->GetPropertyInt("ID", 0);
  bait.Desc = desc ? desc : "";
}

const SFishingBait* CFishingBaitTable::GetBait(int row) const {
  auto it = m_baits.find(row);
  return it == m_baits.end() ? nullptr : &it->second;
}

std::vector<const SFishingBait*>& CFishingBaitTable::GetBaitList() {
  std::vector<int> rows;
  for (const auto& entry : m_baits) rows.push_back(entry.first);
  // The map has no order of its own; sorting makes the list follow the rows of the file.
  std::sort(rows.begin(), rows.end());
  for (int row : rows) m_list.push_back(&m_baits[row]);
  return m_list;
}

// ---- the bait cells -------------------------------------------------------------------------

int CFishingViewBoxMgr::AddBait(u32 itemTypeId) {
  if (itemTypeId == 0 || itemTypeId == 0xFFFFFFFFu) return 0;
  // A bait past the last cell has no cell to show it.
  AddGoods(int(itemTypeId), 1);
  return 1;
}

void CFishingViewBoxMgr::RefreshCells(int index) {
  for (CViewBoxButtonBase* cell : m_cells) cell->ClearBitmaps();
  const int count = int(m_cells.size());
  const int first = index == -1 ? 0 : index;
  const int end = index == -1 ? count : index + 1;
  // An index of -1 covers all cells, while 2 runs from 2 to 3 and so draws one. Indexes outside
  // the cells draw none.
  for (int i = std::max(first, 0); i < end && i < count; ++i) {
    CViewBoxButtonBase* cell = m_cells[size_t(i)];
    if (i < GetGoodsCount() && GetGoods(i).itemTypeId != 0) {
      const int id = GetGoods(i).itemTypeId;
      cell->SetAllBitmaps(GetItemIconOrDefault(id));
      cell->SetLeftTopText(StrFormatCut(31, "%d", GetItemCount(id)).c_str());
    } else {
      cell->ClearBitmaps();
      cell->SetLeftTopText("");
    }
  }
}

// The returned pointer belongs to m_tipText and holds until the next call, which rewrites it. An
// unknown item gives an empty tip.
const char* CFishingViewBoxMgr::GetCellTipText(int index) {
  m_tipText.clear();
  IDataCenter* dc = DataCenter();
  if (index < 0 || index >= GetGoodsCount() || !dc) return m_tipText.c_str();
  const SItemDef* def = dc->GetItemDef(GetGoods(index).itemTypeId);
  if (!def || def->id == 0) return m_tipText.c_str();
  constexpr size_t kMax = kTipSize - 1;
  // The definition's fields may fill their arrays without a terminator, so each is copied into a
  // zeroed buffer one byte longer.
  char name[sizeof def->name + 1] = {};
  memcpy(name, def->name, sizeof def->name);
  char desc[sizeof def->desc + 1] = {};
  memcpy(desc, def->desc, sizeof def->desc);
  StrAppendCut(m_tipText, kMax, "%s %s\r\n", "[:255,255,255,c]", name);
  StrAppendCut(m_tipText, kMax, "\r\n档次: %d\r\n", def->grade);
  // The stored level counts from 0: a level of 9 is shown as 10.
  StrAppendCut(m_tipText, kMax, "需要等级: %d\r\n", def->level + 1);
  StrAppendCut(m_tipText, kMax, "\r\n %s\r\n", desc);
  return m_tipText.c_str();
}

CViewBoxMgr* ArrangeViewBoxes(CViewBoxMgr* mgr, XWindow* parent, COrlithHelper* helper, IResObject* res) {
  if (!mgr || !helper || !res) return nullptr;
  // Zeroed first, so a missing property leaves no columns and the manager comes back without
  // cells.
  int32_t arrange[5] = {};
  res->GetPropertyBinary("ViewBoxArrage", arrange, sizeof arrange);
  const int count = arrange[0], left = arrange[1], top = arrange[2], gap = arrange[3], columns = arrange[4];
  // Without a column there is no grid to place cells on; a negative count places them
  // by the same arithmetic.
  if (columns == 0) return mgr;
  for (int i = 0; i < count; ++i) {
    auto* cell = new CViewBoxButtonBase;
    if (!cell->Create(helper, parent, res, i)) {
      cell->Release();
      return nullptr;
    }
    const int64_t w = int64_t(cell->GetWidth()) + gap, h = int64_t(cell->GetHeight()) + gap;
    // Cells fill row by row: with 4 columns, cell 5 goes to column 1 of row 1. The gap is part of
    // w and h.
    cell->MoveWindow(ClampToInt(left + (i % columns) * w), ClampToInt(top + (i / columns) * h));
    mgr->AddCell(cell);
  }
  return mgr;
}
