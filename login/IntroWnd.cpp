/*
 * Decides what the player sees first: the logo movie, a retry question, the opening movie window
 * or the login screen. Settings flags carry the state from one run to the next: LOGOPLAYED skips
 * the logo, MOVIEPLAYING marks a playback that has not reported its end, and MOVIEPLAY at 0 leads
 * to the opening movie. PlayLogo starts playback, the host's end event comes back through OnEvent,
 * and a short timer then calls OnMovieStop, where the ways meet.
 */
#include "login/IntroWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "core/HostPtr.h"
#include "core/LaunchInfo.h"
#include "core/Logging.h"
#include "hud/UserSetting.h"
#include "login/LoginWnd.h"
#include "platform/easel/Easel.h"

const char* const kLogoMoviePath = "Data\\MultiMedia\\MOVIE\\LOGO.MP4";
const char* const kOpeningMoviePath = "Data\\MultiMedia\\MOVIE\\CG.MP4";

namespace {

ISoundService* Sound() { return g_pGameHost ? g_pGameHost->GetSoundService() : nullptr; }

// The flags go to the file at once, so that a crash during playback leaves its trace.
int GetFlag(const char* key) { return CUserSetting::GetInstance()->GetInt(key, 0, 0); }
void SetFlag(const char* key, int value) { CUserSetting::GetInstance()->SetInt(key, value, 0); }

void CreateAndShow(IVaskel* vaskel, int wndId) {
  vaskel->CreateWnd(wndId);
  vaskel->ShowWnd(wndId, SHOW_MODE_SHOW);
}

}  // namespace

void StopHostMovie() {
  if (ISoundService* sound = Sound()) sound->StopMovie();
}

void ShowLoginScreen() {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  CreateAndShow(vaskel, WND_LOGIN_BAK);
  CreateAndShow(vaskel, WND_LOGIN);
}

CIntroWnd::~CIntroWnd() { StopHostMovie(); }

int CIntroWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  if (IVaskel* vaskel = Manager()) {
    // These windows are created hidden before any movie starts; ShowLoginScreen and OnMovieStop
    // bring up the ones they need.
    for (int id : {WND_GRAPHIC_SETTING, WND_LOGIN_BAK, WND_LOGIN}) {
      vaskel->CreateWnd(id);
      vaskel->ShowWnd(id, SHOW_MODE_HIDE);
    }
  }
  if (GetFlag("LOGOPLAYED") == 1) {
    OnMovieStop();
  } else if (PlayLogo()) {
    BringToTopLevel();
    SetActive();
  }
  return 1;
}

// Returns 1 both when the movie started and when the retry question is up, so Create brings the
// window to the front in either case. It returns 0 after it has already called OnMovieStop itself.
int CIntroWnd::PlayLogo() {
  // A flag still at 1 means that an earlier playback never delivered its end event. The value is
  // kept in the member because OnMovieStop needs it after the question is answered.
  m_bLastPlayFailed = GetFlag("MOVIEPLAYING");
  if (m_bLastPlayFailed == 1) {
    SetEnabled(0);
    // The answer goes through the manager as an event and captures no pointer to this window.
    // Result 1 retries and 0 skips; other results send nothing.
    m_retry.AskMessage(MakeAnswer([](int result, int, int) {
                         if (IVaskel* vaskel = Manager()) {
                           if (result == 1) vaskel->SendEvent(WND_INTRO, CIntroWnd::WE_INTRO_11, 0, 0);
                           if (result == 0) vaskel->SendEvent(WND_INTRO, CIntroWnd::WE_INTRO_10, 0, 0);
                         }
                       }),
                       "检测到上次播放动画时发生异常, 要再试吗 ?", 1, 2, 0);
    return 1;
  }
  ISoundService* sound = Sound();
  if (sound) sound->StopMusic();
  if (!sound || !sound->PlayMovie(kLogoMoviePath)) {
    OnMovieStop();
    return 0;
  }
  // Set only once the host has accepted the movie, so a refused playback does not raise the retry
  // question in the next run.
  SetFlag("MOVIEPLAYING", 1);
  return 1;
}

void CIntroWnd::OnMovieStop() {
  IVaskel* vaskel = Manager();
  if (ISoundService* sound = Sound()) sound->StopMusic();
  if (!vaskel) return;
  // The opening movie needs both an unset MOVIEPLAY flag and no failed playback. After a crash and
  // a skip m_bLastPlayFailed is still 1, so the player goes straight to the login screen.
  if (GetFlag("MOVIEPLAY") == 0 && m_bLastPlayFailed == 0) {
    CreateAndShow(vaskel, WND_MOVIE);
    vaskel->ShowWnd(WND_INTRO, SHOW_MODE_HIDE);
    return;
  }
  ShowLoginScreen();
  vaskel->ShowWnd(WND_INTRO, SHOW_MODE_HIDE);
  if (XWindow* login = vaskel->CreateWnd(WND_LOGIN)) login->SetActive();
  if (IsAccountLaunch(g_pGameHost))
    vaskel->SendEvent(WND_LOGIN, CLoginWnd::WE_LOGIN_20, 0, 0);
  else
    LogPrintf(HostLogger(), "CIntroWnd::OnMovieStop  检测出, 玩家不是使用Vek帐号登陆");
}

int CIntroWnd::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case WE_INTRO_1:
      SetFlag("MOVIEPLAYING", 0);
      // The path is compared by its text, so the end of another movie clears MOVIEPLAYING but
      // neither marks the logo as played nor starts the timer.
      if (p1 && strcmp(reinterpret_cast<const char*>(intptr_t(p1)), kLogoMoviePath) == 0) {
        SetFlag("LOGOPLAYED", 1);
        m_registrations.SetTimer(this, TIMER_AFTER_LOGO, 500, "CIntroWnd::OnEvent");
      }
      break;
    case WE_INTRO_10:
      SetEnabled(1);
      OnMovieStop();
      break;
    case WE_INTRO_11:
      SetEnabled(1);
      // The flag must be cleared before PlayLogo reads it again, or the same question would come
      // up instead of the movie.
      SetFlag("MOVIEPLAYING", 0);
      PlayLogo();
      break;
    default:
      break;
  }
  return 1;
}

void CIntroWnd::OnTimer(int timerId) {
  if (timerId != TIMER_AFTER_LOGO) return;
  // The timer is stopped first, so that OnMovieStop runs once for each logo end.
  m_registrations.KillTimer(this, TIMER_AFTER_LOGO);
  OnMovieStop();
}

// A click only stops the movie; moving on is left to the end event and its timer.
BOOL CIntroWnd::OnMouseDown(uint32_t, uint32_t, int, int) {
  StopHostMovie();
  return 1;
}

BOOL CIntroWnd::OnKeyDown(uint32_t, uint32_t) {
  StopHostMovie();
  return 1;
}

void CIntroWnd::OnEraseBkgnd(ICanvas* canvas) {
  if (!canvas) return;
  RECT r;
  GetWindowRect(&r);
  canvas->FillRect(r, RGB565(255, 255, 255), 0, 256);
}
