// Resource scripts (layouts and tables) as a damaged client file may hold them: parsed
// under the key the script declares, then every property read every way.
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/assetry/ResParser.h"

namespace {

void Walk(IResObject* o, int depth) {
  if (depth > assetry::kMaxDepth + 1) __builtin_trap();
  for (int p = 0; p < o->GetPropertyCount(); ++p) {
    const char* name = o->GetPropertyName(p);
    int32_t values[8];
    o->GetPropertyIntArray(name, values, 8);
    o->GetPropertyValueCount(name);
    o->GetPropertyString(name);
    o->GetPropertyColor(name, 0);
    o->GetPropertyInt(name, 0);
    uint8_t bytes[20];
    if (o->GetPropertyBinary(name, bytes, sizeof bytes) < 0) __builtin_trap();
  }
  for (int i = 0; i < o->GetSubObjCount(); ++i)
    if (IResObject* sub = o->GetSubObj(i)) Walk(sub, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  // The key between the first two quotes, so that the header passes and the body is read.
  const char* open = static_cast<const char*>(memchr(text, '"', size));
  const char* close = open ? static_cast<const char*>(memchr(open + 1, '"', size - size_t(open + 1 - text))) : nullptr;
  const std::string key = close ? std::string(open + 1, close) : std::string();
  assetry::ParseError error;
  auto root = assetry::ParseScript(text, uint32_t(size), key.c_str(), error);
  if (root) Walk(root.get(), 0);
  return 0;
}
