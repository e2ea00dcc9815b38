/*
 * Each event either starts a countdown, stores figures for a later drawing, or writes a text at
 * once. A countdown's mode doubles as its timer id, and OnTimer rebuilds the whole text from the
 * mode, the seconds left and the stored figures on each tick. When the seconds run out, the timer
 * is stopped and the window hidden.
 */
#include "social/NationWarInfoWnd.h"

#include <cstring>

#include "core/HostPtr.h"
#include "core/Utility.h"

namespace {

const char* const kStates[9] = {"霸州", "秦州", "剑州", "武州", "越州", "贺州", "商州", "景州", "琼州"};
constexpr RECT kUpper = {465, 5, 645, 160};
constexpr RECT kLower = {402, 105, 582, 260};
constexpr size_t kTextLimit = 255;

// The event's data as n i32 when it holds that many; false otherwise.
bool ReadInts(int size, int data, i32* out, int n) {
  // Data longer than needed is accepted and its tail ignored. On false, out is untouched, so
  // stored figures survive a short event.
  if (!data || size < n * int(sizeof(i32))) return false;
  memcpy(out, reinterpret_cast<const void*>(intptr_t(data)), size_t(n) * sizeof(i32));
  return true;
}

// 125 seconds give 2 minutes and 5 seconds. A negative count, reached when a countdown starts at 0
// and is ticked once, gives an empty text.
std::string TimeText(int seconds) { return seconds < 0 ? "" : StrFormatCut(15, "%d分%d秒", seconds / 60, seconds % 60); }

}  // namespace

int CNationWarInfoWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pText = Require<XWindow>(CHILD_TEXT);
  if (!RequiredFound()) return 0;
  m_font.Give(m_pText);
  // Each name is entered under two ids, ten apart: the first under 10001 and 10011, the last under
  // 10009 and 10019.
  for (int i = 0; i < 9; ++i) {
    m_stateNames[10001 + i] = kStates[i];
    m_stateNames[10011 + i] = kStates[i];
  }
  SetMovable(FALSE);
  SetWndTraits(0x100, FALSE);
  return 1;
}

int CNationWarInfoWnd::OnEvent(int eventId, int p1, int p2) {
  i32 v[5] = {};
  switch (eventId) {
    case WE_NATIONWAR_WAIT:
    case WE_NATIONWAR_START:
    case WE_NATIONWAR_MORALE_TIME:
    case WE_NATIONWAR_ENTRY:
      if (ReadInts(p1, p2, v, 1)) {
        // The first three events are consecutive, so 103 - 101 + 1 gives mode 3. The entry event,
        // 108, lies outside that run and is given mode 4 by hand.
        const int mode = eventId == WE_NATIONWAR_ENTRY ? 4 : eventId - WE_NATIONWAR_WAIT + 1;
        StartCountdown(mode, v[0]);
      }
      return 1;
    case WE_NATIONWAR_MORALE:
      // Only stored here; the ranking is drawn by the next tick of mode 3.
      if (!ReadInts(p1, p2, m_morale, 5)) return 0;
      return 1;
    case WE_NATIONWAR_HIDE:
      SetVisible(FALSE);
      return 1;
    case WE_NATIONWAR_PAIRS: {
      IBattleTeamService* teams = g_pGameHost ? g_pGameHost->GetBattleTeamService() : nullptr;
      if (!teams || !p2 || p1 < 8) return 1;
      const u8* pairs = reinterpret_cast<const u8*>(intptr_t(p2));
      // Whole pairs only: 20 bytes give two pairs, and the last four bytes are ignored.
      for (int i = 0; i < p1 / 8; ++i) {
        u32 pair[2];
        memcpy(pair, pairs + size_t(i) * 8, sizeof pair);
        teams->Op27(int(pair[0]), int(pair[1]));
      }
      return 1;
    }
    case WE_NATIONWAR_TALLIES:
      if (!ReadInts(p1, p2, v, 4)) return 0;
      // A countdown left running would write over the tallies on its next tick.
      StopCountdown();
      ShowText(false, StrFormatCut(kTextLimit, "\r\n摧毁辎重车：%d\r\n击杀敌国士兵：%d\r\n我方剩余人数：%d\r\n逃亡人口：%d",
                                   v[0], v[1], v[2], v[3]));
      return 1;
    case WE_NATIONWAR_NEXT_HOUR:
      if (ReadInts(p1, p2, v, 1)) ShowText(false, StrFormatCut(kTextLimit, "\r\n战事将在%d点开启", v[0]));
      return 1;
    case WE_NATIONWAR_BATTLE:
      if (!ReadInts(p1, p2, v, 5)) return 0;
      // v[0] is the time; the four values after it are the two sides, in the order that mode 5
      // prints them.
      memcpy(m_battle, v + 1, sizeof m_battle);
      StartCountdown(5, v[0]);
      return 1;
    default:
      return 0;
  }
}

void CNationWarInfoWnd::StartCountdown(int mode, int seconds) {
  // The text is not written here but on the first tick, after the count has gone down: a start at
  // 10 first shows 9.
  m_nSeconds = seconds;
  // The running mode is the running timer's id, 0 when none runs: it is killed either way.
  m_registrations.KillTimer(this, m_nMode);
  m_registrations.SetTimer(this, mode, kTickMs, "");
  m_nMode = mode;
  SetVisible(TRUE);
}

void CNationWarInfoWnd::StopCountdown() {
  m_registrations.KillTimer(this, m_nMode);
  m_nMode = 0;
}

void CNationWarInfoWnd::PlaceText(bool upper) { m_pText->SetWindowPos(upper ? kUpper : kLower); }

void CNationWarInfoWnd::ShowText(bool upper, const std::string& text) {
  m_pText->SetWindowTextA("");
  PlaceText(upper);
  SetVisible(TRUE);
  m_pText->SetWindowTextA(text.c_str());
}

std::string CNationWarInfoWnd::StateName(int id) const {
  // An unknown id gives an empty name, so the line still prints its number.
  auto it = m_stateNames.find(id);
  return it != m_stateNames.end() ? it->second : "";
}

void CNationWarInfoWnd::OnTimer(int timerId) {
  // Drops a tick from a timer that is no longer the current one, and any tick while no countdown
  // runs.
  if (timerId != m_nMode || !m_nMode) return;
  --m_nSeconds;
  m_pText->SetWindowTextA("");
  // The upper place is the default; modes 4 and 5 move the text to the lower one in their cases.
  PlaceText(true);
  const std::string time = TimeText(m_nSeconds);
  std::string text;
  switch (m_nMode) {
    case 1: text = StrFormatCut(kTextLimit, "\r\n请耐心等待其他玩家进入\r\n预计剩余时间：%s", time.c_str()); break;
    case 2: text = StrFormatCut(kTextLimit, "\r\n活动即将开始：%s", time.c_str()); break;
    case 3:
      // Each piece goes after the text so far: the buffer is never formatted into itself.
      text = "\r\n士气排行：\r\n";
      for (int n = 1; n <= 5; ++n) StrAppendCut(text, kTextLimit, "第%d名 %d\r\n", n, m_morale[n - 1]);
      StrAppendCut(text, kTextLimit, "剩余时间：%s", time.c_str());
      break;
    case 4:
      PlaceText(false);
      text = StrFormatCut(kTextLimit, "\r\n%s后进入战斗", time.c_str());
      break;
    case 5:
      PlaceText(false);
      text = StrFormatCut(kTextLimit, "\r\n%s剩余人数：%d\r\n%s剩余人数：%d\r\n", StateName(m_battle[0]).c_str(),
                          m_battle[1], StateName(m_battle[2]).c_str(), m_battle[3]);
      StrAppendCut(text, kTextLimit, "剩余时长%s", time.c_str());
      break;
    default: break;
  }
  m_pText->SetWindowTextA(text.c_str());
  // The text for 0 has just been set when the window goes, so a countdown from 1 ends on its first
  // tick.
  if (m_nSeconds < 1) {
    StopCountdown();
    SetVisible(FALSE);
  }
}
