// Sounds and movies: every sound played becomes a "sound ID" record. The stand-in
// plays no movie unless a test says it can.
#pragma once

#include <string>

#include "contract/GameHost.h"
#include "platform/host/Trace.h"

class CStandInSound final : public ISoundService {
 public:
  explicit CStandInSound(CTrace* trace) : m_pTrace(trace) {}
  void Play(int soundId, int loop, int a, int b) override;
  void StopAll() override {}
  void StopMusic() override {}
  // Answers m_movieAnswer; the path is kept while the movie "plays".
  int PlayMovie(const char* path) override;
  void StopMovie() override { m_movie.clear(); }
  void SetEnvirSoundPos(const POINT*) override {}
  void PlayMapSound(int soundId) override { m_mapSound = soundId; }
  void SetSoundVolume(int volume) override { m_soundVolume = volume; }
  void SetMusicVolume(int volume) override { m_musicVolume = volume; }
  void SetMusicMute(int mute) override { m_musicMute = mute; }
  void SetSoundMute(int mute) override { m_soundMute = mute; }
  void SetMusicLoop(int loop) override { m_musicLoop = loop; }
  void Op23() override { ++m_op23Calls; }

  int m_mapSound = 0;
  int m_soundVolume = 100;
  int m_musicVolume = 100;
  int m_musicMute = 0;
  int m_soundMute = 0;
  int m_musicLoop = 0;
  int m_op23Calls = 0;

  int m_movieAnswer = 0;
  std::string m_movie;

 private:
  CTrace* m_pTrace;
};
