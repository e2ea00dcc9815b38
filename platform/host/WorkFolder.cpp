/*
 * Makes a temporary copy of a directory and steps into it, later steps out and deletes it, and
 * compares two listings of a tree. Create and Release change the current directory of the whole
 * process, so relative paths mean something else in between. Scan and Changes are static and use
 * none of the folder's state.
 */
#include "platform/host/WorkFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

CWorkFolder::~CWorkFolder() { Release(); }

void CWorkFolder::Release() {
  if (m_path.empty()) return;
  // Out of the folder before it goes: home, or else beside it.
  std::error_code ec;
  if (m_home.empty() || chdir(m_home.c_str()) != 0) {
    std::string beside = fs::path(m_path).parent_path().string();
    if (chdir(beside.c_str()) != 0) return;
  }
  if (!m_keep) fs::remove_all(m_path, ec);
  m_path.clear();
  m_home.clear();
}

bool CWorkFolder::Create(const std::string& clientDir, std::string* error) {
  Release();
  std::error_code ec;
  if (!fs::is_directory(clientDir, ec)) {
    *error = "no client directory " + clientDir;
    return false;
  }
  const char* tmp = getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vaskel-XXXXXX";
  if (!mkdtemp(pattern.data())) {
    *error = "cannot make a work folder in " + pattern;
    return false;
  }
  m_path = pattern;
  // Must run before the chdir below, since clientDir may be relative to the starting directory.
  // m_path is already set, so a half-made copy is still Release's to remove.
  fs::copy(clientDir, m_path, fs::copy_options::recursive, ec);
  if (ec) {
    *error = "cannot copy " + clientDir + ": " + ec.message();
    return false;
  }
  m_home = fs::current_path(ec).string();
  if (chdir(m_path.c_str()) != 0) {
    *error = "cannot enter " + m_path;
    return false;
  }
  return true;
}

CWorkFolder::Snapshot CWorkFolder::Scan(const std::string& dir) {
  Snapshot files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    struct stat st;
    if (stat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // Size and time in nanoseconds: 5 s and 7 ns give 5000000007. CWrittenFiles::Take builds its
    // stamps by the same formula, and the two must stay equal or unchanged files would look
    // changed.
    files[fs::relative(it->path(), dir, ec).string()] = {uint64_t(st.st_size),
                                                         int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
  }
  return files;
}

std::vector<std::string> CWorkFolder::Changes(const Snapshot& before, const Snapshot& now) {
  std::vector<std::string> changed;
  for (const auto& [path, stamp] : now) {
    auto old = before.find(path);
    // Files that are only in before, the deleted ones, are not reported.
    if (old != before.end() && old->second == stamp) continue;
    std::string windows = path;
    for (char& c : windows)
      if (c == '/') c = '\\';
    changed.push_back(windows);
  }
  return changed;
}
