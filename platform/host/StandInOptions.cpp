/*
 * Stores option values by code and traces a call before acting on it, so unsupported ops are
 * recorded too.
 */
#include "platform/host/StandInOptions.h"

#include <string>

int CStandInOptions::Register(int code, int op, intptr_t value) {
  if (m_pTrace) {
    std::string text = op == 1 ? "read " + std::to_string(code)
                       : op == 2 ? "set " + std::to_string(code) + " " + std::to_string(value)
                                 : std::to_string(op) + " " + std::to_string(code) + " " + std::to_string(value);
    m_pTrace->Add("option", text);
  }
  if (op == 2) {
    m_values[code] = value;
    return 1;
  }
  // For a read, value is the address of an int, so the stored intptr_t is narrowed to int.
  if (op == 1 && value) {
    auto it = m_values.find(code);
    *reinterpret_cast<int*>(value) = it == m_values.end() ? 0 : int(it->second);
    return 1;
  }
  return 0;
}
