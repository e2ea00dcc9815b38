/*
 * Caches ranking records in a fixed array indexed by place, and shows one page of it at a time.
 * Paging and player searches look in the cache first and send a request only for what is not
 * there; the answer comes back through OnPacket, is stored by ReadPage and drawn by ShowPage. A
 * search leaves its id in m_targetId, so the row can be selected whether the page was cached or
 * has to arrive first.
 */
#include "social/PlayerQueryListWnd.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "contract/WindowIds.h"
#include "controls/ListCtrl.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"

namespace {

// The id typed into the edit; 0 for a text that is no player id.
u32 ParseQueryId(const char* text) {
  if (!text) return 0;
  char* end = nullptr;
  // Letters alone give 0, and a number too large for strtoll comes back as its maximum, which the
  // range test turns away. Digits followed by other characters count by their leading number:
  // "12ab" gives 12.
  long long id = strtoll(text, &end, 10);
  return id >= 1 && id <= 0xFFFFFFFFLL ? u32(id) : 0;
}

}  // namespace

// All slots exist from the start as null pointers, and a null means that the place has not been
// received. The vector is never resized, so indexes below kSlots stay valid.
CPlayerQueryListWnd::CPlayerQueryListWnd() : m_records(kSlots) {
  m_registrations.AddPacketListener(this, kRankChannel, 0);
}

CPlayerQueryListWnd::~CPlayerQueryListWnd() {
  // Removed whether or not the hub took it, as the constructor's add is always undone.
  m_registrations.RemovePacketListener(this, kRankChannel, 0);
}

int CPlayerQueryListWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pList = Require<CListCtrl>(CHILD_LIST);
  auto* close = Require<XButton>(CHILD_CLOSE);
  auto* caption = Require<XWindow>(CHILD_CAPTION);
  m_pId = Require<XWindow>(CHILD_ID);
  auto* query = Require<XButton>(CHILD_QUERY);
  auto* myRank = Require<XButton>(CHILD_MY_RANK);
  m_pPageText = Require<XWindow>(CHILD_PAGE);
  auto* prev = Require<XButton>(CHILD_PREV);
  auto* next = Require<XButton>(CHILD_NEXT);
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [] {
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_PLAYER_QUERY_LIST, SHOW_MODE_HIDE);
  });
  query->m_sigClick.connect(this, [this] { OnQuery(); });
  myRank->m_sigClick.connect(this, [this] { OnMyRank(); });
  prev->m_sigClick.connect(this, [this] { OnPrevPage(); });
  next->m_sigClick.connect(this, [this] { OnNextPage(); });
  m_font.Give(caption);
  SetWndTraits(0x100, 1);
  return 1;
}

void CPlayerQueryListWnd::DropRecords() {
  for (auto& r : m_records) r.reset();
  m_nTotal = 0;
  m_nPage = 0;
}

int CPlayerQueryListWnd::OnEvent(int eventId, int, int) {
  if (eventId == WE_PLAYERQUERYLIST_101) {
    DropRecords();
    // The event may come before Create has found the list.
    if (m_pList) m_pList->DeleteAllItems();
  }
  return 0;
}

int CPlayerQueryListWnd::OnPacket(const u16* packet, int size) {
  const int subType = RankSubType(packet, size);
  if (subType < 0) return 0;
  return subType == RANK_PLAYER_PAGE ? ReadPage(reinterpret_cast<const u8*>(packet), size) : 1;
}

int CPlayerQueryListWnd::ReadPage(const u8* packet, int size) {
  SRankListHeader h;
  if (!ReadRankListHeader(packet, size, kPlayerPageLimits, &h)) return 0;
  // Must come before the new records are stored and the total and page are set, since it clears
  // all of them.
  if (h.reset > 0) DropRecords();
  m_nTotal = h.total;
  m_nPage = h.page;
  const u8* at = packet + sizeof h;
  // Pages count from 1: page 3 starts at slot 100.
  const size_t first = size_t(h.page - 1) * kPageSize;
  for (int i = 0; i < h.count; ++i, at += sizeof(SPlayerRankRecord))
    m_records[first + size_t(i)] = CopyRankRecord<SPlayerRankRecord>(at);
  ShowPage();
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_PLAYER_QUERY_LIST, SHOW_MODE_SHOW);
  return 1;
}

int CPlayerQueryListWnd::ShowPage() {
  // Refuses a page that begins past the end: with 120 players page 3 starts at 100 and is drawn,
  // while page 4 would start at 150. The product is taken in 64 bits so that a large page number
  // cannot overflow.
  if (!m_pList || m_nPage < 1 || m_nTotal > kSlots || int64_t(m_nTotal) <= int64_t(m_nPage - 1) * kPageSize) return 0;
  m_pList->DeleteAllItems();
  const int first = (m_nPage - 1) * kPageSize;
  int found = -1;
  for (int i = 0; i < kPageSize && first + i < m_nTotal; ++i) {
    const SPlayerRankRecord* r = m_records[size_t(first + i)].get();
    // Gaps are skipped, so a list row can differ from i; that is why the selection uses the row
    // returned by AddRankRow.
    if (!r) continue;
    std::string rank = FormatRankValue(int(r->rank), true);
    std::string id = FormatRankValue(int(r->playerId), true);
    std::string name = FieldText(r->name, sizeof r->name);
    std::string level = FormatPlayerLevel(r->levelIndex);
    const SRankCell cells[] = {{rank.c_str(), r->rank},
                               {name.c_str(), 0},
                               {id.c_str(), r->playerId},
                               {level.c_str(), u32(r->levelIndex)},
                               {GetRankClassName(int(r->classCode), r->levelIndex), r->classCode},
                               {GetStageName(r->stage), r->stage},
                               {FormatRankValue(int(r->value), true), r->value}};
    int row = AddRankRow(m_pList, cells, int(std::size(cells)));
    if (m_targetId != 0 && r->playerId == m_targetId) found = row;
  }
  if (found >= 0) {
    m_pList->SetCurSel(found);
    m_pList->EnsureVisible(found);
  }
  // A target counts for one drawing only; otherwise turning back to that page later would select
  // the player again.
  m_targetId = 0;
  // Rounds up: 120 players make 2 full pages and a third of 20.
  const int pages = m_nTotal / kPageSize + (m_nTotal % kPageSize ? 1 : 0);
  m_pPageText->SetWindowTextA(StrFormatCut(31, "%d/%d", m_nPage, pages).c_str());
  return 1;
}

void CPlayerQueryListWnd::GoToPlayer(u32 id) {
  // Set before the search, because both ways need it: ShowPage uses it at once for a stored
  // player, or when the requested page arrives.
  m_targetId = id;
  int p = FindRankedPlayer(m_records, m_nTotal, id);
  if (p < 0) {
    SendRankRequest(2, id, 0);
    return;
  }
  // The index counts from 0 and the page from 1, so index 120 is on page 3.
  m_nPage = p / kPageSize + 1;
  ShowPage();
}

void CPlayerQueryListWnd::OnQuery() {
  u32 id = ParseQueryId(m_pId->GetText());
  if (id == 0) {
    static const char kBadId[] = "请输入正确的查询ID";
    ShowSystemMsg(kBadId, int(sizeof kBadId));
    return;
  }
  // Tested after the id, so a mistyped id does not use up the interval. A refusal here also keeps
  // the typed text for another try.
  if (!CheckQueryInterval()) return;
  GoToPlayer(id);
  m_pId->SetWindowTextA("");
}

bool CPlayerQueryListWnd::CheckQueryInterval() {
  DWORD now = GetTickCount();
  // The unsigned difference stays right when the tick count wraps to 0. The flag lets the first
  // query through even if the system started less than a second ago, when m_lastQuery is still 0.
  if (m_bQueried && now - m_lastQuery < kQueryInterval) {
    static const char kTooOften[] = "您查询得太频繁了，请稍等一会儿";
    ShowSystemMsg(kTooOften, int(sizeof kTooOften));
    return false;
  }
  m_bQueried = true;
  m_lastQuery = now;
  return true;
}

void CPlayerQueryListWnd::OnMyRank() {
  IGameData* data = GameData();
  u32 id = data ? data->GetPlayerId() : 0;
  if (id > 0) GoToPlayer(id);
}

void CPlayerQueryListWnd::ShowOrAskPage() {
  const int64_t first = int64_t(m_nPage - 1) * kPageSize;
  // Only the page's first slot is tested, slot 50 for page 2. When it is empty the old rows stay
  // on show until the answer is drawn, although m_nPage has already moved.
  if (first < m_nTotal && first < kSlots && m_records[size_t(first)])
    ShowPage();
  else
    SendRankRequest(2, 0, u32(m_nPage));
}

void CPlayerQueryListWnd::OnPrevPage() {
  if (m_nPage <= 1) return;
  --m_nPage;
  ShowOrAskPage();
}

void CPlayerQueryListWnd::OnNextPage() {
  // With 120 players page 2 may go on, as 100 is below 120, but page 3 may not, as 150 is not.
  // Page 0, before anything is shown, goes nowhere.
  if (m_nPage <= 0 || int64_t(m_nPage) * kPageSize >= m_nTotal) return;
  ++m_nPage;
  ShowOrAskPage();
}
