// The entry of "Storebank.dll".
#include <type_traits>

#include "platform/storebank/DirFileSystem.h"
#include "platform/storebank/HostPath.h"
#include "platform/storebank/PackFileSystem.h"

namespace {

enum { kModeDirectory = 0, kModePack = 1 };

}  // namespace

extern "C" __attribute__((visibility("default"))) int CreateFileSystem(int version, const char* path, int mode,
                                                                      ILogger* /*logger*/, IFileSystem** out,
                                                                      int /*reserved*/) {
  static_assert(std::is_same_v<decltype(&CreateFileSystem), ProcCreateFileSystem>);
  if (version != 1 || !path || !out) return 0;
  std::string root;
  if (mode == kModePack) {
    if (!hostpath::ResolveFromCurrent(path, root) || !hostpath::IsRegularFile(root)) return 0;
    CPackFileSystem* pack = CPackFileSystem::Open(root);
    if (!pack) return 0;
    *out = pack;
    return 1;
  }
  if (mode != kModeDirectory) return 0;
  if (!hostpath::ResolveFromCurrent(path, root) || !hostpath::IsDirectory(root)) return 0;
  *out = new CDirFileSystem(root);
  return 1;
}
