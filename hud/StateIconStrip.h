// The 21 state icons of a HUD frame (the player's or the target's), with the tooltip
// that names the hovered state and counts its time down. The frame owns the strip,
// makes its "StateBitmap" children, hands the strip its icons through Attach and its
// state list on every state update.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "contract/GameHost.h"
#include "controls/StateIconBitmap.h"

class XToolTip;

class CStateIconStrip : public ITimerCallback {
 public:
  static constexpr int kIconCount = 21;
  static constexpr int kCountdownMs = 1000;
  // Slots 0..13 lie in one run of child ids, slots 14..20 in another.
  static constexpr int kFirstRunCount = 14;
  using IconIds = std::array<int, kIconCount>;
  // The frame's state list, fetched anew on every hover; null: nothing to show.
  using ListSource = std::function<IStateList*()>;
  // The frame's typed child lookup; null (and the frame's own log line) when missing.
  using IconLookup = std::function<XStateIconBitmap*(int childId)>;

  // The ids of the two runs of icon children.
  static IconIds RunIds(int firstRunId, int secondRunId);

  CStateIconStrip(const IconIds& iconIds, int countdownTimerId, ListSource source);
  CStateIconStrip(const CStateIconStrip&) = delete;
  CStateIconStrip& operator=(const CStateIconStrip&) = delete;
  virtual ~CStateIconStrip();

  // Takes the frame's icons and hooks the tooltip's handlers on them; false when one
  // is missing.
  bool Attach(XWindow* frame, const IconLookup& find);

  // The states in list order, without gaps, at most 21.
  void Refresh(IStateList* list);
  void Clear();
  void OnIconEnter(XStateIconBitmap* icon);
  // Leaving an icon, or the frame's bars.
  void OnIconExit();
  void OnTimer(int timerId) override;

  XStateIconBitmap* Icon(int slot) const { return m_icons[size_t(slot)]; }
  const std::string& TooltipText() const { return m_tooltip; }
  int RemainMs() const { return m_remainMs; }

 private:
  void ShowTooltipText(XToolTip* tip) const;
  void StopCountdown();
  XToolTip* SysToolTip() const;

  IconIds m_iconIds;
  int m_timerId;
  ListSource m_source;
  std::array<XStateIconBitmap*, kIconCount> m_icons{};
  XWindow* m_pFrame = nullptr;
  std::string m_tooltip;  // name and description of the hovered state
  int m_remainMs = 0;
  bool m_bCounting = false;  // the countdown timer was set and not killed since
};
