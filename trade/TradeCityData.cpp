#include "trade/TradeCityData.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/TableCell.h"
#include "platform/orlith/OrlithHelper.h"

CTradeCityData g_TradeCityData;

namespace {

constexpr int kPreviewBitmap = 2;
constexpr int kZoneBaseWar = 2;
constexpr int kBaseWarLevelLimit = 10000;

}  // namespace

int GetDiscountedPrice(const STradeCityGoods& goods) {
  // Stored through volatile floats, so that no wider register keeps more precision.
  volatile float product = float(goods.price) * goods.discount;
  volatile float sum = product + 0.2f;
  // A price or discount from the table may lie beyond the int range (or be no number).
  const float value = sum;
  if (!(value > -2147483648.0f)) return value < 0 ? INT_MIN : 0;
  if (value >= 2147483648.0f) return INT_MAX;
  return int(value);
}

int CTradeCityData::LoadTable(IScriptFileService* service, const char* path) {
  m_pLoading = path;
  if (std::find(m_watched.begin(), m_watched.end(), path) == m_watched.end()) m_watched.push_back(path);
  return Load(service);
}

int CTradeCityData::LoadScript(IScriptFileService* service) {
  if (!g_pGameHost || !service) return 0;
  const char* zone = nullptr;
  if (g_pGameHost->IsFeatureEnabled())
    zone = kHundredTable;
  else if (g_pGameHost->GetZoneKind() == kZoneBaseWar)
    zone = g_pGameHost->GetZoneLevelLimit() <= kBaseWarLevelLimit ? kBaseWarTable : kBigWorldTable;
  if (zone && LoadTable(service, zone)) return 1;
  return LoadTable(service, kDefaultTable);
}

int CTradeCityData::Parse(ITable* table) {
  if (!table) return 0;
  CTableCell rows(table);
  int n = rows.Count();
  if (n == 0) return 0;
  int version = rows.GetAt(0).GetAt(1).AsInt();
  if (version == m_nVersion) {
    LogPrintf(HostLogger(), "商城脚本版本与缓存中版本一致, 放弃刷新!");
    return 0;
  }
  m_nVersion = version;
  m_goods.clear();
  m_order.clear();
  for (int r = 1; r < n; ++r) {
    CTableCell row = rows.GetAt(r);
    STradeCityGoods g{};
    g.goodsId = row.GetAt(0).AsInt();
    g.itemId = row.GetAt(1).AsInt();
    g.price = g.originalPrice = row.GetAt(3).AsInt();
    g.discount = float(row.GetAt(4).AsInt()) / 100.0f;
    g.limit = g.limitCopy = row.GetAt(5).AsInt();
    g.limited = g.limit != -1 ? 1 : 0;
    g.purchaseLevel = row.GetAt(6).AsInt();
    g.categoryMask = u32(row.GetAt(7).AsInt());
    g.previewKind = row.GetAt(9).AsInt();
    g.previewId = row.GetAt(10).AsInt();
    g.priceMayChange = row.GetAt(11).AsInt() != -1 ? 1 : 0;
    if (g.previewKind == kPreviewBitmap) {
      char path[80];
      snprintf(path, sizeof path, "TradeCity\\sBmp\\%d.bmp", g.itemId);
      IBitmap* image = CImageLoader::GetInstance()->LoadImageA(path);
      // Filed under the key the previews ask with.
      IBitmap*& slot = m_previews[u32(g.previewId)];
      if (slot) CImageLoader::GetInstance()->FreeImage(slot);
      slot = image;
    }
    int unit = GetDiscountedPrice(g);
    if (unit <= 0) {
      LogPrintf(HostLogger(), "物品%d 价格非法 = %d", g.itemId, g.price);
      continue;
    }
    if (m_goods.find(g.goodsId) == m_goods.end()) m_order.push_back(g.goodsId);
    m_goods[g.goodsId] = g;
  }
  return 1;
}

const STradeCityGoods* CTradeCityData::FindGoods(int goodsId) const {
  auto it = m_goods.find(goodsId);
  return it == m_goods.end() ? nullptr : &it->second;
}

IBitmap* CTradeCityData::GetPreviewImage(int goodsId) const {
  const STradeCityGoods* goods = FindGoods(goodsId);
  if (!goods) return nullptr;
  auto it = m_previews.find(u32(goods->previewId));
  return it == m_previews.end() ? nullptr : it->second;
}

void CTradeCityData::CollectByCategory(std::vector<u32>& out, u32 mask) const {
  for (int id : m_order)
    if (m_goods.at(id).categoryMask & mask) out.push_back(u32(id));
}

int CTradeCityData::SetPrice(int goodsId, int price) {
  auto it = m_goods.find(goodsId);
  if (it == m_goods.end() || !it->second.priceMayChange) return 0;
  it->second.price = price;
  return 1;
}

void CTradeCityData::Release(IScriptFileService* service) {
  if (service)
    for (const char* path : m_watched) service->Watch(path, this);
  m_watched.clear();
  for (auto& [key, image] : m_previews)
    if (image) CImageLoader::GetInstance()->FreeImage(image);
  m_previews.clear();
  m_goods.clear();
  m_order.clear();
  m_nVersion = 0;
}
