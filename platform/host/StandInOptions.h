// The client's option table: op 2 sets an option, op 1 reads it into the int the
// value points at.
#pragma once

#include <map>

#include "core/GameHost.h"

class CStandInOptions final : public IOptionService {
 public:
  // Answers 1 for a done set or read, 0 for another op or a read into null.
  int Register(int code, int op, intptr_t value) override;

  std::map<int, intptr_t> m_values;  // an option never set reads 0
};
