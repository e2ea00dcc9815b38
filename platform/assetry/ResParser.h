// The resource-script text format (docs/resource-script.md) parsed into a tree.
#pragma once

#include <memory>
#include <string>

#include "platform/assetry/ResObject.h"

namespace assetry {

// Limits that keep a bad script from costing unbounded memory or stack.
constexpr int kMaxDepth = 64;
constexpr uint32_t kMaxScriptSize = 32u << 20;
constexpr int kMaxObjects = 200000;
constexpr size_t kMaxText = 65536;
constexpr size_t kMaxValues = 65536;
constexpr size_t kMaxBinary = 1u << 20;
constexpr size_t kMaxName = 255;

struct ParseError {
  int line = 0;
  std::string expected;  // "expected ..., found ..."
};

// The whole tree, or null with the first error. key is the key the script must
// declare in its header.
std::unique_ptr<CResObject> ParseScript(const char* text, uint32_t size, const char* key, ParseError& error);

// An integer as scripts write it: decimal or 0x hex, an optional '-', 32 bits
// (values above INT32_MAX wrap, so 0xFFFFFFFF is -1). Advances p past it.
bool ReadIntLiteral(const char*& p, const char* end, int32_t& value);

}  // namespace assetry
