// Files through handles, with the sharing rule Windows applies between open handles.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/win32/Win32.h"
#include "platform/win32/Win32Internal.h"

namespace {

struct OpenFile {
  int fd;
  dev_t dev;
  ino_t ino;
  DWORD access;  // GENERIC_READ and GENERIC_WRITE bits
  DWORD share;   // FILE_SHARE_* bits
};

struct Files {
  std::mutex lock;
  std::unordered_map<void*, OpenFile> open;
};

Files& F() {
  static auto* files = new Files;
  return *files;
}

constexpr DWORD kAccessBits = GENERIC_READ | GENERIC_WRITE;

// The sharing bit that lets another handle have this access.
DWORD ShareNeeded(DWORD access) {
  return ((access & GENERIC_READ) ? FILE_SHARE_READ : 0u) | ((access & GENERIC_WRITE) ? FILE_SHARE_WRITE : 0u);
}

// Whether a new handle (access, share) may be opened beside every open handle of the file.
bool SharingAllows(dev_t dev, ino_t ino, DWORD access, DWORD share) {
  for (const auto& [handle, f] : F().open) {
    if (f.dev != dev || f.ino != ino) continue;
    if ((ShareNeeded(access) & ~f.share) || (ShareNeeded(f.access) & ~share)) return false;
  }
  return true;
}

DWORD ErrorOf(int err) {
  switch (err) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EEXIST: return ERROR_FILE_EXISTS;
    case ENOSPC: return ERROR_DISK_FULL;
    default: return ERROR_ACCESS_DENIED;
  }
}

OpenFile* Find(HANDLE h) {
  auto it = F().open.find(h);
  return it == F().open.end() ? nullptr : &it->second;
}

}  // namespace

namespace win32 {

BOOL CloseFile(HANDLE h) {
  std::lock_guard<std::mutex> hold(F().lock);
  auto it = F().open.find(h);
  if (it == F().open.end()) return FALSE;
  close(it->second.fd);
  delete static_cast<char*>(it->first);
  F().open.erase(it);
  return TRUE;
}

}  // namespace win32

HANDLE CreateFileA(const char* path, DWORD access, DWORD shareMode, SECURITY_ATTRIBUTES*, DWORD creation, DWORD,
                   HANDLE) {
  std::string host = win32::HostPath(path);
  if (host.empty() || creation < CREATE_NEW || creation > TRUNCATE_EXISTING) {
    SetLastError(host.empty() ? ERROR_PATH_NOT_FOUND : ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  access &= kAccessBits;
  int mode = (access & GENERIC_WRITE) ? ((access & GENERIC_READ) ? O_RDWR : O_WRONLY) : O_RDONLY;
  std::lock_guard<std::mutex> hold(F().lock);
  struct stat st;
  const bool exists = stat(host.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  if (!exists && (creation == OPEN_EXISTING || creation == TRUNCATE_EXISTING)) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  if (exists && creation == CREATE_NEW) {
    SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
  }
  // The sharing rule is asked before anything of the file changes: a refused truncation
  // leaves it whole.
  if (exists && !SharingAllows(st.st_dev, st.st_ino, access, shareMode)) {
    SetLastError(ERROR_SHARING_VIOLATION);
    return INVALID_HANDLE_VALUE;
  }
  if (creation != OPEN_EXISTING) mode |= O_CREAT;
  if (creation == CREATE_NEW) mode |= O_EXCL;
  if (creation == CREATE_ALWAYS || creation == TRUNCATE_EXISTING) mode |= O_TRUNC;
  if ((mode & O_TRUNC) && !(access & GENERIC_WRITE)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  int fd = open(host.c_str(), mode | O_CLOEXEC, 0666);
  if (fd < 0 || fstat(fd, &st) != 0) {
    SetLastError(ErrorOf(errno));
    if (fd >= 0) close(fd);
    return INVALID_HANDLE_VALUE;
  }
  void* handle = new char;
  const DWORD share = shareMode & (FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
  F().open.emplace(handle, OpenFile{fd, st.st_dev, st.st_ino, access, share});
  SetLastError(exists && (creation == OPEN_ALWAYS || creation == CREATE_ALWAYS) ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

BOOL ReadFile(HANDLE file, void* out, DWORD size, DWORD* read, OVERLAPPED*) {
  if (read) *read = 0;
  std::lock_guard<std::mutex> hold(F().lock);
  OpenFile* f = Find(file);
  if (!f || !(f->access & GENERIC_READ) || (!out && size)) {
    SetLastError(f ? ERROR_ACCESS_DENIED : ERROR_INVALID_HANDLE);
    return FALSE;
  }
  DWORD done = 0;
  while (done < size) {
    ssize_t n = ::read(f->fd, static_cast<char*>(out) + done, size_t(size - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      SetLastError(ERROR_READ_FAULT);
      if (read) *read = done;
      return FALSE;
    }
    if (n == 0) break;
    done += DWORD(n);
  }
  if (read) *read = done;
  return TRUE;
}

BOOL WriteFile(HANDLE file, const void* data, DWORD size, DWORD* written, OVERLAPPED*) {
  if (written) *written = 0;
  std::lock_guard<std::mutex> hold(F().lock);
  OpenFile* f = Find(file);
  if (!f || !(f->access & GENERIC_WRITE) || (!data && size)) {
    SetLastError(f ? ERROR_ACCESS_DENIED : ERROR_INVALID_HANDLE);
    return FALSE;
  }
  DWORD done = 0;
  while (done < size) {
    ssize_t n = ::write(f->fd, static_cast<const char*>(data) + done, size_t(size - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      SetLastError(n < 0 && errno == ENOSPC ? ERROR_DISK_FULL : ERROR_WRITE_FAULT);
      if (written) *written = done;
      return FALSE;
    }
    done += DWORD(n);
  }
  if (written) *written = done;
  return TRUE;
}

DWORD GetFileSize(HANDLE file, DWORD* high) {
  std::lock_guard<std::mutex> hold(F().lock);
  OpenFile* f = Find(file);
  struct stat st;
  if (!f || fstat(f->fd, &st) != 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return INVALID_FILE_SIZE;
  }
  if (high) *high = DWORD(uint64_t(st.st_size) >> 32);
  SetLastError(ERROR_SUCCESS);
  return DWORD(uint64_t(st.st_size));
}
