// Sounds and movies: every sound played becomes a "sound ID" record. The stand-in
// plays no movie unless a test says it can.
#pragma once

#include <string>

#include "core/GameHost.h"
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

  int m_movieAnswer = 0;
  std::string m_movie;

 private:
  CTrace* m_pTrace;
};
