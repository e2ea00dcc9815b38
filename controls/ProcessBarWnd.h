// The timed progress window (137): a caption and a percentage that fill over a
// given duration, then the window closes itself.
#pragma once

#include <string>

#include "core/EventWnd.h"
#include "platform/orlith/TimeAxis.h"

class CProcessBarEx;

class CProcessBarWnd : public CEventMainWnd, public ITimerCallback {
 public:
  // Events; child ids match client/layouts/controls.res.
  enum : int { EV_START = 2, EV_HIDE = 3, EV_MOVE = 4 };
  enum : int { CHILD_FRAME = 0, CHILD_BAR = 1, CHILD_TEXT = 2 };
  enum : int { TIMER_STEP = 0, TIMER_CLOSE = 1 };

  CProcessBarWnd() = default;
  ~CProcessBarWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;
  BOOL IsTransparent() override { return TRUE; }

  CProcessBarEx* GetBar() const { return m_pBar; }
  XWindow* GetTextChild() const { return m_pText; }

 protected:
  // Ends the run: a derived window may do more.
  virtual void Stop();
  // The bar has run out; ends the run. A derived window may tell someone first.
  virtual void StopProgress() { Stop(); }
  virtual bool BarTakesMouse() const { return true; }

 private:
  void Start(int durationMs, const char* caption);
  void KillTimers();

  XWindow* m_pFrame = nullptr;
  CProcessBarEx* m_pBar = nullptr;
  XWindow* m_pText = nullptr;
  std::string m_caption;
  IBitmap* m_pBorder = nullptr;
  IBitmap* m_pBorderDone = nullptr;
};

// The progress window (138) that an event can also move.
class CProcessBarMoveWnd : public CProcessBarWnd {
 public:
  int OnEvent(int eventId, int p1, int p2) override;

 protected:
  bool BarTakesMouse() const override { return false; }
};
