/*
 * Shows the teacher board one page at a time. A page request goes to the service, whose
 * notification brings control back to OnTeacherNotify; that reads the page numbers, refills the
 * list model and updates the buttons. Filtering and sorting work on the entries of the current
 * page without a new request. The action button's caption follows the selected row and also
 * decides what a click on it does. Create must succeed before the other handlers run, as they use
 * the service and the child controls unchecked.
 */
#include "social/TeacherBoardWnd.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "chat/ChatColorWnd.h"
#include "chat/ChatWnd.h"
#include "contract/WindowIds.h"
#include "core/ChildPicture.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XEdit.h"
#include "platform/orlith/XLinkText.h"
#include "platform/orlith/XListBox.h"

namespace {

constexpr int kFaceFrameMs = 300;
constexpr size_t kNoticeBytes = 255;  // of the 256-byte line
const uint16_t kDisabledText = RGB565(125, 125, 125);
const uint16_t kHeaderColour = RGB565(255, 255, 0);
const uint16_t kNoticeColour = RGB565(0, 255, 0);

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

CTeacherBoardWnd::~CTeacherBoardWnd() {
  // The pointer is still null if Create failed before it found the service, and then there is no
  // listener to remove.
  if (m_pService) m_pService->RemoveListener(this);
}

int CTeacherBoardWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  auto* close = Require<XButton>(CHILD_CLOSE);
  auto* search = Require<XButton>(CHILD_SEARCH);
  m_pPrev = Require<XButton>(CHILD_PREV);
  m_pNext = Require<XButton>(CHILD_NEXT);
  m_pAction = Require<XButton>(CHILD_ACTION);
  m_pSearchEdit = Require<XEdit>(CHILD_SEARCH_EDIT);
  XLinkText* headers[CHILD_LAST_HEADER - CHILD_FIRST_HEADER + 1];
  for (int i = CHILD_FIRST_HEADER; i <= CHILD_LAST_HEADER; ++i)
    headers[i - CHILD_FIRST_HEADER] = Require<XLinkText>(i);
  m_pPageText = Require<XWindow>(CHILD_PAGE);
  m_pNotice = Require<XChat>(CHILD_NOTICE);
  m_pList = Require<XListBox>(CHILD_LIST);
  auto* filter = Require<XCheckBox>(CHILD_FILTER);
  // One check covers all the Require calls above, so no child is used before this line.
  if (!RequiredFound()) return 0;
  m_pService = HostTeacherService();
  if (!m_pService) return 0;
  close->m_sigClick.connect(this, [this] { OnClose(); });
  m_pPrev->m_sigClick.connect(this, [this] { OnPrevPage(); });
  m_pNext->m_sigClick.connect(this, [this] { OnNextPage(); });
  search->m_sigClick.connect(this, [this] { OnSearch(); });
  m_pAction->m_sigClick.connect(this, [this] { OnApplyOrDelete(); });
  m_pNotice->SetAutoScroll(0);
  m_pList->m_sigSelChanged.connect(this, [this](int row) { OnSelChanged(row); });
  m_model.SetOwner(m_pList);
  filter->m_sigState.connect(this, [this](int value) { OnFilterChanged(value); });
  // Registered only after the child and service checks, so a failed Create leaves no listener
  // behind.
  m_pService->AddListener(this);
  for (XButton* b : {m_pAction, m_pNext, m_pPrev}) b->SetDisableForeColor(kDisabledText);
  for (XLinkText* link : headers) {
    link->m_sigLink.connect(this, [this](const char* text) { OnHeaderLink(text); });
    link->SetNotVisitedColor(kHeaderColour);
    link->SetVisitedColor(kHeaderColour);
  }
  return 1;
}

int CTeacherBoardWnd::OnEvent(int eventId, int, int) {
  switch (eventId) {
    case EVENT_OPEN:
      // This only asks for the first page; the rows change when TEACHER_BOARD_PAGE arrives in
      // OnTeacherNotify.
      m_pService->RequestBoardPage(0, 0);
      m_pSearchEdit->SetWindowTextA("");
      m_pList->SetCurSel(LB_NONE);
      if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_ACHIEVEMENT, 301, 0, 0);
      break;
    case EVENT_LEAVE:
      AskLeave();
      break;
    default:
      break;
  }
  return 1;
}

int CTeacherBoardWnd::OnTeacherNotify(int code, const void*, int) {
  if (u16(code) != TEACHER_BOARD_PAGE) return 1;
  // Has to come first: FillFromService loops up to m_nEntryCount, and UpdatePageBar reads the page
  // and the page count.
  m_pService->GetBoardPageInfo(&m_nPage, &m_nPageCount, &m_nEntryCount);
  FillFromService();
  UpdatePageBar();
  return 1;
}

bool CTeacherBoardWnd::IsPlayer(u32 id) const {
  IGameData* data = GameData();
  return data && id == data->GetPlayerId();
}

void CTeacherBoardWnd::FillFromService() {
  m_model.Clear();
  for (int i = 0; i < m_nEntryCount; ++i) {
    const STeacherBoardEntry* e = m_pService->GetBoardEntry(i);
    // Filter 0 takes every entry and 1 only those whose online is exactly 1; another value would
    // leave the list empty. The entries come in the service's order, as only Refill follows, not
    // Sort.
    if (e && (m_nFilter == 0 || (m_nFilter == 1 && e->online == 1))) m_model.Add(e);
  }
  m_model.Refill();
}

void CTeacherBoardWnd::UpdatePageBar() {
  // Pages count from 0. With 5 pages, page 4 is the last and turns the next button off; with none
  // the right side is -1, so it is off as well.
  m_pNext->SetEnabled(m_nPage < m_nPageCount - 1);
  m_pPrev->SetEnabled(m_nPage > 0);
  char text[32];
  if (m_nPageCount == 0)
    snprintf(text, sizeof text, "第 1/1 页");
  else
    snprintf(text, sizeof text, "第 %d/%d 页", std::min(m_nPage + 1, m_nPageCount), m_nPageCount);
  m_pPageText->SetWindowTextA(text);
  UpdateActionButton();
}

void CTeacherBoardWnd::UpdateActionButton() {
  const STeacherBoardEntry* e = m_model.EntryOfRow(m_pList->GetCurSel());
  // OnApplyOrDelete compares this caption with its own literal, so the two spellings must change
  // together. Without a selection the button offers deletion.
  m_pAction->SetWindowTextA(!e || IsPlayer(e->id) ? "删除信息" : "拜师");
}

void CTeacherBoardWnd::OnNextPage() {
  if (m_nPage + 1 < m_nPageCount) m_pService->RequestBoardPage(m_nPage + 1, 0);
}

void CTeacherBoardWnd::OnPrevPage() {
  if (m_nPage >= 1)
    m_pService->RequestBoardPage(m_nPage - 1, 0);
  else
    m_nPage = 0;
}

void CTeacherBoardWnd::OnSearch() {
  char text[256];
  m_pSearchEdit->GetWindowTextA(text, sizeof text);
  m_pService->SearchBoard(m_nPage, text, 0);
  m_pList->SetCurSel(LB_NONE);
}

void CTeacherBoardWnd::OnFilterChanged(int value) {
  m_nFilter = value;
  FillFromService();
}

void CTeacherBoardWnd::OnSelChanged(int row) {
  if (row >= 0)
    ShowNotice(row);
  else
    m_pNotice->Clear();
}

void CTeacherBoardWnd::ShowNotice(int row) {
  const STeacherBoardEntry* e = m_model.EntryOfRow(row);
  if (!e) return;
  // Cleared only once the entry is found, so a row without one leaves the present notice standing.
  m_pNotice->Clear();
  // The eight spaces indent the first line and count towards kNoticeBytes, which leaves 247 bytes
  // for the notice itself.
  std::string line = "        ";
  line.append(FieldText(e->notice));
  line.resize(GbkPrefixLength(line, kNoticeBytes));
  AppendRichNotice(line.c_str());
  UpdateActionButton();
}

void CTeacherBoardWnd::AskAgainForPage() {
  m_pService->RequestBoardPage(m_nPage, 0);
  m_pSearchEdit->SetWindowTextA("");
  m_pList->SetCurSel(LB_NONE);
}

void CTeacherBoardWnd::OnApplyOrDelete() {
  if (strcmp(m_pAction->GetText(), "拜师") == 0) {
    const STeacherBoardEntry* e = m_model.EntryOfRow(m_pList->GetCurSel());
    if (!e) return;
    if (IsPlayer(e->id)) {
      m_pService->DeleteOwnEntry();
      AskAgainForPage();
    } else {
      m_pService->ApplyToTeacher(e->id);
    }
    return;
  }
  m_pService->DeleteOwnEntry();
  // m_nEntryCount is the count before filtering, so the list may have fewer rows; EntryOfRow gives
  // null for the surplus. The page is asked for again only if the player's entry is among the
  // rows.
  for (int row = 0; row < m_nEntryCount; ++row) {
    const STeacherBoardEntry* e = m_model.EntryOfRow(row);
    if (e && IsPlayer(e->id)) return AskAgainForPage();
  }
}

void CTeacherBoardWnd::ToggleSort(int* toggle, int ascending, int descending) {
  // The first click on a column sorts ascending, the next descending. Each header has its own
  // toggle, which clicks on other headers leave alone.
  m_model.SetSortKey(*toggle == 0 ? ascending : descending);
  *toggle = *toggle == 0 ? 1 : 0;
  m_model.Sort();
}

void CTeacherBoardWnd::OnHeaderLink(const char* text) {
  // Only the first character of the link text counts. Levels fill two columns, so '2' and '3' use
  // the same keys with separate toggles.
  switch (text ? text[0] : '\0') {
    case '2': return ToggleSort(&m_toggles[0], 0, 1);
    case '3': return ToggleSort(&m_toggles[1], 0, 1);
    case '5': return ToggleSort(&m_toggles[2], 4, 5);
    case '6': return ToggleSort(&m_toggles[3], 6, 7);
    case '7': return ToggleSort(&m_toggles[4], 2, 3);
    default: return;  // the name and info columns do not sort
  }
}

void CTeacherBoardWnd::OnClose() {
  SetVisible(0);
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_ACHIEVEMENT, 302, 0, 0);
}

void CTeacherBoardWnd::AskLeave() {
  auto answer = std::make_unique<CTeacherConfirm>(this, TEACHER_TAG_LEAVE);
  if (IGameData* data = GameData()) answer->m_playerId = data->GetPlayerId();
  // The tag goes both to the box and to the answer, which later sends it back to have it removed,
  // so the two must be equal.
  m_question.AskMessage(std::move(answer), "您真的要解除师徒关系?", 1, 2, 0, 0, TEACHER_TAG_LEAVE);
}

void CTeacherBoardWnd::AppendRichNotice(const char* text) {
  XItemContainer* items = m_pNotice->GetItemContainer();
  ITTFont* font = m_pNotice->GetFont();
  IVaskel* vaskel = Manager();
  uint16_t colour = kNoticeColour;
  std::string run;
  bool first = true;
  auto add = [&](XItem* item) {
    items->AddItem(item, first ? 1 : 0);
    first = false;
  };
  // Ends the pending text as one item in the colour valid so far. It must run before a picture is
  // added or the colour changes: "hi&3you#12" gives "hi" in green, "you" in colour 3, then picture
  // 12.
  auto flush = [&] {
    if (run.empty()) return;
    add(new XItemText(run.c_str(), font, colour));
    run.clear();
  };
  std::string_view s = text ? text : "";
  for (size_t i = 0; i < s.size(); ++i) {
    char ch = s[i];
    if (ch != '#' && ch != '&') {
      run += ch;
      // A two-byte character stays whole.
      if (u8(ch) >= 0x81 && u8(ch) <= 0xFE && i + 1 < s.size()) run += s[++i];
      continue;
    }
    int n = 0, digits = 0;
    // Takes two digits at most, so "#123" means picture 12 followed by the text "3".
    while (digits < 2 && i + 1 < s.size() && IsDigit(s[i + 1])) {
      n = n * 10 + (s[++i] - '0');
      ++digits;
    }
    if (digits == 0 || n < 1) {
      run += ch;  // the digits read after it are dropped
      continue;
    }
    flush();
    if (!vaskel) continue;
    if (ch == '#') {
      IBitmap* picture = nullptr;
      vaskel->SendEvent(WND_CHAT, CChatWnd::EVENT_FACE_IMAGE, int(intptr_t(&picture)), n);
      if (!picture) continue;
      auto* image = new XItemImage(ChildReference(picture));
      image->SetDelay(kFaceFrameMs);
      int h = picture->GetHeight();
      // Treats the picture as square frames side by side: 96 by 24 gives 4 frames. A height of 0
      // counts as one frame and avoids the division.
      image->SetFrameCount(h > 0 ? picture->GetWidth() / h : 1);
      add(image);
    } else {
      vaskel->SendEvent(WND_CHAT_COLOR, CChatColorWnd::EVENT_GET_COLOR, int(intptr_t(&colour)), n);
    }
  }
  // Text after the last code is still pending here and would be lost without this.
  flush();
  m_pNotice->AdjustScroll();
}
