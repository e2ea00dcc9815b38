/*
 * Runs a progress display on two timers. Start resets the bar and arms TIMER_STEP with a hundredth
 * of the duration; OnTimer moves the bar one unit per tick and, once it is full, swaps to
 * TIMER_CLOSE, which ends the run through StopProgress. Create must have succeeded first, since
 * the later steps use the child pointers without checking them.
 */
#include "controls/ProcessBarWnd.h"

#include "contract/WindowIds.h"
#include "controls/ProcessBarEx.h"
#include "core/HostHelpers.h"
#include "core/Utility.h"

CProcessBarWnd::~CProcessBarWnd() {
  m_registrations.DisableShowEvent(WND_PROCESS_BAR);
  CImageLoader::GetInstance()->FreeImage(m_pBorder);
  CImageLoader::GetInstance()->FreeImage(m_pBorderDone);
}

int CProcessBarWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pFrame = Require<XWindow>(CHILD_FRAME);
  m_pBar = Require<CProcessBarEx>(CHILD_BAR);
  m_pText = Require<XWindow>(CHILD_TEXT);
  if (!RequiredFound()) return 0;
  m_pBar->m_pMouseMove = MakeHandler([this](XWindow*, u32, u32, void*) { m_pText->SetVisible(TRUE); });
  // Leaving the bar does nothing, so text shown by a mouse move stays visible.
  m_pBar->m_pMouseExit = MakeHandler([](XWindow*, u32, u32, void*) {});
  // The mouse reaches what lies below everywhere but over the bar (when it takes it).
  for (int i = 0; i < GetChildCount(); ++i)
    if (GetChild(i) != m_pBar || !BarTakesMouse()) GetChild(i)->SetTransparent(TRUE);
  CImageLoader* images = CImageLoader::GetInstance();
  m_pBorder = images->LoadImageA("ProcessBar\\Border.tga");
  m_pBorderDone = images->LoadImageA("ProcessBar\\Border_l.tga");
  MoveWindow(326, 441);
  SetVisible(FALSE);
  EnableShowEvents();
  return 1;
}

int CProcessBarWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EV_START:
      Start(p1, reinterpret_cast<const char*>(intptr_t(p2)));
      break;
    case EV_HIDE:
      Stop();
      break;
  }
  return 1;
}

// Only the move event is handled here; the others go on to the base class, which itself ignores
// EV_MOVE.
int CProcessBarMoveWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == EV_MOVE) {
    PlaceWindow(this, p1, p2);
    return 1;
  }
  return CProcessBarWnd::OnEvent(eventId, p1, p2);
}

void CProcessBarWnd::KillTimers() {
  m_registrations.KillTimer(this, TIMER_STEP);
  m_registrations.KillTimer(this, TIMER_CLOSE);
}

// A frame image the window keeps stays loaded: the child gets its own reference.
static void ShowFrame(XWindow* frame, const char* name) {
  frame->SetBitmap(name ? CImageLoader::GetInstance()->LoadImageA(name) : nullptr);
}

void CProcessBarWnd::Start(int durationMs, const char* caption) {
  // A close timer left from an earlier run would otherwise hide the new one soon after it starts.
  KillTimers();
  if (durationMs <= 100) return;
  // The text is copied because OnTimer formats it again on later ticks; a null caption becomes an
  // empty one.
  m_caption = caption ? caption : "";
  m_pText->SetWindowTextA("");
  ShowFrame(m_pFrame, "ProcessBar\\Border.tga");
  m_pBar->SetPos(0);
  SetVisible(TRUE);
  // The check above keeps the period at 1 or more; 5000 ms gives a step every 50 ms.
  m_registrations.SetTimer(this, TIMER_STEP, durationMs / 100, "CProcessBarWnd::__ShowWnd");
}

void CProcessBarWnd::OnTimer(int timerId) {
  if (timerId == TIMER_CLOSE) {
    m_registrations.KillTimer(this, TIMER_STEP);
    // Stop, reached from here, also kills TIMER_CLOSE, so an override of StopProgress has to end
    // in Stop or the close timer keeps firing.
    StopProgress();
    return;
  }
  // The text shows the position before this step. With a range of 0 to 100, the first tick shows
  // 0% and the 101st shows 100%; on that one SetPos(101) is clamped back to 100.
  int p = m_pBar->GetPos();
  if (p > 99) {
    m_registrations.KillTimer(this, TIMER_STEP);
    m_registrations.SetTimer(this, TIMER_CLOSE, 200, "CProcessBarWnd::Timer_Callback1");
    ShowFrame(m_pFrame, "ProcessBar\\Border_l.tga");
  }
  m_pBar->SetPos(p + 1);
  // The text child's buffer of 255 characters.
  m_pText->SetWindowTextA(StrFormatCut(255, "%s  %d%%", m_caption.c_str(), p).c_str());
}

void CProcessBarWnd::Stop() {
  m_pFrame->SetBitmap(nullptr);
  KillTimers();
  SetVisible(FALSE);
}
