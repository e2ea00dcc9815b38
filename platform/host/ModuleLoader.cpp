/*
 * Opens the module's shared library, looks up its factory function and keeps the library loaded
 * for the loader's lifetime.
 */
#include "platform/host/ModuleLoader.h"

#include <dlfcn.h>
#include <unistd.h>

CModuleLoader::~CModuleLoader() {
  if (m_handle) dlclose(m_handle);
}

bool CModuleLoader::Load(const std::string& path, std::string* error) {
  // RTLD_NOW makes unresolved functions fail here, with a message, rather than at their first
  // call.
  m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!m_handle) {
    const char* why = dlerror();
    *error = why ? why : "cannot load " + path;
    return false;
  }
  m_create = reinterpret_cast<ProcCreateVaskelDLL>(dlsym(m_handle, "CreateVaskelDLL"));
  if (!m_create) {
    *error = path + " has no CreateVaskelDLL";
    return false;
  }
  return true;
}

std::string CModuleLoader::DefaultPath() {
  char exe[4096];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return "libvaskel.so";
  // readlink adds no terminating zero, so the length must be passed.
  std::string path(exe, size_t(n));
  return path.substr(0, path.rfind('/') + 1) + "libvaskel.so";
}
