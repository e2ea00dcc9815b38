/*
 * Records each sound's id; a movie's path is kept only when m_movieAnswer is nonzero.
 */
#include "platform/host/StandInSound.h"

void CStandInSound::Play(int soundId, int, int, int) { m_pTrace->Add("sound", std::to_string(soundId)); }

int CStandInSound::PlayMovie(const char* path) {
  if (m_movieAnswer && path) m_movie = path;
  return m_movieAnswer;
}
