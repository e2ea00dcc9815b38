// A stand-in service that records what the module asks of it as trace records of
// its own kind; without a trace it records nothing.
#pragma once

#include <string>

#include "platform/host/Trace.h"

class CRecordingService {
 public:
  CTrace* m_pTrace;

 protected:
  explicit CRecordingService(const char* kind, CTrace* trace = nullptr) : m_pTrace(trace), m_kind(kind) {}
  void Record(const std::string& what) const {
    if (m_pTrace) m_pTrace->Add(m_kind, what);
  }

 private:
  const char* m_kind;
};
