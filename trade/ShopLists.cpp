/*
 * Fills the category list and the goods grid of the two shops from the data center's records. A
 * chosen category goes to LoadGoods, which only rebuilds the list of goods ids; SetPage picks the
 * page and RefreshPage draws it, so callers need them in that order. The subclasses decide where
 * records come from and which categories need extra data. The exchange variants also depend on the
 * global shop type, which must be set before anything is loaded or looked up.
 */
#include "trade/ShopLists.h"

#include <algorithm>
#include <cstring>

#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PowerRecords.h"

namespace {

constexpr int kHonourShop = 5;
constexpr u32 kHonourFirst = 1;
constexpr u32 kHonourLast = 51;

IDataCenter* Center() { return DataCenter(); }

// Copies the record out with memcpy, so no typed access is made to the raw pointer. Without a
// first record the result stays zeroed.
SShopGoodsRecord FirstRecord(IShopCategory* category) {
  SShopGoodsRecord record{};
  const void* first = category->GetRecord(0);
  if (first) memcpy(&record, first, sizeof record);
  return record;
}

}  // namespace

bool IsExchangeWeekdayCategory(int shopType, u32 category) {
  return category == 2 && (shopType == 7 || shopType == 8 || shopType == 9);
}

// ---- Category lists ----------------------------------------------------------------------------

int CShopTypeList::InitParams(IResObject* res) {
  if (!InitListParams(res)) return 0;
  AddInitialRows();
  MakeOwnFont();
  return 1;
}

void CShopTypeList::AddCategoryRow(IShopCategory* category) {
  if (!category || category->GetCount() <= 0) return;
  SShopGoodsRecord first = FirstRecord(category);
  // One byte longer than the field, so a name that fills the whole field still ends in a zero.
  char name[sizeof first.categoryName + 1] = {};
  memcpy(name, first.categoryName, sizeof first.categoryName);
  AddItem(name, u32(first.category));
}

void CDiscountShopTypeList::AddInitialRows() {
  IDataCenter* center = Center();
  if (!center) return;
  for (int category = 0; category < kCategories; ++category) AddCategoryRow(center->GetShopCategory(category));
}

void CExchangeShopTypeList::Fill(u8 shopType) {
  Clear();
  IDataCenter* center = Center();
  if (center) {
    if (shopType == kHonourShop) {
      u32 led = GetLedPowerState();
      std::vector<u32> categories{kHonourFirst, kHonourLast};
      // The extra category goes between the two fixed ones: a power state of 2 gives 1, 3, 51, and
      // a state of 0 gives just 1, 51.
      if (led != 0) categories.insert(categories.begin() + 1, led + 1);
      for (u32 category : categories) AddCategoryRow(center->GetExchangeCategory(int(category), shopType));
    } else {
      for (int category = 0; category < GetExchangeCategoryCount(shopType); ++category)
        AddCategoryRow(center->GetExchangeCategory(category, shopType));
    }
  }
  UpdateScrollRange();
  InvalidRect(nullptr);
}

// ---- Goods pages -------------------------------------------------------------------------------

void CShopViewBoxMgr::LoadGoods(u32 category, const void* data, int count) {
  m_goods.clear();
  // The list is already empty here, so an unknown category shows an empty grid, not the goods of
  // the previous one.
  if (!IsCategoryKnown(category)) return;
  IShopCategory* container = FindCategory(category);
  if (!container) return;
  // Here data is an array of count u16 list ids. Each id expands to its own run of goods ids,
  // appended in the order given; a null list adds nothing.
  if (IsSpecialCategory(category)) {
    IDataCenter* center = Center();
    const u16* lists = static_cast<const u16*>(data);
    for (int i = 0; center && lists && i < count; ++i) {
      int n = 0;
      const int* ids = center->GetShopSpecialList(lists[i], &n);
      for (int k = 0; ids && k < n; ++k) m_goods.push_back(ids[k]);
    }
    return;
  }
  // Here data points to one int, the weekday as the shop windows count it, 1 for Monday to 7 for
  // Sunday. With null data, as Reset passes, the list stays empty until the server's time is
  // known.
  if (IsWeekdayCategory(category)) {
    if (!data) return;
    int weekday = *static_cast<const int*>(data);
    for (int i = 0; i < container->GetCount(); ++i) {
      const void* r = container->GetRecord(i);
      i32 day = 0;
      // Only the weekday field is copied, from its offset within the record; a missing record is
      // skipped by the next test.
      if (r) memcpy(&day, static_cast<const u8*>(r) + __builtin_offsetof(SShopGoodsRecord, weekday), sizeof day);
      if (r && day == weekday) m_goods.push_back(container->GetGoodsId(i));
    }
    return;
  }
  for (int i = 0; i < container->GetCount(); ++i) m_goods.push_back(container->GetGoodsId(i));
}

void CShopViewBoxMgr::SetPage(int page) {
  int old = m_nPage;
  // Pages count from 0. With 80 goods the last page is 80 / 36 = 2, so a request for page 5 gives
  // 2 and one for -1 gives 0.
  m_nPage = std::clamp(page, 0, GetLastPage());
  if (m_nPage != old) Select(-1);
}

void CShopViewBoxMgr::RefreshPage() {
  int64_t start = int64_t(m_nPage) * kCells;
  if (start < 0) {
    if (IMessageCenter* center = MessageCenter()) center->ShowTip("物品分页出错!", 0);
    return;
  }
  // With 40 goods on page 1, start is 36 and shown is 4: cells 0 to 3 get goods and the other
  // cells are emptied. A start beyond the list makes shown negative, which empties them all.
  int shown = int(std::min<int64_t>(int64_t(m_goods.size()) - start, kCells));
  SShopGoodsRecord record{};
  for (int i = 0; i < GetCellsAdded() && i < kCells; ++i) {
    CViewBoxButtonBase* cell = GetCell(i);
    if (i < shown && FindRecord(m_goods[size_t(start + i)], &record))
      ShowGoods(cell, record);
    else
      cell->ShowItem(nullptr);
  }
}

void CShopViewBoxMgr::ShowGoods(CViewBoxButtonBase* cell, const SShopGoodsRecord& record) {
  cell->SetIcon(2, record.itemId);
}

void CShopViewBoxMgr::Select(int cell) {
  // Marks one cell and unmarks the rest in a single pass. Cells that are not CViewBoxButton are
  // passed over.
  for (int i = 0; i < GetCellsAdded(); ++i)
    if (auto* button = dynamic_cast<CViewBoxButton*>(GetCell(i))) button->SetMarked(i == cell ? 1 : 0);
}

const char* CShopViewBoxMgr::GetCellTipText(int index) {
  // Turns a cell index into a position in the goods list: cell 4 on page 2 is 2 * 36 + 4 = 76.
  // Cells past the end of the list have no tip.
  int64_t at = int64_t(m_nPage) * kCells + index;
  SShopGoodsRecord record{};
  if (index < 0 || at >= int64_t(m_goods.size()) || !FindRecord(m_goods[size_t(at)], &record)) return "";
  CShopToolTipBuilder& builder = Builder();
  builder.SetGoods(record);
  builder.Clear();
  // The sections are added in this order, after the builder has the goods and has been cleared of
  // the previous tip.
  for (int section : {1, 4, 6, 0, 3}) builder.AddSection(section);
  return builder.GetTitle();
}

int CShopViewBoxMgr::OnCellMouseDown(u32 button, u32, int, int, int index) {
  int64_t at = int64_t(m_nPage) * kCells + index;
  if (index < 0 || at >= int64_t(m_goods.size())) return 0;
  Select(index);
  // The window may reload the page; the id is read before it is told.
  int goodsId = m_goods[size_t(at)];
  // Calling an empty std::function would throw, so a grid without a handler only marks the cell.
  if (m_onClick) m_onClick(0, button, goodsId, 0);
  return 0;
}

IShopCategory* CDiscountShopViewBoxMgr::FindCategory(u32 category) {
  IDataCenter* center = Center();
  return center ? center->GetShopCategory(int(category)) : nullptr;
}

void CDiscountShopViewBoxMgr::ShowGoods(CViewBoxButtonBase* cell, const SShopGoodsRecord& record) {
  if (record.category != 3) {
    CShopViewBoxMgr::ShowGoods(cell, record);
    return;
  }
  // A resource for each showing; one without a picture empties the cell, none leaves it
  // as it was.
  IResource* icon = CHeldIcon::Create(u32(record.iconId));
  if (!icon) return;
  cell->SetAllBitmaps(icon->GetImage());
  // The icon ends in one of two places: held in the slot of its cell while it is shown, or
  // released at once when the index has no slot.
  const int index = cell->GetIndex();
  if (index >= 0 && index < kCells) m_icons[index].Hold(icon);
  else icon->Release();
}

IShopCategory* CExchangeShopViewBoxMgr::FindCategory(u32 category) {
  IDataCenter* center = Center();
  // The shop type is read at each call, so the same category number leads to other records once
  // the type changes.
  return center ? center->GetExchangeCategory(int(category), g_ExchangeShopType) : nullptr;
}

bool CExchangeShopViewBoxMgr::IsWeekdayCategory(u32 category) {
  return IsExchangeWeekdayCategory(g_ExchangeShopType, category);
}
