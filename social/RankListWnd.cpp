/*
 * Stores ranking records as they arrive and fills one list control from them, asking the server
 * for what it lacks. Requests leave through SendBoardRequest; replies enter at OnPacket and are
 * checked and drawn in the same call. The main list sits in 1000 fixed slots indexed by place,
 * read with m_nTotal and m_nPage, while the other tabs have growing lists. Event 101 opens the
 * first tab and asks for page 1 while m_bNeedsLoad is set; event 102 empties the store and sets
 * that flag again.
 */
#include "social/RankListWnd.h"

#include <cstring>
#include <string>

#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "controls/ListCtrl.h"
#include "core/HostPtr.h"
#include "core/Utility.h"

namespace {

enum : u16 { kAskPage = 3, kAskOwn = 4, kAskList1 = 5, kAskList5 = 9 };

// Every request of the board goes through here: it asks only what the server answers.
void SendBoardRequest(u16 subType, u32 first, u32 second) {
  if (subType >= kAskPage && subType <= kAskList5) SendRankRequest(subType, first, second);
}

u32 PlayerId() {
  IGameData* data = GameData();
  return data ? data->GetPlayerId() : 0;
}

}  // namespace

CRankListWnd::CRankListWnd() : m_main(kMainSlots) { m_registrations.AddPacketListener(this, kRankChannel, 0); }

CRankListWnd::~CRankListWnd() {
  // Off the show broadcast first; the listener is removed whether or not the hub took
  // it, as the constructor's add is always undone.
  DisableShowEvents();
  m_registrations.RemovePacketListener(this, kRankChannel, 0);
}

int CRankListWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  auto* close = Require<XButton>(CHILD_CLOSE);
  auto* myRank = Require<XButton>(CHILD_MY_RANK);
  m_pPrev = Require<XButton>(CHILD_PREV);
  m_pNext = Require<XButton>(CHILD_NEXT);
  m_pList = Require<CListCtrl>(CHILD_LIST);
  for (int k = 0; k < kTabs; ++k) m_pTabs[k] = Require<CButtonEx>(CHILD_TAB0 + k);
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  myRank->m_sigClick.connect(this, [this] { OnMyRank(); });
  m_pPrev->m_sigClick.connect(this, [this] { OnPrevPage(); });
  m_pNext->m_sigClick.connect(this, [this] { OnNextPage(); });
  m_pTabGroup = std::make_unique<CWndTabGroup>(this);
  for (int k = 0; k < kTabs; ++k) {
    m_pTabs[k]->m_sigClick.connect(this, [this, k] { OnTab(k); });
    m_pTabGroup->AddPair(m_pTabs[k], nullptr);
  }
  EnableShowEvents();
  return 1;
}

// The main slots are reset one by one, not cleared away, because ReadPage assigns by index and
// relies on m_main keeping its 1000 elements.
void CRankListWnd::DropRecords() {
  for (auto& r : m_main) r.reset();
  for (RecordList& list : m_lists) list.clear();
  m_nTotal = 0;
  m_nPage = 1;
}

int CRankListWnd::OnEvent(int eventId, int, int) {
  if (!m_pList) return 0;
  if (eventId == WE_RANKLIST_101) {
    m_pList->DeleteAllItems();
    if (m_bNeedsLoad) {
      u32 id = PlayerId();
      // Without a player id the event ends here with m_bNeedsLoad still set, so the next event 101
      // tries again.
      if (id < 1) return 0;
      SendBoardRequest(kAskPage, id, 1);
    }
    m_nPage = 1;
    OnTab(0);
  } else if (eventId == WE_RANKLIST_102) {
    DropRecords();
    m_bNeedsLoad = true;
  }
  return 0;
}

int CRankListWnd::OnPacket(const u16* packet, int size) {
  const int subType = RankSubType(packet, size);
  if (subType < 0) return 0;
  const u8* bytes = reinterpret_cast<const u8*>(packet);
  if (subType == RANK_BOARD_PAGE) {
    ReadPage(bytes, size);
  } else if (subType == RANK_BOARD_OWN) {
    if (size != int(sizeof(Record64))) return 0;
    ShowOwnRecord(bytes);
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_RANK_LIST, SHOW_MODE_SHOW);
  } else if (subType >= RANK_BOARD_LIST1 && subType <= RANK_BOARD_LIST5) {
    ReadTabList(bytes, size, subType - RANK_BOARD_LIST1 + 1);
  }
  return 1;
}

void CRankListWnd::OnTab(int k) {
  if (!IsVisible() || k < 0 || k >= kTabs || !m_pTabGroup) return;
  m_pTabGroup->Select(m_pTabs[k]);
  // The group re-enables the other tabs; the chosen one shows as selected.
  m_pTabs[k]->SetEnabled(0);
  if (k == 0) {
    m_pPrev->SetVisible(1);
    m_pNext->SetVisible(1);
    ShowPage();
    return;
  }
  m_pPrev->SetVisible(0);
  m_pNext->SetVisible(0);
  u32 id = PlayerId();
  if (id < 1) return;
  if (!m_lists[k].empty()) {
    ShowTabList(k);
  } else {
    // Tab 3 sends request 5 + 3 - 1 = 7; its reply has sub-type 12, which OnPacket turns back into
    // 12 - 10 + 1 = 3.
    SendBoardRequest(u16(kAskList1 + k - 1), id, 1);
    m_pList->DeleteAllItems();
  }
}

void CRankListWnd::ReadPage(const u8* packet, int size) {
  SRankListHeader h;
  if (!ReadRankListHeader(packet, size, kBoardPageLimits, &h)) return;
  m_nTotal = h.total;
  m_nPage = h.page;
  const u8* at = packet + sizeof h;
  // The header check has bounded page and count, so the index stays inside m_main: page 34 starts
  // at 33 * 30 = 990 and can bring at most 10 records.
  const size_t first = size_t(h.page - 1) * kMainPageSize;
  for (int i = 0; i < h.count; ++i, at += sizeof(Record64)) m_main[first + size_t(i)] = CopyRankRecord<Record64>(at);
  m_bNeedsLoad = false;
  ShowPage();
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_RANK_LIST, SHOW_MODE_SHOW);
}

void CRankListWnd::ReadTabList(const u8* packet, int size, int k) {
  SRankListHeader h;
  if (!ReadRankListHeader(packet, size, kBoardListLimits, &h)) return;
  // A second reply adds to the list it has.
  const u8* at = packet + sizeof h;
  for (int i = 0; i < h.count; ++i, at += sizeof(Record64)) m_lists[k].push_back(CopyRankRecord<Record64>(at));
  ShowTabList(k);
}

// The value texts are copied into strings because FormatRankValue reuses one buffer. The last cell
// points straight into that buffer, which holds only while no further call to it comes before
// AddRankRow.
void CRankListWnd::AddRow(const Record64& r) {
  std::string values[4];
  const int32_t raw[4] = {r.valueA, r.valueB, r.valueC, r.valueD};
  for (int i = 0; i < 4; ++i) values[i] = raw[i] == -1 ? "-" : FormatRankValue(raw[i], true);
  std::string rank = FormatRankValue(int(r.rank), true);
  std::string name = FieldText(r.name, sizeof r.name);
  const SRankCell cells[] = {{rank.c_str(), r.rank},
                             {name.c_str(), 0},
                             {values[0].c_str(), u32(r.valueA)},
                             {values[1].c_str(), u32(r.valueB)},
                             {values[2].c_str(), u32(r.valueC)},
                             {values[3].c_str(), u32(r.valueD)},
                             {FormatRankValue(int(r.valueE), true), r.valueE}};
  AddRankRow(m_pList, cells, int(std::size(cells)));
}

// With a total of 65, page 3 draws places 60 to 64, while page 4 returns early and leaves the rows
// as they were. Places not yet received are skipped.
void CRankListWnd::ShowPage() {
  if (!m_pList || m_nPage < 1 || m_nTotal > kMainSlots || int64_t(m_nTotal) <= int64_t(m_nPage - 1) * kMainPageSize)
    return;
  m_pList->DeleteAllItems();
  const int first = (m_nPage - 1) * kMainPageSize;
  for (int p = first; p < first + kMainPageSize && p < m_nTotal; ++p)
    if (const Record64* r = m_main[size_t(p)].get()) AddRow(*r);
}

void CRankListWnd::ShowTabList(int k) {
  if (!m_pList || k < 1 || k >= kTabs) return;
  m_pList->DeleteAllItems();
  for (size_t i = 0; i < m_lists[k].size() && i < size_t(kListShown); ++i) AddRow(*m_lists[k][i]);
}

void CRankListWnd::ShowOwnRecord(const u8* packet) {
  if (!m_pList) return;
  m_pList->DeleteAllItems();
  // The whole packet is taken as the record, which is why OnPacket demands exactly 64 bytes. The
  // sub-type therefore fills the first two bytes of playerId, so that field means nothing in this
  // copy; AddRow does not read it.
  Record64 r;
  memcpy(&r, packet, sizeof r);
  AddRow(r);
}

void CRankListWnd::OnMyRank() {
  OnTab(0);
  u32 id = PlayerId();
  if (id < 1) return;
  // A player found at place 64 is on page 64 / 30 + 1 = 3. One who is not among the stored records
  // is asked for alone, and that reply replaces the rows without entering the store.
  int p = FindRankedPlayer(m_main, m_nTotal, id);
  if (p < 0) {
    SendBoardRequest(kAskOwn, 0, 0);
    return;
  }
  m_nPage = p / kMainPageSize + 1;
  ShowPage();
}

// The page's first slot stands for the whole page, since ReadPage fills from there on. m_nPage has
// already moved when a request goes out; the reply sets it again from its header.
void CRankListWnd::ShowOrAskPage(u32 playerId) {
  const int64_t first = int64_t(m_nPage - 1) * kMainPageSize;
  if (first < m_nTotal && first < kMainSlots && m_main[size_t(first)])
    ShowPage();
  else
    SendBoardRequest(kAskPage, playerId, u32(m_nPage));
}

void CRankListWnd::OnPrevPage() {
  u32 id = PlayerId();
  if (id < 1 || m_nPage <= 1) return;
  --m_nPage;
  ShowOrAskPage(id);
}

void CRankListWnd::OnNextPage() {
  u32 id = PlayerId();
  // With a total of 65, page 2 may advance because 60 is below 65, and page 3 may not because 90
  // is not.
  if (id < 1 || m_nPage <= 0 || int64_t(m_nPage) * kMainPageSize >= m_nTotal) return;
  ++m_nPage;
  ShowOrAskPage(id);
}
