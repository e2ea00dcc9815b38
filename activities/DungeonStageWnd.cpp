/*
 * Drives the three text lines of a dungeon run from numbered events and a one-second timer. Create
 * finds the texts and gives them one shared font; it must succeed before OnEvent, which uses the
 * text pointers unchecked. Event 101 starts or clears a run, 102 ends the countdown and 103
 * refreshes the herb count. While the timer runs, OnTimer counts m_nSecondsLeft down and redraws
 * the time.
 */
#include "activities/DungeonStageWnd.h"

#include <cstring>

#include "core/Utility.h"
#include "platform/orlith/XFontCreate.h"

namespace {

// The texts' buffers hold 32 characters; the time at most 15.
constexpr size_t kTextBytes = 31;
constexpr size_t kTimeBytes = 15;

}  // namespace

// The timer goes first, so that no tick reaches a window being destroyed. The texts let go of the
// font before it is released; their pointers are still null when Create failed early.
CDungeonStageWnd::~CDungeonStageWnd() {
  m_registrations.ReleaseAll();
  for (XWindow* text : {m_pTimeText, m_pStageText, m_pHerbText})
    if (text) text->SetFont(nullptr);
  if (m_pFont) XFontCreate::ReleaseFont(m_pFont);
}

int CDungeonStageWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pTimeText = Require<XWindow>(CHILD_TIME);
  m_pStageText = Require<XWindow>(CHILD_STAGE);
  m_pHerbText = Require<XWindow>(CHILD_HERB);
  if (!RequiredFound()) return 0;
  m_pTimeText->SetVisible(FALSE);
  m_pFont = XFontCreate::CreateFontA("宋体", 15, 1, 0, 0, 0, 128);
  if (m_pFont)
    for (XWindow* text : {m_pTimeText, m_pStageText, m_pHerbText}) text->SetFont(m_pFont);
  return 1;
}

int CDungeonStageWnd::OnEvent(int eventId, int p1, int p2) {
  // Only the events that carry a number have p2 point at one; any other p2 is no pointer.
  const u8* data = eventId == WE_DUNGEONSTAGE_101 || eventId == WE_DUNGEONSTAGE_103
                       ? reinterpret_cast<const u8*>(intptr_t(p2))
                       : nullptr;
  u32 value = 0;
  // Copied with memcpy because the address in p2 need not be aligned for a u32.
  if (data) memcpy(&value, data, 4);
  switch (eventId) {
    case WE_DUNGEONSTAGE_101:
      // Stage 0 or a null address means no run; the herb count then comes from p1.
      if (!data || value == 0) {
        for (XWindow* text : {m_pStageText, m_pTimeText}) {
          text->SetWindowTextA("");
          text->SetVisible(FALSE);
        }
        ShowHerbs(p1);
        StopCountdown();
        return 1;
      }
      m_pStageText->SetWindowTextA(StrFormatCut(kTextBytes, "第%d关", int(value)).c_str());
      m_pStageText->SetVisible(TRUE);
      m_pTimeText->SetVisible(TRUE);
      m_nSecondsLeft = kRunSeconds;
      StartCountdown();
      return 1;
    case WE_DUNGEONSTAGE_102:
      m_pTimeText->SetVisible(FALSE);
      m_nSecondsLeft = 0;
      StopCountdown();
      return 1;
    case WE_DUNGEONSTAGE_103:
      if (data) ShowHerbs(int(value));
      return 1;
    default:
      return 0;
  }
}

void CDungeonStageWnd::ShowHerbs(int count) {
  m_pHerbText->SetWindowTextA(StrFormatCut(kTextBytes, "回生草复活：%d", count).c_str());
}

void CDungeonStageWnd::StartCountdown() {
  if (m_registrations.HasTimer(this, TIMER_COUNTDOWN)) StopCountdown();
  m_registrations.SetTimer(this, TIMER_COUNTDOWN, 1000, "");
}

void CDungeonStageWnd::StopCountdown() { m_registrations.KillTimer(this, TIMER_COUNTDOWN); }

void CDungeonStageWnd::OnTimer(int) {
  // Counted down before drawing: the first tick turns 1800 into 1799 and shows 29 minutes 59
  // seconds.
  --m_nSecondsLeft;
  m_pTimeText->SetWindowTextA(StrFormatCut(kTimeBytes, "%d分%d秒", m_nSecondsLeft / 60, m_nSecondsLeft % 60).c_str());
  if (m_nSecondsLeft <= 0) {
    StopCountdown();
    m_pTimeText->SetVisible(FALSE);
  }
}
