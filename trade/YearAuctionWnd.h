// Window 1000036 follows the year auction a server script runs: the auction item on
// sale with its countdown, the ones coming later, the chips and bids left, the three
// leading bidders and the items already sold. The game client sends it the records.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "controls/ItemBoxViewBoxMgr.h"
#include "core/EventWnd.h"
#include "core/HostHelpers.h"

class XChat;

struct SYearAuctionItem {
  i32 auctionId;
  i32 itemId;
  i32 count;
  i32 startPrice;
};
struct SYearAuctionBid {
  i32 auctionId;
  i32 firstAmount;
  i32 bidsLeft;
  i32 secondAmount;
};
struct SYearAuctionState {
  i32 auctionId;
  i32 phase;  // 1 starting soon, 2 bidding, 3 computing the results
  i32 toStart;
  i32 toEnd;
};
struct SYearAuctionResult {
  i32 sold;
  i32 itemId;
  i32 count;
  char firstName[32];
  char secondName[32];
};
struct SYearAuctionRank {
  i32 unused;
  i32 auctionId;
  char firstName[32];
  char secondName[32];
};
static_assert(sizeof(SYearAuctionItem) == 16 && sizeof(SYearAuctionBid) == 16 && sizeof(SYearAuctionState) == 16,
              "auction record sizes");
static_assert(sizeof(SYearAuctionResult) == 76 && sizeof(SYearAuctionRank) == 72, "auction result sizes");

class CYearAuctionWnd : public CEventGeneralWnd, public IUpdateListener, public ITimerCallback {
 public:
  static constexpr int kCells = 17;
  enum : int {
    CHILD_BID = 0,
    CHILD_BID2 = 6,
    CHILD_RESULTS = 10,
    CHILD_SECOND_CHIPS = 11,
    CHILD_FIRST_CHIPS = 12,
    CHILD_COUNT = 13,
    CHILD_COUNTDOWN = 14,
    CHILD_RANK0 = 15,
    CHILD_CAPTION = 18,
    CHILD_PHASE = 19,
    CHILD_CLOSE = 20,
  };
  enum : int {
    EVENT_CURRENT = 101,
    EVENT_NEXT4 = 102,
    EVENT_NEXT6 = 103,
    EVENT_LATER6 = 104,
    EVENT_RESULTS = 105,
    EVENT_BID = 106,
    EVENT_STATE = 107,
    EVENT_RANKING = 108,
    EVENT_MORE_RESULTS = 109,
  };

  ~CYearAuctionWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent*) override {}
  void OnTimer(int timerId) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;

  // The tooltip text of a cell; empty when it shows nothing.
  const std::string& BuildCellTip(int index);

 private:
  XWindow* MakeCells(COrlithHelper* helper, IResObject* res, bool* ok);
  void __OnShow();
  void ReTimer(int ms);
  void SetItems(int first, int last, const u8* data, int count);
  void SetBid(const u8* data, int size);
  void SetState(const u8* data, int size);
  void SetRanking(const u8* data, int count);
  void AddResults(const u8* data, int count);
  void ShowPhase(int phase);
  void SendBid(int action);
  int CurrentAuctionId() const;
  const SYearAuctionItem* Item(int index) const;
  XWindow* Label(int id) { return FindWindowByID(id); }

  std::unique_ptr<CItemBoxViewBoxMgr> m_cells;
  std::map<int, SYearAuctionItem> m_items;
  SYearAuctionBid m_bid{};
  SYearAuctionState m_state{};
  IBitmap* m_pGrid = nullptr;
  CHeldIcon m_icons[kCells];  // the item icons the cells show
  bool m_bTimer = false;
  std::string m_tip;
  XChat* m_pResults = nullptr;
};
