/*
 * Draws the login stage's animated background and passes clicks on its buttons to web pages and
 * the account-security flow. Create binds the children, opens the frame folder and runs the show
 * handler once by hand before it turns on show notices. Each show loads the frames afresh and
 * starts the timer and the sound; each hide releases the frames and stops the timer. The login
 * form steers the caps-lock warning and the progress label through OnEvent. The frames belong to
 * this window, so the animation child must let go of one before it is released.
 */
#include "login/LoginBakWnd.h"

#include <cstdio>
#include <functional>

#include "contract/WindowIds.h"
#include "core/ChildPicture.h"
#include "core/ClientConfig.h"
#include "core/HostPtr.h"
#include "core/WebAddress.h"
#include "login/AccountSecurity.h"
#include "platform/orlith/XButton.h"

namespace {

constexpr const char* kAccountPage = "https://account.example.com/";
constexpr const char* kPayPage = "https://pay.example.com/";
constexpr const char* kIntroPage = "https://www.example.com/game/";

// Lives outside the window, so the animation goes on from the last frame when the window is hidden
// and shown again or created anew.
int g_frameIndex = 0;

void ConnectClick(XWindow* button, SlotHolder* holder, std::function<void()> fn) {
  // The cast yields null for a missing child as well as for one that is not a button; either way
  // nothing is connected and Create goes on. The holder ties the connection to the window that
  // owns it.
  if (auto* b = dynamic_cast<XButton*>(button)) b->m_sigClick.connect(holder, std::move(fn));
}

}  // namespace

void OpenFindUrl(const char* def) {
  char url[260];
  // The same key serves all three page buttons, so a configured address replaces each of them;
  // only the fallback differs. Without a host there is no client directory to pass.
  ReadClientOption(g_pGameHost ? g_pGameHost->m_szClientDir : nullptr, "FINDURL", def, url, sizeof url);
  OpenWebAddress(url);
}

int CLoginBakWnd::GetFrameIndex() { return g_frameIndex; }

CLoginBakWnd::~CLoginBakWnd() {
  ReleaseFrames();
  m_jpegLoader.Clear();
  m_registrations.DisableShowEvent(WND_LOGIN_BAK);
}

int CLoginBakWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  // The two idle buttons get no click handler, but they are required because the small layout
  // moves them.
  for (int id = CHILD_IDLE1; id <= CHILD_IDLE2; ++id) Require<XButton>(id);
  m_pAnimPic = Require<XWindow>(CHILD_ANIM);
  for (int i = 0; i < kCapsParts; ++i) m_pCapsWarn[i] = Require<XWindow>(CHILD_CAPS_FIRST + i);
  m_pProgress = Require<XWindow>(CHILD_PROGRESS);
  if (!RequiredFound()) return 0;
  ConnectClick(FindWindowByID(CHILD_SECURITY), this, [] { StartAccountSecurity(); });
  ConnectClick(FindWindowByID(CHILD_ACCOUNT_PAGE), this, [] { OpenFindUrl(kAccountPage); });
  ConnectClick(FindWindowByID(CHILD_INTRO_PAGE), this, [] { OpenFindUrl(kIntroPage); });
  ConnectClick(FindWindowByID(CHILD_PAY_PAGE), this, [] { OpenFindUrl(kPayPage); });

  char dir[MAX_PATH];
  snprintf(dir, sizeof dir, IsSmallLayout() ? "%s\\Data\\pic\\Login\\LoginAniS" : "%s\\Data\\pic\\Login\\LoginAni",
           g_pGameHost ? g_pGameHost->m_szClientDir : ".");
  if (!m_jpegLoader.Create(dir, g_pGameHost ? g_pGameHost->m_pLogger : nullptr)) return 0;

  // Brings the window in line with its present visibility: if it is already visible the frames
  // load and the timer starts now, otherwise the hide branch runs. The loader and the children
  // must be ready by this point.
  OnEvent(EVENT_SHOW_NOTICE, IsVisible(), 0);
  EnableShowEvents();
  if (IsSmallLayout() && !ApplySmallLayout()) return 0;
  return 1;
}

// Fits the top bar to its picture, shifts the bottom bar up and moves the buttons to match. A top
// picture that does not load leaves that bar at its layout size and is no failure; only a missing
// bar child makes this return false, and Create with it.
bool CLoginBakWnd::ApplySmallLayout() {
  XWindow* top = Require<XWindow>(CHILD_TOP);
  XWindow* bottom = Require<XWindow>(CHILD_BOTTOM);
  if (!top || !bottom) return false;
  const char* dir = g_pGameHost ? g_pGameHost->m_szClientDir : ".";
  char path[MAX_PATH + 64];
  snprintf(path, sizeof path, "%s\\Data\\Pic\\Login\\LOGINBAK_TOPS.bmp", dir);
  if (IBitmap* picture = CImageLoader::GetInstance()->LoadImageA(path)) {
    top->SetBitmap(picture);
    RECT r;
    top->GetWindowRect(&r);
    r.right = r.left + picture->GetWidth();
    r.bottom = r.top + picture->GetHeight();
    top->SetWindowPos(r);
  }
  snprintf(path, sizeof path, "%s\\Data\\Pic\\Login\\LOGINBAK_BOTTOMS.bmp", dir);
  GiveChildPicture(bottom, path);
  bottom->MoveWindow(0, -138);
  // Offsets from the layout position, not coordinates: -224, -68 moves a button 224 to the left
  // and 68 up.
  const struct {
    int child, dx, dy;
  } kMoves[] = {{CHILD_INTRO_PAGE, 0, -68}, {CHILD_IDLE2, 0, -68}, {CHILD_IDLE1, -224, -68},
                {CHILD_SECURITY, -224, -68}, {CHILD_ACCOUNT_PAGE, -112, -138}, {CHILD_PAY_PAGE, -112, -138}};
  for (const auto& m : kMoves) FindWindowByID(m.child)->MoveWindow(m.dx, m.dy);
  return true;
}

int CLoginBakWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_LOGINBAK_18:
      ShowCapsWarning(p1 == 1);
      break;
    case WE_LOGINBAK_40:
      m_pProgress->SetVisible(p1 ? 1 : 0);
      // A p2 of 0 keeps the text set before, so the label can be shown or hidden without repeating
      // it.
      if (p2) m_pProgress->SetWindowTextA(reinterpret_cast<const char*>(intptr_t(p2)));
      break;
    case EVENT_SHOW_NOTICE:
      OnShown(p1 == 1);
      break;
    default:
      break;
  }
  return 1;
}

void CLoginBakWnd::OnShown(bool shown) {
  if (!shown) {
    ReleaseFrames();
    m_registrations.KillTimer(this, TIMER_FRAME);
    ShowCapsWarning(false);
    return;
  }
  // A second show notice without a hide in between would otherwise overwrite the ten pointers and
  // lose their references.
  ReleaseFrames();
  for (int i = 0; i < kFrames; ++i) m_frames[i] = m_jpegLoader.LoadFrame(i);
  m_registrations.SetTimer(this, TIMER_FRAME, 200, "CLoginBakWnd::OnEvent");
  if (ISoundService* sound = g_pGameHost ? g_pGameHost->GetSoundService() : nullptr) {
    sound->StopMusic();
    sound->Play(1, 1, 0, 0);
  }
  // Puts a frame up at once instead of leaving the picture empty for the first 200 ms. It counts
  // as a step, so a stored index of 9 starts this show at frame 0.
  OnTimer(TIMER_FRAME);
}

void CLoginBakWnd::OnTimer(int timerId) {
  if (timerId != TIMER_FRAME || !m_frames[0]) return;
  g_frameIndex = (g_frameIndex + 1) % kFrames;
  // The picture child does not own the frame: the window releases the ten itself.
  TakeChildPicture(m_pAnimPic);
  GiveChildPicture(m_pAnimPic, m_frames[g_frameIndex]);
}

void CLoginBakWnd::ReleaseFrames() {
  // The child drops its picture before the frames go, so it cannot paint a released one. The
  // pointer is still null when Create failed before binding it, and the destructor comes through
  // here too.
  if (m_pAnimPic) m_pAnimPic->SetBitmap(nullptr);
  for (IBitmap*& frame : m_frames) {
    if (frame) frame->Release();
    frame = nullptr;
  }
}

void CLoginBakWnd::ShowCapsWarning(bool on) {
  // The destructor does not come here, but a hide does, so a warning left on by the form is gone
  // at the next show.
  for (XWindow* w : m_pCapsWarn)
    if (w) w->SetVisible(on);
}

BOOL CLoginBakWnd::OnKeyDown(uint32_t key, uint32_t flags) {
  if (key == VK_ESCAPE) QuitGame();
  return CEventMainWnd::OnKeyDown(key, flags);
}
