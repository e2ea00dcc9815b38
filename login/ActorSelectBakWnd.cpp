/*
 * Plays the background animation and its music while the window is shown. A show loads the frames
 * and starts the timer that steps them; a hide releases them and stops it. The frame index is
 * shared by the whole file, so a new show goes on from the last frame.
 */
#include "login/ActorSelectBakWnd.h"

#include "core/HostPtr.h"

namespace {

constexpr int kFrameTimer = 0;
constexpr int kMusic = 4;

// Which frame shows, for every select background.
int g_frameIndex = 0;

}  // namespace

int CActorSelectBakWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  if (!m_frames.Create()) return 0;
  m_pFrame = Require<XWindow>(CHILD_FRAME);
  if (!RequiredFound()) return 0;
  // Applies the present visibility by hand; m_pFrame must be found first, since a show steps it at
  // once.
  OnEvent(EVENT_SHOW_NOTICE, IsVisible(), 0);
  EnableShowEvents();
  if (IsSmallLayout() && !PlaceSmallLayoutBars(this)) return 0;
  return 1;
}

int CActorSelectBakWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == EVENT_ENABLE) {
    SetEnabled(p1);
  } else if (eventId == EVENT_SHOW_NOTICE) {
    if (p1 == 1) {
      m_frames.Load();
      m_registrations.SetTimer(this, kFrameTimer, CBackgroundFrames::kStepMs, "CActorSelectBakWnd::OnEvent");
      if (ISoundService* sound = g_pGameHost ? g_pGameHost->GetSoundService() : nullptr) {
        sound->StopMusic();
        sound->Play(kMusic, 1, 0, 0);
      }
      // Shows a frame now instead of after the first timer interval.
      OnTimer(kFrameTimer);
    } else {
      m_frames.Release();
      m_registrations.KillTimer(this, kFrameTimer);
    }
  }
  return 1;
}

void CActorSelectBakWnd::OnTimer(int timerId) {
  if (timerId == kFrameTimer) m_frames.Step(m_pFrame, &g_frameIndex);
}

BOOL CActorSelectBakWnd::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  return IsEnabled() ? XMainWnd::OnMouseDown(button, keys, x, y) : 0;
}
