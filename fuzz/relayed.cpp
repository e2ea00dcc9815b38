// Records the client relays from the server: every value read, in range or not, under a
// size that may lie about the block.
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/RelayedRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  int32_t claimed;
  memcpy(&claimed, data, 4);
  // The block in a buffer of its own, so that a read past it is seen.
  std::vector<uint8_t> block(data + 4, data + size);
  const int real = int(block.size());
  for (int said : {real, claimed, real - 1, real + 4}) {
    if (said > real) continue;  // the client never hands a block smaller than its size
    CRelayedRecord record(block.empty() ? 0 : int(intptr_t(block.data())), said);
    int64_t sum = 0;
    for (int i = -1; i <= record.Count() + 1; ++i) sum += record[i];
    CRelayedRecord rest = record.From(claimed & 0xFF);
    for (int i = 0; i < rest.Count(); ++i) sum += rest[i];
    (void)sum;
  }
  return 0;
}
