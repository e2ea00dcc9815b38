/*
 * Builds the calendar's controls from a few layout children and repaints them all from each view
 * event. Refresh works out the month from the server time, places the cells, and leaves a state in
 * each button's m_nTag1 and a prize row's ID in its m_nTag2. The click and hover handlers read
 * only those tags and the prize tables, so they act on what the last Refresh stored. A click that
 * may succeed goes to the server as a script call and changes nothing locally; the next view event
 * brings the new state.
 */
#include "activities/DailyLoginWnd.h"

#include <ctime>

#include "activities/DailyLoginTables.h"
#include "activities/TaskLines.h"
#include "controls/AnimateX.h"
#include "controls/ButtonEx.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/ChildPicture.h"
#include "core/HostHelpers.h"
#include "core/Logging.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XFontCreate.h"
#include "platform/orlith/XStaticBitmap.h"

namespace {

constexpr int kSignSound = 667, kPrizeSound = 693;
constexpr int kMessageBytes = 256;
constexpr size_t kCallBytes = 63;
constexpr int kMaskAlpha = 100;
constexpr const char* kTodayMark = "res\\magic\\%d.mfp";
constexpr int kTodayMarkPack = 664;
constexpr int kTodayMarkDelay = 100;

// Stage names, stage 1 first; stage 0 greets with the empty name.
constexpr const char* kStageNames[] = {"", "青铜阶段", "赤铁阶段", "白银阶段", "黄金阶段", "钻石阶段 "};

// month0 counts from 0, as tm_mon does. February has 29 days in 2024 and 2000 but 28 in 1900,
// which divides by 100 and not by 400.
int DaysInMonth(int year, int month0) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month0 == 1 && leap ? 29 : kDays[month0 % 12];
}

void PostSignInMessage(const char* text) {
  char msg[kMessageBytes];
  CopyGbkCut(msg, text);
  ShowSystemMsg(msg, kMessageBytes);
}

void SetRect(XWindow* w, int left, int top, int right, int bottom) {
  if (w) w->SetWindowPos(RECT{left, top, right, bottom});
}

}  // namespace

// The level attribute is one below the level used in the bands: an attribute of 109 is level 110,
// stage 1, and 110 is level 111, stage 2. The sum is made in 64 bits so that it cannot overflow.
// Once advancement is above 0 the level no longer counts: 45 gives stage 3, 46 stage 4, 81 stage
// 5. The result stays within 0 to 5, and Refresh relies on that to index kStageNames.
int GetDailyLoginStage() {
  IGameData* data = GameData();
  if (!data) return 0;
  const int64_t level = int64_t(data->GetAttr(ATTR_LEVEL)) + 1;
  const int advance = data->GetAttr(ATTR_ADVANCE);
  if (advance <= 0) {
    if (level >= 1 && level <= 110) return 1;
    if (level >= 111 && level <= 120) return 2;
    return 0;
  }
  if (advance <= 45) return 3;
  if (advance <= 80) return 4;
  if (advance <= 100) return 5;
  return 0;
}

// ---- the day cells ----------------------------------------------------------------------

int CDailyLoginViewBoxMgr::SetOwnerWnd(CDailyLoginWnd* wnd) {
  if (!wnd) return 0;
  m_pOwner = wnd;
  return 1;
}

// The prize cell lies over part of its day button, so a click landing on it is passed on to the
// owner. The cell index is taken as the day index, and the button and position are ignored.
int CDailyLoginViewBoxMgr::OnCellMouseUp(u32, u32, int, int, int index) {
  if (m_pOwner) m_pOwner->OnDayClick(index);
  return 0;
}

// ---- the window -------------------------------------------------------------------------

CDailyLoginWnd::CDailyLoginWnd() = default;

// Order matters here: the texts let go of their fonts before the fonts are released, so no child
// is left pointing at a released one.
CDailyLoginWnd::~CDailyLoginWnd() {
  m_registrations.ReleaseAll();
  // The controls are the window's children and go with it; the fonts are its own.
  for (XWindow* text : m_pTexts)
    if (text) text->SetFont(nullptr);
  for (ITTFont* font : m_pFonts)
    if (font) XFontCreate::ReleaseFont(font);
}

// Called for each layout child during creation. The button and item-box children serve as
// templates: their copies are made here and NotMade() is returned in place of a single child. A
// staticbitmap also yields copies but returns null, so it is still made as an ordinary child. The
// counters let Create check that each kind turned up.
XWindow* CDailyLoginWnd::MakeOwnChild(COrlithHelper* helper, IResObject* sub, int wndId, bool* ok) {
  if (IsLayoutType(sub, "XButtonEX")) {
    // The same layout child makes every day button and then every prize button.
    for (int i = 0; i < kDays + kPrizes; ++i) {
      // The handlers run long after the loop has ended, so each captures its own copy of the
      // index. Buttons 0 to 30 are days; 31 to 36 become prizes 0 to 5.
      const int day = i;
      auto* button = new CButtonEx;
      button->Create(helper, this, sub, wndId);
      if (i < kDays) {
        m_pDays[i] = button;
        button->m_pMouseUp = MakeHandler([this, day](XWindow*, u32, u32, void*) { OnDayButtonClick(day); });
        button->m_pMouseEnter = MakeHandler([this, day](XWindow*, u32, u32, void*) { OnDayButtonEnter(day); });
      } else {
        const int prize = i - kDays;
        m_pPrizes[prize] = button;
        button->m_pMouseUp = MakeHandler([this, prize](XWindow*, u32, u32, void*) { OnStagePrizeClick(prize); });
        button->m_pMouseEnter = MakeHandler([this, prize](XWindow*, u32, u32, void*) { OnStagePrizeEnter(prize); });
      }
    }
    ++m_nDaysMade;
    return NotMade();
  }
  if (IsLayoutType(sub, "ItemViewBox")) {
    for (int i = 0; i < kDays; ++i) {
      auto* cell = new CViewBoxButtonBase;
      cell->Create(helper, this, sub, wndId);
      m_pCells[i] = cell;
      // Cells are added in day order, because Refresh and OnCellMouseUp use the manager's index as
      // the day index.
      m_cellMgr.AddCell(cell);
    }
    ++m_nCellsMade;
    return NotMade();
  }
  if (IsLayoutType(sub, "staticbitmap")) {
    XStaticBitmap** sets[2] = {m_pMasks, m_pStamps};
    for (XStaticBitmap** set : sets)
      for (int i = 0; i < kDays; ++i) {
        auto* picture = new XStaticBitmap;
        picture->SetParent(this);
        helper->CreateStockProperty(picture, sub, wndId);
        AddWindow(picture);
        picture->SetVisible(FALSE);
        picture->SetTransparent(TRUE);  // shows only: clicks reach the day under it
        set[i] = picture;
      }
    // Only the first staticbitmap child makes the today mark, as one animation serves the whole
    // calendar. It stays hidden until Refresh finds today unsigned.
    if (m_nPicturesMade++ == 0) {
      m_pAnimate = new WndCAnimateX;
      if (!m_pAnimate->Create(helper, this, sub, wndId)) {
        *ok = false;
        return nullptr;
      }
      m_pAnimate->SetVisible(FALSE);
      m_pAnimate->SetTransparent(TRUE);
    }
  }
  return nullptr;  // made as an ordinary child
}

// Gives 1 only when every kind of copied control and every required child was found; Refresh and
// the handlers then use those pointers without null checks.
int CDailyLoginWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!helper || !res) return 0;
  CDailyLoginPrizeTable::GetInstance()->Load();
  CDailyLoginTotalPrizeTable::GetInstance()->Load();
  m_cellMgr.SetOwnerWnd(this);
  auto own = [&](IResObject* sub, int, bool* ok) -> XWindow* { return MakeOwnChild(helper, sub, wndId, ok); };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  if (!m_nDaysMade || !m_nCellsMade || !m_nPicturesMade || !m_pAnimate) {
    LogPrintf(HostLogger(), "[Vaskel]: window %d needs an XButtonEX, an ItemViewBox and a staticbitmap child", wndId);
    return 0;
  }
  XButton* close = Require<XButton>(CHILD_CLOSE);
  // The child ids double as indexes into m_pTexts, whose 11 slots just reach CHILD_GREETING at 10.
  // A new text child with a higher id needs a larger array.
  for (int id : {CHILD_SALUTATION, CHILD_COUNT, CHILD_STAGES, CHILD_NOTE, CHILD_NAME, CHILD_GREETING})
    m_pTexts[id] = Require<XWindow>(id);
  m_pMonth = Require<XWindow>(CHILD_MONTH);
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  m_pFonts[0] = XFontCreate::CreateFontA("宋体", 14, 0, 0, 0, 0, 128);
  m_pFonts[1] = XFontCreate::CreateFontA("宋体", 14, 1, 0, 0, 0, 128);
  m_pFonts[2] = XFontCreate::CreateFontA("宋体", 12, 0, 0, 0, 0, 128);
  // Pairs of child id and index into m_pFonts. A font that could not be created is skipped and the
  // child keeps the one it has.
  const std::pair<int, int> fonts[] = {{CHILD_SALUTATION, 0}, {CHILD_NAME, 0}, {CHILD_GREETING, 0},
                                       {CHILD_COUNT, 1},      {CHILD_STAGES, 2}, {CHILD_NOTE, 2}};
  for (auto [child, font] : fonts)
    if (m_pFonts[font]) m_pTexts[child]->SetFont(m_pFonts[font]);
  if (g_pGameHost && g_pGameHost->GetClientType() == 1)
    MoveWindow(138, 60);
  else
    MoveWindow(245, 120);
  return 1;
}

// p2 carries the record's address, and it is read only when p1 matches the record size exactly.
// Other events and sizes are ignored, still with 1 as the result.
int CDailyLoginWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId != EVENT_VIEW || p1 != int(sizeof(DailyLoginViewRecord))) return 1;
  if (!IsVisible()) OpenWnd(GetID());
  Refresh(reinterpret_cast<const DailyLoginViewRecord*>(intptr_t(p2)));
  return 1;
}

// first is the weekday of the 1st, Sunday being 0, and shifts the days along a seven-column grid.
// With first 3, day 11 has i 10, so 13 gives row 1, column 6, and its button starts at 471, 125
// from the window's corner. The last possible slot is 30 + 6 = 36, in row 5, so the grid ends at
// 379, above the prizes at 430. Stamps reach past their own cell into the next column and row.
void CDailyLoginWnd::LayoutCells(int first) {
  RECT w;
  GetWindowRect(&w);
  for (int i = 0; i < kDays; ++i) {
    const int row = (i + first) / 7, column = (i + first) % 7;
    const int left = w.left + 195 + 46 * column, top = w.top + 74 + 51 * row;
    SetRect(m_pDays[i], left, top, left + 45, top + 50);
    SetRect(m_pMasks[i], left, top, left + 45, top + 50);
    SetRect(m_pCells[i], left, top + 15, left + 32, top + 47);
    SetRect(m_pStamps[i], left + 12, top + 27, left + 60, top + 75);
  }
  for (int j = 0; j < kPrizes; ++j) {
    const int left = w.left + 30 + 84 * j, top = w.top + 430;
    SetRect(m_pPrizes[j], left, top, left + 56, top + 49);
  }
}

// Rebuilds the whole view from one record. The date is the server's time expressed in this
// machine's time zone, and the stage is read afresh from the player's attributes.
void CDailyLoginWnd::Refresh(const DailyLoginViewRecord* record) {
  if (!record) return;
  const time_t now = time_t(record->serverTime);
  tm local = {};
  localtime_r(&now, &local);
  tm firstDay = {};
  firstDay.tm_year = local.tm_year;
  firstDay.tm_mon = local.tm_mon;
  firstDay.tm_mday = 1;
  // A negative value lets mktime find out whether summer time applies on the 1st, which may differ
  // from today. The time is then converted back to get the weekday: for February 2024 first is 4,
  // a Thursday, and days is 29.
  firstDay.tm_isdst = -1;
  time_t firstTime = mktime(&firstDay);
  tm firstLocal = {};
  localtime_r(&firstTime, &firstLocal);
  const int stage = GetDailyLoginStage();
  const int first = firstLocal.tm_wday;
  const int days = DaysInMonth(local.tm_year + 1900, local.tm_mon);
  const int today = local.tm_mday;
  int signedCount = 0;

  // Must come before the day loop, which places the today mark by the rectangle of today's cell.
  LayoutCells(first);
  m_pTexts[CHILD_SALUTATION]->SetWindowTextA("亲爱的");
  IGameData* data = GameData();
  const char* name = data ? data->GetPlayerName() : nullptr;
  m_pTexts[CHILD_NAME]->SetWindowTextA(StrFormatCut(127, "%s:", name ? name : "").c_str());
  m_pTexts[CHILD_GREETING]->SetWindowTextA(
      StrFormat("    根据您的等级,您正处于%s，我们为您精心准备了丰富的签到奖励。\r\n   请尽情享受Vek澜垣为您带来的乐趣吧!",
                kStageNames[stage])
          .c_str());
  m_cellMgr.ClearCells();
  // The mark is stopped on every refresh and started again only in the branch for an unsigned
  // today, so it disappears once today is signed.
  m_pAnimate->Stop();
  m_pAnimate->SetVisible(FALSE);
  GiveChildPicture(m_pMonth, StrFormat("DailyLogin\\month_%d.bmp", local.tm_mon + 1).c_str());

  const CDailyLoginPrizeTable& prizes = *CDailyLoginPrizeTable::GetInstance();
  for (int i = 0; i < kDays; ++i) {
    GiveChildPicture(m_pMasks[i], "DailyLogin\\Mask.bmp");
    m_pMasks[i]->SetAlpha(kMaskAlpha);
    if (i >= days) {
      m_pDays[i]->SetVisible(FALSE);
      m_pCells[i]->SetVisible(FALSE);
      m_pMasks[i]->SetVisible(FALSE);
      m_pStamps[i]->SetVisible(FALSE);
      m_pDays[i]->m_nTag2 = 0;
      continue;
    }
    m_pDays[i]->SetVisible(TRUE);
    m_pCells[i]->SetVisible(TRUE);
    SetButtonPictures(m_pDays[i], StrFormat("DailyLogin\\Btn_Day_%d.bmp", i + 1).c_str());
    const DailyLoginPrizeRecord* rec = prizes.FindByStageDay(stage, i + 1);
    // The table's rows end the calendar: later days keep what they showed.
    if (!rec) return;
    m_cellMgr.SetCellItem(u32(rec->ItemID), i);
    // Bit i stands for day i + 1, so 0x5 means that days 1 and 3 are signed. The count below is
    // built from these bits as the loop goes, and the cumulative prizes depend on it.
    const bool isSigned = (record->signedDays >> i) & 1;
    m_pCells[i]->SetShowTip(i >= today - 1 && !isSigned ? 1 : 0);
    m_pStamps[i]->SetVisible(isSigned ? TRUE : FALSE);
    if (isSigned) ++signedCount;
    m_pDays[i]->m_nTag2 = rec->ID;
    // Past is tested before signed, so a signed day that has gone by is also DAY_PAST and masked;
    // only its stamp shows that it was signed.
    if (i < today - 1) {
      m_pDays[i]->m_nTag1 = DAY_PAST;
      m_pMasks[i]->SetVisible(TRUE);
    } else if (isSigned) {
      m_pDays[i]->m_nTag1 = DAY_SIGNED;
      m_pMasks[i]->SetVisible(FALSE);
    } else if (i == today - 1) {
      m_pDays[i]->m_nTag1 = DAY_TODAY;
      m_pMasks[i]->SetVisible(FALSE);
      RECT cell;
      m_pCells[i]->GetWindowRect(&cell);
      m_pAnimate->SetWindowPos(cell);
      m_pAnimate->MoveWindow(-14, -13);
      // The path comes out as res\magic\664.mfp.
      m_pAnimate->Open(StrFormat(kTodayMark, kTodayMarkPack).c_str());
      m_pAnimate->SetVisible(TRUE);
      m_pAnimate->SetDelay(kTodayMarkDelay);
      const SAniSegment segment{0, 11, 1};
      m_pAnimate->SetSegments(&segment, 1);
      m_pAnimate->SelectSegment(0);
      m_pAnimate->SetVisible(TRUE);
      m_pAnimate->Play();
    } else {
      m_pDays[i]->m_nTag1 = DAY_FUTURE;
      m_pMasks[i]->SetVisible(FALSE);
    }
  }
  m_pTexts[CHILD_COUNT]->SetWindowTextA(StrFormat("本月累计签到次数: %d", signedCount).c_str());
  m_pTexts[CHILD_STAGES]->SetWindowTextA(
      "\r\n    青铜阶段:1~110级\r\n    赤铁阶段:111~120级\r\n    白银阶段:进阶1~45级\r\n    黄金阶段:进阶46~80级\r\n    "
      "钻石阶段:进阶81~100级");
  m_pTexts[CHILD_NOTE]->SetWindowTextA("*阶段越高每日签到和累积签到的奖励就越好");

  // This has to follow the day loop, since readiness compares NeedCount with the finished
  // signedCount.
  const CDailyLoginTotalPrizeTable& totals = *CDailyLoginTotalPrizeTable::GetInstance();
  for (int j = 0; j < kPrizes; ++j) {
    const DailyLoginTotalPrizeRecord* rec = totals.FindByStageIndex(stage, j + 1);
    CButtonEx* button = m_pPrizes[j];
    // Without its row the prize cannot be taken: it shows nothing and refuses clicks.
    if (!rec) {
      button->m_nTag1 = 0;
      button->m_nTag2 = 0;
      SetButtonPictures(button, nullptr);
      continue;
    }
    int image;
    // The taken bit is tested first, so a claimed prize stays taken whatever the count. Otherwise,
    // with NeedCount 7, six signed days give PRIZE_NOT_REACHED and seven give PRIZE_READY.
    if ((record->takenPrizes >> j) & 1) {
      button->m_nTag1 = PRIZE_TAKEN;
      image = rec->ImageTaken;
    } else if (signedCount >= rec->NeedCount) {
      button->m_nTag1 = PRIZE_READY;
      image = rec->ImageReady;
    } else {
      button->m_nTag1 = PRIZE_NOT_REACHED;
      image = rec->ImageNotReached;
    }
    button->m_nTag2 = rec->ID;
    SetButtonPictures(button, StrFormat("DailyLogin\\%d.bmp", image).c_str());
  }
}

int CDailyLoginWnd::OnDayClick(int index) {
  if (index < 0 || index >= kDays) return 0;
  OnDayButtonClick(index);
  return 1;
}

// Only today's unsigned cell reaches the server; other states just show a message. The call
// carries the row's Day, not its ID, so day 12 sends RMV_DailyLogin_RequestSigned?1=12. The tag
// stays DAY_TODAY until the next view event.
void CDailyLoginWnd::OnDayButtonClick(int day) {
  switch (m_pDays[day]->m_nTag1) {
    case DAY_TODAY: {
      const DailyLoginPrizeRecord* rec = CDailyLoginPrizeTable::GetInstance()->FindByKey(m_pDays[day]->m_nTag2);
      if (!rec || !g_pGameHost || !g_pGameHost->GetScriptCaller()) return;
      CHostHelper::PlaySound(kSignSound);
      CallServerScript(StrFormatCut(kCallBytes, "RMV_DailyLogin_RequestSigned?1=%d", rec->Day).c_str());
      return;
    }
    case DAY_SIGNED:
      return PostSignInMessage("您已经签到过了，不能重复签哦！");
    case DAY_PAST:
      return PostSignInMessage("签到时间已经过了，只能签今天的哦！");
    case DAY_FUTURE:
      return PostSignInMessage("还没有到签到时间，只能签今天的哦！");
    default:
      return PostSignInMessage("");
  }
}

// Tips are for prizes still to be had, so signed and past days show none, matching the SetShowTip
// rule for the cells in Refresh.
void CDailyLoginWnd::OnDayButtonEnter(int day) {
  const int state = m_pDays[day]->m_nTag1;
  if (state == DAY_SIGNED || state == DAY_PAST) return;
  if (const DailyLoginPrizeRecord* rec = CDailyLoginPrizeTable::GetInstance()->FindByKey(m_pDays[day]->m_nTag2))
    ShowSysTipBeside(m_pDays[day], rec->Tip.c_str());
}

// Works like the day click, but sends the row's Index, 1 to 6, while m_nTag2 holds the ID needed
// to find that row.
void CDailyLoginWnd::OnStagePrizeClick(int prize) {
  switch (m_pPrizes[prize]->m_nTag1) {
    case PRIZE_READY: {
      const DailyLoginTotalPrizeRecord* rec =
          CDailyLoginTotalPrizeTable::GetInstance()->FindByKey(m_pPrizes[prize]->m_nTag2);
      if (!rec || !g_pGameHost || !g_pGameHost->GetScriptCaller()) return;
      CHostHelper::PlaySound(kPrizeSound);
      CallServerScript(StrFormatCut(kCallBytes, "RMV_DailyLogin_RequestGetTotalPrize?1=%d", rec->Index).c_str());
      return;
    }
    case PRIZE_TAKEN:
      return PostSignInMessage("您已经领取过这个礼包了，不能重复领取哦！");
    case PRIZE_NOT_REACHED:
      return PostSignInMessage("您的累计签到次数不足，不能领取哦！");
    default:
      return PostSignInMessage("");
  }
}

// Only a taken prize is silent: one not yet reached still shows its tip, so the player can see
// what it holds.
void CDailyLoginWnd::OnStagePrizeEnter(int prize) {
  if (m_pPrizes[prize]->m_nTag1 == PRIZE_TAKEN) return;
  if (const DailyLoginTotalPrizeRecord* rec =
          CDailyLoginTotalPrizeTable::GetInstance()->FindByKey(m_pPrizes[prize]->m_nTag2))
    ShowSysTipBeside(m_pPrizes[prize], rec->Tip.c_str());
}
