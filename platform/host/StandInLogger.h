// The host's log window: every line becomes a "log" record.
#pragma once

#include "platform/basalt/Logger.h"
#include "platform/host/Trace.h"

class CStandInLogger final : public ILogger {
 public:
  explicit CStandInLogger(CTrace* trace) : m_pTrace(trace) {}
  void AddLine(const char* text, uint32_t colour, int size, int a, int b, int c) override;
  void Output(const char* text, uint32_t colour, int size, int a, int b, int c) override;

 private:
  CTrace* m_pTrace;
};

// The text without the line ends that callers often leave on it.
std::string StripLineEnd(const char* text);
