/*
 * Runs a fishing attempt between the player, the server's scripts and three one-second timers. A
 * cast click checks the bait and hands out a cursor; the point chosen with it returns as
 * EVENT_CAST_AT and goes to the server. The attempt starts when EVENT_CAST_ACCEPTED brings the
 * time of the bite. The fishing timer then moves the bar and starts the hook timer at the bite,
 * after which a pull is accepted. EVENT_END, a stop notice or the time limit puts the window back
 * through ResetFishing.
 */
#include "activities/FishingWnd.h"

#include <string>

#include "contract/WindowIds.h"
#include "controls/ChatText.h"
#include "controls/LayoutProps.h"
#include "controls/ProcessBarEx.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/easel/Easel.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XRadioGroup.h"

namespace {

// The first index is the bait row passed to Start, the second the step that Next advances.
const char* const kFloatTexts[CFishingFloatMsg::kLists][CFishingFloatMsg::kSteps] = {
    {"你静静的看着水面，一阵风吹过，你的鱼漂轻轻的动了一下。", "你目不转睛地注视着水面上的动静。一会儿，你的鱼漂迅速的点动了几下，似乎有鱼上钩了。", "你目不转睛地注视着水面上的动静。一会儿，你的鱼漂开始缓慢的下沉了。", "你目不转睛地注视着水面上的动静。一会儿，你的鱼漂似乎又升起来了。", "你目不转睛地注视着水面上的动静。突然，你手中的鱼竿一紧，鱼漂迅速的沉了下去。"},
    {"水面一片平静，一阵风吹过，你的鱼漂轻轻的动了一下。", "你目不转睛地注视着水面上的动静。你的鱼漂又静静的浮在了水面上，一动也不动。", "你目不转睛地注视着水面上的动静。一会儿，你的鱼漂又略微颤了几下，似乎有鱼上钩了。", "你目不转睛地注视着水面上的动静。一会儿，你的鱼漂一上一下的下沉的更厉害了。", "你目不转睛地注视着水面上的动静。突然，你手中的鱼竿一紧，鱼漂迅速的沉了下去"},
    {"你握着鱼竿静静的蹲在鱼塘边，忽然你的鱼漂左右晃动了一下", "你目不转睛地注视着水面上的动静。一会儿，你的鱼漂迅速的点动了几下，似乎有鱼上钩了。", "你目不转睛地注视着水面上的动静。一会儿，你的鱼漂又略微颤了几下，似乎有鱼上钩了。", "你目不转睛地注视着水面上的动静。一会儿，你的鱼漂一上一下的下沉的更厉害了。", "你目不转睛地注视着水面上的动静。突然，你手中的鱼竿一紧，鱼漂迅速的沉了下去。"},
};

constexpr size_t kScriptLimit = 63;
constexpr size_t kChatLimit = 200;
// Indexed by timer id, so the order must follow the TIMER_ values.
const char* const kTimerNames[] = {"钓鱼时钟开启", "鱼饵时钟开启", "拉勾时钟开启"};

const uint16_t kWhite = WPixel(255, 255, 255);
const uint16_t kGreen = WPixel(0, 200, 0);

// The bait messages go out in a 64-byte buffer.
void ShowBaitMessage(const std::string& text) { ShowSystemMsgCut(text.c_str(), int(kScriptLimit + 1)); }

}  // namespace

// ---- the cast cursor and the bobber --------------------------------------------------------

int CFishingCursorOperation::OnTargetPoint(const POINT* point, int) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return 0;
  // The point travels as an event, so the cursor operation needs no pointer to the window. It must
  // be sent before ResetCursor, which ends this object's life.
  if (point) vaskel->SendEvent(WND_FISHING, CFishingWnd::EVENT_CAST_AT, point->x, point->y);
  vaskel->ResetCursor();  // deletes this operation
  return 1;
}

CFishingFloatMsg& CFishingFloatMsg::Instance() {
  static CFishingFloatMsg messages;
  return messages;
}

void CFishingFloatMsg::Start(int list) {
  // A bait row without texts of its own resets the messages instead of indexing past the table.
  if (list < 0 || list >= kLists) {
    Reset();
    return;
  }
  m_nList = list;
  m_nStep = 0;
}

const char* CFishingFloatMsg::Next() {
  if (m_nList < 0 || m_nList >= kLists) return "";
  // After the last text the list starts over, so a long wait does not run out of messages.
  if (m_nStep >= kSteps) m_nStep = 0;
  return kFloatTexts[m_nList][m_nStep++];
}

int CFishingCloseMsgBoxSink::OnMsgBoxResult(int, int result, int, int) {
  // OnCloseClick disabled the window while the question was open; it is enabled again whatever the
  // answer. Only result 1 goes on to close it.
  m_pWnd->SetEnabled(TRUE);
  if (result == 1)
    if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_FISHING, CFishingWnd::EVENT_CLOSE_CONFIRMED, 0, 0);
  return 0;
}

// ---- making the window ---------------------------------------------------------------------

CFishingWnd::~CFishingWnd() {
  m_registrations.ReleaseAll();
  // The bait cells go before the manager that holds them.
  ReleaseChildren();
}

// There are three outcomes: a child made here, NotMade for types dealt with without a child to
// hand back, and null for types this window does not handle. A bar that fails to be created is
// released and sets ok to false.
XWindow* CFishingWnd::MakeOwnChild(COrlithHelper* helper, IResObject* res, int index, bool* ok) {
  if (IsLayoutType(res, "FishingVB")) {
    ArrangeViewBoxes(&m_baitBoxes, this, helper, res);
    return NotMade();
  }
  if (IsLayoutType(res, "ProcessBarEX")) {
    auto* bar = new CProcessBarEx;
    if (!bar->Create(helper, this, res, index)) {
      bar->Release();
      *ok = false;
      return this;
    }
    bar->SetRange(0, kFishingSeconds);
    bar->SetPos(0);
    m_pBar = bar;
    return bar;
  }
  if (IsLayoutType(res, "radioGroup")) {
    // Its radios are known by their layout ids.
    if (XWindow* group = helper->CreateXWindow(this, res, index, nullptr))
      for (int k = 0; k < res->GetSubObjCount() && k < group->GetChildCount(); ++k)
        group->GetChild(k)->SetID(res->GetSubObj(k)->GetID());
    return NotMade();
  }
  return nullptr;
}

int CFishingWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  m_pHelper = helper;
  if (!CreateWithChildren(helper, parent, res, wndId,
                          [&](IResObject* sub, int i, bool* ok) { return MakeOwnChild(helper, sub, i, ok); }))
    return 0;
  // These children may be missing or of another type: Create still succeeds, and the code that
  // uses them checks for null.
  m_pCast = FindWindowByID(CHILD_CAST);
  m_pPull = FindWindowByID(CHILD_PULL);
  m_pMessage = dynamic_cast<XChat*>(FindWindowByID(CHILD_MESSAGE));
  m_pBaitText = dynamic_cast<XChat*>(FindWindowByID(CHILD_BAIT_TEXT));
  if (auto* b = dynamic_cast<XButton*>(m_pCast)) b->m_sigClick.connect(this, [this] { OnCastClick(); });
  if (auto* b = dynamic_cast<XButton*>(m_pPull)) b->m_sigClick.connect(this, [this] { OnPullClick(); });
  if (auto* b = dynamic_cast<XButton*>(FindWindowByID(CHILD_CLOSE))) b->m_sigClick.connect(this, [this] { OnCloseClick(); });
  for (int row = 0; row < kBaitRadios; ++row) {
    m_pBaitRadios[row] = FindWindowByID(CHILD_BAIT1 + row);
    // A radio not found directly is looked for inside the radio groups, until one of them has it.
    for (int i = 0; !m_pBaitRadios[row] && i < GetChildCount(); ++i)
      if (auto* group = dynamic_cast<XRadioGroup*>(GetChild(i))) m_pBaitRadios[row] = group->FindWindowByID(CHILD_BAIT1 + row);
    if (auto* radio = dynamic_cast<XCheckBox*>(m_pBaitRadios[row]))
      radio->m_sigState.connect(this, [this, row](int state) {
        if (state) SelectBait(row);
      });
  }
  CFishingBaitTable* table = CFishingBaitTable::GetInstance();
  // The table has to be loaded before its list is read, and the cells get their goods before the
  // refresh that draws them.
  table->Load();
  for (const SFishingBait* bait : table->GetBaitList()) m_baitBoxes.AddBait(u32(bait->ID));
  m_baitBoxes.RefreshCells(-1);
  EnableShowEvents();
  return 1;
}

// ---- events and timers ---------------------------------------------------------------------

int CFishingWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_END:
      m_baitBoxes.RefreshCells(-1);
      StopFishing();
      break;
    case EVENT_CAST_ACCEPTED:
      // Any other p1 is a refusal and leaves the window idle, so another cast can be made.
      if (p1 != 1) break;
      // The bite is in seconds after the start, the same scale as Elapsed.
      m_nBite = p2;
      StartTimer(TIMER_FISHING, kTimerNames[TIMER_FISHING]);
      m_startTime = time(nullptr);
      m_bFishing = true;
      CFishingFloatMsg::Instance().Start(m_nBaitRow);
      SetFishingButtons(true);
      break;
    case EVENT_REDRAW:
      m_baitBoxes.RefreshCells(-1);
      break;
    case EVENT_CAST_AT:
      CastAt(p1, p2);
      break;
    case EVENT_CLOSE_CONFIRMED:
      HideSelf();
      CallServerScript("T1519_Fishing?1=3");
      break;
    case EVENT_SHOW_NOTICE:
      if (p1 == 1) {
        StartTimer(TIMER_BAIT, kTimerNames[TIMER_BAIT]);
      } else {
        m_registrations.KillTimer(this, TIMER_BAIT);
        StopFishing();
      }
      break;
    default:
      break;
  }
  return 1;
}

void CFishingWnd::StartTimer(int timerId, const char* name) {
  const bool running = m_registrations.SetTimer(this, timerId, 1000, name);
  // Remembers whether the hook timer runs, which the fishing timer checks so as not to start it a
  // second time.
  if (timerId == TIMER_HOOK) m_bHookTimer = running;
}

// The difference is taken in 64 bits and clamped; with m_startTime at 0 between attempts it is a
// very large number.
int CFishingWnd::Elapsed() const { return ClampToInt(int64_t(time(nullptr)) - int64_t(m_startTime)); }

void CFishingWnd::OnTimer(int timerId) {
  const int elapsed = Elapsed();
  switch (timerId) {
    case TIMER_FISHING:
      // The time limit is tested first and returns, so the last tick cannot start the hook timer
      // on an attempt that is over.
      if (elapsed >= kFishingSeconds) {
        m_registrations.KillTimer(this, TIMER_FISHING);
        CallServerScript("T1519_Fishing?1=3");
        ResetFishing();
        return;
      }
      // With a bite at 20, the first tick at 20 seconds or later starts the hook timer. Once
      // m_bHooked is set the timer is not started again in this attempt.
      if (m_nBite <= elapsed && !m_bHooked && !m_bHookTimer) StartTimer(TIMER_HOOK, kTimerNames[TIMER_HOOK]);
      if (m_pBar) {
        m_pBar->SetRange(0, kFishingSeconds);
        m_pBar->SetPos(elapsed);
      }
      return;
    case TIMER_BAIT:
      m_baitBoxes.RefreshCells(-1);
      return;
    case TIMER_HOOK:
      // The sum is made in 64 bits because m_nBite comes from the server and could overflow an
      // int.
      if (int64_t(elapsed) >= int64_t(m_nBite) + kHookSeconds) {
        SetChatText(m_pMessage, "你的鱼漂无力地漂在水面上，鱼儿已经跑掉了.", kGreen);
        m_registrations.KillTimer(this, TIMER_HOOK);
        m_bHookTimer = false;
        // The blinking may have left the bar hidden, so it is shown again when the hook time ends.
        if (m_pBar) m_pBar->SetVisible(TRUE);
        return;
      }
      // Toggled on each tick, which makes the bar blink once the fish bites.
      if (m_pBar) m_pBar->SetVisible(m_pBar->IsVisible() ? FALSE : TRUE);
      CHostHelper::PlaySound(kHookSound);
      // The tick comes every second, but the text moves on only when the elapsed seconds divide by
      // 3, such as 21 and 24.
      if (elapsed % 3 == 0) SetChatText(m_pMessage, CFishingFloatMsg::Instance().Next(), kGreen);
      // From the first hook tick on, OnPullClick lets the pull through.
      m_bHooked = true;
      return;
    default:
      return;
  }
}

// ---- the player ----------------------------------------------------------------------------

void CFishingWnd::SelectBait(int row) {
  const SFishingBait* bait = CFishingBaitTable::GetInstance()->GetBait(row);
  // An unknown row leaves the earlier choice and its text as they were.
  if (!bait) return;
  SetChatText(m_pBaitText, bait->Desc.c_str(), kWhite);
  m_nBaitRow = row;
}

// The value -1 stands for no bait chosen or a row missing from the table; CheckBait tests for it
// before asking for the item count.
int CFishingWnd::ChosenBaitId() const {
  const SFishingBait* bait = CFishingBaitTable::GetInstance()->GetBait(m_nBaitRow);
  return bait ? bait->ID : -1;
}

int CFishingWnd::CheckBait() {
  const int id = ChosenBaitId();
  if (id == -1) {
    ShowBaitMessage("请您先挂上鱼饵，再进行垂钓吧。");
    return 0;
  }
  if (GetItemCount(id) < 1) {
    ShowBaitMessage(StrFormatCut(kScriptLimit, "您没有足够的%s。请收集完再来钓鱼。", GetItemName(id)));
    return 0;
  }
  return 1;
}

// Sends nothing to the server. The cursor's operation reports the chosen point later, and
// m_bFishing stays false until the cast is accepted.
void CFishingWnd::OnCastClick() {
  if (m_bFishing) return;
  // A click while the cast cursor is held checks the bait again and hands a new cursor.
  if (!CheckBait()) return;
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  auto* op = new CFishingCursorOperation;
  IBitmap* image = CImageLoader::GetInstance()->LoadImageA("cursor\\ct_attack.tga");
  vaskel->SetCursorImage(image, op);
}

void CFishingWnd::CastAt(int x, int y) {
  const SFishingBait* bait = CFishingBaitTable::GetInstance()->GetBait(m_nBaitRow);
  if (!bait) return;
  // Bait 7 cast at (120, 45) gives "T1519_Fishing?1=1&2=7&3=120&4=45".
  CallServerScript(StrFormatCut(kScriptLimit, "T1519_Fishing?1=1&2=%d&3=%d&4=%d", bait->ID, x, y).c_str());
}

void CFishingWnd::OnPullClick() {
  if (!m_bHooked) {
    ShowSystemMsg("鱼还没有上钩，不能起钓哦。", 27);
    return;
  }
  // The pull stops the hook timer but does not end the attempt: the fishing timer runs on until
  // the server's event or the time limit.
  CallServerScript("T1519_Fishing?1=2");
  m_registrations.KillTimer(this, TIMER_HOOK);
  m_bHookTimer = false;
}

void CFishingWnd::OnCloseClick() {
  XDesktop* desktop = GetDesktop();
  XWindow* box = desktop ? desktop->FindWindowByID(WND_MSGBOX) : nullptr;
  // A message box already on screen may belong to something else, so no second question is asked
  // and the window stays enabled.
  if (box && box->IsVisible()) return;
  // Keeps the player from clicking on while the question is open; CFishingCloseMsgBoxSink lifts
  // this.
  SetEnabled(FALSE);
  m_closeQuestion.AskMessage(std::make_unique<CFishingCloseMsgBoxSink>(this), "关闭垂钓窗口会结束此次垂钓。", 1, 2, 0);
}

// ---- the attempt's end ---------------------------------------------------------------------

void CFishingWnd::StopFishing() {
  m_registrations.KillTimer(this, TIMER_FISHING);
  ResetFishing();
}

// Puts the state, bar and buttons back to idle but stops no timer; callers stop the fishing timer
// first.
void CFishingWnd::ResetFishing() {
  m_startTime = 0;
  m_bFishing = false;
  m_bHooked = false;
  m_nBite = kIdleBite;
  if (m_pMessage) m_pMessage->Clear();
  if (m_pBar) {
    m_pBar->SetVisible(TRUE);
    m_pBar->SetRange(0, 100);
    m_pBar->SetPos(0);
  }
  SetFishingButtons(false);
  IVaskel* vaskel = Manager();
  // The cursor is taken back only if it is the fishing one, so a cursor set by another window is
  // left alone.
  if (vaskel && vaskel->GetCursorKind() == CURSOR_KIND_FISHING) vaskel->ResetCursor();
}

void CFishingWnd::SetFishingButtons(bool fishing) {
  // With either button missing nothing changes, the radios included.
  if (!m_pCast || !m_pPull) return;
  m_pCast->SetVisible(fishing ? FALSE : TRUE);
  m_pPull->SetVisible(fishing ? TRUE : FALSE);
  // The baits are locked during an attempt, so m_nBaitRow keeps naming the bait that was cast.
  for (XWindow* radio : m_pBaitRadios)
    if (radio) radio->SetEnabled(fishing ? FALSE : TRUE);
}

void CFishingWnd::SetChatText(XChat* chat, const char* text, uint16_t colour) {
  if (!chat || !text) return;
  // Each text replaces the one before. It is then cut to kChatLimit with GbkPrefixLength, which
  // keeps two-byte characters whole.
  chat->Clear();
  const std::string cut(text, GbkPrefixLength(text, kChatLimit));
  AddChatText(chat, cut.c_str(), GetFont(), colour, true, "CFishingWnd::__SetChatText");
}
