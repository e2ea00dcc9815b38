// Window 396 exchanges special currency items for the goods the server offers on
// channel 21: the offer grid, the stock and quantity of the selected item, the
// exchange button and a log of recent exchanges.
#pragma once

#include <functional>
#include <vector>

#include "controls/ItemViewBoxMgr.h"
#include "core/EventWnd.h"
#include "itemdesc/ToolTipBuilder.h"

class XChat;

// The exchange record of an item (IDataCenter::GetExchangeItemDef).
struct SExchangeItemDef {
  i32 itemId;
  i32 reserved[2];
  i32 costs[4];  // per unit, in the order of the four currencies
  i32 quantity;  // items one exchange gives
};
static_assert(sizeof(SExchangeItemDef) == 32, "exchange record layout");

// The item's exchange record copied, or false when the item cannot be exchanged.
bool GetExchangeItemDef(int itemId, SExchangeItemDef* out);

class CItemExchangeToolTipBuilder : public CToolTipBuilder {
 public:
  enum : int { SECTION_COSTS = 0, SECTION_NAME = 1, SECTION_DESC = 3, SECTION_BLANK = 4, SECTION_LEVEL = 6 };
  virtual ~CItemExchangeToolTipBuilder() = default;
  int SetRecord(const SExchangeItemDef& record);
  void AddSection(int sectionId) override;

 private:
  SExchangeItemDef m_record{};
  SItemDef m_def{};
};

class CItemExchangeViewBoxMgr final : public CItemViewBoxMgr {
 public:
  static constexpr int kCells = 36;
  static constexpr u32 kPressGapMs = 300;
  // (mouse button, item id)
  using ClickHandler = std::function<void(u32 button, int itemId)>;

  void SetClickHandler(ClickHandler handler) { m_onClick = std::move(handler); }
  void AddItemId(int itemId) { m_items.push_back(itemId); }
  void ClearItems();
  void Refresh();
  void Select(int index);
  int GetItemCount() const { return int(m_items.size()); }

  const char* GetCellTipText(int index) override;
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;

 private:
  std::vector<int> m_items;
  int m_nSelected = -1;
  u32 m_dwLastPress = 0;
  bool m_bPressed = false;
  CItemExchangeToolTipBuilder m_builder;
  ClickHandler m_onClick;
};

class CItemExchangeWnd : public CEventGeneralWnd, public IPacketListener {
 public:
  enum : int { CHILD_CLOSE = 0, CHILD_LOG = 4, CHILD_STOCK = 6, CHILD_QUANTITY = 8, CHILD_EXCHANGE = 9 };
  enum : u16 { SUB_STOCK = 0, SUB_EXCHANGE = 1, SUB_RESULT = 2, SUB_OFFERS = 3, SUB_LOG = 4 };
  static constexpr int kChannel = 21;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  int OnPacket(const u16* packet, int size) override;

  static int SendPacket(const void* body, int length);
  void AppendLog(const char* text, u16 colour);
  CItemExchangeViewBoxMgr& Grid() { return m_grid; }

 private:
  void SendRequest(u16 sub, int itemId);
  void OnItemClick(int itemId);
  void OnExchange();

  CItemExchangeViewBoxMgr m_grid;
  CHostRegistrations m_whileShown;
  XChat* m_pLog = nullptr;
  XWindow* m_pStock = nullptr;
  XWindow* m_pQuantity = nullptr;
  int m_nSelected = 0;
};
