/*
 * Both log calls drop everything but the text, which reaches the trace without its trailing line
 * ends.
 */
#include "platform/host/StandInLogger.h"

// Null gives "", and "a\r\n" gives "a".
std::string StripLineEnd(const char* text) {
  std::string s = text ? text : "";
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

void CStandInLogger::AddLine(const char* text, uint32_t, int, int, int, int) {
  m_pTrace->Add("log", StripLineEnd(text));
}

void CStandInLogger::Output(const char* text, uint32_t, int, int, int, int) {
  m_pTrace->Add("log", StripLineEnd(text));
}
