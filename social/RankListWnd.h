// Window 1000015: the ranking board. Tab 0 is the main list, at most 1000 players in
// pages of 30 sent one at a time; tabs 1 to 5 are lists of at most 50 sent whole, each
// asked for once until event 102 tells the board its data is outdated.
#pragma once

#include <memory>
#include <vector>

#include "core/EventWnd.h"
#include "core/WndTabGroup.h"
#include "social/Ranking.h"

class CButtonEx;
class CListCtrl;
class XButton;

class CRankListWnd : public CEventGeneralWnd, public IPacketListener {
 public:
  // Child ids; they must match client/layouts/social.res.
  enum : int {
    CHILD_CLOSE = 1,
    CHILD_MY_RANK = 2,
    CHILD_LIST = 5,
    CHILD_PREV = 7,
    CHILD_NEXT = 8,
    CHILD_TAB0 = 13,  // to 18: tabs 0 to 5
  };
  enum : int { WE_RANKLIST_101 = 101, WE_RANKLIST_102 = 102 };
  static constexpr int kTabs = 6;
  static constexpr int kMainSlots = 1000;
  static constexpr int kMainPageSize = 30;
  static constexpr int kListShown = 50;

  CRankListWnd();
  ~CRankListWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  int OnPacket(const u16* packet, int size) override;
  void OnEscape() override { HideSelf(); }

  void OnTab(int k);
  void OnMyRank();
  void OnPrevPage();
  void OnNextPage();

  int GetTotal() const { return m_nTotal; }
  int GetPage() const { return m_nPage; }
  bool NeedsLoad() const { return m_bNeedsLoad; }

 private:
  typedef std::vector<std::unique_ptr<Record64>> RecordList;

  void ReadPage(const u8* packet, int size);
  void ReadTabList(const u8* packet, int size, int k);
  void ShowPage();
  void ShowTabList(int k);
  void ShowOwnRecord(const u8* packet);
  void AddRow(const Record64& r);
  void ShowOrAskPage(u32 playerId);
  void DropRecords();

  XButton* m_pPrev = nullptr;
  XButton* m_pNext = nullptr;
  CButtonEx* m_pTabs[kTabs] = {};
  std::unique_ptr<CWndTabGroup> m_pTabGroup;
  CListCtrl* m_pList = nullptr;
  bool m_bNeedsLoad = true;
  int m_nTotal = 0;
  int m_nPage = 1;
  RecordList m_main;
  RecordList m_lists[kTabs];  // 1 to 5 in received order; 0 unused
};
