/*
 * Fills a fixed row of icons from a state list and runs the tooltip of the one being hovered.
 * Refresh stores each state's list index in its icon, and OnIconEnter uses that index to look the
 * state up again. The tooltip then works from its own copy of the text and time, which OnTimer
 * counts down until the time runs out or the mouse leaves. Attach must come before Refresh for
 * anything to appear.
 */
#include "hud/StateIconStrip.h"

#include <cstdio>

#include "core/HostPtr.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

// The tooltip's last line: the time the hovered state has left.
static std::string RemainLine(int ms) {
  // Exactly 60000 ms still reads as 60 seconds; 60001 and 119999 both read as 1 minute, because
  // the division drops the rest.
  char line[32];
  if (ms < 0)
    snprintf(line, sizeof line, "[yc]剩余时间不限");
  else if (ms > 60000)
    snprintf(line, sizeof line, "[yc]剩余 %d 分钟", ms / 60000);
  else
    snprintf(line, sizeof line, "[yc]剩余 %d 秒", ms / 1000);
  return line;
}

CStateIconStrip::CStateIconStrip(const IconIds& iconIds, int countdownTimerId, ListSource source)
    : m_iconIds(iconIds), m_timerId(countdownTimerId), m_source(std::move(source)) {}

// Only a countdown still running: its ticks must not reach a strip that is gone.
CStateIconStrip::~CStateIconStrip() {
  if (m_bCounting) StopCountdown();
}

void CStateIconStrip::StopCountdown() {
  if (ITimerService* timers = Timers()) timers->KillTimer(m_timerId, this);
  m_bCounting = false;
}

CStateIconStrip::IconIds CStateIconStrip::RunIds(int firstRunId, int secondRunId) {
  IconIds ids{};
  // With runs starting at 100 and 200, slot 13 gets 113, slot 14 gets 200 and slot 20 gets 206.
  for (int slot = 0; slot < kIconCount; ++slot)
    ids[size_t(slot)] = slot < kFirstRunCount ? firstRunId + slot : secondRunId + slot - kFirstRunCount;
  return ids;
}

// A missing icon leaves a null slot and the loop goes on, so the others still work. The handlers
// capture this strip, which must outlive any mouse event on the icons.
bool CStateIconStrip::Attach(XWindow* frame, const IconLookup& find) {
  m_pFrame = frame;
  bool all = true;
  for (size_t slot = 0; slot < m_icons.size(); ++slot) {
    XStateIconBitmap* icon = find(m_iconIds[slot]);
    m_icons[slot] = icon;
    if (!icon) {
      all = false;
      continue;
    }
    icon->m_pMouseEnter = MakeHandler([this, icon](XWindow*, u32, u32, void*) { OnIconEnter(icon); });
    icon->m_pMouseExit = MakeHandler([this](XWindow*, u32, u32, void*) { OnIconExit(); });
  }
  return all;
}

void CStateIconStrip::Refresh(IStateList* list) {
  if (!list) return;
  int slot = 0;
  const int count = list->GetCount();
  // The list index and the slot advance separately: icon ids 7, 0, 9 put index 0 in slot 0 and
  // index 2 in slot 1. A slot without an icon still uses up its state. A null list changes
  // nothing, while an empty one clears the row.
  for (int index = 0; index < count && slot < kIconCount; ++index) {
    const SStateEntry* entry = list->GetEntry(index);
    XStateIconBitmap* icon = m_icons[size_t(slot)];
    if (icon) icon->Clear();
    if (!entry || entry->iconId == 0 || entry->iconId == -1) continue;
    if (icon) {
      icon->SetState(entry->iconId, index);
      icon->SetRemainTime(entry->remainMs);
    }
    ++slot;
  }
  for (; slot < kIconCount; ++slot)
    if (XStateIconBitmap* icon = m_icons[size_t(slot)]) icon->Clear();
}

void CStateIconStrip::Clear() {
  for (XStateIconBitmap* icon : m_icons)
    if (icon) icon->Clear();
}

XToolTip* CStateIconStrip::SysToolTip() const {
  XDesktop* desktop = m_pFrame ? m_pFrame->GetDesktop() : nullptr;
  return desktop ? desktop->GetSysToolTip() : nullptr;
}

void CStateIconStrip::ShowTooltipText(XToolTip* tip) const {
  const std::string text = m_tooltip + RemainLine(m_remainMs);
  if (tip && !text.empty()) tip->SetText(text.c_str());
}

void CStateIconStrip::OnIconEnter(XStateIconBitmap* icon) {
  if (!icon || !m_source) return;
  IStateList* list = m_source();
  if (!list) return;
  // The list may have changed since Refresh stored this index, hence the check of the entry.
  const int key = icon->GetState();
  const SStateEntry* entry = list->GetEntry(key);
  if (!entry) return;
  const char* name = list->GetName(key);
  const char* desc = list->GetDesc(key);
  m_tooltip = std::string("[yc]") + (name ? name : "") + "\r\n[wc]" + (desc ? desc : "") + "\r\n";
  m_remainMs = entry->remainMs;
  ITimerService* timers = Timers();
  // Negative means unlimited and zero has nothing to count, so neither starts the timer.
  if (m_remainMs > 0 && timers) {
    timers->SetTimer(m_timerId, this, kCountdownMs, "更新状态剩余时间");
    m_bCounting = true;
  }
  XToolTip* tip = SysToolTip();
  if (tip && icon->GetIcon()) {
    RECT rc;
    icon->GetWindowRect(&rc);
    tip->SetText(" ");
    tip->Show(rc.right + 30, rc.top);
  }
  ShowTooltipText(tip);
}

void CStateIconStrip::OnIconExit() {
  if (XToolTip* tip = SysToolTip()) tip->Hide();
  StopCountdown();
}

void CStateIconStrip::OnTimer(int) {
  m_remainMs -= kCountdownMs;
  XToolTip* tip = SysToolTip();
  // From 2500 ms the ticks give 1500, 500 and then -500, which ends the countdown and hides the
  // tip.
  if (m_remainMs < 0) {
    StopCountdown();
    if (tip) tip->Hide();
    return;
  }
  ShowTooltipText(tip);
}
