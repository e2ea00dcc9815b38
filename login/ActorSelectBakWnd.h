// The animated background behind the character-select screen (window 81).
#pragma once

#include "core/EventWnd.h"
#include "login/BackgroundFrames.h"
#include "platform/orlith/TimeAxis.h"

class CActorSelectBakWnd : public CEventMainWnd, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/login.res.
  enum : int { CHILD_FRAME = 0 };
  enum : int { EVENT_ENABLE = 8 };  // p1 0 or 1

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;
  // The frames are this window's own business.
  BOOL LoadAllImage() override { return 1; }
  void ReleaseAllImage() override {}
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;

  bool HasFrames() const { return m_frames.IsLoaded(); }

 private:
  CBackgroundFrames m_frames;
  XWindow* m_pFrame = nullptr;
};
