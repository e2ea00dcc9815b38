// Music and sound-effect volumes, the two mutes and the music loop (window 107). The
// controls hold the values; the settings file gets them when the window goes.
#pragma once

#include "core/EventWnd.h"

class XButton;
class XCheckBox;
class XScrollBar;

class CSoundSettingWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/hud.res.
  enum : int {
    CHILD_CLOSE = 0,
    CHILD_SOUND_MUTE = 4,
    CHILD_MUSIC_MUTE = 5,
    CHILD_MUSIC_LOOP = 6,
    CHILD_SOUND_BAR = 7,
    CHILD_MUSIC_BAR = 8,
  };

  ~CSoundSettingWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int, int, int) override { return 1; }

 private:
  void Load();
  void Save();
  void OnMusicBarMoved(int pos);
  void OnSoundBarMoved(int pos);
  void OnMusicMuteState(int state);
  void OnSoundMuteState(int state);
  void OnMusicLoopState(int state);
  void OnCloseClick();

  XButton* m_pClose = nullptr;
  XCheckBox* m_pSoundMute = nullptr;
  XCheckBox* m_pMusicMute = nullptr;
  XCheckBox* m_pMusicLoop = nullptr;
  XScrollBar* m_pSoundBar = nullptr;
  XScrollBar* m_pMusicBar = nullptr;
  bool m_bLoaded = false;
};
