#include "platform/storebank/HostPath.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>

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

namespace {

// A folder's entry names as they stood at its last change: a name written in another
// case than the file's is looked up without reading the folder again, as long as its
// change time says that nothing was added, removed or renamed in it since. The clock
// that stamps folders is coarse, so a listing read soon after a change is not trusted.
struct Listing {
  dev_t device = 0;
  ino_t inode = 0;
  timespec changed;
  bool settled = false;  // read well after that change
  std::vector<std::string> names;
};

constexpr int64_t kSettledNs = 100 * 1000 * 1000;

int64_t Nanoseconds(const timespec& t) { return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; }

// An object of the library, not of the heap: the libraries that hold this code are
// unloaded when the module goes, and the listings must go with them.
struct Listings {
  std::mutex lock;
  std::map<std::string, Listing> byFolder;
};

Listings& TheListings() {
  static Listings listings;
  return listings;
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

}  // namespace

std::string FindEntry(const std::string& dir, const std::string& name) {
  struct stat st;
  if (lstat(Join(dir, name).c_str(), &st) == 0) return name;
  const std::string folder = dir.empty() ? "." : dir;
  if (stat(folder.c_str(), &st) != 0) return {};
  Listings& listings = TheListings();
  std::lock_guard<std::mutex> hold(listings.lock);
  Listing& listing = listings.byFolder[folder];
  if (!listing.settled || listing.device != st.st_dev || listing.inode != st.st_ino ||
      !SameTime(listing.changed, st.st_mtim)) {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    std::unique_ptr<DIR, int (*)(DIR*)> d(opendir(folder.c_str()), closedir);
    if (!d) {
      listings.byFolder.erase(folder);
      return {};
    }
    listing.names.clear();
    while (dirent* e = readdir(d.get())) listing.names.push_back(e->d_name);
    listing.device = st.st_dev;
    listing.inode = st.st_ino;
    listing.changed = st.st_mtim;
    listing.settled = Nanoseconds(now) - Nanoseconds(st.st_mtim) >= kSettledNs;
  }
  for (const std::string& entry : listing.names)
    if (EqualNoCase(entry.c_str(), name.c_str())) return entry;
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
