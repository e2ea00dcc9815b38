#include "trade/ItemExchangeWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/ChatText.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Utility.h"
#include "platform/easel/Easel.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/win32/Win32.h"
#include "trade/TradeCityToolTipBuilder.h"
#include "trade/TradeCityWnd.h"

namespace {

constexpr int kGridColumns = 6;
constexpr int kGridGap = 7;
constexpr int kGridLeft = 40;
constexpr int kGridTop = 60;
constexpr int kMsgSize = 64;
constexpr int kLogRecord = 36;
constexpr int kNameField = 32;
const char* const kCurrencyLines[4] = {"[:000,255,234,c]绝仙晶 *%d", "[:000,255,234,c]荡魔玉 *%d",
                                       "[:000,255,234,c]伏鬼珠 *%d", "[:000,255,234,c]裂怪石 *%d"};

template <class T>
T At(const u16* packet, int offset) {
  T value;
  memcpy(&value, reinterpret_cast<const u8*>(packet) + offset, sizeof value);
  return value;
}

}  // namespace

bool GetExchangeItemDef(int itemId, SExchangeItemDef* out) {
  IDataCenter* center = DataCenter();
  const void* record = center ? center->GetExchangeItemDef(itemId) : nullptr;
  if (!record) return false;
  memcpy(out, record, sizeof *out);
  return true;
}

// ---- The description -------------------------------------------------------------------------

int CItemExchangeToolTipBuilder::SetRecord(const SExchangeItemDef& record) {
  m_record = record;
  if (!DataCenter()) return 0;
  return CopyItemDef(record.itemId, &m_def) ? 1 : 0;
}

void CItemExchangeToolTipBuilder::AddSection(int sectionId) {
  switch (sectionId) {
    case SECTION_COSTS:
      m_title += "兑换需求：\r\n";
      for (int i = 0; i < 4; ++i)
        if (m_record.costs[i] > 0)
          m_title += StrFormatCut(127, kCurrencyLines[i], ClampToInt(int64_t(m_record.costs[i]) * m_record.quantity)) +
                     "\r\n";
      break;
    case SECTION_NAME:
      AppendItemName(m_title, m_def);
      break;
    case SECTION_DESC:
      AppendItemDesc(m_title, m_def);
      break;
    case SECTION_BLANK:
      m_title += "\r\n";
      break;
    case SECTION_LEVEL:
      CTradeCityToolTipBuilder::AddLevelRequirement(m_title, m_def);
      break;
    default:
      break;
  }
}

// ---- The grid ------------------------------------------------------------------------------

void CItemExchangeViewBoxMgr::ClearItems() {
  m_items.clear();
  if (auto* cell = dynamic_cast<CViewBoxButton*>(GetCell(m_nSelected))) cell->SetMarked(0);
  m_nSelected = -1;
}

void CItemExchangeViewBoxMgr::Refresh() {
  SExchangeItemDef record{};
  for (int i = 0; i < GetCellsAdded(); ++i) {
    CViewBoxButtonBase* cell = GetCell(i);
    if (i < int(m_items.size()) && GetExchangeItemDef(m_items[size_t(i)], &record))
      cell->SetIcon(2, record.itemId);
    else
      cell->ShowItem(nullptr);
  }
}

void CItemExchangeViewBoxMgr::Select(int index) {
  for (int i = 0; i < GetCellsAdded(); ++i)
    if (auto* cell = dynamic_cast<CViewBoxButton*>(GetCell(i))) cell->SetMarked(i == index ? 1 : 0);
  m_nSelected = index;
}

const char* CItemExchangeViewBoxMgr::GetCellTipText(int index) {
  SExchangeItemDef record{};
  if (index < 0 || index >= int(m_items.size()) || !GetExchangeItemDef(m_items[size_t(index)], &record)) return "";
  m_builder.SetRecord(record);
  m_builder.Clear();
  for (int section : {1, 4, 6, 0, 3}) m_builder.AddSection(section);
  return m_builder.GetTitle();
}

int CItemExchangeViewBoxMgr::OnCellMouseDown(u32 button, u32, int, int, int index) {
  u32 now = GetTickCount();
  if (m_bPressed && now - m_dwLastPress < kPressGapMs) return 0;
  m_bPressed = true;
  m_dwLastPress = now;
  if (index < 0 || index >= int(m_items.size())) return 0;
  Select(index);
  if (m_onClick) m_onClick(button, m_items[size_t(index)]);
  return 0;
}

// ---- The window ------------------------------------------------------------------------------

int CItemExchangeWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!helper) return 0;
  auto own = [&](IResObject* sub, int, bool* ok) -> XWindow* {
    if (!IsLayoutType(sub, "ItemViewBox")) return nullptr;
    return MakeGoodsGrid(helper, this, sub, m_grid, CItemExchangeViewBoxMgr::kCells, kGridColumns, kGridGap, kGridLeft,
                        kGridTop, ok);
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  auto* close = Require<XButton>(CHILD_CLOSE);
  auto* exchange = Require<XButton>(CHILD_EXCHANGE);
  m_pLog = Require<XChat>(CHILD_LOG);
  m_pStock = Require<XWindow>(CHILD_STOCK);
  m_pQuantity = Require<XWindow>(CHILD_QUANTITY);
  // The log's text takes its bar's place and the bar goes to its right. The cells are
  // each looked up where they are drawn or marked, so they are not required.
  if (!RequiredFound() || !PlaceChatBarRightOfText(m_pLog)) return 0;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  exchange->m_sigClick.connect(this, [this] { OnExchange(); });
  m_grid.SetClickHandler([this](u32, int itemId) { OnItemClick(itemId); });
  MoveWindow(150, 100);
  SetWndTraits(0x100, TRUE);
  SetVisible(TRUE);
  EnableShowEvents();
  return 1;
}

int CItemExchangeWnd::OnEvent(int eventId, int p1, int) {
  if (eventId != EVENT_SHOW_NOTICE) return 0;
  if (p1) {
    m_pQuantity->SetWindowTextA("");
    m_pStock->SetWindowTextA("");
    m_pLog->SetWindowTextA("");
    m_pLog->Clear();
    m_whileShown.AddPacketListener(this, kChannel, 0);
  } else {
    m_whileShown.RemovePacketListener(this, kChannel, 0);
    m_nSelected = 0;
  }
  return 0;
}

int CItemExchangeWnd::SendPacket(const void* body, int length) {
  if (!body || length < 1) return 0;
  u8 buffer[256];
  CDataArchive archive(buffer, sizeof buffer);
  if (!archive.WriteValue(SSubCmd21()) || !archive.Write(body, length)) return 0;
  return SendArchive(archive);
}

void CItemExchangeWnd::SendRequest(u16 sub, int itemId) {
#pragma pack(push, 1)
  struct {
    u16 sub;
    u32 itemId;
  } req{sub, u32(itemId)};
#pragma pack(pop)
  static_assert(sizeof req == 6, "exchange request layout");
  SendPacket(&req, int(sizeof req));
}

void CItemExchangeWnd::OnItemClick(int itemId) {
  SExchangeItemDef record{};
  if (!GetExchangeItemDef(itemId, &record)) return;
  m_nSelected = itemId;
  if (itemId != 0) SendRequest(SUB_STOCK, itemId);
}

void CItemExchangeWnd::OnExchange() {
  if (m_nSelected)
    SendRequest(SUB_EXCHANGE, m_nSelected);
  else
    ShowSystemMsgCut("请选择需要兑换的物品", kMsgSize);
}

void CItemExchangeWnd::AppendLog(const char* text, u16 colour) {
  m_pLog->AddText(text, colour);
  m_pLog->AdjustScroll();
}

int CItemExchangeWnd::OnPacket(const u16* packet, int size) {
  if (!packet || size < 2) return 0;
  SExchangeItemDef record{};
  switch (packet[0]) {
    case SUB_STOCK: {
      if (size != 10) break;
      int itemId = int(At<u32>(packet, 2));
      if (itemId != m_nSelected || !GetExchangeItemDef(itemId, &record)) break;
      m_pStock->SetWindowTextA(StrFormat("%d", int(At<u32>(packet, 6))).c_str());
      m_pQuantity->SetWindowTextA(StrFormat("%d", record.quantity).c_str());
      break;
    }
    case SUB_RESULT: {
      if (size != 6) break;
      const char* text = nullptr;
      switch (At<u32>(packet, 2)) {
        case 0: text = "您所兑换的物品不存在，兑换物品已更新请重新打开兑换界面"; break;
        case 1: text = "您所兑换的物品库存不足"; break;
        case 2: text = "您的背包空间不足"; break;
        case 3:
        case 5: text = "兑换失败"; break;
        case 6: text = "抱歉，最近兑换太忙了，请您稍等"; break;
        default: break;
      }
      if (text) ShowSystemMsgCut(text, kMsgSize);
      break;
    }
    case SUB_OFFERS: {
      int n = size >= 6 ? At<i32>(packet, 2) : 0;
      if (n < 1 || int64_t(size) != 6 + 4 * int64_t(n)) break;
      m_grid.ClearItems();
      for (int i = 0; i < n; ++i) m_grid.AddItemId(int(At<u32>(packet, 6 + 4 * i)));
      m_grid.Refresh();
      break;
    }
    case SUB_LOG: {
      m_pLog->Clear();
      int n = size >= 6 ? At<i32>(packet, 2) : 0;
      if (n < 1 || int64_t(size) != 6 + int64_t(kLogRecord) * n) break;
      IDataCenter* center = DataCenter();
      for (int i = 0; i < n; ++i) {
        const u8* rec = reinterpret_cast<const u8*>(packet) + 6 + kLogRecord * i;
        int itemId = int(At<u32>(packet, 6 + kLogRecord * i + kNameField));
        if (!GetExchangeItemDef(itemId, &record)) continue;
        std::string name = FieldText(rec, kNameField);
        const SItemDef* def = center ? center->GetItemDef(itemId) : nullptr;
        std::string item = def ? FieldText(def->name) : std::string();
        AppendLog(StrFormatCut(255, "[%s]兑换了[%s]%d个", name.c_str(), item.c_str(), record.quantity).c_str(),
                  RGB565(0, 255, 0));
      }
      break;
    }
    default:
      break;
  }
  return 1;
}
