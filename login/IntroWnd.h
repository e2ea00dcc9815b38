// The first window of the login stage (window 30): plays the logo movie once per
// installation, offers a retry after a crash during playback, then hands over to the
// opening movie or straight to the login screen.
#pragma once

#include "core/EventWnd.h"
#include "core/PendingQuestion.h"
#include "platform/orlith/TimeAxis.h"

class CIntroWnd : public CEventMainWnd, public ITimerCallback {
 public:
  enum : int {
    WE_INTRO_1 = 1,    // p1 the path of the movie that ended
    WE_INTRO_10 = 10,  // skip after a crash
    WE_INTRO_11 = 11,  // retry after a crash
  };
  enum : int { TIMER_AFTER_LOGO = 0 };

  CIntroWnd() = default;
  ~CIntroWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;
  BOOL IsTransparent() override { return !IsEnabled(); }
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;
  void OnEraseBkgnd(ICanvas* canvas) override;

  int PlayLogo();
  void OnMovieStop();

 private:
  int m_bLastPlayFailed = 0;
  CPendingQuestion m_retry;  // "try the film again?"
};

// The movies and the settings flags that carry their state between runs.
extern const char* const kLogoMoviePath;
extern const char* const kOpeningMoviePath;
// Stops the movie the host plays, when it has a sound service.
void StopHostMovie();
// The login background and the login form, shown; the form logs in with the
// launcher's account when the account launcher started the client.
void ShowLoginScreen();
