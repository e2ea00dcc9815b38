// The 21 state icons of a HUD frame (the player's or the target's), with the tooltip
// that names the hovered state and counts its time down. The frame owns the strip,
// makes its icons through MakeIcon while it builds its children, and hands it its
// state list on every state update.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "controls/StateIconBitmap.h"
#include "core/GameHost.h"

class COrlithHelper;
class XToolTip;

class CStateIconStrip : public ITimerCallback {
 public:
  static constexpr int kIconCount = 21;
  static constexpr int kCountdownMs = 1000;
  using IconIds = std::array<int, kIconCount>;
  // The frame's state list, fetched anew on every hover; null: nothing to show.
  using ListSource = std::function<IStateList*()>;

  CStateIconStrip(const IconIds& iconIds, int countdownTimerId, ListSource source);
  CStateIconStrip(const CStateIconStrip&) = delete;
  CStateIconStrip& operator=(const CStateIconStrip&) = delete;
  virtual ~CStateIconStrip();

  // For the frame's child maker: the icon for a "StateBitmap" child at one of the
  // strip's ids, wired to the tooltip; null for any other child.
  XWindow* MakeIcon(COrlithHelper* helper, XWindow* frame, IResObject* res, int id, bool* ok);
  // Whether every icon was made.
  bool IsComplete() const;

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
  XToolTip* SysToolTip() const;

  IconIds m_iconIds;
  int m_timerId;
  ListSource m_source;
  std::array<XStateIconBitmap*, kIconCount> m_icons{};
  XWindow* m_pFrame = nullptr;
  std::string m_tooltip;  // name and description of the hovered state
  int m_remainMs = 0;
};
