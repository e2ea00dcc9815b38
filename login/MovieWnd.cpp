#include "login/MovieWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "core/HostPtr.h"
#include "core/LaunchInfo.h"
#include "core/Logging.h"
#include "hud/UserSetting.h"
#include "login/IntroWnd.h"
#include "login/LoginWnd.h"

namespace {

ISoundService* Sound() { return g_pGameHost ? g_pGameHost->GetSoundService() : nullptr; }

}  // namespace

CMovieWnd::~CMovieWnd() { StopHostMovie(); }

int CMovieWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!res || !helper || !helper->CreateXWindow(parent, res, wndId, this)) return 0;
  SetVisible(0);
  EnableShowEvents();
  return 1;
}

int CMovieWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == EVENT_SHOW_NOTICE) {
    OnShown(p1 == 1);
  } else if (eventId == WE_MOVIE_1 && p1 && strcmp(reinterpret_cast<const char*>(intptr_t(p1)), kOpeningMoviePath) == 0) {
    if (g_pGameHost) g_pGameHost->SetMoviePlaying(1);
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_MOVIE, SHOW_MODE_HIDE);
    if (ISoundService* sound = Sound()) sound->StopMusic();
    CUserSetting::GetInstance()->SetInt("MOVIEPLAY", 1, 0);
    __ShowLoginWnd();
  }
  return 1;
}

void CMovieWnd::OnShown(bool shown) {
  ISoundService* sound = Sound();
  if (!shown) {
    if (sound) {
      sound->StopMovie();
      sound->StopMusic();
    }
    return;
  }
  BringToTopLevel();
  SetActive();
  if (sound) sound->StopMusic();
  if (!sound || !sound->PlayMovie(kOpeningMoviePath)) {
    m_registrations.SetTimer(this, TIMER_NOT_STARTED, 200, "CMovieWnd::OnEvent");
    return;
  }
  sound->Play(8000, 0, 0, 0);
}

void CMovieWnd::OnTimer(int timerId) {
  if (timerId != TIMER_NOT_STARTED) return;
  m_registrations.KillTimer(this, TIMER_NOT_STARTED);
  __ShowLoginWnd();
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_MOVIE, SHOW_MODE_HIDE);
}

void CMovieWnd::__ShowLoginWnd() {
  ShowLoginScreen();
  LogPrintf(HostLogger(), "CMovieWnd::__ShowLoginWnd  准备Vek帐号登陆");
  if (IsAccountLaunch(g_pGameHost))
    if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_LOGIN, CLoginWnd::WE_LOGIN_20, 0, 0);
}

BOOL CMovieWnd::OnKeyDown(uint32_t key, uint32_t flags) {
  if (key == VK_ESCAPE && IsVisible()) StopHostMovie();
  return CEventMainWnd::OnKeyDown(key, flags);
}
