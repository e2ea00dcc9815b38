/*
 * Draws a list of item types with multiplied amounts and item counts, and builds their tooltips
 * from the item definitions. Entry i belongs to cell i. Changing the goods or the multiplier
 * alters stored data only, so RefreshCells must follow to show it.
 */
#include "controls/GoodsViewBoxMgr.h"

#include <cstdio>
#include <cstring>

#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/Utility.h"
#include "core/HostPtr.h"

namespace {

// Appends to a fixed buffer, cut at its end.
void Append(char* buf, size_t size, const char* format, const char* tag, const char* value) {
  size_t len = strlen(buf);
  if (len + 1 < size) snprintf(buf + len, size - len, format, tag, value);
}

}  // namespace

void CGoodsViewBoxMgr::SetGoods(const SGoodsEntry* entries) {
  if (!entries) return;
  // Reads one entry per cell, so the array must be at least that long. An item type of 0 marks a
  // blank cell.
  m_goods.assign(entries, entries + m_cells.size());
}

void CGoodsViewBoxMgr::ClearGoods() {
  m_goods.clear();
  for (CViewBoxButtonBase* cell : m_cells) {
    // Cleared here because RefreshCells returns on an empty list before it reaches the texts.
    cell->SetCountText("");
    cell->SetLeftTopText("");
  }
}

int CGoodsViewBoxMgr::AddGoods(int itemTypeId, int amount) {
  if (m_goods.size() >= m_cells.size()) return 0;
  m_goods.push_back({itemTypeId, amount});
  return 1;
}

void CGoodsViewBoxMgr::RefreshCells(int index) {
  // All icons go even when one index is refreshed, so only that cell gets its icon back.
  for (CViewBoxButtonBase* cell : m_cells) cell->ClearBitmaps();
  if (m_goods.empty()) return;
  int first = index == -1 ? 0 : index;
  int end = index == -1 ? int(m_cells.size()) : ClampToInt(int64_t(index) + 1);
  // A negative index other than -1 fails the first test and draws nothing.
  for (int i = first; i >= 0 && i < end && i < int(m_cells.size()) && i < int(m_goods.size()); ++i) {
    CViewBoxButtonBase* cell = m_cells[size_t(i)];
    const SGoodsEntry& g = m_goods[size_t(i)];
    if (g.itemTypeId == 0) {
      cell->ClearBitmaps();
      cell->SetCountText("");
      cell->SetLeftTopText("");
      continue;
    }
    cell->SetAllBitmaps(GetItemIconOrDefault(g.itemTypeId));
    char buf[16];
    // Both factors come from outside: held to what an int can say.
    snprintf(buf, sizeof buf, "%d", ClampToInt(int64_t(g.amount) * m_nMultiplier));
    cell->SetLeftTopText(buf);
    snprintf(buf, sizeof buf, "%d", GetItemCount(g.itemTypeId));
    cell->SetCountText(buf);
  }
}

const char* CGoodsViewBoxMgr::GetCellTipText(int index) {
  m_tipText.clear();
  IDataCenter* dc = DataCenter();
  if (index < 0 || index >= int(m_goods.size()) || !dc) return m_tipText.c_str();
  const SItemDef* def = dc->GetItemDef(m_goods[size_t(index)].itemTypeId);
  if (!def || def->id == 0) return m_tipText.c_str();
  static const char kWhite[] = "[:255,255,255,c]";
  char buf[kTipSize] = {};
  // The extra byte ends a name that fills its whole array; the description below is copied the
  // same way.
  char name[sizeof def->name + 1] = {};
  memcpy(name, def->name, sizeof def->name);
  char desc[sizeof def->desc + 1] = {};
  memcpy(desc, def->desc, sizeof def->desc);
  char level[16];
  // A stored level of 9 is shown as 10.
  snprintf(level, sizeof level, "%d", def->level + 1);
  Append(buf, sizeof buf, "%s %s\r\n", kWhite, name);
  Append(buf, sizeof buf, "\r\n%s需要等级: %s", kWhite, level);
  Append(buf, sizeof buf, "\r\n%s\r\n", kWhite, desc);
  m_tipText = buf;
  return m_tipText.c_str();
}
