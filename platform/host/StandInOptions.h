// The client's option table: op 2 sets an option, op 1 reads it into the int the
// value points at. Each call is the record "option read CODE" or "option set CODE VALUE"
// ("option OP CODE VALUE" for another op).
#pragma once

#include <map>

#include "contract/GameHost.h"
#include "platform/host/Trace.h"

class CStandInOptions final : public IOptionService {
 public:
  explicit CStandInOptions(CTrace* trace = nullptr) : m_pTrace(trace) {}
  // Answers 1 for a done set or read, 0 for another op or a read into null.
  int Register(int code, int op, intptr_t value) override;

  std::map<int, intptr_t> m_values;  // an option never set reads 0

 private:
  CTrace* m_pTrace;
};
