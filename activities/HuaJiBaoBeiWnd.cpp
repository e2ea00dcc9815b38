/*
 * Plays a prize list as a show driven by three timers. OnEvent hands the message to TakeList,
 * which checks and copies it, and Start then runs the prize timer and the bar timer side by side.
 * The prize timer ends by asking for the award; the bar timer ends by starting the close timer,
 * whose single tick calls Finish. m_nStep and m_nCount pace the prizes, while the bar's own
 * position paces the bar.
 */
#include "activities/HuaJiBaoBeiWnd.h"

#include <cstring>
#include <string>

#include "controls/LayoutProps.h"
#include "controls/ProcessBarEx.h"
#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"

namespace {

constexpr char kGetAward[] = "QN_Valentineday_GetAward";
constexpr int kBarSteps = 100;

}  // namespace

CHuaJiBaoBeiWnd::CHuaJiBaoBeiWnd() { memset(m_prizes, 0, sizeof m_prizes); }

CHuaJiBaoBeiWnd::~CHuaJiBaoBeiWnd() {
  KillTimers();
  m_registrations.ReleaseAll();
}

// Keeps the top five bits of red, six of green and five of blue: 0xFF8040 gives 31, 32 and 8,
// packed as 0xFC08.
uint16_t CHuaJiBaoBeiWnd::PackColour(u32 rgb) {
  return uint16_t(((rgb >> 19) & 0x1F) << 11 | ((rgb >> 10) & 0x3F) << 5 | ((rgb >> 3) & 0x1F));
}

int CHuaJiBaoBeiWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [this, helper](IResObject* sub, int id, bool* ok) -> XWindow* {
    if (IsLayoutType(sub, "ProcessBarEX")) {
      auto* bar = new CProcessBarEx();
      *ok = bar->Create(helper, this, sub, id) != 0;
      m_pBar = bar;
      return bar;
    }
    if (IsLayoutType(sub, "ItemViewBox")) {
      auto* box = new CViewBoxButton();
      *ok = box->Create(helper, this, sub, id) != 0;
      m_pItemBox = box;
      return box;
    }
    return nullptr;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  m_pShowingText = Require<XWindow>(CHILD_SHOWING);
  m_pDoneText = Require<XWindow>(CHILD_DONE);
  m_pNameText = Require<XWindow>(CHILD_NAME);
  // The bar and the item cell are caught by layout type while the children are built, so Require
  // does not cover them.
  if (!RequiredFound() || !m_pBar || !m_pItemBox) return 0;
  m_pNameText->SetAlign(ALIGN_CENTER);
  MoveWindow(200, 180);
  EnableShowEvents();
  return 1;
}

int CHuaJiBaoBeiWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId != WE_HUAJIBAOBEI_100) return 1;
  // p1 is the list's size in bytes and p2 its address.
  if (!TakeList(reinterpret_cast<const u8*>(intptr_t(p2)), p1)) {
    m_nCount = 0;
    return 1;
  }
  Start();
  SetVisible(TRUE);
  return 1;
}

// The list is a 4-byte count, then 8 bytes a prize: item id and colour. Thirty prizes need 4 + 240
// = 244 bytes; bytes beyond the count are ignored.
bool CHuaJiBaoBeiWnd::TakeList(const u8* data, int size) {
  if (!data || size < 4) return false;
  i32 n;
  memcpy(&n, data, 4);
  // The size is checked in 64 bits, so no count can wrap it.
  if (n < 1 || n > kMaxPrizes || int64_t(size) < 4 + 8 * int64_t(n)) return false;
  // Ends a show still running; a close timer left from it would hide the window in the middle of
  // the new one.
  KillTimers();
  m_nCount = n;
  for (int i = 0; i < n; ++i) {
    u32 entry[2];
    memcpy(entry, data + 4 + 8 * i, 8);
    m_prizes[i].itemId = entry[0];
    m_prizes[i].colour = PackColour(entry[1]);
  }
  return true;
}

void CHuaJiBaoBeiWnd::Start() {
  m_nStep = 0;
  m_registrations.SetTimer(this, TIMER_PRIZE, kPrizeMs, "CHuaJiBaoBeiWnd::Start");
  ShowBar(m_nCount * kPrizeMs);
}

void CHuaJiBaoBeiWnd::ShowBar(int durationMs) {
  // Keeps the interval below from dividing down to 0. One prize gives 150 / 100 = 1 ms a step,
  // thirty give 4500 / 100 = 45 ms.
  if (durationMs <= kBarSteps) return;
  m_pShowingText->SetVisible(TRUE);
  m_pDoneText->SetVisible(FALSE);
  m_pBar->SetPos(0);
  m_pBar->SetVisible(TRUE);
  m_registrations.SetTimer(this, TIMER_BAR, durationMs / kBarSteps, "CHuaJiBaoBeiWnd::__ShowWnd");
}

void CHuaJiBaoBeiWnd::OnTimer(int timerId) {
  switch (timerId) {
    case TIMER_PRIZE:
      ShowNextPrize();
      break;
    case TIMER_BAR:
      StepBar();
      break;
    case TIMER_CLOSE:
      Finish();
      break;
    default:
      break;
  }
}

void CHuaJiBaoBeiWnd::ShowNextPrize() {
  // Three prizes show at 150, 300 and 450 ms; the tick at 600 ms finds none left and stops the
  // timer, so the award is asked for once.
  if (m_nStep < m_nCount) {
    ShowPrize(m_nStep);
    ++m_nStep;
    return;
  }
  m_registrations.KillTimer(this, TIMER_PRIZE);
  CallServerScript(kGetAward);
}

void CHuaJiBaoBeiWnd::ShowPrize(int i) {
  // Item id 0 leaves the previous prize on show.
  if (i < 0 || i >= kMaxPrizes || m_prizes[i].itemId == 0) return;
  m_pItemBox->SetIcon(2, int(m_prizes[i].itemId));
  if (IDataCenter* data = DataCenter()) {
    const SItemDef* def = data->GetItemDef(int(m_prizes[i].itemId));
    if (def && def->id != 0) m_pNameText->SetWindowTextA(FieldText(def->name).c_str());
  }
  m_pNameText->SetForeColor(m_prizes[i].colour);
}

void CHuaJiBaoBeiWnd::StepBar() {
  const int pos = m_pBar->GetPos();
  // The hundredth tick sets position 100 and the next one lands here, so the bar stands full for
  // one step before the texts change.
  if (pos > 99) {
    m_registrations.KillTimer(this, TIMER_BAR);
    m_registrations.SetTimer(this, TIMER_CLOSE, kCloseMs, "CHuaJiBaoBeiWnd::Timer_Callback1");
    m_pShowingText->SetVisible(FALSE);
    m_pDoneText->SetVisible(TRUE);
  }
  m_pBar->SetPos(pos + 1);
}

void CHuaJiBaoBeiWnd::Finish() {
  m_registrations.KillTimer(this, TIMER_CLOSE);
  m_pDoneText->SetVisible(FALSE);
  m_pBar->SetVisible(FALSE);
  SetVisible(FALSE);
}

void CHuaJiBaoBeiWnd::KillTimers() {
  for (int id : {TIMER_BAR, TIMER_CLOSE, TIMER_PRIZE}) m_registrations.KillTimer(this, id);
}
