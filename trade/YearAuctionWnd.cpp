/*
 * Turns binary auction records into labels, icon cells and chat lines. OnEvent checks the size of
 * a block and hands it to a setter, which copies the records into m_items, m_bid or m_state and
 * updates the children. Slot 0 of m_items is the item on sale, and its auction id is the key that
 * state, ranking and bids are matched against, so those show once the current item is known. A
 * one-second timer counts the stored state down between server updates. Tooltips are built from
 * the same records when the mouse moves, and bids leave as server script calls.
 */
#include "trade/YearAuctionWnd.h"

#include <cstring>

#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

namespace {

// OnTimer takes one second off the countdown per tick, so another interval would make the clock
// run fast or slow.
constexpr int kTimerMs = 1000;
constexpr int kMsgMax = 127;
constexpr int kResultRowHeight = 19;
constexpr const char* kBidding = "当前正在竞拍：";
constexpr const char* kToEnd = "距竞拍结束：";
constexpr const char* kSoon = "即将开始竞拍：";
constexpr const char* kToStart = "距竞拍开始：";

// A name field as the records hold it: ended at its last byte, blanks at both ends gone.
std::string Name(const char (&field)[32]) {
  std::string s = FieldText(field, sizeof field - 1);
  size_t b = s.find_first_not_of(' ');
  // A field of blanks has to leave here: substr with npos as its start would throw. Otherwise "
  // ab " gives b = 2 and a last position of 3, so 2 characters are taken.
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// An unknown item gives an empty string, so the callers can format the result without a test.
std::string ItemName(int itemId) {
  IDataCenter* center = DataCenter();
  const SItemDef* def = center ? center->GetItemDef(itemId) : nullptr;
  return def ? FieldText(def->name) : std::string();
}

std::string ItemDesc(int itemId) {
  IDataCenter* center = DataCenter();
  const SItemDef* def = center ? center->GetItemDef(itemId) : nullptr;
  return def ? FieldText(def->desc) : std::string();
}

// A new resource of the item's icon, not yet held; null without a definition or a resource.
IResource* ItemIconResource(int itemId) {
  IDataCenter* center = DataCenter();
  const SItemDef* def = center ? center->GetItemDef(itemId) : nullptr;
  return def ? CHeldIcon::Create(def->iconId) : nullptr;
}

// Accepts null, so the result of Item() can go straight in. The count is not part of the test.
bool Valid(const SYearAuctionItem* item) {
  return item && item->auctionId > 0 && item->itemId > 0 && item->startPrice > 0;
}

const char* kExtra10204 =
    "[wc]耐久：125/125\r\n\r\n[:255,255,000,c]被致命一击伤害-90\r\n\r\n[wc]本命技能\r\n[:000,255,000,c]夺魄:攻击时有可能使敌方获得“夺魄”效果，使其短时间内无法使用技能\r\n该技能最高可以提升到紫色品质\r\n\r\n";
const char* kExtra10205 =
    "[wc]耐久：125/125\r\n\r\n[:255,255,000,c]被致命一击伤害-2%\r\n\r\n[wc]本命技能\r\n[:000,255,000,c]神佑:受到攻击时有可能获得“神佑”效果，使其伤害减少\r\n该技能最高可以提升到紫色品质\r\n\r\n";

}  // namespace

// Also runs after a Create that stopped halfway, hence the tests on m_cells and m_pGrid. The held
// icons in m_icons are members and outlive this body, so the cells are gone before them.
CYearAuctionWnd::~CYearAuctionWnd() {
  // The countdown stops first, then the cells go, then the show event ends.
  m_registrations.KillTimer(this, 0);
  m_bTimer = false;
  // The cells hold the grid picture without a reference of their own.
  for (int i = 0; m_cells && i < m_cells->GetCellsAdded(); ++i) m_cells->GetCell(i)->SetBGImage(nullptr);
  m_cells.reset();
  DisableShowEvents();
  if (m_pGrid) CImageLoader::GetInstance()->FreeImage(m_pGrid);
}

// Builds the whole cell grid out of one layout object and returns its first cell, or NotMade()
// when there is none. *ok is true even then: a layout with fewer cells does not fail the window.
XWindow* CYearAuctionWnd::MakeCells(COrlithHelper* helper, IResObject* res, bool* ok) {
  i32 arrange[5] = {};
  // The property is five integers in the order of the names below. If it is missing, the zeros
  // give a count of 0 and the loop makes no cell.
  if (res->GetPropertyBinary("ViewBoxArrage", arrange, int(sizeof arrange)) <= 0) memset(arrange, 0, sizeof arrange);
  auto [count, x, y, gap, columns] = arrange;
  XWindow* first = NotMade();
  for (int i = 0; i < count && i < kCells; ++i) {
    auto* cell = new CViewBoxButton();
    // The test on columns guards the modulo and the division below against zero. A cell that fails
    // is taken out of the window before it is deleted.
    if (!cell->Create(helper, this, res, i) || columns <= 0) {
      RemoveWindow(cell);
      delete cell;
      break;
    }
    // Fills row by row. With 6 columns, cells of 40 by 40, a gap of 2 and a start at (10, 20),
    // cell 7 is column 1 of row 1 and lands at (52, 62).
    cell->MoveWindow(x + (i % columns) * (cell->GetWidth() + gap), y + (i / columns) * (cell->GetHeight() + gap));
    m_cells->AddCell(cell);
    if (first == NotMade()) first = cell;
  }
  *ok = true;
  return first;
}

int CYearAuctionWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // Has to exist before CreateWithChildren, which reaches MakeCells through the callback, and that
  // adds the cells to it.
  m_cells = std::make_unique<CItemBoxViewBoxMgr>();
  auto own = [&](IResObject* sub, int, bool* ok) -> XWindow* {
    return IsLayoutType(sub, "TomorrowIVB") ? MakeCells(helper, sub, ok) : nullptr;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  auto* close = Require<XButton>(CHILD_CLOSE);
  auto* bid = Require<XButton>(CHILD_BID);
  auto* bid2 = Require<XButton>(CHILD_BID2);
  m_pResults = Require<XChat>(CHILD_RESULTS);
  // Ids 11 to 19 are the labels. Requiring them here is what lets the other methods use Label(id)
  // without a null test.
  for (int id = CHILD_SECOND_CHIPS; id <= CHILD_PHASE; ++id) Require<XWindow>(id);
  if (!RequiredFound()) return 0;
  // OnEvent reacts to the show notice with p1 == 1 and not to hiding, so the button stops the
  // countdown itself.
  close->m_sigClick.connect(this, [this] {
    m_registrations.KillTimer(this, 0);
    m_bTimer = false;
    HideSelf();
  });
  // Both bid buttons send the same script call and differ in the action number.
  bid->m_sigClick.connect(this, [this] { SendBid(5); });
  bid2->m_sigClick.connect(this, [this] { SendBid(4); });
  // The result list's one setting: its rows are 19 pixels high.
  m_pResults->SetRowHeight(kResultRowHeight);
  m_pGrid = CImageLoader::GetInstance()->LoadImageA("Common\\Grid\\Grid.bmp");
  if (!m_pGrid) return 0;
  m_cells->SetCellCount(kCells);
  m_cells->UpdateCellVisibility();
  SetMouseMove(TRUE);
  EnableShowEvents();
  return 1;
}

// The pointer goes into the map. It ends when SetItems erases the slot or __OnShow clears the map,
// so use it at once and do not store it.
const SYearAuctionItem* CYearAuctionWnd::Item(int index) const {
  auto it = m_items.find(index);
  return it == m_items.end() ? nullptr : &it->second;
}

// Zero means nothing is on sale, which no valid item can be mistaken for, since Valid asks for ids
// above 0.
int CYearAuctionWnd::CurrentAuctionId() const {
  const SYearAuctionItem* item = Item(0);
  return item ? item->auctionId : 0;
}

// Action 5 on auction 12 sends "BKW_YearAuctionMain?1=5&2=12".
void CYearAuctionWnd::SendBid(int action) {
  if (!GameData()) return;
  CallServerScript(StrFormatCut(kMsgMax, "BKW_YearAuctionMain?1=%d&2=%d", action, CurrentAuctionId()).c_str());
}

// For the record events p1 is the size in bytes and p2 the address of the data; for the show
// notice p1 is a flag.
int CYearAuctionWnd::OnEvent(int eventId, int p1, int p2) {
  const u8* data = reinterpret_cast<const u8*>(intptr_t(p2));
  int size = p1;
  // Gives the number of whole records, or -1 for a block to ignore. With 16-byte records, 32 bytes
  // are 2 records and 40 bytes are refused. An empty block is valid, even without data, and clears
  // what it addresses. A most of 0 sets no upper limit.
  auto records = [&](int recordSize, int most) {
    if (size < 0 || size % recordSize || (most && size / recordSize > most) || (size && !data)) return -1;
    return size / recordSize;
  };
  int n;
  switch (eventId) {
    case EVENT_SHOW_NOTICE:
      if (p1 == 1) __OnShow();
      break;
    case EVENT_CURRENT:
      if ((n = records(16, 1)) >= 0) SetItems(0, 0, data, n);
      break;
    case EVENT_NEXT4:
      // The limit equals the number of slots from first to last, here 4 for slots 1 to 4, so
      // SetItems cannot write past its range. The same holds for the other item events.
      if ((n = records(16, 4)) >= 0) SetItems(1, 4, data, n);
      break;
    case EVENT_NEXT6:
      if ((n = records(16, 6)) >= 0) SetItems(5, 10, data, n);
      break;
    case EVENT_LATER6:
      if ((n = records(16, 6)) >= 0) SetItems(11, 16, data, n);
      break;
    case EVENT_RESULTS:
    case EVENT_MORE_RESULTS:
      // Checked before the list is cleared, so a malformed block leaves the old results standing.
      // The two events differ in that EVENT_MORE_RESULTS appends.
      if ((n = records(76, 0)) < 0) break;
      if (eventId == EVENT_RESULTS) m_pResults->Clear();
      AddResults(data, n);
      break;
    case EVENT_BID:
      if (size == 0 || (size == 16 && data)) SetBid(data, size);
      break;
    case EVENT_STATE:
      if (size == 0 || (size == 16 && data)) SetState(data, size);
      break;
    case EVENT_RANKING:
      // Three is also the number of rank labels: a fourth record would write into CHILD_CAPTION,
      // the id after them.
      if ((n = records(72, 3)) >= 0) SetRanking(data, n);
      break;
    default:
      break;
  }
  return 0;
}

// Returns the window to its empty look. m_state and m_bid are kept, but with m_items empty
// CurrentAuctionId gives 0 and OnTimer does nothing until a current item arrives.
void CYearAuctionWnd::__OnShow() {
  for (int i = 1; i < m_cells->GetCellsAdded(); ++i) m_cells->GetCell(i)->SetVisible(FALSE);
  if (CViewBoxButtonBase* cell = m_cells->GetCell(0)) cell->SetBGImage(m_pGrid);
  // CHILD_CAPTION and CHILD_PHASE lie in this range, so their default texts are set after the
  // loop.
  for (int id = CHILD_SECOND_CHIPS; id <= CHILD_PHASE; ++id) Label(id)->SetWindowTextA("");
  Label(CHILD_PHASE)->SetWindowTextA(kBidding);
  Label(CHILD_CAPTION)->SetWindowTextA(kToEnd);
  m_pResults->Clear();
  m_items.clear();
  ReTimer(kTimerMs);
}

// Stops a running timer first, so showing the window again does not start a second one.
void CYearAuctionWnd::ReTimer(int ms) {
  if (m_bTimer) m_registrations.KillTimer(this, 0);
  m_bTimer = m_registrations.SetTimer(this, 0, ms, "CYearAuctionWnd::ReTimer");
}

// Replaces the slots first to last as a whole: they are emptied, then filled from the records.
// Slots that get no record stay hidden, except slot 0, which stays visible with the grid picture
// and blank labels.
void CYearAuctionWnd::SetItems(int first, int last, const u8* data, int count) {
  for (int i = first; i <= last; ++i) {
    m_items.erase(i);
    CViewBoxButtonBase* cell = m_cells->GetCell(i);
    if (i != 0) {
      if (cell) cell->SetVisible(FALSE);
      continue;
    }
    for (int id : {int(CHILD_COUNT), int(CHILD_RANK0), CHILD_RANK0 + 1, CHILD_RANK0 + 2, int(CHILD_FIRST_CHIPS)})
      Label(id)->SetWindowTextA("");
    if (cell) cell->SetBGImage(m_pGrid);
  }
  for (int j = 0; j < count; ++j) {
    SYearAuctionItem item;
    memcpy(&item, data + 16 * j, sizeof item);
    // An invalid record leaves a gap and the later ones keep their places: with slots 1 to 4 and a
    // bad second record of three, cells 1 and 3 show.
    if (!Valid(&item)) continue;
    m_items[first + j] = item;
    if (CViewBoxButtonBase* cell = m_cells->GetCell(first + j)) {
      // A resource for each record; the cell gives back the one it showed before.
      IResource* icon = ItemIconResource(item.itemId);
      IBitmap* image = icon ? icon->GetImage() : nullptr;
      // The cell gets its new picture before Hold replaces the old resource, so it does not point
      // at a picture already given back.
      cell->SetBGImage(image ? image : m_pGrid);
      if (first + j >= 0 && first + j < kCells)
        m_icons[first + j].Hold(icon);
      else if (icon)
        icon->Release();
      cell->SetVisible(TRUE);
    }
    if (first == 0 && last == 0) Label(CHILD_COUNT)->SetWindowTextA(StrFormat("*%d", item.count).c_str());
  }
}

// An empty block clears the bid and both labels. An amount of 0 leaves its label blank.
void CYearAuctionWnd::SetBid(const u8* data, int size) {
  Label(CHILD_SECOND_CHIPS)->SetWindowTextA("");
  Label(CHILD_FIRST_CHIPS)->SetWindowTextA("");
  m_bid = SYearAuctionBid{};
  if (size != 16) return;
  memcpy(&m_bid, data, sizeof m_bid);
  if (m_bid.firstAmount > 0) Label(CHILD_FIRST_CHIPS)->SetWindowTextA(StrFormat("%d筹码", m_bid.firstAmount).c_str());
  if (m_bid.secondAmount > 0)
    Label(CHILD_SECOND_CHIPS)->SetWindowTextA(StrFormat("%d筹码", m_bid.secondAmount).c_str());
}

// Phase 3 also overwrites the countdown and the ranks, since no time is left to show. Unknown
// phases change nothing.
void CYearAuctionWnd::ShowPhase(int phase) {
  if (phase == 2) {
    Label(CHILD_PHASE)->SetWindowTextA(kBidding);
    Label(CHILD_CAPTION)->SetWindowTextA(kToEnd);
  } else if (phase == 1) {
    Label(CHILD_PHASE)->SetWindowTextA(kSoon);
    Label(CHILD_CAPTION)->SetWindowTextA(kToStart);
  } else if (phase == 3) {
    Label(CHILD_PHASE)->SetWindowTextA(kBidding);
    Label(CHILD_CAPTION)->SetWindowTextA("正在计算结果");
    Label(CHILD_COUNTDOWN)->SetWindowTextA("请稍后");
    for (int k = 0; k < 3; ++k) Label(CHILD_RANK0 + k)->SetWindowTextA("");
  }
}

// The old state goes first, so an empty or invalid block also stops the countdown. A state for an
// auction that is not yet current is still stored, and OnTimer picks it up once that item arrives.
void CYearAuctionWnd::SetState(const u8* data, int size) {
  m_state = SYearAuctionState{};
  if (size != 16) return;
  SYearAuctionState state;
  memcpy(&state, data, sizeof state);
  if (state.auctionId <= 0) return;
  m_state = state;
  if (state.auctionId == CurrentAuctionId()) ShowPhase(state.phase);
}

void CYearAuctionWnd::OnTimer(int) {
  const SYearAuctionItem* current = Item(0);
  if (!current || current->auctionId <= 0 || current->startPrice <= 0 || m_state.auctionId != current->auctionId)
    return;
  // Counts in the range 1 to 60 seconds here and 1 to 600 below. The value is shown before it is
  // lowered, so 1 is the last one displayed; after that the label stands until a new state comes.
  if (m_state.phase == 1 && m_state.toStart > 0 && m_state.toStart < 61) {
    ShowPhase(1);
    Label(CHILD_COUNTDOWN)->SetWindowTextA(StrFormat("%d秒", m_state.toStart).c_str());
    --m_state.toStart;
  } else if (m_state.phase == 2 && m_state.toEnd > 0 && m_state.toEnd < 601) {
    ShowPhase(2);
    int s = m_state.toEnd;
    // 59 shows seconds alone, while 125 shows 2 minutes 5 seconds. The temporary strings live
    // until the full expression ends, so the pointers last through the call.
    Label(CHILD_COUNTDOWN)->SetWindowTextA(s < 60 ? StrFormat("%d秒", s).c_str() : StrFormat("%d分%d秒", s / 60, s % 60).c_str());
    --m_state.toEnd;
  } else if (m_state.phase == 3) {
    ShowPhase(3);
  }
}

void CYearAuctionWnd::SetRanking(const u8* data, int count) {
  for (int k = 0; k < 3; ++k) Label(CHILD_RANK0 + k)->SetWindowTextA("");
  int current = CurrentAuctionId();
  for (int k = 0; k < count; ++k) {
    SYearAuctionRank rank;
    memcpy(&rank, data + 72 * k, sizeof rank);
    // Ranks show while the stored state says bidding, so the state has to arrive before the
    // ranking. A skipped record leaves its place blank, because k sets both the label and the
    // printed rank.
    if (rank.auctionId <= 0 || rank.auctionId != current || m_state.phase != 2) continue;
    Label(CHILD_RANK0 + k)
        ->SetWindowTextA(StrFormatCut(kMsgMax, "第%d名：%s(%s)", k + 1, Name(rank.firstName).c_str(),
                                      Name(rank.secondName).c_str())
                             .c_str());
  }
}

void CYearAuctionWnd::AddResults(const u8* data, int count) {
  for (int k = 0; k < count; ++k) {
    SYearAuctionResult result;
    memcpy(&result, data + 76 * k, sizeof result);
    // An entry that was not sold adds no line; a sold one adds two.
    if (result.sold != 1 || result.itemId <= 0) continue;
    m_pResults->AddText(
        StrFormatCut(kMsgMax, "恭喜【%s】的【%s】", Name(result.secondName).c_str(), Name(result.firstName).c_str()).c_str(), 0);
    m_pResults->AddText(
        StrFormatCut(kMsgMax, "成功竞拍到【%s*%d】!", ItemName(result.itemId).c_str(), result.count).c_str(), 0);
  }
}

// Returns m_tip, which the next call overwrites.
const std::string& CYearAuctionWnd::BuildCellTip(int index) {
  m_tip.clear();
  const SYearAuctionItem* item = Item(index);
  if (!Valid(item)) return m_tip;
  int current = CurrentAuctionId();
  // A bid record of another auction, or none yet, does not count for this one: it is restarted
  // with 5 bids left. Asking for a tooltip thus changes m_bid.
  if (current > 0 && m_bid.auctionId != current) {
    m_bid.auctionId = current;
    m_bid.bidsLeft = 5;
    m_bid.firstAmount = 0;
  }
  std::string name = ItemName(item->itemId);
  std::string a = "[:149,071,207,c]" + StrFormat("%s*%d", name.c_str(), item->count);
  std::string p = "[:255,255,000,c]" + StrFormat("起拍底价：%d筹码", item->startPrice) + "\r\n\r\n";
  std::string b = "[:255,255,000,c]" + StrFormat("您当前还可竞拍该物品：%d次", m_bid.bidsLeft) + "\r\n\r\n";
  std::string d = "[wc]" + ItemDesc(item->itemId);
  std::string e = item->itemId == 10204 ? kExtra10204 : item->itemId == 10205 ? kExtra10205 : "";
  // The item on sale shows its text once the state for the same auction is in, and it alone names
  // the bids left. Slots 1 to 10 show price and description, slots 11 to 16 name and count.
  if (index == 0) {
    if (item->auctionId == m_state.auctionId) m_tip = a + "\r\n\r\n" + p + b + e + d;
  } else if (index <= 10) {
    m_tip = a + "\r\n\r\n" + p + e + d;
  } else {
    m_tip = a;
  }
  return m_tip;
}

BOOL CYearAuctionWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  XDesktop* desktop = GetDesktop();
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  if (tip) {
    for (int i = 0; i < kCells && i < m_cells->GetCellsAdded(); ++i) {
      RECT r{};
      m_cells->GetCell(i)->GetWindowRect(&r);
      // Left and top edges belong to the cell, right and bottom do not, so touching cells do not
      // both claim a point. Cells passed over hide the tooltip, so it is gone when no cell is hit.
      if (pt.x < r.left || pt.x >= r.right || pt.y < r.top || pt.y >= r.bottom) {
        tip->SetText("");
        tip->Hide();
        continue;
      }
      const std::string& text = BuildCellTip(i);
      if (!text.empty()) {
        tip->SetText(text.c_str());
        tip->Show(pt.x + 30, pt.y + 5);
      }
      break;
    }
  }
  return CEventGeneralWnd::OnMouseMove(flags, keys, pt);
}
