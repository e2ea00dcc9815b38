// Parameter lists in their byte form, as another program hands them over: loaded into a
// list with room for them, saved into exactly the bytes the list says it needs, and what
// was saved loaded again to the same entries and the same bytes. Block streams are read
// block by block into buffers of exactly the size each read is given.
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/ParamList.h"

namespace {

void CheckRoundTrip(const uint8_t* data, size_t size) {
  // Room for every entry the bytes can hold, so that the entries themselves are read.
  const int capacity = int(size < 4 ? 4 : size);
  CParamList list(capacity);
  if (!list.Load(data, int(size))) return;
  const int need = list.GetSize();
  if (need < 4 || need > capacity) __builtin_trap();
  std::vector<uint8_t> saved(static_cast<size_t>(need));
  if (!list.Save(saved.data(), need)) __builtin_trap();
  // One byte less is refused, and nothing is written into it.
  std::vector<uint8_t> shorter(size_t(need - 1), 0xA5);
  if (list.Save(shorter.data(), need - 1)) __builtin_trap();
  for (uint8_t b : shorter)
    if (b != 0xA5) __builtin_trap();
  const uint32_t total = uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 | uint32_t(data[3]) << 24;
  // Without a repeated key the list holds every entry, and saves the bytes it was given.
  if (uint32_t(need) == total && memcmp(saved.data(), data, total) != 0) __builtin_trap();

  CParamList again(need);
  if (!again.Load(saved.data(), need) || again.GetSize() != need) __builtin_trap();
  std::vector<uint8_t> resaved(static_cast<size_t>(need));
  if (!again.Save(resaved.data(), need) || resaved != saved) __builtin_trap();
  // Every entry of the saved form is found with its type and its bytes.
  for (size_t at = 4; at < size_t(need);) {
    uint32_t key;
    memcpy(&key, &saved[at], 4);
    const SParam* p = again.Find(key);
    if (!p || p->GetType() != saved[at + 4]) __builtin_trap();
    const size_t n = size_t(p->GetSize());
    if (at + 5 + n > size_t(need) || memcmp(p->GetData(), &saved[at + 5], n) != 0) __builtin_trap();
    p->AsInt();
    at += 5 + n;
  }
}

void ReadBlocks(const uint8_t* data, size_t size) {
  CBlockReader reader;
  if (!reader.Attach(data, int(size))) return;
  while (!reader.IsEnd()) {
    // The buffer is the size the next block says it needs, at most what is left.
    const int left = reader.GetRemaining();
    int32_t want = 0;
    if (left >= 4) memcpy(&want, reader.GetCurrentPtr(), 4);
    int length = want < 0 || want > left ? left : want;
    std::vector<uint8_t> out(static_cast<size_t>(length));
    uint8_t none;
    const int at = reader.GetPosition();
    if (!reader.ReadBlock(out.empty() ? &none : out.data(), &length)) break;
    if (length < 0 || reader.GetPosition() != at + 4 + length) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckRoundTrip(data, size);
  ReadBlocks(data, size);
  return 0;
}
