// Looking a file up by name, and its read-only flag as permissions.
#include <sys/stat.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_set>

#include "platform/win32/Win32.h"
#include "platform/win32/Win32Internal.h"

namespace {

struct Finds {
  std::mutex lock;
  std::unordered_set<void*> open;
};

Finds& F() {
  static auto* finds = new Finds;
  return *finds;
}

FILETIME FileTime(const timespec& t) {
  // 100-nanosecond steps since 1601, as Windows counts them.
  uint64_t v = (uint64_t(t.tv_sec) + 11644473600ull) * 10000000ull + uint64_t(t.tv_nsec) / 100;
  return {DWORD(v), DWORD(v >> 32)};
}

}  // namespace

HANDLE FindFirstFileA(const char* path, WIN32_FIND_DATAA* out) {
  std::string host = win32::HostPath(path);
  struct stat st;
  if (host.empty() || !out || stat(host.c_str(), &st) != 0) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  *out = {};
  out->dwFileAttributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
  if (!(st.st_mode & S_IWUSR)) out->dwFileAttributes |= FILE_ATTRIBUTE_READONLY;
  out->ftCreationTime = FileTime(st.st_ctim);
  out->ftLastAccessTime = FileTime(st.st_atim);
  out->ftLastWriteTime = FileTime(st.st_mtim);
  out->nFileSizeHigh = DWORD(uint64_t(st.st_size) >> 32);
  out->nFileSizeLow = DWORD(st.st_size);
  size_t slash = host.find_last_of('/');
  snprintf(out->cFileName, sizeof out->cFileName, "%s", host.c_str() + (slash == std::string::npos ? 0 : slash + 1));
  void* find = new char;
  std::lock_guard<std::mutex> hold(F().lock);
  F().open.insert(find);
  return find;
}

BOOL FindClose(HANDLE find) {
  std::lock_guard<std::mutex> hold(F().lock);
  if (!F().open.erase(find)) return FALSE;
  delete static_cast<char*>(find);
  return TRUE;
}

BOOL SetFileAttributesA(const char* path, DWORD attributes) {
  std::string host = win32::HostPath(path);
  struct stat st;
  if (host.empty() || stat(host.c_str(), &st) != 0) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
  }
  mode_t mode = st.st_mode & 07777;
  mode = (attributes & FILE_ATTRIBUTE_READONLY) ? mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH) : mode | S_IWUSR;
  if (chmod(host.c_str(), mode) != 0) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  return TRUE;
}
