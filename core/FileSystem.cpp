/*
 * Gets a file system from the storage library's factory, looked up by name at each call. The
 * module handle stays in the holder, so a later call with the same holder does not load the
 * library again. Exceptions are turned into the answer 0.
 */
#include "core/FileSystem.h"

namespace {

int Fail(const char* text) {
  OutputDebugStringA(text);
  OutputDebugStringA("\r\n");
  return 0;
}

}  // namespace

int CreateFileSystem(CLibraryHolder* holder, IFileSystem** out, const char* path, int mode, ILogger* logger,
                     int reserved) {
  try {
    if (!holder->m_hModule) holder->m_hModule = LoadLibraryA("Storebank.dll");
    if (!holder->m_hModule) return Fail("Can not load Storebank.dll");
    auto create = reinterpret_cast<ProcCreateFileSystem>(GetProcAddress(holder->m_hModule, "CreateFileSystem"));
    if (!create) return Fail("Can not GetProcAddress('ProcCreateFileSystem')");
    IFileSystem* fs = nullptr;
    if (!create(1, path, mode, logger, &fs, reserved) || !fs) return Fail("CreateFileSystem() catch error!");
    *out = fs;
    return 1;
  } catch (...) {
    return Fail("CreateFileSystem() catch error");
  }
}
