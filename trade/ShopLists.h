// The category lists and the 36-cell goods pages of the two NPC shops: twins whose
// differences are which records they read and which categories filter by weekday
// or special list.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "controls/ItemViewBoxMgr.h"
#include "controls/TypeListBox.h"
#include "core/HostHelpers.h"
#include "trade/ShopData.h"

// Rows of (category name, category): the first record of each category names it.
class CShopTypeList : public CTypeListBox {
 public:
  int InitParams(IResObject* res) override;

 protected:
  virtual void AddInitialRows() {}
  // One row for a category container that holds goods.
  void AddCategoryRow(IShopCategory* category);
};

class CDiscountShopTypeList final : public CShopTypeList {
 public:
  static constexpr int kCategories = 10;

 protected:
  void AddInitialRows() override;
};

class CExchangeShopTypeList final : public CShopTypeList {
 public:
  // The rows of the shop type; type 5 lists categories 1, 51 and the led stronghold's.
  void Fill(u8 shopType);
};

class CShopViewBoxMgr : public CItemViewBoxMgr {
 public:
  static constexpr int kCells = 36;
  // (0, mouse button, goods id, 0)
  using ClickHandler = std::function<void(int, u32 button, int goodsId, int)>;

  void SetClickHandler(ClickHandler handler) { m_onClick = std::move(handler); }
  // The goods of a category; data and count as the category asks (special-list ids, a
  // weekday). The list is emptied first, always.
  void LoadGoods(u32 category, const void* data, int count);
  void ClearGoods() { m_goods.clear(); }
  void SetPage(int page);
  void NextPage() { SetPage(m_nPage + 1); }
  void PrevPage() { SetPage(m_nPage - 1); }
  int GetPage() const { return m_nPage; }
  int GetLastPage() const { return int(m_goods.size()) / kCells; }
  const std::vector<int>& GetGoods() const { return m_goods; }
  void RefreshPage();
  void Select(int cell);  // -1 unmarks all

  const char* GetCellTipText(int index) override;
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;

 protected:
  virtual bool FindRecord(int goodsId, SShopGoodsRecord* out) = 0;
  virtual IShopCategory* FindCategory(u32 category) = 0;
  virtual bool IsCategoryKnown(u32 category) = 0;
  virtual bool IsWeekdayCategory(u32 category) = 0;
  virtual bool IsSpecialCategory(u32) { return false; }
  virtual void ShowGoods(CViewBoxButtonBase* cell, const SShopGoodsRecord& record);
  virtual CShopToolTipBuilder& Builder() = 0;

 private:
  std::vector<int> m_goods;
  int m_nPage = 0;
  ClickHandler m_onClick;
};

class CDiscountShopViewBoxMgr final : public CShopViewBoxMgr {
 protected:
  bool FindRecord(int goodsId, SShopGoodsRecord* out) override { return GetDiscountGoods(goodsId, out); }
  IShopCategory* FindCategory(u32 category) override;
  bool IsCategoryKnown(u32 category) override { return category <= 10; }
  bool IsWeekdayCategory(u32 category) override { return category == 4; }
  bool IsSpecialCategory(u32 category) override { return category == 2; }
  // Goods that are no item show their own icon.
  void ShowGoods(CViewBoxButtonBase* cell, const SShopGoodsRecord& record) override;
  CShopToolTipBuilder& Builder() override { return m_builder; }

 private:
  CDiscountShopToolTipBuilder m_builder;
  CHeldIcon m_icons[kCells];  // the own icons the cells show
};

class CExchangeShopViewBoxMgr final : public CShopViewBoxMgr {
 protected:
  bool FindRecord(int goodsId, SShopGoodsRecord* out) override {
    return GetExchangeGoods(goodsId, g_ExchangeShopType, out);
  }
  IShopCategory* FindCategory(u32 category) override;
  bool IsCategoryKnown(u32 category) override { return category < u32(GetExchangeCategoryCount(g_ExchangeShopType)); }
  bool IsWeekdayCategory(u32 category) override;
  CShopToolTipBuilder& Builder() override { return m_builder; }

 private:
  CExchangeShopToolTipBuilder m_builder;
};

// Shop types 7, 8 and 9 list their category 2 by the server's weekday.
bool IsExchangeWeekdayCategory(int shopType, u32 category);
