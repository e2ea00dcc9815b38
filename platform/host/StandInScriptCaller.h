// Server script calls: each becomes a "script TEXT" record.
#pragma once

#include "contract/GameHost.h"
#include "platform/host/Trace.h"

class CStandInScriptCaller final : public IScriptCaller {
 public:
  explicit CStandInScriptCaller(CTrace* trace) : m_pTrace(trace) {}
  int CallScript(const char* text) override;
  int Command(int, int) override { return 0; }

 private:
  CTrace* m_pTrace;
};
