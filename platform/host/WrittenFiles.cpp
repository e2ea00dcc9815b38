/*
 * Reports changed files by asking inotify which paths to look at again. Start sets a watch on each
 * folder it can reach and takes a first snapshot. Take then lets Drain empty the notice queue into
 * candidate paths, stats those and compares them with m_files, which it brings up to date. A
 * notice only makes a path a candidate; the stamps decide whether it is reported.
 */
#include "platform/host/WrittenFiles.h"

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr uint32_t kFileEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_MOVED_TO |
                                 IN_DELETE | IN_MOVED_FROM | IN_DELETE_SELF | IN_ONLYDIR;

// Paths carry no leading slash, so they match the keys Scan makes: "" and "a" give "a", "a" and
// "b" give "a/b".
std::string Join(const std::string& rel, const char* name) { return rel.empty() ? name : rel + "/" + name; }

bool IsFolder(const std::string& parent, const dirent* e) {
  // Some file systems leave the type unknown, hence the lstat. A link to a folder does not count
  // as a folder, just as Scan does not walk into one.
  if (e->d_type != DT_UNKNOWN) return e->d_type == DT_DIR;
  struct stat st;
  return lstat((parent + "/" + e->d_name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsDots(const char* name) { return !strcmp(name, ".") || !strcmp(name, ".."); }

}  // namespace

CWrittenFiles::~CWrittenFiles() { Close(); }

void CWrittenFiles::Close() {
  if (m_fd >= 0) close(m_fd);
  m_fd = -1;
  m_watched.clear();
}

void CWrittenFiles::Start(const std::string& dir) {
  Close();
  m_dir = dir;
  m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  // Watches come before the scan: a file written in between is in the queue and gets looked at
  // later. The other way round, that change would be missed.
  if (m_fd >= 0) Watch("");
  m_files = CWorkFolder::Scan(dir);
}

// Watches rel and every folder below it.
void CWrittenFiles::Watch(const std::string& rel) {
  const std::string path = rel.empty() ? m_dir : m_dir + "/" + rel;
  const int wd = inotify_add_watch(m_fd, path.c_str(), kFileEvents);
  if (wd < 0) return;
  // For a folder it already watches the kernel returns the same number, so watching a renamed
  // folder again replaces its old path here.
  m_watched[wd] = rel;
  DIR* d = opendir(path.c_str());
  if (!d) return;
  while (dirent* e = readdir(d)) {
    if (IsDots(e->d_name) || !IsFolder(path, e)) continue;
    Watch(Join(rel, e->d_name));
  }
  closedir(d);
}

// Every entry below the folder rel, as candidates: a folder that came with files in it
// gives no notice of those.
void CWrittenFiles::Candidates(const std::string& rel, std::vector<std::string>* out) {
  const std::string path = m_dir + "/" + rel;
  DIR* d = opendir(path.c_str());
  if (!d) return;
  while (dirent* e = readdir(d)) {
    if (IsDots(e->d_name)) continue;
    const std::string child = Join(rel, e->d_name);
    out->push_back(child);
    if (IsFolder(path, e)) Candidates(child, out);
  }
  closedir(d);
}

// False when notices were lost and only a full walk tells what changed.
bool CWrittenFiles::Drain(std::vector<std::string>* candidates) {
  // Without inotify each Take becomes a full walk.
  if (m_fd < 0) return false;
  alignas(inotify_event) char buf[16384];
  bool complete = true;
  for (;;) {
    const ssize_t n = read(m_fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
      // Moves on before any continue below can skip it. Records vary in length: a 16-byte header,
      // then len bytes of padded name.
      at += ssize_t(sizeof(inotify_event) + e->len);
      if (e->mask & IN_Q_OVERFLOW) complete = false;
      auto folder = m_watched.find(e->wd);
      if (folder == m_watched.end()) continue;
      if (e->mask & IN_IGNORED) {
        m_watched.erase(folder);
        continue;
      }
      // A notice without a name is about the watched folder itself, not a file in it.
      if (!e->len) continue;
      const std::string rel = Join(folder->second, e->name);
      candidates->push_back(rel);
      if ((e->mask & IN_ISDIR) && (e->mask & (IN_CREATE | IN_MOVED_TO))) {
        // Watch first, then list: a file created between the two is then noticed, and one found
        // both ways is merged in Take.
        Watch(rel);
        Candidates(rel, candidates);
      } else if ((e->mask & IN_ISDIR) && (e->mask & (IN_DELETE | IN_MOVED_FROM))) {
        // The files below it went with it.
        const std::string prefix = rel + "/";
        // The slash in the prefix keeps neighbours: for "a" this drops "a/x" and "a/b/y" but not
        // "a.txt" or "ab".
        for (auto it = m_files.lower_bound(prefix); it != m_files.end() && it->first.compare(0, prefix.size(), prefix) == 0;)
          it = m_files.erase(it);
      }
    }
  }
  return complete;
}

std::vector<std::string> CWrittenFiles::Take() {
  std::vector<std::string> candidates;
  if (!Drain(&candidates)) {
    CWorkFolder::Snapshot now = CWorkFolder::Scan(m_dir);
    std::vector<std::string> changed = CWorkFolder::Changes(m_files, now);
    m_files = std::move(now);
    return changed;
  }
  std::sort(candidates.begin(), candidates.end());
  // A file written many times gives many notices; one stat is enough.
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  CWorkFolder::Snapshot before, now;
  for (const std::string& rel : candidates) {
    auto old = m_files.find(rel);
    if (old != m_files.end()) {
      before.insert(*old);
      // Put back below only if it is still a regular file, so deleted files drop out of m_files.
      m_files.erase(old);
    }
    struct stat st;
    if (stat((m_dir + "/" + rel).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    const CWorkFolder::FileStamp stamp{uint64_t(st.st_size), int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    now[rel] = stamp;
    m_files[rel] = stamp;
  }
  return CWorkFolder::Changes(before, now);
}
