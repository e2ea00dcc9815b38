#include "platform/host/StandInOptions.h"

int CStandInOptions::Register(int code, int op, intptr_t value) {
  if (op == 2) {
    m_values[code] = value;
    return 1;
  }
  if (op == 1 && value) {
    auto it = m_values.find(code);
    *reinterpret_cast<int*>(value) = it == m_values.end() ? 0 : int(it->second);
    return 1;
  }
  return 0;
}
