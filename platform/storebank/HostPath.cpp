#include "platform/storebank/HostPath.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <memory>

namespace hostpath {

namespace {

bool IsGbkLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

unsigned char Lower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

std::string Join(const std::string& dir, const std::string& name) {
  if (dir.empty() || dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

}  // namespace

bool EqualNoCase(const char* a, const char* b) {
  auto pa = reinterpret_cast<const unsigned char*>(a);
  auto pb = reinterpret_cast<const unsigned char*>(b);
  while (*pa && *pb) {
    if (IsGbkLead(*pa) && pa[1]) {
      if (pa[0] != pb[0] || pa[1] != pb[1]) return false;
      pa += 2;
      pb += 2;
      continue;
    }
    if (Lower(*pa) != Lower(*pb)) return false;
    ++pa;
    ++pb;
  }
  return *pa == *pb;
}

std::vector<std::string> Split(const char* name) {
  std::vector<std::string> parts;
  std::string part;
  for (const char* p = name;; ++p) {
    if (*p == '\\' || *p == '/' || *p == 0) {
      if (!part.empty() && part != ".") parts.push_back(part);
      part.clear();
      if (*p == 0) break;
    } else {
      part += *p;
    }
  }
  return parts;
}

bool IsAbsolute(const char* name) {
  if (name[0] == '\\' || name[0] == '/') return true;
  return name[0] && name[1] == ':';
}

std::string FindEntry(const std::string& dir, const std::string& name) {
  struct stat st;
  if (lstat(Join(dir, name).c_str(), &st) == 0) return name;
  std::unique_ptr<DIR, int (*)(DIR*)> d(opendir(dir.empty() ? "." : dir.c_str()), closedir);
  if (!d) return {};
  while (dirent* e = readdir(d.get())) {
    if (EqualNoCase(e->d_name, name.c_str())) return e->d_name;
  }
  return {};
}

bool Resolve(const std::string& base, const std::vector<std::string>& parts, std::string& out) {
  std::string path = base;
  for (const std::string& part : parts) {
    std::string entry = FindEntry(path, part);
    if (entry.empty()) return false;
    path = Join(path, entry);
  }
  out = path;
  return true;
}

bool ResolveFromCurrent(const char* path, std::string& out) {
  if (!path || !*path) return false;
  bool fromRoot = path[0] == '\\' || path[0] == '/';
  return Resolve(fromRoot ? "/" : CurrentDir(), Split(path), out);
}

std::string CurrentDir() {
  char buffer[PATH_MAX];
  if (!getcwd(buffer, sizeof buffer)) return ".";
  return buffer;
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace hostpath
