// Windows paths over a case-sensitive file system, and the directory functions.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <string>

#include "platform/win32/Win32.h"
#include "platform/win32/Win32Internal.h"

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// The entry of dir that names the same thing as name on Windows: the exact name when it
// exists, else the first (by byte order, so the answer is stable) that differs only in
// letter case. Empty when there is none.
std::string MatchEntry(const std::string& dir, const std::string& name) {
  if (Exists(dir + "/" + name)) return name;
  DIR* d = opendir(dir.c_str());
  if (!d) return {};
  std::string best;
  while (dirent* e = readdir(d)) {
    if (win32::EqualNoCase(e->d_name, name.c_str()) && (best.empty() || best.compare(e->d_name) > 0)) best = e->d_name;
  }
  closedir(d);
  return best;
}

// Copies text to out as GetCurrentDirectory does: the length when it fits, else the size it needs.
DWORD CopyOut(const std::string& text, char* out, DWORD size) {
  if (!out || text.size() + 1 > size) return DWORD(text.size() + 1);
  memcpy(out, text.c_str(), text.size() + 1);
  return DWORD(text.size());
}

}  // namespace

namespace win32 {

bool EqualNoCase(const char* a, const char* b) {
  const unsigned char* x = reinterpret_cast<const unsigned char*>(a);
  const unsigned char* y = reinterpret_cast<const unsigned char*>(b);
  while (*x && *y) {
    if (*x >= 0x81 && *x <= 0xFE && x[1]) {
      // A GBK character: its second byte is no letter to fold.
      if (x[0] != y[0] || x[1] != y[1]) return false;
      x += 2;
      y += 2;
      continue;
    }
    if (tolower(*x) != tolower(*y)) return false;
    ++x;
    ++y;
  }
  return *x == *y;
}

std::string HostPath(const char* path) {
  if (!path || !*path) return {};
  std::string p(path);
  for (char& c : p)
    if (c == '\\') c = '/';
  std::string out = p[0] == '/' ? "/" : "";
  // Once a component is missing, the rest cannot exist either and is kept as given:
  // that is the name a file or folder is created with.
  bool lookUp = true;
  size_t pos = 0;
  while (pos < p.size()) {
    size_t end = p.find('/', pos);
    if (end == std::string::npos) end = p.size();
    std::string name = p.substr(pos, end - pos);
    pos = end + 1;
    if (name.empty()) continue;
    if (lookUp && name != "." && name != "..") {
      std::string found = MatchEntry(out.empty() ? "." : out, name);
      if (found.empty())
        lookUp = false;
      else
        name = found;
    }
    if (!out.empty() && out.back() != '/') out += '/';
    out += name;
  }
  return out;
}

}  // namespace win32

DWORD Win32_HostPath(const char* path, char* out, DWORD size) {
  std::string host = win32::HostPath(path);
  if (host.empty() || !out || host.size() + 1 > size) return 0;
  memcpy(out, host.c_str(), host.size() + 1);
  return DWORD(host.size());
}

DWORD GetCurrentDirectoryA(DWORD size, char* out) {
  std::string dir(256, '\0');
  while (!getcwd(dir.data(), dir.size())) {
    if (errno != ERANGE) return 0;
    dir.resize(dir.size() * 2);
  }
  dir.resize(strlen(dir.c_str()));
  return CopyOut(dir, out, size);
}

BOOL SetCurrentDirectoryA(const char* path) {
  std::string host = win32::HostPath(path);
  return !host.empty() && chdir(host.c_str()) == 0;
}

DWORD GetFileAttributesA(const char* path) {
  std::string host = win32::HostPath(path);
  struct stat st;
  if (host.empty() || stat(host.c_str(), &st) != 0) return INVALID_FILE_ATTRIBUTES;
  return S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
}

BOOL CreateDirectoryA(const char* path, SECURITY_ATTRIBUTES*) {
  std::string host = win32::HostPath(path);
  return !host.empty() && mkdir(host.c_str(), 0777) == 0;
}

BOOL DeleteFileA(const char* path) {
  std::string host = win32::HostPath(path);
  struct stat st;
  if (host.empty() || lstat(host.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return FALSE;
  return unlink(host.c_str()) == 0;
}
