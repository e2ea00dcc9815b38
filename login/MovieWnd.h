// The opening movie (window 200), played once per installation; then the login screen.
#pragma once

#include "core/EventWnd.h"
#include "platform/orlith/TimeAxis.h"

class CMovieWnd : public CEventMainWnd, public ITimerCallback {
 public:
  enum : int { WE_MOVIE_1 = 1 };  // p1 the path of the movie that ended
  enum : int { TIMER_NOT_STARTED = 0 };

  CMovieWnd() = default;
  ~CMovieWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;
  BOOL IsTransparent() override { return 0; }
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;
  void OnEraseBkgnd(ICanvas*) override {}

 private:
  void OnShown(bool shown);
  void __ShowLoginWnd();
};
