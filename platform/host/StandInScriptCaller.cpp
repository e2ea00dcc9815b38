/*
 * Traces each non-null script text and answers 1, or 0 for null.
 */
#include "platform/host/StandInScriptCaller.h"

int CStandInScriptCaller::CallScript(const char* text) {
  if (!text) return 0;
  m_pTrace->Add("script", text);
  return 1;
}
