/*
 * Keeps the sound controls, the sound service and the settings file in step. Load reads the file
 * into the controls and the service; after that each change goes to the service at once, and the
 * file is written only when the window is destroyed. The controls are therefore the one store of
 * the current values in between. Create must finish before Save will write anything.
 */
#include "hud/SoundSettingWnd.h"

#include "core/HostPtr.h"
#include "hud/HudShared.h"
#include "hud/UserSetting.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XScrollBar.h"

namespace {

constexpr int kClickSound = 503;

// Null without a host. The handlers then do nothing, while the controls and the file keep working.
ISoundService* Sound() { return g_pGameHost ? g_pGameHost->GetSoundService() : nullptr; }

// The global section of the settings file.
int ReadGlobal(const char* key, int def) { return CUserSetting::GetInstance()->GetInt(key, def, 0); }
void WriteGlobal(const char* key, int value) { CUserSetting::GetInstance()->SetInt(key, value, 0); }

}  // namespace

// A destructor's body runs before its base class is destroyed, so Save still finds the window part
// of the object whole.
CSoundSettingWnd::~CSoundSettingWnd() { Save(); }

int CSoundSettingWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pClose = Require<XButton>(CHILD_CLOSE);
  m_pSoundMute = Require<XCheckBox>(CHILD_SOUND_MUTE);
  m_pMusicMute = Require<XCheckBox>(CHILD_MUSIC_MUTE);
  m_pMusicLoop = Require<XCheckBox>(CHILD_MUSIC_LOOP);
  m_pSoundBar = Require<XScrollBar>(CHILD_SOUND_BAR);
  m_pMusicBar = Require<XScrollBar>(CHILD_MUSIC_BAR);
  if (!RequiredFound()) return 0;
  for (XScrollBar* bar : {m_pSoundBar, m_pMusicBar}) {
    // The bar's range is the volume scale itself, so positions go to the service unconverted. It
    // is set before Load places the stored volumes.
    bar->SetScrollRange(0, 100);
    bar->SetVisibleCount(10);
  }
  CentreOnSmallScreen(this);

  m_pClose->m_sigClick.connect(this, [this] { OnCloseClick(); });
  m_pSoundMute->m_sigState.connect(this, [this](int s) { OnSoundMuteState(s); });
  m_pMusicMute->m_sigState.connect(this, [this](int s) { OnMusicMuteState(s); });
  m_pMusicLoop->m_sigState.connect(this, [this](int s) { OnMusicLoopState(s); });
  m_pSoundBar->m_sigPosChanged.connect(this, [this](int p) { OnSoundBarMoved(p); });
  m_pMusicBar->m_sigPosChanged.connect(this, [this](int p) { OnMusicBarMoved(p); });
  Load();
  return 1;
}

// Missing keys give full volume, no mute and a looping track. The handlers are called directly
// after SetState, so the service receives the stored values whether or not setting a control
// raises its signal.
void CSoundSettingWnd::Load() {
  int musicVol = ReadGlobal("MusicVol", 100);
  int soundVol = ReadGlobal("SoundVol", 100);
  int musicMute = ReadGlobal("MusicMute", 0);
  int soundMute = ReadGlobal("SoundMute", 0);
  int musicLoop = ReadGlobal("MusicLoop", 1);
  m_pMusicBar->SetScrollPos(musicVol, 1);
  m_pSoundBar->SetScrollPos(soundVol, 1);
  if (ISoundService* sound = Sound()) {
    sound->SetMusicVolume(musicVol);
    sound->SetSoundVolume(soundVol);
  }
  m_pMusicMute->SetState(musicMute);
  OnMusicMuteState(musicMute);
  m_pSoundMute->SetState(soundMute);
  OnSoundMuteState(soundMute);
  m_pMusicLoop->SetState(musicLoop);
  OnMusicLoopState(musicLoop);
  // Set last, because Save reads through the control pointers and they are known to be found only
  // when Create has come this far.
  m_bLoaded = true;
}

// The sound bar is written last on purpose: the graphic settings window writes
// "SoundVol" too, and the player's last word here wins at shut-down.
void CSoundSettingWnd::Save() {
  if (!m_bLoaded) return;  // a window that was never made writes nothing
  WriteGlobal("MusicVol", m_pMusicBar->GetScrollPos());
  WriteGlobal("SoundVol", m_pSoundBar->GetScrollPos());
  WriteGlobal("MusicMute", m_pMusicMute->GetState());
  WriteGlobal("SoundMute", m_pSoundMute->GetState());
  WriteGlobal("MusicLoop", m_pMusicLoop->GetState());
}

void CSoundSettingWnd::OnMusicBarMoved(int pos) {
  if (ISoundService* sound = Sound()) sound->SetMusicVolume(pos);
}

void CSoundSettingWnd::OnSoundBarMoved(int pos) {
  if (ISoundService* sound = Sound()) sound->SetSoundVolume(pos);
}

void CSoundSettingWnd::OnMusicMuteState(int state) {
  if (ISoundService* sound = Sound()) {
    // The mute is applied before the click is played, so the click is already subject to the new
    // state.
    sound->SetMusicMute(state);
    sound->Play(kClickSound, 0, 0, 0);
  }
}

void CSoundSettingWnd::OnSoundMuteState(int state) {
  if (ISoundService* sound = Sound()) {
    sound->SetSoundMute(state);
    sound->Play(kClickSound, 0, 0, 0);
  }
}

void CSoundSettingWnd::OnMusicLoopState(int state) {
  if (ISoundService* sound = Sound()) sound->SetMusicLoop(state);
}

// Only hides: the controls keep their values for the next opening, and nothing is written to the
// file yet.
void CSoundSettingWnd::OnCloseClick() { SetVisible(0); }
