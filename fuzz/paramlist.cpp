// Parameter lists in their byte form, as another program hands them over: loaded, each
// key found again, and saved back into a buffer of the size they say they need.
#include <cstdint>
#include <vector>

#include "core/ParamList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CParamList list;
  list.Load(data, int(size));
  std::vector<uint8_t> out(size_t(list.GetSize() > 0 ? list.GetSize() : 0) + 16);
  list.Save(out.data(), int(out.size()));
  for (size_t at = 0; at + 4 <= size && at < 64; at += 4) {
    uint32_t key = uint32_t(data[at]) | uint32_t(data[at + 1]) << 8 | uint32_t(data[at + 2]) << 16 |
                   uint32_t(data[at + 3]) << 24;
    if (const SParam* p = list.Find(key)) {
      p->AsInt();
      p->AsString();
      p->GetSize();
    }
  }
  return 0;
}
