// One icon the server drops onto the falling-scroll window: it holds for a moment
// with a small animation, falls to its place and waits for a click.
#pragma once

#include <string>

#include "core/HostRegistrations.h"
#include "items/DropItemAni.h"
#include "platform/orlith/XWindow.h"

class CDropItem final : public XWindow, public ITimerCallback {
 public:
  static constexpr int kSize = 36;
  enum : int { STEP_HOLD = 0, STEP_FALL = 1 };
  static constexpr int kHoldMs = 1500;
  static constexpr int kFallMs = 15;
  static constexpr int kFallPixels = 3;

  CDropItem() = default;
  ~CDropItem() override;

  int Create(XWindow* parent, int dropId, int picture, const char* scriptName, int x, int y, int targetTop);
  void StartDrop(int step, int targetTop);
  void OnTimer(int timerId) override;
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  void OnEraseBkgnd(ICanvas* canvas) override;

  int GetDropId() const { return m_nDropId; }
  int GetTargetTop() const { return m_nTargetTop; }
  IBitmap* GetIcon() const { return m_pIcon; }
  const CDropItemAni& GetAnimation() const { return m_ani; }

 private:
  IBitmap* m_pIcon = nullptr;
  CDropItemAni m_ani;
  std::string m_script;
  int m_nTargetTop = 0;
  int m_nDropId = 0;
  CHostRegistrations m_timers;
};
