// Window 398: the challenge's player ranking in pages of 50, out of at most 5000
// players; the player pages through it, jumps to their own place or looks a player up
// by id. Pages come over channel 21 and stay until the server or event 101 drops them.
#pragma once

#include <memory>
#include <vector>

#include "core/EventWnd.h"
#include "social/Ranking.h"

class CListCtrl;
class XButton;

class CPlayerQueryListWnd : public CEventGeneralWnd, public IPacketListener {
 public:
  // Child ids; they must match client/layouts/social.res.
  enum : int {
    CHILD_LIST = 0,
    CHILD_CLOSE = 1,
    CHILD_CAPTION = 2,
    CHILD_ID = 4,
    CHILD_QUERY = 5,
    CHILD_MY_RANK = 6,
    CHILD_PAGE = 7,
    CHILD_PREV = 8,
    CHILD_NEXT = 9,
  };
  enum : int { WE_PLAYERQUERYLIST_101 = 101 };
  static constexpr int kSlots = 5000;
  static constexpr int kPageSize = 50;
  static constexpr DWORD kQueryInterval = 1000;  // ms between two queries

  CPlayerQueryListWnd();
  ~CPlayerQueryListWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  int OnPacket(const u16* packet, int size) override;

  void OnQuery();
  void OnMyRank();
  void OnPrevPage();
  void OnNextPage();

  int GetTotal() const { return m_nTotal; }
  int GetPage() const { return m_nPage; }

 private:
  int ReadPage(const u8* packet, int size);
  int ShowPage();
  // The page that holds the player when it is stored, else a request for it.
  void GoToPlayer(u32 id);
  // The current page when its first place is stored, else a request for it.
  void ShowOrAskPage();
  bool CheckQueryInterval();
  void DropRecords();

  CListCtrl* m_pList = nullptr;
  int m_nTotal = 0;
  int m_nPage = 0;  // 0 while nothing is shown
  std::vector<std::unique_ptr<SPlayerRankRecord>> m_records;
  CRankFont m_font;
  XWindow* m_pId = nullptr;
  XWindow* m_pPageText = nullptr;
  u32 m_targetId = 0;
  bool m_bQueried = false;
  DWORD m_lastQuery = 0;
};
