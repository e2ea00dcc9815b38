// Resource scripts (layouts and tables) as a damaged client file may hold them: opened
// through the resource manager under the key the script declares, every object found
// again by its id and its name, and every property read every way into buffers of
// exactly the size asked for, so that a read past them is caught.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/ScriptKey.h"
#include "platform/assetry/ResMgr.h"
#include "platform/assetry/ResParser.h"
#include "platform/basalt/Logger.h"
#include "platform/storebank/HostPath.h"

namespace {

struct NullLogger final : ILogger {
  void AddLine(const char* text, uint32_t, int, int, int, int) override { (void)strlen(text); }
  void Output(const char* text, uint32_t, int, int, int, int) override { (void)strlen(text); }
};

// Objects whose id is looked up again: each look-up walks the tree.
constexpr int kIdLookups = 64;

// A read of at most max values into a buffer of max: it answers no more than it was
// asked for, nor more than the property holds.
void ReadInts(IResObject* o, const char* name, int max) {
  std::vector<int32_t> out(static_cast<size_t>(max > 0 ? max : 0));
  const int count = o->GetPropertyValueCount(name);
  const int n = o->GetPropertyIntArray(name, out.empty() ? nullptr : out.data(), max);
  if (n < 0 || n > (max > 0 ? max : 0) || n > count) __builtin_trap();
  if (count > 0 && max > 0 && n != (count < max ? count : max)) __builtin_trap();
}

void ReadBinary(IResObject* o, const char* name, int limit) {
  std::vector<uint8_t> out(static_cast<size_t>(limit));
  if (o->GetPropertyBinary(name, out.empty() ? nullptr : out.data(), limit) < 0) __builtin_trap();
}

void Walk(IResScript* script, IResObject* o, int depth, int* lookups) {
  if (depth > assetry::kMaxDepth + 1) __builtin_trap();
  const int properties = o->GetPropertyCount();
  if (o->GetPropertyName(-1) || o->GetPropertyName(properties)) __builtin_trap();
  for (int p = 0; p < properties; ++p) {
    const char* name = o->GetPropertyName(p);
    if (!name || !o->HasProperty(name)) __builtin_trap();
    const int count = o->GetPropertyValueCount(name);
    for (int max : {1, count - 1, count, count + 1, 8}) ReadInts(o, name, max);
    o->GetPropertyString(name);
    o->GetPropertyColor(name, 0);
    o->GetPropertyInt(name, 0);
    for (int limit : {0, 1, 3, 4, 20}) ReadBinary(o, name, limit);
  }
  const int subs = o->GetSubObjCount();
  if (o->GetSubObj(-1) || o->GetSubObj(subs)) __builtin_trap();
  for (int i = 0; i < subs; ++i) {
    IResObject* sub = o->GetSubObj(i);
    if (!sub || sub->GetParent() != o || sub->GetIndex() != i) __builtin_trap();
    // The first of that name, which is this one or one before it.
    IResObject* named = o->FindSubObj(sub->GetName());
    if (!named || named->GetIndex() > i || !hostpath::EqualNoCase(named->GetName(), sub->GetName()))
      __builtin_trap();
    if (++*lookups <= kIdLookups) {
      IResObject* byId = script->GetObjectByID(sub->GetID());
      if (!byId || byId->GetID() != sub->GetID()) __builtin_trap();
    }
    Walk(script, sub, depth + 1, lookups);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static NullLogger logger;
  static assetry::CResMgr manager(&logger);
  const char* text = reinterpret_cast<const char*>(data);
  const std::string key = DeclaredKey(text, size);
  IResScript* script = manager.OpenFromMemory("fuzz.res", text, uint32_t(size), key.c_str());
  if (!script) return 0;
  IResObject* root = script->GetRoot();
  if (!root) __builtin_trap();
  int lookups = 0;
  Walk(script, root, 0, &lookups);
  script->Release();
  return 0;
}
