/*
 * Turns each sent message into a trace record; null or empty input answers 0 unrecorded.
 */
#include "platform/host/StandInNetwork.h"

#include <string>

#include "platform/host/Hex.h"

int CStandInNetwork::Send(const void* buffer, int length) {
  if (!buffer || length <= 0) return 0;
  const u8* p = static_cast<const u8*>(buffer);
  // Low byte first: bytes 02 01 give 258.
  auto word = [&](int at) { return at + 1 < length ? unsigned(p[at] | p[at + 1] << 8) : 0u; };
  m_pTrace->Add("sent", std::to_string(word(0)) + "." + std::to_string(word(2)) + " " + ToHex(p, size_t(length)));
  return length;
}
