/*
 * Opens resource scripts from disk or memory and keeps track of those not yet released. Open reads
 * the whole file and passes it to OpenFromMemory, which parses it and wraps the tree in a
 * CResScript that enters itself in the shared open set. Release takes a script out of that set,
 * and the manager's destructor deletes what remains, so script pointers must not be used after the
 * manager is gone.
 */
#include "platform/assetry/ResMgr.h"

#include <cstdio>
#include <type_traits>
#include <vector>

#include "platform/assetry/ResParser.h"
#include "platform/basalt/Logger.h"
#include "platform/storebank/HostPath.h"

namespace assetry {

namespace {

constexpr uint32_t kErrorColour = 0xFF0000;

}  // namespace

void CResMgr::Report(const char* name, int line, const std::string& expected) {
  if (!m_logger) return;
  const std::string text = std::string(name ? name : "") + "(" + std::to_string(line) + "): " + expected;
  m_logger->AddLine(text.c_str(), kErrorColour, 9, 0, 1, 1);
}

IResScript* CResMgr::Open(const char* path, int /*flags*/, const char* key) {
  std::string hostPath;
  if (!hostpath::ResolveFromCurrent(path, hostPath) || !hostpath::IsRegularFile(hostPath)) return nullptr;
  std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(hostPath.c_str(), "rb"), fclose);
  if (!file) return nullptr;
  std::vector<char> text;
  char buffer[65536];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, file.get())) > 0;) {
    // Tested before the block is added, so the buffer never grows past the limit and its size fits
    // the uint32_t below.
    if (text.size() + n > kMaxScriptSize) {
      Report(path, 1, "expected a script of at most 32 MiB");
      return nullptr;
    }
    text.insert(text.end(), buffer, buffer + n);
  }
  return OpenFromMemory(path, text.data(), uint32_t(text.size()), key);
}

IResScript* CResMgr::OpenFromMemory(const char* name, const char* text, uint32_t size, const char* key) {
  ParseError error;
  std::unique_ptr<CResObject> root = ParseScript(text, size, key, error);
  if (!root) {
    Report(name, error.line, error.expected);
    return nullptr;
  }
  return new CResScript(std::move(root), m_open);
}

CResMgr::~CResMgr() {
  // The cast is needed because IResScript's destructor is protected and not virtual; it holds
  // because only CResScript's constructor inserts into the set.
  std::set<IResScript*> left;
  left.swap(*m_open);
  for (IResScript* script : left) delete static_cast<CResScript*>(script);
}

}  // namespace assetry

extern "C" __attribute__((visibility("default"))) int CreateResMgr(int version, ILogger* logger, IResMgr** out) {
  static_assert(std::is_same_v<decltype(&CreateResMgr), ProcCreateResMgr>);
  // A refused call leaves *out untouched, so callers must go by the return value.
  if (version != 5 || !out) return 0;
  *out = new assetry::CResMgr(logger);
  return 1;
}
