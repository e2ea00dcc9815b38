// Libraries: "Name.dll" is libName.so, found beside this library unless a folder is given.
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <string>

#include "platform/win32/Win32.h"
#include "platform/win32/Win32Host.h"
#include "platform/win32/Win32Internal.h"

namespace {

struct State {
  std::mutex lock;
  std::string dir;                  // set by the host; empty: the folder of this library
  std::map<void*, int> loaded;      // handles given out, with their load counts
};

State& S() {
  static auto* state = new State;
  return *state;
}

std::string OwnFolder() {
  Dl_info info;
  if (!dladdr(reinterpret_cast<void*>(&LoadLibraryA), &info) || !info.dli_fname) return ".";
  std::string path = info.dli_fname;
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The shared object a Windows library name stands for, as a Windows path.
std::string SharedObjectPath(const char* name) {
  std::string path(name);
  for (char& c : path)
    if (c == '\\') c = '/';
  size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  std::string file = path.substr(folder.size());
  // Windows adds ".dll" to a name without an extension.
  if (file.size() > 4 && strcasecmp(file.c_str() + file.size() - 4, ".dll") == 0)
    file = "lib" + file.substr(0, file.size() - 4) + ".so";
  else if (file.find('.') == std::string::npos)
    file = "lib" + file + ".so";
  if (folder.empty()) {
    std::lock_guard<std::mutex> hold(S().lock);
    folder = (S().dir.empty() ? OwnFolder() : S().dir) + "/";
  }
  return folder + file;
}

bool IsLoaded(void* handle) {
  std::lock_guard<std::mutex> hold(S().lock);
  return S().loaded.count(handle) != 0;
}

}  // namespace

HMODULE LoadLibraryA(const char* name) {
  if (!name || !*name) return nullptr;
  std::string path = win32::HostPath(SharedObjectPath(name).c_str());
  // A name without a slash would make dlopen search the system's folders.
  if (path.find('/') == std::string::npos) path = "./" + path;
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  std::lock_guard<std::mutex> hold(S().lock);
  ++S().loaded[handle];
  return static_cast<HMODULE>(handle);
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
  // Small values of name are ordinals, which shared objects do not have.
  if (!module || reinterpret_cast<uintptr_t>(name) < 0x10000 || !IsLoaded(module)) return nullptr;
  return reinterpret_cast<FARPROC>(dlsym(module, name));
}

BOOL FreeLibrary(HMODULE module) {
  {
    std::lock_guard<std::mutex> hold(S().lock);
    auto it = S().loaded.find(module);
    if (it == S().loaded.end()) return FALSE;
    if (--it->second == 0) S().loaded.erase(it);
  }
  return dlclose(module) == 0;
}

DWORD GetModuleFileNameA(HMODULE module, char* out, DWORD size) {
  if (!out || size == 0) return 0;
  std::string path;
  if (!module) {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf);
    if (n <= 0) return 0;
    path.assign(buf, size_t(n));
  } else {
    link_map* map = nullptr;
    if (!IsLoaded(module) || dlinfo(module, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) return 0;
    path = map->l_name;
  }
  // Windows cuts a long name to size-1 bytes and answers size.
  if (path.size() >= size) {
    memcpy(out, path.data(), size - 1);
    out[size - 1] = '\0';
    return size;
  }
  memcpy(out, path.c_str(), path.size() + 1);
  return DWORD(path.size());
}

void Win32_SetLibraryDir(const char* dir) {
  std::lock_guard<std::mutex> hold(S().lock);
  S().dir = dir ? dir : "";
}
